#pragma once

#include "platform/Cursor.h"

#include <QCursor>

#include <functional>

/// A cursor made by the QtCursorHost.
struct QtCursor final : public Cursor {
    explicit QtCursor(QCursor cursor) : cursor(std::move(cursor)) {}

    /// A cursor from AND and XOR masks given pixel by pixel. A pixel that inverts the screen
    /// (AND and XOR both set) shows inverted where the window system can, else black.
    static QtCursor fromMasks(int width, int height, int hotX, int hotY,
                              const std::function<bool(int x, int y)>& andBit,
                              const std::function<bool(int x, int y)>& xorBit);

    QCursor cursor;
};
