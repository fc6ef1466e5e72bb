#pragma once

#include "platform/DialogHost.h"
#include "platform/testing/ScriptedDialog.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

class CallLog;

/// Modal dialogs that the test's scripts play, in the order they are run, and modeless
/// ones that a test reaches through `modeless`. A modal dialog with nothing queued is closed
/// by the user at once, and logged with " (unscripted)" appended.
class ScriptedDialogHost final : public DialogHost {
  public:
    /// Plays the user in a modal dialog that has just been initialised.
    using DialogScript = std::function<void(ScriptedDialog&)>;

    explicit ScriptedDialogHost(CallLog& log) : m_log(log) {}
    ~ScriptedDialogHost() override;

    /// The next modal dialog returns this at once without being initialised; none makes
    /// it fail to show.
    void queueDialogResult(std::optional<int> result) { m_dialogs.emplace_back(result); }
    /// The next modal dialog is initialised and the script plays the user; a dialog that
    /// the script leaves open is then closed by the user.
    void queueDialog(DialogScript script) { m_dialogs.emplace_back(std::move(script)); }
    /// The next modeless dialog cannot be shown.
    void failNextModeless() { m_failNextModeless = true; }
    /// The static texts of a dialog's resource: dialogs of that name start with them, as a
    /// window built from the resource does, before they are initialised.
    void setFormTexts(std::string resourceName, std::map<int, std::string> texts);
    /// Open modeless dialogs, by resource name; null when none of that name is open.
    [[nodiscard]] ScriptedDialog* modeless(std::string_view resourceName);

    /// "runModal D_TEXT".
    [[nodiscard]] std::optional<int> runModal(Dialog& dialog, std::optional<Window> owner) override;
    /// "showModeless D_NOTES" (with " (fails)" when it cannot be shown); then
    /// "activate D_NOTES" and "destroy D_NOTES" from the window.
    [[nodiscard]] std::unique_ptr<ModelessWindow> showModeless(Dialog& dialog,
                                                               Window owner) override;

  private:
    class Modeless;

    [[nodiscard]] const std::map<int, std::string>& formTexts(const Dialog& dialog) const;
    void forget(const Modeless& window);

    CallLog& m_log;
    std::deque<std::variant<std::optional<int>, DialogScript>> m_dialogs;
    std::map<std::string, std::map<int, std::string>, std::less<>> m_formTexts;
    std::vector<Modeless*> m_modeless;
    bool m_failNextModeless = false;
};
