/*
 * Shows the melody's page settings and writes them back on OK. Clicks on the style buttons change
 * only the controls; accept reads those controls and stores each field as it goes, with no
 * rollback. A refused number therefore does not stop the other number from being checked and
 * stored. The melody and the message host are held by reference and must outlive the dialog.
 */
#include "dialogs/PageLayoutDialog.h"

#include "dialogs/DialogNumber.h"
#include "dialogs/Refusal.h"
#include "model/Melody.h"
#include "platform/DialogControls.h"

#include <string>

namespace {

/// The smallest object width: the edit window divides x distances by it.
constexpr std::int16_t MinObjectWidth = 1;

} // namespace

PageLayoutDialog::PageLayoutDialog(Melody& melody, MessageHost& messages)
    : m_melody(melody), m_messages(messages) {}

void PageLayoutDialog::initialize(DialogControls& controls) {
    const bool score = m_melody.scoreDisplay() == ScoreDisplay::Score;
    controls.setChecked(ScoreButton, score);
    controls.setChecked(SinglePartButton, !score);
    for (const Part& part : m_melody.parts())
        controls.addString(PartList, part.name());
    controls.setSelection(PartList, m_melody.currentPart());
    controls.setText(PixelsPerStaffBox, std::to_string(m_melody.pixelsPerStaff()));
    controls.setText(ObjectWidthBox, std::to_string(m_melody.objectWidth()));
}

std::optional<int> PageLayoutDialog::command(DialogControls& controls, int id,
                                             Notification notification) {
    switch (id) {
    case SinglePartButton:
    case ScoreButton:
        if (notification == Notification::Clicked)
            choosePageStyle(controls, id);
        return std::nullopt;
    case OkButton:
        return accept(controls);
    case CancelButton:
        return Cancelled;
    default:
        return std::nullopt;
    }
}

// Sets both buttons explicitly so that exactly one is on. The melody's own style is not changed
// until OK.
void PageLayoutDialog::choosePageStyle(DialogControls& controls, int button) {
    const bool score = button == ScoreButton;
    controls.setChecked(ScoreButton, score);
    controls.setChecked(SinglePartButton, !score);
    // Only the single-part page shows one part; the score shows them all.
    controls.setEnabled(PartList, score ? Enabled::No : Enabled::Yes);
}

std::optional<int> PageLayoutDialog::accept(DialogControls& controls) {
    // Stored before the numbers are checked, so if one of them is refused and the user then
    // cancels, the new style and part remain in the melody.
    m_melody.setScoreDisplay(controls.isChecked(ScoreButton) ? ScoreDisplay::Score
                                                             : ScoreDisplay::SinglePart);
    if (const int part = controls.selection(PartList); part >= 0)
        m_melody.setCurrentPart(static_cast<std::int16_t>(part));

    // Remembers a refusal instead of returning at once, so one press of OK checks both numbers and
    // can show two messages.
    bool refused = false;
    const std::int16_t pixels = readDialogNumber(controls.text(PixelsPerStaffBox));
    // An empty box or "abc" reads as 0 and 40000 reads as -25536, so the one comparison refuses
    // them along with numbers that are merely too small.
    if (pixels < Melody::MinPixelsPerStaff) {
        refuse(m_messages, {.text = std::string(PixelsPerStaffRefused), .icon = Icon::Exclamation});
        controls.setText(PixelsPerStaffBox, std::to_string(m_melody.pixelsPerStaff()));
        refused = true;
    } else {
        m_melody.setPixelsPerStaff(pixels);
    }

    const std::int16_t objectWidth = readDialogNumber(controls.text(ObjectWidthBox));
    // An empty box reads as 0 and is caught here before it could be stored and used as a divisor.
    if (objectWidth < MinObjectWidth) {
        refuse(m_messages, {.text = std::string(ObjectWidthRefused), .icon = Icon::Exclamation});
        controls.setText(ObjectWidthBox, std::to_string(m_melody.objectWidth()));
        refused = true;
    } else {
        m_melody.setObjectWidth(objectWidth);
    }

    // No result keeps the dialog open for another try; pressing OK again stores every accepted
    // field once more.
    if (refused)
        return std::nullopt;
    return Accepted;
}
