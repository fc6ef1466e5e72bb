#pragma once

#include "platform/CursorHost.h"
#include "platform/qt/QtCursor.h"

#include <QObject>

#include <array>
#include <map>
#include <memory>
#include <string>

class QtWindowHost;

/// Cursors as QCursor. The cursor shown over every window is Qt's application override
/// cursor, which this host removes again at the next mouse move, as the window system
/// would give each window its own cursor back then. The artwork's cursors and those made
/// from masks are shown at the size asked for times the window's device pixel ratio.
class QtCursorHost final : public QObject, public CursorHost {
  public:
    explicit QtCursorHost(const QtWindowHost& windows);
    ~QtCursorHost() override;

    [[nodiscard]] const Cursor* namedCursor(std::string_view name) override;
    [[nodiscard]] const Cursor& systemCursor(SystemCursor cursor) override;
    [[nodiscard]] std::unique_ptr<Cursor>
    createCursor(std::span<const CursorMasks> scales) override;
    /// 32 x 32, the size every platform Qt runs on can show.
    [[nodiscard]] Size cursorSize() const override { return Size{32, 32}; }
    void setWindowCursor(Window window, const Cursor* cursor, int percent) override;
    const Cursor* setCursor(const Cursor* cursor) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const QtWindowHost& m_windows;
    std::array<QtCursor, 4> m_systemCursors;
    std::map<std::string, std::unique_ptr<QtCursor>, std::less<>> m_namedCursors;
    const Cursor* m_override = nullptr;
};
