/*
 * Stores, lists and draws the loudness marks and the hairpin wedges. Both take their height from
 * the middle of the distance between two staves, which puts them on a common level below the
 * staff. A mark is a picture chosen by its level, and a wedge is drawn with the pen between its
 * two ends.
 */
#include "symbols/Dynamics.h"

#include "model/ByteBuffer.h"
#include "model/RecordTag.h"
#include "platform/Surface.h"
#include "symbols/FieldSink.h"

#include <string_view>

void Dynamic::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Dynamic));
    out.putInt16(x());
    out.putInt16(m_level);
}

void Dynamic::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("level", m_level);
}

void Dynamic::draw(Surface& surface, std::int16_t staffLeft, std::int16_t staffTop,
                   std::int16_t staffSpacing, std::int16_t) const {
    std::string_view picture;
    switch (m_level) {
    case 1:
        picture = "B_FORTE";
        break;
    case 2:
        picture = "B_FORTISSIMO";
        break;
    case -1:
        picture = "B_PIANO";
        break;
    case -2:
        picture = "B_PIANISSIMO";
        break;
    default:
        // Level 0 and levels beyond 2 either way have no picture.
        return;
    }
    drawPicture(surface, picture, cellLeft(staffLeft), staffTop + staffSpacing / 2 - 8);
}

void Hairpin::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Hairpin));
    out.putInt16(xStart());
    out.putInt16(xEnd());
    out.putInt16(m_direction);
}

void Hairpin::listFields(FieldSink& sink) const {
    sink.field("xStart", xStart());
    sink.field("xEnd", xEnd());
    sink.field("direction", m_direction);
}

void Hairpin::draw(Surface& surface, std::int16_t staffLeft, std::int16_t staffTop,
                   std::int16_t staffSpacing, std::int16_t) const {
    // With a spacing of 60 the middle is 30 below the staff's top, so the open end spans 34 to 42
    // and the point lies at 38.
    const int middle = staffTop + staffSpacing / 2;
    const bool crescendo = m_direction == 1;
    // Only the direction decides which end is open: a range of 40 to 100 opens at 100 for a
    // crescendo and at 40 otherwise.
    const int open = staffLeft + (crescendo ? xEnd() : xStart());
    const int point = staffLeft + (crescendo ? xStart() : xEnd());
    surface.moveTo(static_cast<std::int16_t>(open), static_cast<std::int16_t>(middle + 4));
    // Both strokes form one path, as the second line goes on from the point where the first ended.
    surface.lineTo(static_cast<std::int16_t>(point), static_cast<std::int16_t>(middle + 8));
    surface.lineTo(static_cast<std::int16_t>(open), static_cast<std::int16_t>(middle + 12));
}
