#pragma once

#include "platform/CursorHost.h"
#include "platform/testing/ScriptedCursor.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

class CallLog;

/// Cursors kept in memory: the artwork's by name, the system's four, and those made from
/// masks, each a ScriptedCursor that tells which it is. A window's cursor is shown at its
/// percent times the screen's pixel ratio, from the masks the Qt host would choose.
class ScriptedCursorHost final : public CursorHost {
  public:
    explicit ScriptedCursorHost(CallLog& log);

    void setCursorSize(Size size) { m_cursorSize = size; }
    /// The screen's pixels to each of the program's, 1 unless set.
    void setDevicePixelRatio(double ratio) { m_devicePixelRatio = ratio; }
    [[nodiscard]] const Cursor* windowCursor(Window window) const {
        return m_windowCursors[std::size_t(window)].cursor;
    }
    /// The masks the window's cursor shows, at the size it was set for on this screen; none
    /// for a system cursor or no cursor.
    [[nodiscard]] std::optional<CursorMasks> shownMasks(Window window) const;
    /// "C_PENCIL", "Arrow", "masks" or "none" for null.
    [[nodiscard]] static std::string cursorName(const Cursor* cursor);

    /// The cursors the artwork has, with their masks at every scale of the artwork.
    [[nodiscard]] const Cursor* namedCursor(std::string_view name) override;
    [[nodiscard]] const Cursor& systemCursor(SystemCursor cursor) override;
    /// Masks whose sizes do not match width and height make no cursor.
    [[nodiscard]] std::unique_ptr<Cursor>
    createCursor(std::span<const CursorMasks> scales) override;
    /// 32 x 32 unless set.
    [[nodiscard]] Size cursorSize() const override { return m_cursorSize; }
    /// "setWindowCursor Edit C_PENCIL", and at another size than 100 % "... C_PENCIL 200 %".
    void setWindowCursor(Window window, const Cursor* cursor, int percent) override;
    /// "setCursor Hourglass".
    const Cursor* setCursor(const Cursor* cursor) override;

  private:
    struct Shown {
        const Cursor* cursor = nullptr;
        int percent = 100;
    };

    CallLog& m_log;
    std::map<std::string, std::unique_ptr<ScriptedCursor>, std::less<>> m_namedCursors;
    std::array<ScriptedCursor, 4> m_systemCursors;
    std::array<Shown, 5> m_windowCursors{};
    const Cursor* m_cursor = nullptr;
    Size m_cursorSize{32, 32};
    double m_devicePixelRatio = 1;
};
