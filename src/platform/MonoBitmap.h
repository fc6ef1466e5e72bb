#pragma once

#include "platform/Colour.h"

#include <cstdint>
#include <vector>

class Picture;

/// A monochrome image in memory, for composing pictures into cursors: the palettes draw
/// the chosen symbol into one and turn its bits into the cursor's masks.
class MonoBitmap {
  public:
    /// A width x height bitmap, all white. Sizes below 0 count as 0.
    MonoBitmap(int width, int height);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }

    /// Fills the whole bitmap; the window colour is white on a monochrome bitmap.
    void fill(Colour colour);
    /// As Surface::copyAnd: black pixels of the picture's top-left width x height area
    /// land black at (x, y), white ones leave the bitmap as it was; clipped to the bitmap.
    void copyAnd(const Picture& picture, int x, int y, int width, int height);
    /// A pixel outside the bitmap is ignored.
    void setBlack(int x, int y);
    /// Outside the bitmap: false.
    [[nodiscard]] bool isBlack(int x, int y) const;

    /// The pixels packed eight to a byte, the leftmost pixel in the most significant bit,
    /// each row padded to whole bytes ((width + 7) / 8 bytes a row, rows top to bottom);
    /// a set bit is a white pixel, as a cursor's AND mask wants it.
    [[nodiscard]] std::vector<std::uint8_t> bits() const;

  private:
    int m_width;
    int m_height;
    std::vector<bool> m_black;
};
