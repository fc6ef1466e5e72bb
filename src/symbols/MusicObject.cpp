/*
 * Draws a symbol at once by running its emitMarks against a temporary SurfaceMarks, so a surface
 * gets the same marks as any other sink. The static helpers let the kinds compute positions in int
 * and leave the narrowing to 16 bits to the last step.
 */
#include "symbols/MusicObject.h"

#include "symbols/SurfaceMarks.h"

void MusicObject::draw(Surface& surface, std::int16_t staffLeft, std::int16_t staffTop,
                       std::int16_t staffSpacing, std::int16_t groupPosition) const {
    SurfaceMarks sink(surface);
    emitMarks(sink, {.left = staffLeft,
                     .top = staffTop,
                     .spacing = staffSpacing,
                     .groupPosition = groupPosition});
}

// Coordinates are 16-bit on the surface, as in the score file; sums that leave that range
// wrap as they always have.
void MusicObject::drawPicture(MarkSink& sink, std::string_view name, int x, int y, int width,
                              int height) {
    // An x of 32770, for example, reaches the sink as -32766.
    sink.picture(name, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                 static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
}

void MusicObject::drawLine(MarkSink& sink, int x1, int y1, int x2, int y2) {
    // No casts here, because MarkSink::line narrows the four values itself.
    sink.line(x1, y1, x2, y2);
}

void MusicObject::drawRectangle(MarkSink& sink, int x1, int y1, int x2, int y2) {
    sink.rectangle(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
                   static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2));
}
