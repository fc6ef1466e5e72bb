#pragma once

#include "platform/CursorMasks.h"
#include "platform/Size.h"
#include "platform/Window.h"

#include <memory>
#include <span>
#include <string_view>

class Cursor;

/// Numbered from 0 in this order, so that the values index tables of cursors.
enum class SystemCursor { Arrow, IBeam, Cross, Hourglass };

class CursorHost {
  public:
    virtual ~CursorHost() = default;

    /// A cursor of the artwork ("C_PENCIL"), owned by the host; null for an unknown name.
    [[nodiscard]] virtual const Cursor* namedCursor(std::string_view name) = 0;
    /// One of the system's standard cursors, owned by the host.
    [[nodiscard]] virtual const Cursor& systemCursor(SystemCursor cursor) = 0;
    /// A new cursor from masks drawn for one or more scales (each at its `scale`), owned by
    /// the caller (destroying it destroys the cursor; it must not be in use then); it is shown
    /// from the set that suits the size it is shown at. Null when no masks are given or any
    /// of them disagree with their size.
    [[nodiscard]] virtual std::unique_ptr<Cursor>
    createCursor(std::span<const CursorMasks> scales) = 0;
    /// The size of the 1x cursors the system shows; masks of other sizes may be cut or padded.
    [[nodiscard]] virtual Size cursorSize() const = 0;

    /// The cursor shown while the pointer is over the window, at `percent` of its size (the
    /// edit window's zoom; 100 elsewhere) times the screen's own pixel ratio, with the hot
    /// spot scaled alike; the system's cursors keep the system's size. Null shows none at all.
    virtual void setWindowCursor(Window window, const Cursor* cursor, int percent) = 0;
    /// Shows the cursor over every window at once (the hourglass while a file loads) until
    /// it is replaced or the pointer next moves, when each window's own cursor returns;
    /// null ends it. Returns the cursor it replaces, null when there was none, so that
    /// the caller can restore it.
    virtual const Cursor* setCursor(const Cursor* cursor) = 0;
};
