#include "symbols/MusicObject.h"

#include "platform/Surface.h"

// Coordinates are 16-bit on the surface, as in the score file; sums that leave that range
// wrap as they always have.
void MusicObject::drawPicture(Surface& surface, std::string_view name, int x, int y, int width,
                              int height) {
    const std::optional<Picture> picture = surface.picture(name);
    if (!picture)
        return;
    surface.copyAnd(*picture, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                    static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
}

void MusicObject::drawLine(Surface& surface, int x1, int y1, int x2, int y2) {
    surface.moveTo(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1));
    surface.lineTo(static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
}

void MusicObject::drawRectangle(Surface& surface, int x1, int y1, int x2, int y2) {
    surface.rectangle(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
                      static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
}
