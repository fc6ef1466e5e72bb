/*
 * Limits and empties the box when the dialog opens; OK copies at most 14 characters into the
 * buffer, while Cancel leaves the earlier text as it was.
 */
#include "view/TextDialog.h"

#include "platform/DialogControls.h"

void TextDialog::initialize(DialogControls& controls) {
    controls.limitText(EditBox, BoxLength);
    controls.setText(EditBox, "");
}

std::optional<int> TextDialog::command(DialogControls& controls, int id, Notification) {
    switch (id) {
    case OkButton:
        m_text = controls.text(EditBox).substr(0, AcceptedLength);
        return Accepted;
    case CancelButton:
        return Cancelled;
    default:
        return std::nullopt;
    }
}
