/*
 * Wraps pixel bytes owned elsewhere as a named bitmap, checking their extent in debug builds and
 * answering pixel lookups.
 */
#include "platform/Picture.h"

#include <cassert>

Picture::Picture(std::string_view name, int width, int height, std::span<const std::uint8_t> pixels)
    : m_name(name), m_width(width), m_height(height), m_pixels(pixels) {
    assert(width >= 0 && height >= 0 && pixels.size() >= std::size_t(width) * std::size_t(height) &&
           "picture pixels do not cover its size");
}

Picture Picture::fromArtworkPixels(std::string_view name, int width, int height,
                                   std::span<const std::uint8_t> pixels) {
    Picture picture(name, width, height, pixels);
    // The public constructor leaves this flag false.
    picture.m_fromArtwork = true;
    return picture;
}

bool Picture::isBlack(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    // In a picture 10 wide, (3, 2) reads byte 2 * 10 + 3 = 23.
    return m_pixels[std::size_t(y) * std::size_t(m_width) + std::size_t(x)] != 0;
}
