/*
 * Stands in for the platform in tests: calls that act on it become text lines in m_log, and
 * answers come from queues that the test fills beforehand. Message boxes, dialogs and file
 * choosers each take the front entry of their own queue, and an empty queue gives a cancelled
 * outcome whose line ends in "(unscripted)". Window calls also keep their arguments in per-window
 * state, which the query methods read back. Modeless windows belong to the caller while the host
 * holds plain pointers to them, so each side unlinks itself from the other when it is destroyed.
 */
#include "platform/testing/ScriptedHost.h"

#include "platform/ModelessWindow.h"
#include "platform/testing/CallLog.h"
#include "resources/Resources.h"

#include <algorithm>
#include <cstdio>
#include <utility>

std::string_view ScriptedHost::windowName(Window window) {
    switch (window) {
    case Window::Main:
        return "Main";
    case Window::Edit:
        return "Edit";
    case Window::StatusBar:
        return "StatusBar";
    case Window::ToolBox:
        return "ToolBox";
    case Window::CurrentDialog:
        return "CurrentDialog";
    }
    // Reached only by a value outside the cases above, so the log line is still written.
    return "?";
}

// A modeless window that the caller owns and the host merely lists. Either may be destroyed first:
// the window's destructor takes it off the host's list, and the host's destructor clears m_host
// here.
class ScriptedHost::Modeless final : public ModelessWindow {
  public:
    Modeless(ScriptedHost& host, Dialog& dialog)
        : m_host(&host), m_dialog(dialog, host.formTexts(dialog)) {}

    ~Modeless() override {
        // A detached window has outlived its host, so neither the log nor the list may be touched.
        if (m_host == nullptr)
            return;
        m_host->m_log.push_back(callLine("destroy", m_dialog.resourceName()));
        m_host->forget(*this);
    }

    void activate() override {
        if (m_host)
            m_host->m_log.push_back(callLine("activate", m_dialog.resourceName()));
    }

    [[nodiscard]] bool isOpen() const override { return m_dialog.isOpen(); }

    ScriptedDialog& dialog() { return m_dialog; }
    void detach() { m_host = nullptr; }

  private:
    ScriptedHost* m_host;
    ScriptedDialog m_dialog;
};

// systemCursor indexes this array by the enumerator's value, so the order here has to follow the
// order of SystemCursor.
ScriptedHost::ScriptedHost()
    : m_systemCursors{ScriptedCursor("Arrow"), ScriptedCursor("IBeam"), ScriptedCursor("Cross"),
                      ScriptedCursor("Hourglass")} {}

// Callers may still own windows at this point. Without the detach, their destructors would log
// into and search a host that no longer exists.
ScriptedHost::~ScriptedHost() {
    for (Modeless* window : m_modeless)
        window->detach();
}

void ScriptedHost::queueAnswer(Answer answer) {
    m_answers.push_back(answer);
}

// An entry holding nullopt is not the same as an empty queue: both make runModal return a result
// without a script, but the queued one is logged without "(unscripted)".
void ScriptedHost::queueDialogResult(std::optional<int> result) {
    m_dialogs.emplace_back(result);
}

void ScriptedHost::queueDialog(DialogScript script) {
    m_dialogs.emplace_back(std::move(script));
}

void ScriptedHost::queueFile(std::optional<std::string> path) {
    m_files.push_back(std::move(path));
}

// A second call for the same resource replaces its whole map; texts of ids missing from the new
// map are not kept.
void ScriptedHost::setFormTexts(std::string resourceName, std::map<int, std::string> texts) {
    m_formTexts.insert_or_assign(std::move(resourceName), std::move(texts));
}

// Finds the window shown first among the open ones with this name. A window that was closed but
// not yet destroyed is still listed, hence the isOpen test. The pointer is into the window, so it
// dies when the caller destroys that window.
ScriptedDialog* ScriptedHost::modeless(std::string_view resourceName) {
    for (Modeless* window : m_modeless) {
        if (window->isOpen() && window->dialog().resourceName() == resourceName)
            return &window->dialog();
    }
    return nullptr;
}

