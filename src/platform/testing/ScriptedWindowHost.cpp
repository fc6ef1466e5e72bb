/*
 * Stands in for the window system by remembering what callers set and writing a line to the call
 * log for most changing calls. The line is added before the remembered state changes, so log order
 * is call order. Invalidations and XOR rectangles leave nothing but their log line, while titles,
 * sizes, enabled states, menu items and the capture can be read back. The scroll position is tied
 * to the scroll range: both setters end in the same clamp, so the position stays inside the range.
 */
#include "platform/testing/ScriptedWindowHost.h"

#include "platform/testing/CallLog.h"

#include <algorithm>

void ScriptedWindowHost::setScrollPosition(Window window, ScrollUnits position) {
    if (window != Window::Edit)
        return;
    // The range is never stored below 0, which std::clamp needs, as its low bound must not exceed
    // its high one. With a range of 11 by 32, a position of 20, -3 is kept as 11, 0.
    m_scrollPosition = {std::clamp<std::int16_t>(position.horizontal, 0, m_scrollRange.horizontal),
                        std::clamp<std::int16_t>(position.vertical, 0, m_scrollRange.vertical)};
}

std::optional<MenuItemState> ScriptedWindowHost::menuItem(int command) const {
    const auto found = m_menuItems.find(command);
    // A lookup with find adds no entry, so a command never set stays distinct from one that was
    // set.
    if (found == m_menuItems.end())
        return std::nullopt;
    return found->second;
}

void ScriptedWindowHost::invalidate(Window window, Erase erase) {
    m_log.add(callLine("invalidate", windowName(window), erase == Erase::Yes ? "erase" : "keep"));
}

void ScriptedWindowHost::move(Window window, std::int16_t x, std::int16_t y, std::int16_t width,
                              std::int16_t height) {
    m_log.add(callLine("move", windowName(window), x, y, width, height));
    // The position survives only in the log; the size is what clientSize answers from now on.
    state(window).clientSize = Size{width, height};
}

void ScriptedWindowHost::setTitle(Window window, std::string_view title) {
    m_log.add(callLine("setTitle", windowName(window), quoted(title)));
    state(window).title = title;
}

void ScriptedWindowHost::setEnabled(Window window, Enabled enabled) {
    m_log.add(callLine("setEnabled", windowName(window), enabled == Enabled::Yes ? "yes" : "no"));
    state(window).enabled = enabled == Enabled::Yes;
}

void ScriptedWindowHost::setCapture(Window window) {
    m_log.add(callLine("setCapture", windowName(window)));
    m_capture = window;
}

void ScriptedWindowHost::releaseCapture() {
    m_log.add("releaseCapture");
    // Logged and cleared even when no window holds the capture.
    m_capture.reset();
}

void ScriptedWindowHost::xorRectangle(Window window, std::int16_t x1, std::int16_t y1,
                                      std::int16_t x2, std::int16_t y2) {
    m_log.add(callLine("xorRectangle", windowName(window), x1, y1, x2, y2));
}

void ScriptedWindowHost::dropXorRectangles(Window window) {
    m_log.add(callLine("dropXorRectangles", windowName(window)));
}

std::optional<std::string> ScriptedWindowHost::menuItemText(int command) const {
    const auto found = m_menuItemTexts.find(command);
    if (found == m_menuItemTexts.end())
        return std::nullopt;
    return found->second;
}

void ScriptedWindowHost::setMenuItemText(int command, std::string_view text) {
    m_log.add(callLine("setMenuItemText", command, quoted(text)));
    m_menuItemTexts[command] = std::string(text);
}

void ScriptedWindowHost::setMenuItem(int command, MenuItemState state) {
    const auto name = [state] {
        switch (state) {
        case MenuItemState::Enabled:
            return "enabled";
        case MenuItemState::Grayed:
            return "grayed";
        case MenuItemState::Hidden:
            return "hidden";
        }
        // Reached only by a value outside the three enumerators.
        return "grayed";
    };
    m_log.add(callLine("setMenuItem", command, name()));
    m_menuItems[command] = state;
}

void ScriptedWindowHost::setScrollRange(Window window, ScrollUnits range) {
    // Logged with the range as passed, before negatives become 0 and also for windows that do not
    // scroll.
    m_log.add(callLine("setScrollRange", windowName(window), range.horizontal, range.vertical));
    if (window != Window::Edit)
        return;
    m_scrollRange = {std::max<std::int16_t>(range.horizontal, 0),
                     std::max<std::int16_t>(range.vertical, 0)};
    // A scroll bar moves its thumb back inside a range that no longer reaches it.
    setScrollPosition(window, m_scrollPosition);
}

ScrollUnits ScriptedWindowHost::scrollRange(Window window) const {
    return window == Window::Edit ? m_scrollRange : ScrollUnits{};
}

ScrollUnits ScriptedWindowHost::scrollPosition(Window window) const {
    return window == Window::Edit ? m_scrollPosition : ScrollUnits{};
}
