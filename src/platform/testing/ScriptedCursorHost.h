#pragma once

#include "platform/CursorHost.h"
#include "platform/testing/ScriptedCursor.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class CallLog;

/// Cursors kept in memory: the artwork's by name, the system's four, and those made from
/// masks, each a ScriptedCursor that tells which it is.
class ScriptedCursorHost final : public CursorHost {
  public:
    explicit ScriptedCursorHost(CallLog& log);

    void setCursorSize(Size size) { m_cursorSize = size; }
    [[nodiscard]] const Cursor* windowCursor(Window window) const {
        return m_windowCursors[std::size_t(window)];
    }
    /// "C_PENCIL", "Arrow", "masks" or "none" for null.
    [[nodiscard]] static std::string cursorName(const Cursor* cursor);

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

  private:
    CallLog& m_log;
    std::map<std::string, std::unique_ptr<ScriptedCursor>, std::less<>> m_namedCursors;
    std::array<ScriptedCursor, 4> m_systemCursors;
    std::array<const Cursor*, 5> m_windowCursors{};
    const Cursor* m_cursor = nullptr;
    Size m_cursorSize{32, 32};
};
