#include "PaletteFixture.h"

#include "platform/MonoBitmap.h"
#include "platform/Picture.h"
#include "platform/testing/ScriptedCursor.h"
#include "resources/Artwork.h"

const CursorMasks* masksOf(const SymbolPalette& palette) {
    const auto* cursor = dynamic_cast<const ScriptedCursor*>(palette.cursor());
    EXPECT_NE(cursor, nullptr);
    if (cursor == nullptr || cursor->masks.empty())
        return nullptr;
    return &cursor->masks.front();
}

std::vector<std::uint8_t> expectedAndMask(int width, int height,
                                          const std::vector<std::string_view>& pictures) {
    MonoBitmap bitmap(width, height);
    for (const std::string_view name : pictures) {
        const auto picture = artworkPicture(name);
        EXPECT_TRUE(picture.has_value()) << name;
        if (!picture)
            continue;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (picture->isBlack(x, y))
                    bitmap.setBlack(x, y);
            }
        }
    }
    for (const auto& [x, y] :
         {std::pair{2, 0}, {2, 1}, {2, 3}, {2, 4}, {0, 2}, {1, 2}, {3, 2}, {4, 2}})
        bitmap.setBlack(x, y);
    return bitmap.bits();
}
