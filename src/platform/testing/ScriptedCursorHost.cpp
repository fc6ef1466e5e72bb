/*
 * Cursors are plain records of a name and masks, and the host notes which one each window and the
 * program were last given. Artwork cursors are built on first request and kept, so a name gives
 * the same pointer each time. Cursors from createCursor belong to the caller and must stay alive
 * while a window has them, because shownMasks reads through the stored pointer.
 */
#include "platform/testing/ScriptedCursorHost.h"

#include "platform/testing/CallLog.h"
#include "resources/Artwork.h"

#include <algorithm>
#include <utility>

// systemCursor indexes this array with the enumerator's value, so the order here must match that
// of SystemCursor.
ScriptedCursorHost::ScriptedCursorHost(CallLog& log)
    : m_log(log), m_systemCursors{ScriptedCursor("Arrow"), ScriptedCursor("IBeam"),
                                  ScriptedCursor("Cross"), ScriptedCursor("Hourglass")} {}

std::string ScriptedCursorHost::cursorName(const Cursor* cursor) {
    if (cursor == nullptr)
        return "none";
    // The cast is unchecked: the cursor must be a ScriptedCursor, as those this host hands out
    // are.
    return static_cast<const ScriptedCursor*>(cursor)->name;
}

std::optional<CursorMasks> ScriptedCursorHost::shownMasks(Window window) const {
    const Shown& shown = m_windowCursors[std::size_t(window)];
    if (shown.cursor == nullptr)
        return std::nullopt;
    const auto& masks = static_cast<const ScriptedCursor*>(shown.cursor)->masks;
    if (masks.empty())
        return std::nullopt;
    // A cursor set at 200 percent on a screen of ratio 1.5 asks for scale 3.
    return masksAtScale(masks, shown.percent / 100.0 * m_devicePixelRatio);
}

const Cursor* ScriptedCursorHost::namedCursor(std::string_view name) {
    if (const auto found = m_namedCursors.find(name); found != m_namedCursors.end())
        return found->second.get();
    std::vector<CursorMasks> masks = artworkCursorMasks(name);
    if (masks.empty())
        return nullptr;
    auto cursor = std::make_unique<ScriptedCursor>(std::string(name), std::move(masks));
    return m_namedCursors.emplace(name, std::move(cursor)).first->second.get();
}

const Cursor& ScriptedCursorHost::systemCursor(SystemCursor cursor) {
    return m_systemCursors[std::size_t(cursor)];
}

std::unique_ptr<Cursor> ScriptedCursorHost::createCursor(std::span<const CursorMasks> scales) {
    // all_of is true for an empty range, so that case needs its own test. One invalid scale
    // rejects the whole set.
    if (scales.empty() || !std::ranges::all_of(scales, &CursorMasks::isValid))
        return nullptr;
    return std::make_unique<ScriptedCursor>("masks",
                                            std::vector<CursorMasks>(scales.begin(), scales.end()));
}

void ScriptedCursorHost::setWindowCursor(Window window, const Cursor* cursor, int percent) {
    if (percent == 100)
        m_log.add(callLine("setWindowCursor", windowName(window), cursorName(cursor)));
    else
        m_log.add(callLine("setWindowCursor", windowName(window), cursorName(cursor),
                           std::to_string(percent) + " %"));
    m_windowCursors[std::size_t(window)] = {cursor, percent};
}

const Cursor* ScriptedCursorHost::setCursor(const Cursor* cursor) {
    m_log.add(callLine("setCursor", cursorName(cursor)));
    // Returns the cursor replaced, null the first time, so the caller can put it back.
    return std::exchange(m_cursor, cursor);
}
