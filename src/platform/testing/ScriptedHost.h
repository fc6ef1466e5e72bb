#pragma once

#include "platform/Host.h"
#include "platform/testing/CallLog.h"
#include "platform/testing/ScriptedClipboardHost.h"
#include "platform/testing/ScriptedCursorHost.h"
#include "platform/testing/ScriptedDialogHost.h"
#include "platform/testing/ScriptedFileHost.h"
#include "platform/testing/ScriptedMessageHost.h"
#include "platform/testing/ScriptedWindowHost.h"

/// The host of the editor's tests: one scripted double for each group of services, all
/// logging into one call log, so that a test reads the calls in the order they were made
/// whichever group took them. The most used controls of the parts are here too, so that a
/// test can script its host in one place, and the host stands in for any one group.
class ScriptedHost final : public Host {
  public:
    using DialogScript = ScriptedDialogHost::DialogScript;

    // Implicit, so that a test hands its host to a unit that takes one group as it hands it
    // to one that takes the whole Host.
    operator MessageHost&() { return m_messages; }
    operator DialogHost&() { return m_dialogs; }
    operator FileHost&() { return m_files; }
    operator CursorHost&() { return m_cursors; }
    operator WindowHost&() { return m_windows; }
    operator ClipboardHost&() { return m_clipboard; }

    ScriptedMessageHost& messages() override { return m_messages; }
    ScriptedDialogHost& dialogs() override { return m_dialogs; }
    ScriptedFileHost& files() override { return m_files; }
    ScriptedCursorHost& cursors() override { return m_cursors; }
    ScriptedWindowHost& windows() override { return m_windows; }
    ScriptedClipboardHost& clipboard() override { return m_clipboard; }
    /// The groups whose interfaces have queries, for a test that holds its host as const.
    [[nodiscard]] const ScriptedCursorHost& cursors() const { return m_cursors; }
    [[nodiscard]] const ScriptedWindowHost& windows() const { return m_windows; }
    [[nodiscard]] const ScriptedClipboardHost& clipboard() const { return m_clipboard; }

    /// The log that the parts write into; other doubles (the print backend) write there too.
    [[nodiscard]] CallLog& callLog() { return m_log; }
    [[nodiscard]] const std::vector<std::string>& log() const { return m_log.lines(); }
    void clearLog() { m_log.clear(); }
    void note(std::string line) { m_log.add(std::move(line)); }

    void queueAnswer(Answer answer) { m_messages.queueAnswer(answer); }
    [[nodiscard]] const std::vector<Message>& shownMessages() const {
        return m_messages.shownMessages();
    }

    void queueDialogResult(std::optional<int> result) { m_dialogs.queueDialogResult(result); }
    void queueDialog(DialogScript script) { m_dialogs.queueDialog(std::move(script)); }
    void failNextModeless() { m_dialogs.failNextModeless(); }
    void setFormTexts(std::string resourceName, std::map<int, std::string> texts) {
        m_dialogs.setFormTexts(std::move(resourceName), std::move(texts));
    }
    [[nodiscard]] ScriptedDialog* modeless(std::string_view resourceName) {
        return m_dialogs.modeless(resourceName);
    }

    void queueFile(std::optional<std::string> path) { m_files.queueFile(std::move(path)); }

    void setCursorSize(Size size) { m_cursors.setCursorSize(size); }
    [[nodiscard]] const Cursor* windowCursor(Window window) const {
        return m_cursors.windowCursor(window);
    }
    [[nodiscard]] static std::string cursorName(const Cursor* cursor) {
        return ScriptedCursorHost::cursorName(cursor);
    }

    void setClientSize(Window window, Size size) { m_windows.setClientSize(window, size); }
    [[nodiscard]] std::optional<std::string> menuItemText(int command) const {
        return m_windows.menuItemText(command);
    }
    [[nodiscard]] std::optional<MenuItemState> menuItem(int command) const {
        return m_windows.menuItem(command);
    }
    [[nodiscard]] std::string title(Window window) const { return m_windows.title(window); }
    [[nodiscard]] bool isEnabled(Window window) const { return m_windows.isEnabled(window); }

  private:
    // The log comes first: the parts write into it until they are destroyed.
    CallLog m_log;
    ScriptedMessageHost m_messages{m_log};
    ScriptedDialogHost m_dialogs{m_log};
    ScriptedFileHost m_files{m_log};
    ScriptedCursorHost m_cursors{m_log};
    ScriptedWindowHost m_windows{m_log};
    ScriptedClipboardHost m_clipboard{m_log};
};
