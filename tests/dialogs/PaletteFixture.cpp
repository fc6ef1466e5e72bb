/*
 * Finds the masks of a palette's scripted cursor and builds the AND mask bits they are compared
 * with. Both expected-mask functions create a bitmap at the scaled size, draw the greymap artwork
 * through drawPlaced and return the bits; expectedAndMask also lays the hot-spot cross over the
 * pictures.
 */
#include "PaletteFixture.h"

#include "platform/MonoBitmap.h"
#include "platform/testing/ScriptedCursor.h"
#include "resources/Resources.h"

#include <algorithm>

// Failures are recorded with EXPECT because ASSERT cannot be used in a function that returns a
// value, so callers must handle a null result. The pointer leads into the cursor's own masks and
// is valid only as long as they are.
const CursorMasks* masksOf(const SymbolPalette& palette, int scale) {
    const auto* cursor = dynamic_cast<const ScriptedCursor*>(palette.cursor());
    EXPECT_NE(cursor, nullptr);
    if (cursor == nullptr)
        return nullptr;
    const auto found = std::ranges::find(cursor->masks, scale, &CursorMasks::scale);
    EXPECT_NE(found, cursor->masks.end()) << "no masks for scale " << scale;
    return found == cursor->masks.end() ? nullptr : &*found;
}

namespace {

void drawPlaced(MonoBitmap& bitmap, const std::vector<PlacedPicture>& pictures, int scale) {
    for (const PlacedPicture& placed : pictures) {
        const resources::Greymap* picture = resources::greymap(placed.name, scale);
        EXPECT_NE(picture, nullptr) << placed.name;
        if (picture == nullptr)
            continue;
        // Clips the picture to its cell, at scale 2 to 64 x 40 pixels; a smaller picture ends at
        // its own edge.
        for (int y = 0; y < std::min(20 * scale, picture->height); ++y) {
            for (int x = 0; x < std::min(32 * scale, picture->width); ++x) {
                if (picture->coverage[std::size_t(y * picture->width + x)] >= 128)
                    bitmap.setBlack(placed.x * scale + x, placed.y * scale + y);
            }
        }
    }
}

} // namespace

std::vector<std::uint8_t> expectedPlacedAndMask(int width, int height,
                                                const std::vector<PlacedPicture>& pictures,
                                                int scale) {
    MonoBitmap bitmap(width * scale, height * scale);
    drawPlaced(bitmap, pictures, scale);
    return bitmap.bits();
}

std::vector<std::uint8_t>
expectedAndMask(int width, int height, const std::vector<std::string_view>& pictures, int scale) {
    MonoBitmap bitmap(width * scale, height * scale);
    std::vector<PlacedPicture> atTheCorner;
    for (const std::string_view name : pictures)
        atTheCorner.push_back({.name = name});
    drawPlaced(bitmap, atTheCorner, scale);
    // Two pixels on each side of (2,2), which the cross itself leaves out. At scale 2, (2,0)
    // becomes the square from (4,0) to (5,1).
    for (const auto& [x, y] :
         {std::pair{2, 0}, {2, 1}, {2, 3}, {2, 4}, {0, 2}, {1, 2}, {3, 2}, {4, 2}}) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                bitmap.setBlack(x * scale + dx, y * scale + dy);
    }
    return bitmap.bits();
}