void ScriptedHost::setClientSize(Window window, Size size) {
    state(window).clientSize = size;
}

// The position is stored as given and not logged; it is held against a range only when
// setScrollRange is next called.
void ScriptedHost::setScrollPosition(Window window, ScrollUnits position) {
    state(window).scrollPosition = position;
}

std::optional<MenuItemState> ScriptedHost::menuItem(int command) const {
    const auto found = m_menuItems.find(command);
    if (found == m_menuItems.end())
        return std::nullopt;
    return found->second;
}

std::string ScriptedHost::title(Window window) const {
    return state(window).title;
}

bool ScriptedHost::isEnabled(Window window) const {
    return state(window).enabled;
}

const Cursor* ScriptedHost::windowCursor(Window window) const {
    return state(window).cursor;
}

std::string ScriptedHost::cursorName(const Cursor* cursor) {
    if (cursor == nullptr)
        return "none";
    // The cast is unchecked, so every cursor passed in must be a ScriptedCursor, as those made by
    // this host are.
    return static_cast<const ScriptedCursor*>(cursor)->name;
}

// Only a Yes/No/Cancel box uses up an answer. With one answer queued, an OK box followed by a
// Yes/No/Cancel box gives Ok and then the queued answer.
Answer ScriptedHost::messageBox(const Message& message) {
    m_messages.push_back(message);
    std::string line = callLine("messageBox", quoted(message.text));
    Answer answer = Answer::Ok;
    switch (message.buttons) {
    case Buttons::Ok:
        break;
    case Buttons::YesNoCancel:
        if (m_answers.empty()) {
            line += " (unscripted)";
            answer = Answer::Cancel;
            break;
        }
        answer = m_answers.front();
        m_answers.pop_front();
        break;
    }
    m_log.push_back(std::move(line));
    return answer;
}

void ScriptedHost::beep() {
    m_log.push_back("beep");
}

// Ends in one of three ways: an empty queue closes the dialog as the user would, a queued result
// is returned directly, and a queued script drives the dialog. The owner window is ignored.
std::optional<int> ScriptedHost::runModal(Dialog& dialog, std::optional<Window>) {
    std::string line = callLine("runModal", dialog.resourceName());
    if (m_dialogs.empty()) {
        m_log.push_back(line + " (unscripted)");
        ScriptedDialog run(dialog, formTexts(dialog));
        run.closeByUser();
        return run.result();
    }
    auto next = std::move(m_dialogs.front());
    m_dialogs.pop_front();
    // Logged before the script runs, so lines caused by the dialog follow the line that opened it.
    m_log.push_back(std::move(line));
    // A fixed result is returned without building a ScriptedDialog, so the form is not exercised
    // at all.
    if (auto* result = std::get_if<std::optional<int>>(&next))
        return *result;
    // Taken off the queue before it runs, so that dialogs it opens get the next entries.
    ScriptedDialog run(dialog, formTexts(dialog));
    std::get<DialogScript>(next)(run);
    // A script may return with the dialog still open; this ends it before the result is read.
    run.closeByUser();
    return run.result();
}

std::unique_ptr<ModelessWindow> ScriptedHost::showModeless(Dialog& dialog, Window) {
    // The exchange reads and clears the flag in one step, so one request fails and the next
    // succeeds. Nothing is added to m_modeless on failure.
    if (std::exchange(m_failNextModeless, false)) {
        m_log.push_back(callLine("showModeless", dialog.resourceName()) + " (fails)");
        return nullptr;
    }
    m_log.push_back(callLine("showModeless", dialog.resourceName()));
    auto window = std::make_unique<Modeless>(*this, dialog);
    // The list does not own the window. The entry stays valid because the window's destructor
    // removes it through forget.
    m_modeless.push_back(window.get());
    return window;
}

