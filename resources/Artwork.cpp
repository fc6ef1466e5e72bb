/*
 * Looks artwork up by name in the embedded resources and converts it to Picture and CursorMasks,
 * turning a failed lookup into nullopt or an empty list.
 */
#include "resources/Artwork.h"

#include "resources/Resources.h"

std::optional<Picture> artworkPicture(std::string_view name) {
    const resources::Bitmap* bitmap = resources::bitmap(name);
    if (bitmap == nullptr)
        return std::nullopt;
    return Picture::fromArtworkPixels(name, bitmap->width, bitmap->height, bitmap->pixels);
}

std::vector<CursorMasks> artworkCursorMasks(std::string_view name) {
    std::vector<CursorMasks> scales;
    for (int scale = 1; scale <= resources::LargestScale; ++scale) {
        // A scale without this cursor is skipped, so an entry's index need not be its scale minus
        // one.
        if (const resources::Cursor* drawn = resources::cursor(name, scale))
            scales.push_back(CursorMasks::fromPixels(drawn->width, drawn->height, drawn->hotX,
                                                     drawn->hotY, scale, drawn->andMask,
                                                     drawn->xorMask));
    }
    return scales;
}
