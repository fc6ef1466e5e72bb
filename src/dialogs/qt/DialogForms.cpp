#include "dialogs/qt/DialogForms.h"

#include "dialogs/qt/ModalForms.h"

std::vector<NamedForm> dialogForms() {
    return {
        {"D_ABOUT", aboutForm},
        {"D_FILENEW", staffWidthForm},
        {"D_KEY_SIG", keySignatureForm},
        {"D_LAYOUTPAGE", pageLayoutForm},
        {"D_TEXT", textForm},
    };
}

void registerDialogForms(QtDialogHost& host) {
    for (NamedForm& form : dialogForms())
        host.registerDialog(std::string(form.resourceName), std::move(form.factory));
}
