/*
 * Closes the box with Closed for OK or id 2; any other id leaves it open.
 */
#include "dialogs/AboutDialog.h"

namespace {

constexpr int EscapeKey = 2;

} // namespace

std::optional<int> AboutDialog::command(DialogControls&, int id, Notification) {
    if (id == OkButton || id == EscapeKey)
        return Closed;
    return std::nullopt;
}
