/*
 * Turns a click on a radio button into a key code, written straight through the reference given to
 * the constructor, so the caller's variable must outlive the dialog. The buttons are then set
 * again as one group. OK and Cancel only choose the result: neither touches the code, so a click
 * stays written after Cancel.
 */
#include "dialogs/KeySignatureDialog.h"

#include "platform/DialogControls.h"

namespace {

constexpr int CodeOffset = 1000;

bool isKeyButton(int id) {
    const auto inColumn = [id](int first) {
        return id >= first && id < first + KeySignatureDialog::MaxAccidentals;
    };
    return inColumn(KeySignatureDialog::FirstSharpButton) ||
           inColumn(KeySignatureDialog::FirstFlatButton);
}

/// The sharps and the flats are one choice: one button on in both columns together.
void checkOnly(DialogControls& controls, int chosen) {
    for (const int first :
         {KeySignatureDialog::FirstSharpButton, KeySignatureDialog::FirstFlatButton}) {
        for (int id = first; id < first + KeySignatureDialog::MaxAccidentals; ++id)
            controls.setChecked(id, id == chosen);
    }
}

} // namespace

KeySignatureDialog::KeySignatureDialog(std::int16_t& code) : m_code(code) {}

void KeySignatureDialog::initialize(DialogControls& controls) {
    // 0 is no button's id, so this turns them all off.
    checkOnly(controls, 0);
}

std::optional<int> KeySignatureDialog::command(DialogControls& controls, int id, Notification) {
    if (id == OkButton)
        return Accepted;
    if (id == CancelButton)
        return Cancelled;
    if (isKeyButton(id)) {
        // Button 1003 gives 3, three sharps; button 1013 gives 13, three flats.
        m_code = static_cast<std::int16_t>(id - CodeOffset);
        checkOnly(controls, id);
    }
    return std::nullopt;
}
