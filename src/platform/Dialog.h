#pragma once

#include <optional>
#include <string_view>

class DialogControls;

/// What a control tells its dialog: a button or radio button was clicked, a list box's
/// selection changed or an entry was double-clicked, a scroll bar moved (each step, and
/// once more when the user lets go of it).
enum class Notification { Clicked, SelectionChanged, DoubleClicked, Scrolled, ScrollEnded };

/// A dialog as the editor's logic writes it, free of any window system: the resource name
/// picks its look (the controls, their ids, texts and places), the subclass holds its
/// behaviour. The host shows it, calls `initialize` once with its controls, passes every
/// button press and control notification to `command`, and closes it when `command`
/// answers a result. The Escape key is command 2 and the Enter key presses the default
/// button, as in every dialog box; closing the window from its frame calls `closedByUser`.
///
/// Validation stays in `command`: a refused OK beeps and shows its message through the
/// host (owner Window::CurrentDialog), sets the controls back if it needs to, and answers
/// none so that the dialog stays open with the user's input.
class Dialog {
  public:
    virtual ~Dialog() = default;

    /// "D_TEXT", "D_LAYOUTPAGE", "D_NOTES", ...
    [[nodiscard]] virtual std::string_view resourceName() const = 0;
    /// Fills the controls before the dialog shows.
    virtual void initialize(DialogControls& controls) = 0;
    /// A control `id` notified; returns the value to close the dialog with, or none to
    /// keep it open.
    [[nodiscard]] virtual std::optional<int> command(DialogControls& controls, int id,
                                                     Notification notification) = 0;
    /// The user closed the window from its frame (system menu Close); returns what a modal
    /// run then ends with, usually the Cancel result. A modeless dialog's answer is unused.
    [[nodiscard]] virtual int closedByUser() = 0;
};
