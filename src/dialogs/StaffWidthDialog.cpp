/*
 * Offers the fixed widths in a list and turns the selected row into the dialog's result. Rows are
 * added in the order of Widths, so a row number indexes that array directly: row 1 closes with
 * 656.
 */
#include "dialogs/StaffWidthDialog.h"

#include "platform/DialogControls.h"

#include <string>

namespace {

/// A list box keeps its selection once it has one; with none after all, OK acts as Cancel.
int selectedWidth(const DialogControls& controls) {
    const int index = controls.selection(StaffWidthDialog::WidthList);
    if (index < 0 || std::size_t(index) >= StaffWidthDialog::Widths.size())
        return StaffWidthDialog::Cancelled;
    return StaffWidthDialog::Widths[std::size_t(index)];
}

} // namespace

void StaffWidthDialog::initialize(DialogControls& controls) {
    for (const std::int16_t width : Widths)
        controls.addString(WidthList, std::to_string(width));
    // Comes after the rows are added, so that OK pressed at once closes with 496.
    controls.setSelection(WidthList, 0);
}

std::optional<int> StaffWidthDialog::command(DialogControls& controls, int id,
                                             Notification notification) {
    switch (id) {
    case OkButton:
        return selectedWidth(controls);
    case CancelButton:
        return Cancelled;
    case WidthList:
        // Other notifications from the list, such as a single click, leave the dialog open.
        if (notification == Notification::DoubleClicked)
            return selectedWidth(controls);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}
