/*
 * Keeps a list box in step with the melody's parts: each handler changes the melody, directly or
 * through a nested modal dialog, then updates the list and marks the melody modified. A list row
 * number serves as the part index, so both must keep the same order after every change. A refusal
 * or a cancelled nested dialog returns early and leaves the list and the modified flag alone.
 */
#include "dialogs/PartsLayoutDialog.h"

#include "dialogs/NewPartDialog.h"
#include "dialogs/PartAttributesDialog.h"
#include "dialogs/Refusal.h"
#include "model/Melody.h"
#include "platform/DialogControls.h"
#include "platform/Host.h"

namespace {

// The nested dialogs' result after a change; it must stay equal to PartDialog::Accepted.
constexpr int Accepted = 1;

} // namespace

PartsLayoutDialog::PartsLayoutDialog(Melody& melody, Host& host) : m_melody(melody), m_host(host) {}

void PartsLayoutDialog::initialize(DialogControls& controls) {
    fillList(controls);
    // While nothing is selected, Attributes passes -1 and so edits the first part, whereas Remove
    // refuses.
    controls.setSelection(PartList, -1);
}

std::optional<int> PartsLayoutDialog::command(DialogControls& controls, int id,
                                              Notification notification) {
    // Tested before the switch, so that a double click or other notification never triggers a
    // button's action.
    if (notification != Notification::Clicked)
        return std::nullopt;
    switch (id) {
    case OkButton:
        return Closed;
    case AttributesButton:
        editAttributes(controls);
        return std::nullopt;
    case NewButton:
        addPart(controls);
        return std::nullopt;
    case RemoveButton:
        removePart(controls);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void PartsLayoutDialog::fillList(DialogControls& controls) const {
    for (const Part& part : m_melody.parts())
        controls.addString(PartList, part.name());
}

void PartsLayoutDialog::editAttributes(DialogControls& controls) {
    PartAttributesDialog attributes(m_melody, m_host.messages(), controls.selection(PartList));
    const auto result = m_host.dialogs().runModal(attributes, Window::CurrentDialog);
    // An empty result means the dialog could not be run, unlike the 0 of a cancelled one, which
    // ends quietly below.
    if (!result) {
        refuse(m_host.messages(), {.text = std::string(AttributesUnavailable), .icon = Icon::Stop});
        return;
    }
    if (*result != Accepted)
        return;
    // The name may have changed, so the list is rebuilt in part order; no selection is set again
    // afterwards.
    controls.clearList(PartList);
    fillList(controls);
    m_melody.setModified(true);
}

void PartsLayoutDialog::addPart(DialogControls& controls) {
    // Checked before the dialog opens, so the user does not fill in a part that cannot be added.
    if (m_melody.parts().count() >= Melody::MaxParts) {
        refuse(m_host.messages(),
               {.text = std::string(TooManyParts), .caption = "ERROR", .icon = Icon::Stop});
        return;
    }
    NewPartDialog newPart(m_melody, m_host.messages());
    const auto result = m_host.dialogs().runModal(newPart, Window::CurrentDialog);
    if (!result) {
        refuse(m_host.messages(), {.text = std::string(NewUnavailable), .icon = Icon::Stop});
        return;
    }
    if (*result != Accepted)
        return;
    const auto& parts = m_melody.parts();
    // Relies on the new part standing last in the melody: appending its name then keeps rows and
    // part indexes equal without a rebuild.
    controls.addString(PartList, parts.at(parts.count() - 1).name());
    m_melody.setModified(true);
}

void PartsLayoutDialog::removePart(DialogControls& controls) {
    MessageHost& messages = m_host.messages();
    const int selected = controls.selection(PartList);
    if (selected < 0) {
        refuse(messages, {.text = std::string(NothingSelected), .icon = Icon::Exclamation});
        return;
    }
    auto& parts = m_melody.parts();
    // The count comes first: the one part left is also the one displayed.
    if (parts.count() <= 1) {
        refuse(messages, {.text = std::string(LastPart), .icon = Icon::Stop});
        return;
    }
    if (selected == m_melody.currentPart()) {
        refuse(messages, {.text = std::string(DisplayedPart), .icon = Icon::Stop});
        return;
    }
    // Asked only once removal is otherwise allowed, and without the beep of refuse; No and Cancel
    // both keep the part.
    if (!parts.at(selected).staves().isEmpty()) {
        const Answer answer = messages.messageBox({.owner = Window::CurrentDialog,
                                                   .text = std::string(NotEmpty),
                                                   .caption = "WARNING",
                                                   .icon = Icon::Exclamation,
                                                   .buttons = Buttons::YesNoCancel});
        if (answer != Answer::Yes)
            return;
    }
    // The same index leaves the melody and the list, so they stay aligned. The displayed part was
    // ruled out above, so only its index can shift: with part 3 displayed, removing part 1 makes
    // it 2, while removing part 4 leaves it at 3.
    parts.removeAt(selected);
    controls.deleteString(PartList, selected);
    // The same part stays displayed.
    if (m_melody.currentPart() > selected)
        m_melody.setCurrentPart(static_cast<std::int16_t>(m_melody.currentPart() - 1));
    m_melody.setModified(true);
}
