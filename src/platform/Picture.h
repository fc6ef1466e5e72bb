#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// A black-and-white picture, such as one of the editor's artwork (the B_ symbol pictures and
/// the tool icons), taken for one drawing. Cheap to copy: the pixels stay where they are. The
/// core asks its surface for pictures by name; the surfaces find them in the artwork.
class Picture {
  public:
    /// `pixels` is row-major, one byte per pixel, non-zero for black; it must hold
    /// width * height bytes and outlive the picture.
    Picture(std::string_view name, int width, int height, std::span<const std::uint8_t> pixels);
    /// The same for pixels of the artwork, which stay in place for the whole run.
    [[nodiscard]] static Picture fromArtworkPixels(std::string_view name, int width, int height,
                                                   std::span<const std::uint8_t> pixels);

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    /// Pixels outside the picture are white.
    [[nodiscard]] bool isBlack(int x, int y) const;
    /// Whether the pixels are the artwork's own, which stay in place for the whole run (so a
    /// surface may keep what it makes of them).
    [[nodiscard]] bool fromArtwork() const { return m_fromArtwork; }
    [[nodiscard]] const std::uint8_t* pixelData() const { return m_pixels.data(); }

  private:
    std::string m_name;
    int m_width;
    int m_height;
    std::span<const std::uint8_t> m_pixels;
    bool m_fromArtwork = false;
};
