#pragma once

#include <cstdint>

/// A width and height in pixels (device pixels unless a function says logical units).
struct Size {
    std::int16_t width = 0;
    std::int16_t height = 0;

    friend bool operator==(const Size&, const Size&) = default;
};
