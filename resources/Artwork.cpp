#include "resources/Artwork.h"

#include "resources/Resources.h"

std::optional<Picture> artworkPicture(std::string_view name) {
    const resources::Bitmap* bitmap = resources::bitmap(name);
    if (bitmap == nullptr)
        return std::nullopt;
    return Picture::fromArtworkPixels(name, bitmap->width, bitmap->height, bitmap->pixels);
}
