#include "platform/testing/ScriptedCursorHost.h"

#include "platform/testing/CallLog.h"
#include "resources/Resources.h"

#include <utility>

ScriptedCursorHost::ScriptedCursorHost(CallLog& log)
    : m_log(log), m_systemCursors{ScriptedCursor("Arrow"), ScriptedCursor("IBeam"),
                                  ScriptedCursor("Cross"), ScriptedCursor("Hourglass")} {}

std::string ScriptedCursorHost::cursorName(const Cursor* cursor) {
    if (cursor == nullptr)
        return "none";
    return static_cast<const ScriptedCursor*>(cursor)->name;
}

const Cursor* ScriptedCursorHost::namedCursor(std::string_view name) {
    if (resources::cursor(name) == nullptr)
        return nullptr;
    auto found = m_namedCursors.find(name);
    if (found == m_namedCursors.end())
        found =
            m_namedCursors.emplace(name, std::make_unique<ScriptedCursor>(std::string(name))).first;
    return found->second.get();
}

const Cursor& ScriptedCursorHost::systemCursor(SystemCursor cursor) {
    return m_systemCursors[std::size_t(cursor)];
}

std::unique_ptr<Cursor> ScriptedCursorHost::createCursor(const CursorMasks& masks) {
    const auto maskSize = std::size_t((masks.width + 7) / 8) * std::size_t(masks.height);
    if (masks.width <= 0 || masks.height <= 0 || masks.andMask.size() != maskSize ||
        masks.xorMask.size() != maskSize)
        return nullptr;
    return std::make_unique<ScriptedCursor>("masks", masks);
}

void ScriptedCursorHost::setWindowCursor(Window window, const Cursor* cursor) {
    m_log.add(callLine("setWindowCursor", windowName(window), cursorName(cursor)));
    m_windowCursors[std::size_t(window)] = cursor;
}

const Cursor* ScriptedCursorHost::setCursor(const Cursor* cursor) {
    m_log.add(callLine("setCursor", cursorName(cursor)));
    return std::exchange(m_cursor, cursor);
}