std::optional<std::string> ScriptedHost::chooseFileToOpen(const FileChoice& choice) {
    return nextFile("chooseFileToOpen", choice);
}

std::optional<std::string> ScriptedHost::chooseFileToSave(const FileChoice& choice) {
    return nextFile("chooseFileToSave", choice);
}

// Gives null for a name that the resources lack. Otherwise the cursor is made on the first request
// and kept, so the same name yields the same address each time and pointers can be compared.
const Cursor* ScriptedHost::namedCursor(std::string_view name) {
    if (resources::cursor(name) == nullptr)
        return nullptr;
    auto found = m_namedCursors.find(name);
    if (found == m_namedCursors.end())
        found =
            m_namedCursors.emplace(name, std::make_unique<ScriptedCursor>(std::string(name))).first;
    return found->second.get();
}

const Cursor& ScriptedHost::systemCursor(SystemCursor cursor) {
    return m_systemCursors[std::size_t(cursor)];
}

std::unique_ptr<Cursor> ScriptedHost::createCursor(const CursorMasks& masks) {
    // Each mask has one bit per pixel, with rows rounded up to whole bytes: 9 x 2 pixels need 2
    // bytes a row, 4 in all, and 32 x 32 need 128.
    const auto maskSize = std::size_t((masks.width + 7) / 8) * std::size_t(masks.height);
    if (masks.width <= 0 || masks.height <= 0 || masks.andMask.size() != maskSize ||
        masks.xorMask.size() != maskSize)
        return nullptr;
    return std::make_unique<ScriptedCursor>("masks", masks);
}

// Only the pointer is kept. A cursor from createCursor belongs to the caller and must stay alive
// while windowCursor can still hand it out.
void ScriptedHost::setWindowCursor(Window window, const Cursor* cursor) {
    m_log.push_back(callLine("setWindowCursor", windowName(window), cursorName(cursor)));
    state(window).cursor = cursor;
}

const Cursor* ScriptedHost::setCursor(const Cursor* cursor) {
    m_log.push_back(callLine("setCursor", cursorName(cursor)));
    // Returns the cursor that was set before, which lets the caller put it back later.
    return std::exchange(m_cursor, cursor);
}

void ScriptedHost::invalidate(Window window, Erase erase) {
    m_log.push_back(
        callLine("invalidate", windowName(window), erase == Erase::Yes ? "erase" : "keep"));
}

Size ScriptedHost::clientSize(Window window) const {
    return state(window).clientSize;
}

void ScriptedHost::move(Window window, std::int16_t x, std::int16_t y, std::int16_t width,
                        std::int16_t height) {
    m_log.push_back(callLine("move", windowName(window), x, y, width, height));
    // The given width and height become the client size unchanged, with nothing taken off for a
    // frame; x and y survive only in the log.
    state(window).clientSize = Size{width, height};
}

void ScriptedHost::setTitle(Window window, std::string_view title) {
    m_log.push_back(callLine("setTitle", windowName(window), quoted(title)));
    state(window).title = title;
}

void ScriptedHost::setEnabled(Window window, Enabled enabled) {
    m_log.push_back(
        callLine("setEnabled", windowName(window), enabled == Enabled::Yes ? "yes" : "no"));
    state(window).enabled = enabled == Enabled::Yes;
}

void ScriptedHost::setCapture(Window window) {
    m_log.push_back(callLine("setCapture", windowName(window)));
    m_capture = window;
}

void ScriptedHost::releaseCapture() {
    m_log.push_back("releaseCapture");
    m_capture.reset();
}

void ScriptedHost::xorRectangle(Window window, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                std::int16_t y2) {
    m_log.push_back(callLine("xorRectangle", windowName(window), x1, y1, x2, y2));
}

