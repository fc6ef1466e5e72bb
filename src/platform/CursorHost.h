#pragma once

#include "platform/Size.h"
#include "platform/Window.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class Cursor;

/// Numbered from 0 in this order, so that the values index tables of cursors.
enum class SystemCursor { Arrow, IBeam, Cross, Hourglass };

/// A cursor's two masks, each packed as MonoBitmap::bits gives them ((width + 7) / 8 bytes
/// a row). Per pixel: AND 1, XOR 0 transparent; AND 0, XOR 0 black; AND 0, XOR 1 white;
/// AND 1, XOR 1 the screen inverted.
struct CursorMasks {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<std::uint8_t> andMask{};
    std::vector<std::uint8_t> xorMask{};

    friend bool operator==(const CursorMasks&, const CursorMasks&) = default;
};

class CursorHost {
  public:
    virtual ~CursorHost() = default;

    /// A cursor of the artwork ("C_PENCIL"), owned by the host; null for an unknown name.
    [[nodiscard]] virtual const Cursor* namedCursor(std::string_view name) = 0;
    /// One of the system's standard cursors, owned by the host.
    [[nodiscard]] virtual const Cursor& systemCursor(SystemCursor cursor) = 0;
    /// A new cursor from the masks, owned by the caller (destroying it destroys the
    /// cursor; it must not be in use then). Null when masks and size do not agree.
    [[nodiscard]] virtual std::unique_ptr<Cursor> createCursor(const CursorMasks& masks) = 0;
    /// The size of the cursors the system shows; masks of other sizes may be cut or padded.
    [[nodiscard]] virtual Size cursorSize() const = 0;

    /// The cursor shown while the pointer is over the window; null shows none at all.
    virtual void setWindowCursor(Window window, const Cursor* cursor) = 0;
    /// Shows the cursor over every window at once (the hourglass while a file loads) until
    /// it is replaced or the pointer next moves, when each window's own cursor returns;
    /// null ends it. Returns the cursor it replaces, null when there was none, so that
    /// the caller can restore it.
    virtual const Cursor* setCursor(const Cursor* cursor) = 0;
};
