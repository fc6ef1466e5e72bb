#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The program's artwork, embedded at build time from the plain-text bitmaps in this folder.
namespace resources {

/// A black-and-white picture, row-major, one byte per pixel: 1 black, 0 white.
struct Bitmap {
    int width;
    int height;
    std::span<const std::uint8_t> pixels;
};

/// The picture (B_...), icon (I_..., PENCIL, ERASER, HAND, TEXT, BLOCK) or button face
/// (its decimal number, "1201") of that name; nullptr when there is none.
const Bitmap* bitmap(std::string_view name);

/// A mouse cursor as two masks, one byte per pixel, row-major. Per pixel (and, xor):
/// (1, 0) transparent, (0, 0) black, (0, 1) white, (1, 1) inverted screen.
struct Cursor {
    int width;
    int height;
    int hotX;
    int hotY;
    std::span<const std::uint8_t> andMask;
    std::span<const std::uint8_t> xorMask;
};

/// The cursor of that name (C_PENCIL, C_ERASER, C_HAND, C_PASTE, C_KEYSIG); nullptr when
/// there is none.
const Cursor* cursor(std::string_view name);

} // namespace resources
