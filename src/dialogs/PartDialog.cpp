/*
 * Handles the buttons and box checks of the part dialogs: OK goes to the derived class's accept,
 * which calls the helpers here in its own order. A multiplicity out of range or a taken name shows
 * a message, while an empty name only yields nullopt.
 */
#include "dialogs/PartDialog.h"

#include "dialogs/DialogNumber.h"
#include "dialogs/Refusal.h"
#include "model/Melody.h"
#include "platform/DialogControls.h"

PartDialog::PartDialog(Melody& melody, MessageHost& messages)
    : m_melody(melody), m_messages(messages) {}

std::optional<int> PartDialog::command(DialogControls& controls, int id, Notification) {
    switch (id) {
    case OkButton:
        return accept(controls);
    case CancelButton:
        return Cancelled;
    default:
        return std::nullopt;
    }
}

std::int16_t PartDialog::multiplicity(const DialogControls& controls) {
    return readDialogNumber(controls.text(MultiplicityBox));
}

bool PartDialog::acceptsMultiplicity(std::int16_t multiplicity) {
    // Text that is no number arrives as 0, so the lower bound refuses it with the same message as
    // 5.
    if (multiplicity >= 1 && multiplicity <= Part::MaxMultiplicity)
        return true;
    refuse(MultiplicityRefused);
    return false;
}

std::optional<std::string> PartDialog::name(const DialogControls& controls) {
    // "Contrabass" becomes "Contrabas", so typed names that differ only from the tenth character
    // on count as the same name.
    std::string name = controls.text(NameBox).substr(0, TakenNameLength);
    if (name.empty())
        return std::nullopt;
    return name;
}

bool PartDialog::refusesTakenName(std::string_view name, int except) {
    const auto& parts = m_melody.parts();
    for (int i = 0; i < parts.count(); ++i) {
        if (i != except && parts.at(i).name() == name) {
            refuse(NameTaken);
            return true;
        }
    }
    return false;
}

void PartDialog::refuse(std::string_view text) {
    ::refuse(m_messages, {.text = std::string(text), .icon = Icon::Exclamation});
}
