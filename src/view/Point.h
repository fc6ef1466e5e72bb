#pragma once

#include <cstdint>

/// A pixel position: client coordinates of the edit window as the mouse reports them, or the
/// score coordinates that staves and symbols are stored in.
struct Point {
    std::int16_t x = 0;
    std::int16_t y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};
