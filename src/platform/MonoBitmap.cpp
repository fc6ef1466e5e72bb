/*
 * Keeps a monochrome image as one flag a pixel, true for black, and packs it into mask bits of the
 * opposite sense. Drawing only adds black; fill alone turns pixels white again.
 */
#include "platform/MonoBitmap.h"

#include "platform/Picture.h"

#include <algorithm>

MonoBitmap::MonoBitmap(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_black(std::size_t(m_width) * std::size_t(m_height), false) {}

void MonoBitmap::fill(Colour colour) {
    switch (colour) {
    case Colour::Black:
        std::fill(m_black.begin(), m_black.end(), true);
        return;
    case Colour::White:
    case Colour::Window:
        std::fill(m_black.begin(), m_black.end(), false);
        return;
    }
}

// Clipping is left to setBlack, so the target position may be negative: with x = -2, columns 0 and
// 1 are dropped and column 2 lands at 0.
void MonoBitmap::copyAnd(const Picture& picture, int x, int y, int width, int height) {
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (picture.isBlack(column, row))
                setBlack(x + column, y + row);
        }
    }
}

void MonoBitmap::setBlack(int x, int y) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_black[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] = true;
}

bool MonoBitmap::isBlack(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    return m_black[std::size_t(y) * std::size_t(m_width) + std::size_t(x)];
}

std::vector<std::uint8_t> MonoBitmap::bits() const {
    const int bytesPerRow = (m_width + 7) / 8;
    std::vector<std::uint8_t> packed(std::size_t(bytesPerRow) * std::size_t(m_height), 0);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Padding bits stay 0, as black pixels do. A row 10 wide with only its first pixel
            // black packs to 0x7F, 0xC0.
            if (!isBlack(x, y))
                packed[std::size_t(y) * std::size_t(bytesPerRow) + std::size_t(x / 8)] |=
                    std::uint8_t(0x80u >> (x % 8));
        }
    }
    return packed;
}
