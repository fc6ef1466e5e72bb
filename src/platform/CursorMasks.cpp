/*
 * Packs cursor masks eight pixels to a byte and resamples them to a requested scale. The bit
 * helpers share one layout, the leftmost pixel in the top bit and rows padded to whole bytes, so
 * packing, lookup and resampling agree on where a pixel lies. New masks start out all zero and
 * have bits set, never cleared. Lookups do no bounds test, so coordinates must lie inside the
 * masks.
 */
#include "platform/CursorMasks.h"

#include <algorithm>
#include <cmath>

namespace {

int bytesPerRow(int width) {
    return (width + 7) / 8;
}

// With width 10 a row takes 2 bytes, so pixel (9, 1) is in byte 1 * 2 + 1 = 3 under the bit 0x80
// >> 1 = 0x40.
bool packedBit(const std::vector<std::uint8_t>& mask, int width, int x, int y) {
    return (mask[std::size_t(y) * std::size_t(bytesPerRow(width)) + std::size_t(x / 8)] &
            (0x80u >> (x % 8))) != 0;
}

void setPackedBit(std::vector<std::uint8_t>& mask, int width, int x, int y) {
    mask[std::size_t(y) * std::size_t(bytesPerRow(width)) + std::size_t(x / 8)] |=
        std::uint8_t(0x80u >> (x % 8));
}

} // namespace

bool CursorMasks::isValid() const {
    // A negative size only wraps in this unsigned product; the sign tests below reject it before
    // the product is compared.
    const auto size = std::size_t(bytesPerRow(width)) * std::size_t(height);
    return width > 0 && height > 0 && scale >= 1 && andMask.size() == size &&
           xorMask.size() == size;
}

bool CursorMasks::andBit(int x, int y) const {
    return packedBit(andMask, width, x, y);
}

bool CursorMasks::xorBit(int x, int y) const {
    return packedBit(xorMask, width, x, y);
}

CursorMasks CursorMasks::fromPixels(int width, int height, int hotX, int hotY, int scale,
                                    std::span<const std::uint8_t> andPixels,
                                    std::span<const std::uint8_t> xorPixels) {
    const auto size = std::size_t(bytesPerRow(width)) * std::size_t(height);
    CursorMasks masks{.width = width,
                      .height = height,
                      .hotX = hotX,
                      .hotY = hotY,
                      .scale = scale,
                      .andMask = std::vector<std::uint8_t>(size),
                      .xorMask = std::vector<std::uint8_t>(size)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Input rows have no padding, so this index steps by width, while the packed rows step
            // by whole bytes.
            const auto pixel = std::size_t(y) * std::size_t(width) + std::size_t(x);
            if (andPixels[pixel] != 0)
                setPackedBit(masks.andMask, width, x, y);
            if (xorPixels[pixel] != 0)
                setPackedBit(masks.xorMask, width, x, y);
        }
    }
    return masks;
}

CursorMasks masksAtScale(std::span<const CursorMasks> sets, double scale) {
    if (sets.empty())
        return {};
    const auto byScale = [](const CursorMasks& a, const CursorMasks& b) {
        return a.scale < b.scale;
    };
    // A set is taken for a scale it misses by a rounding error only.
    constexpr double slack = 1e-6;
    // Starting from the largest set covers a scale beyond all of them. For sets 1, 2 and 4 at
    // scale 1.5, the loop passes over 1 and settles on 2, giving a factor of 0.75 below.
    const CursorMasks* chosen = &*std::max_element(sets.begin(), sets.end(), byScale);
    for (const CursorMasks& set : sets) {
        if (set.scale + slack >= scale && set.scale < chosen->scale)
            chosen = &set;
    }
    if (std::abs(chosen->scale - scale) < slack)
        return *chosen;

    const double factor = scale / chosen->scale;
    const int width = std::max(1, int(std::lround(chosen->width * factor)));
    const int height = std::max(1, int(std::lround(chosen->height * factor)));
    const auto size = std::size_t(bytesPerRow(width)) * std::size_t(height);
    // Rounding the hot spot down keeps it on the new pixel that covers it: 11 at factor 0.75 is
    // 8.25, so pixel 8, which in turn samples pixel 11.
    CursorMasks masks{.width = width,
                      .height = height,
                      .hotX = int(std::floor(chosen->hotX * factor)),
                      .hotY = int(std::floor(chosen->hotY * factor)),
                      .scale = chosen->scale,
                      .andMask = std::vector<std::uint8_t>(size),
                      .xorMask = std::vector<std::uint8_t>(size)};
    // The clamp is needed because the new size is rounded: 3 pixels at factor 0.5 become 2, and
    // the middle of the second maps to 1.5 / 0.5 = 3, one past the end.
    const auto source = [factor](int pixel, int limit) {
        return std::min(int(std::floor((pixel + 0.5) / factor)), limit - 1);
    };
    for (int y = 0; y < height; ++y) {
        const int fromY = source(y, chosen->height);
        for (int x = 0; x < width; ++x) {
            const int fromX = source(x, chosen->width);
            if (chosen->andBit(fromX, fromY))
                setPackedBit(masks.andMask, width, x, y);
            if (chosen->xorBit(fromX, fromY))
                setPackedBit(masks.xorMask, width, x, y);
        }
    }
    return masks;
}
