#pragma once

#include <cstdint>

/// A rectangle in device pixels: its top-left corner and its size.
struct Rect {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;

    [[nodiscard]] bool isEmpty() const { return width <= 0 || height <= 0; }

    friend bool operator==(const Rect&, const Rect&) = default;
};
