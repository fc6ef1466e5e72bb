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

/// The artwork is drawn at the scales 1 (the pictures above) to LargestScale.
inline constexpr int LargestScale = 4;

/// A picture drawn for one scale: width and height are the 1x picture's times the scale;
/// row-major, one byte per pixel, how much of the pixel is black (0 white, 255 black).
struct Greymap {
    int width;
    int height;
    int scale;
    std::span<const std::uint8_t> coverage;
};

/// The picture of that name (as `bitmap` names them) drawn for the scale, 1 to
/// LargestScale; at 1 the 1x bitmap with black as 255. nullptr for an unknown name or scale.
const Greymap* greymap(std::string_view name, int scale);

/// The cursor of that name drawn for the scale, 1 to LargestScale (1 is `cursor(name)`):
/// width and height are the 1x cursor's times the scale, and the hot spot is the middle of
/// the 1x hot spot's pixel (hot * scale + scale / 2). nullptr for an unknown name or scale.
const Cursor* cursor(std::string_view name, int scale);

} // namespace resources
