#pragma once

#include <cstdint>

/// A corner of a filled polygon in logical units: the point at the top-left corner of the
/// pixel (x, y), so that the polygon (0, 0), (4, 0), (4, 3), (0, 3) covers 4 x 3 pixels.
struct Vertex {
    std::int16_t x = 0;
    std::int16_t y = 0;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};
