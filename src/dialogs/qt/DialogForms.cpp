/*
 * Pairs each dialog's resource name with the function that builds its Qt form, and hands the pairs
 * to the host.
 */
#include "dialogs/qt/DialogForms.h"

#include "dialogs/qt/MidiSetupForm.h"
#include "dialogs/qt/ModalForms.h"
#include "dialogs/qt/PaletteForms.h"
#include "dialogs/qt/PartsForms.h"

std::vector<NamedForm> dialogForms() {
    std::vector<NamedForm> forms{
        {"D_ABOUT", aboutForm},
        {"D_FILENEW", staffWidthForm},
        {"D_KEY_SIG", keySignatureForm},
        {"D_LAYOUTPAGE", pageLayoutForm},
        {"D_LAYOUTPARTS", partsLayoutForm},
        {"D_MIDISETUP", midiSetupForm},
        {"D_NEWPART", newPartForm},
        {"D_TEXT", textForm},
    };
    // Palette names come from describe, as in SymbolPalette, so the two agree. The kind is
    // captured by value because the factory outlives the loop.
    for (const PaletteKind kind : AllPaletteKinds)
        forms.push_back({describe(kind).resourceName,
                         [kind](QWidget* parent) { return paletteForm(kind, parent); }});
    return forms;
}

void registerDialogForms(QtDialogHost& host) {
    // The temporary vector lives until the loop ends, so each factory can be moved out of it.
    for (NamedForm& form : dialogForms())
        host.registerDialog(std::string(form.resourceName), std::move(form.factory));
}
