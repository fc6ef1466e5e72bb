#pragma once

#include "platform/Dialog.h"
#include "platform/testing/ScriptedControls.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// A dialog being run by the ScriptedDialogHost, as a test's script sees it: the script plays
/// the user, typing into the controls and pressing buttons, and the dialog's own logic
/// answers through Dialog::command. Once the dialog has closed, further input is ignored,
/// as is input into a disabled control.
class ScriptedDialog {
  public:
    /// Initialises the dialog's controls, as showing it does, after giving the static texts
    /// of its resource to the controls.
    explicit ScriptedDialog(Dialog& dialog, const std::map<int, std::string>& formTexts = {});

    [[nodiscard]] std::string_view resourceName() const { return m_dialog.resourceName(); }
    /// What the controls hold now; a script may also set them directly.
    [[nodiscard]] ScriptedControls& controls() { return m_controls; }

    /// Types the text into an edit box over what was there, cut to the box's limit.
    void type(int id, std::string_view text);
    /// Clicks a button, or a radio button or check box (which becomes checked first).
    void click(int id);
    /// Selects a list entry with the mouse.
    void select(int id, int index);
    void doubleClick(int id, int index);
    /// Drags a scroll bar's thumb to the position and lets it go.
    void scroll(int id, int position);
    /// Closes the window from its frame.
    void closeByUser();
    /// Initialises the controls again, as a refresh of the window does; nothing once closed.
    void refresh();

    [[nodiscard]] bool isOpen() const { return !m_result.has_value(); }
    /// The value the dialog closed with, or none while it is open.
    [[nodiscard]] std::optional<int> result() const { return m_result; }

  private:
    [[nodiscard]] bool accepts(int id) const;
    void notify(int id, Notification notification);

    Dialog& m_dialog;
    ScriptedControls m_controls;
    std::optional<int> m_result;
};