void ScriptedHost::dropXorRectangles(Window window) {
    m_log.push_back(callLine("dropXorRectangles", windowName(window)));
}

void ScriptedHost::setMenuItemText(int command, std::string_view text) {
    m_log.push_back(callLine("setMenuItemText", command, quoted(text)));
    m_menuItemTexts[command] = std::string(text);
}

std::optional<std::string> ScriptedHost::menuItemText(int command) const {
    const auto found = m_menuItemTexts.find(command);
    if (found == m_menuItemTexts.end())
        return std::nullopt;
    return found->second;
}

void ScriptedHost::setMenuItem(int command, MenuItemState state) {
    const bool enabled = state == MenuItemState::Enabled;
    m_log.push_back(callLine("setMenuItem", command, enabled ? "enabled" : "grayed"));
    m_menuItems[command] = state;
}

void ScriptedHost::setScrollRange(Window window, ScrollUnits range) {
    m_log.push_back(
        callLine("setScrollRange", windowName(window), range.horizontal, range.vertical));
    WindowState& target = state(window);
    target.scrollRange = range;
    // A position beyond the new range is pulled back to its end: 20 becomes 11 under a range of 11
    // but stays 20 under 32. Widening the range later does not bring the old position back.
    target.scrollPosition.horizontal = std::min(target.scrollPosition.horizontal, range.horizontal);
    target.scrollPosition.vertical = std::min(target.scrollPosition.vertical, range.vertical);
}

ScrollUnits ScriptedHost::scrollRange(Window window) const {
    return state(window).scrollRange;
}

ScrollUnits ScriptedHost::scrollPosition(Window window) const {
    return state(window).scrollPosition;
}

void ScriptedHost::setData(std::uint16_t format, std::span<const std::uint8_t> bytes) {
    // Room for "0x", four hex digits and the terminator, 7 characters in all; a 16-bit format
    // never needs more digits. Format 1 is written as "0x0001".
    char number[8];
    std::snprintf(number, sizeof number, "0x%04X", unsigned(format));
    m_log.push_back(callLine("setData", number, bytes.size()));
    // The bytes are copied because the span does not own them. One clip is held at a time, so data
    // set in another format replaces it.
    m_clip = Clip{format, std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

std::optional<std::vector<std::uint8_t>> ScriptedHost::data(std::uint16_t format) const {
    if (!m_clip || m_clip->format != format)
        return std::nullopt;
    return m_clip->bytes;
}

// Serves both file choosers from one queue, so entries are used in call order whichever chooser
// asks. A queued nullopt is a scripted refusal and is logged without the "(unscripted)" mark.
std::optional<std::string> ScriptedHost::nextFile(std::string_view call, const FileChoice& choice) {
    std::string line =
        callLine(call, quoted(choice.title), quoted(choice.filter), quoted(choice.name));
    if (m_files.empty()) {
        m_log.push_back(line + " (unscripted)");
        return std::nullopt;
    }
    auto path = std::move(m_files.front());
    m_files.pop_front();
    m_log.push_back(std::move(line));
    return path;
}

const std::map<int, std::string>& ScriptedHost::formTexts(const Dialog& dialog) const {
    // The method returns a reference, so the empty map has to outlive the call.
    static const std::map<int, std::string> none;
    const auto found = m_formTexts.find(dialog.resourceName());
    return found == m_formTexts.end() ? none : found->second;
}

ScriptedHost::WindowState& ScriptedHost::state(Window window) {
    // The enumerator's value is the index and is not checked, so m_windows needs an element for
    // each Window.
    return m_windows[std::size_t(window)];
}

const ScriptedHost::WindowState& ScriptedHost::state(Window window) const {
    return m_windows[std::size_t(window)];
}

// Called from the window's own destructor: it matches by address and drops the pointer without
// deleting anything.
void ScriptedHost::forget(const Modeless& window) {
    std::erase(m_modeless, &window);
}
