#pragma once

#include "platform/Host.h"
#include "platform/testing/ScriptedCursor.h"
#include "platform/testing/ScriptedDialog.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

/// The host of the editor's tests. Message boxes, modal dialogs and file choosers answer
/// what the test queued, in the order they are asked; windows, menu, capture, cursors
/// and clipboard are kept in memory. Every call that does something is logged, one line
/// each, in the order of the calls (the formats are next to each function below).
///
/// Unqueued answers: a Yes/No/Cancel box answers Cancel, a file chooser none, a dialog is
/// closed by the user at once; each is logged with " (unscripted)" appended. An OK box
/// never takes a queued answer: it can only answer Ok.
class ScriptedHost final : public Host,
                           public MessageHost,
                           public DialogHost,
                           public FileHost,
                           public CursorHost,
                           public WindowHost,
                           public ClipboardHost {
  public:
    /// Plays the user in a modal dialog that has just been initialised.
    using DialogScript = std::function<void(ScriptedDialog&)>;

    ScriptedHost();
    ~ScriptedHost() override;

    /// The answer of the next Yes/No/Cancel box.
    void queueAnswer(Answer answer);
    /// The next modal dialog returns this at once without being initialised; none makes
    /// it fail to show.
    void queueDialogResult(std::optional<int> result);
    /// The next modal dialog is initialised and the script plays the user; a dialog that
    /// the script leaves open is then closed by the user.
    void queueDialog(DialogScript script);
    /// The next file chooser's path; none is Cancel.
    void queueFile(std::optional<std::string> path);
    /// The next modeless dialog cannot be shown.
    void failNextModeless() { m_failNextModeless = true; }

    [[nodiscard]] const std::vector<std::string>& log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    /// Adds a line to the log: the doubles of other platform services (the print backend)
    /// log here too, so that a test sees one sequence.
    void note(std::string line) { m_log.push_back(std::move(line)); }
    /// The static texts of a dialog's resource: dialogs of that name start with them, as a
    /// window built from the resource does, before they are initialised.
    void setFormTexts(std::string resourceName, std::map<int, std::string> texts);
    /// Every message box shown, in order.
    [[nodiscard]] const std::vector<Message>& shownMessages() const { return m_messages; }

    /// Open modeless dialogs, by resource name; null when none of that name is open.
    [[nodiscard]] ScriptedDialog* modeless(std::string_view resourceName);

    void setClientSize(Window window, Size size);
    void setCursorSize(Size size) { m_cursorSize = size; }
    void setScrollPosition(Window window, ScrollUnits position);
    /// The menu item's last state, or none when it was never set.
    [[nodiscard]] std::optional<MenuItemState> menuItem(int command) const;
    /// The menu item's last text, or none when it was never set.
    [[nodiscard]] std::optional<std::string> menuItemText(int command) const;
    [[nodiscard]] std::string title(Window window) const;
    [[nodiscard]] bool isEnabled(Window window) const;
    [[nodiscard]] const Cursor* windowCursor(Window window) const;
    [[nodiscard]] const Cursor* currentCursor() const { return m_cursor; }
    /// "C_PENCIL", "Arrow", "masks" or "none" for null.
    [[nodiscard]] static std::string cursorName(const Cursor* cursor);
    /// "Main", "Edit", "StatusBar", "ToolBox", "CurrentDialog", as the log writes them.
    [[nodiscard]] static std::string_view windowName(Window window);

    MessageHost& messages() override { return *this; }
    DialogHost& dialogs() override { return *this; }
    FileHost& files() override { return *this; }
    CursorHost& cursors() override { return *this; }
    WindowHost& windows() override { return *this; }
    ClipboardHost& clipboard() override { return *this; }

    /// "messageBox \"text\"" (the whole message is in shownMessages).
    Answer messageBox(const Message& message) override;
    /// "beep".
    void beep() override;

    /// "runModal D_TEXT".
    [[nodiscard]] std::optional<int> runModal(Dialog& dialog, std::optional<Window> owner) override;
    /// "showModeless D_NOTES" (with " (fails)" when it cannot be shown); then
    /// "activate D_NOTES" and "destroy D_NOTES" from the window. A test presses its buttons and
    /// closes it through `modeless`.
    [[nodiscard]] std::unique_ptr<ModelessWindow> showModeless(Dialog& dialog,
                                                               Window owner) override;

    /// "chooseFileToOpen \"Open\" \"*.SRN\" \"\"": the title, the filter and the name.
    [[nodiscard]] std::optional<std::string> chooseFileToOpen(const FileChoice& choice) override;
    /// "chooseFileToSave \"Create MIDI\" \"*.mid\" \"tune\"".
    [[nodiscard]] std::optional<std::string> chooseFileToSave(const FileChoice& choice) override;

    /// The cursors the artwork has.
    [[nodiscard]] const Cursor* namedCursor(std::string_view name) override;
    [[nodiscard]] const Cursor& systemCursor(SystemCursor cursor) override;
    /// Masks whose sizes do not match width and height make no cursor.
    [[nodiscard]] std::unique_ptr<Cursor> createCursor(const CursorMasks& masks) override;
    /// 32 x 32 unless set.
    [[nodiscard]] Size cursorSize() const override { return m_cursorSize; }
    /// "setWindowCursor Edit C_PENCIL".
    void setWindowCursor(Window window, const Cursor* cursor) override;
    /// "setCursor Hourglass".
    const Cursor* setCursor(const Cursor* cursor) override;

    /// "invalidate Edit erase" or "invalidate Edit keep".
    void invalidate(Window window, Erase erase) override;
    /// 0 x 0 unless set.
    [[nodiscard]] Size clientSize(Window window) const override;
    /// "move Edit 4 40 632 436".
    void move(Window window, std::int16_t x, std::int16_t y, std::int16_t width,
              std::int16_t height) override;
    /// "setTitle Main \"SORVEN tune\"".
    void setTitle(Window window, std::string_view title) override;
    /// "setEnabled Main no".
    void setEnabled(Window window, Enabled enabled) override;
    /// "setCapture Edit".
    void setCapture(Window window) override;
    /// "releaseCapture".
    void releaseCapture() override;
    [[nodiscard]] std::optional<Window> captureWindow() const override { return m_capture; }
    /// "xorRectangle Edit 10 20 60 45".
    void xorRectangle(Window window, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                      std::int16_t y2) override;
    /// "dropXorRectangles Edit".
    void dropXorRectangles(Window window) override;
    /// "setMenuItem 3 grayed" or "setMenuItem 3 enabled".
    void setMenuItem(int command, MenuItemState state) override;
    /// "setMenuItemText 105 \"&Undo Erase\tCtrl+Z\"".
    void setMenuItemText(int command, std::string_view text) override;
    /// "setScrollRange Edit 11 32".
    void setScrollRange(Window window, ScrollUnits range) override;
    [[nodiscard]] ScrollUnits scrollRange(Window window) const override;
    [[nodiscard]] ScrollUnits scrollPosition(Window window) const override;

    /// "setData 0x0200 12" (the number of bytes).
    void setData(std::uint16_t format, std::span<const std::uint8_t> bytes) override;
    [[nodiscard]] std::optional<std::vector<std::uint8_t>>
    data(std::uint16_t format) const override;

  private:
    class Modeless;
    struct WindowState {
        Size clientSize;
        std::string title;
        bool enabled = true;
        const Cursor* cursor = nullptr;
        ScrollUnits scrollRange;
        ScrollUnits scrollPosition;
    };
    struct Clip {
        std::uint16_t format;
        std::vector<std::uint8_t> bytes;
    };

    [[nodiscard]] std::optional<std::string> nextFile(std::string_view call,
                                                      const FileChoice& choice);
    [[nodiscard]] const std::map<int, std::string>& formTexts(const Dialog& dialog) const;
    [[nodiscard]] WindowState& state(Window window);
    [[nodiscard]] const WindowState& state(Window window) const;
    void forget(const Modeless& window);

    std::vector<std::string> m_log;
    std::vector<Message> m_messages;
    std::deque<Answer> m_answers;
    std::deque<std::variant<std::optional<int>, DialogScript>> m_dialogs;
    std::deque<std::optional<std::string>> m_files;
    std::map<std::string, std::map<int, std::string>, std::less<>> m_formTexts;
    std::vector<Modeless*> m_modeless;
    std::map<std::string, std::unique_ptr<ScriptedCursor>, std::less<>> m_namedCursors;
    std::array<ScriptedCursor, 4> m_systemCursors;
    std::array<WindowState, 5> m_windows;
    std::map<int, MenuItemState> m_menuItems;
    std::map<int, std::string> m_menuItemTexts;
    bool m_failNextModeless = false;
    std::optional<Window> m_capture;
    const Cursor* m_cursor = nullptr;
    Size m_cursorSize{32, 32};
    std::optional<Clip> m_clip;
};
