#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A cursor's two masks, each packed as MonoBitmap::bits gives them ((width + 7) / 8 bytes
/// a row). Per pixel: AND 1, XOR 0 transparent; AND 0, XOR 0 black; AND 0, XOR 1 white;
/// AND 1, XOR 1 the screen inverted.
///
/// The masks are drawn for `scale`: width, height and the hot spot are the 1x cursor's times
/// the scale, the hot spot in the middle of the 1x hot spot's pixel (hot * scale + scale / 2).
struct CursorMasks {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    int scale = 1;
    std::vector<std::uint8_t> andMask{};
    std::vector<std::uint8_t> xorMask{};

    /// At least one pixel each way, a scale of 1 or more, and both masks exactly
    /// (width + 7) / 8 bytes for each row.
    [[nodiscard]] bool isValid() const;
    /// The masks' bits at a pixel inside them.
    [[nodiscard]] bool andBit(int x, int y) const;
    [[nodiscard]] bool xorBit(int x, int y) const;

    /// Packs masks of one byte a pixel, row-major, non-zero for a set bit (the artwork's
    /// form); each span must hold width * height bytes.
    [[nodiscard]] static CursorMasks fromPixels(int width, int height, int hotX, int hotY,
                                                int scale, std::span<const std::uint8_t> andPixels,
                                                std::span<const std::uint8_t> xorPixels);

    friend bool operator==(const CursorMasks&, const CursorMasks&) = default;
};

/// Of one cursor drawn for several scales, the masks to show at `scale` screen pixels to
/// each 1x pixel (the zoom times the screen's pixel ratio): the set for the smallest scale at
/// or above it, reduced to that size when the scale lies between two sets, and beyond the
/// largest set that one enlarged. Each new pixel takes the set's pixel under its middle; the
/// hot spot moves to the new pixel over it. The result's `scale` names the set it was made
/// from. Empty masks when `sets` is empty.
[[nodiscard]] CursorMasks masksAtScale(std::span<const CursorMasks> sets, double scale);
