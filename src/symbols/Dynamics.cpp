/*
 * Saves and draws the loudness marks and wedges that stand below a staff. Both take their height
 * from half the staff spacing, so they move down as staves are set further apart. A loudness level
 * selects a picture, while a wedge is drawn as lines between its two ends.
 */
#include "symbols/Dynamics.h"

#include "model/ByteBuffer.h"
#include "model/RecordTag.h"
#include "symbols/FieldSink.h"
#include "symbols/MarkSink.h"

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

void Dynamic::emitMarks(MarkSink& sink, const StaffPlace& place) const {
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
    // Level 0 and levels beyond 2 either way have no picture, so nothing is drawn, though printOn
    // still saves them.
    default:
        return;
    }
    drawPicture(sink, picture, cellLeft(place.left), place.top + place.spacing / 2 - 8);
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

// The three points make one polyline that turns at the closed end. With top 100, spacing 60, left
// 10 and a crescendo from 40 to 80, it runs from (90, 134) to (50, 138) and back to (90, 142).
void Hairpin::emitMarks(MarkSink& sink, const StaffPlace& place) const {
    const int middle = place.top + place.spacing / 2;
    const bool crescendo = m_direction == 1;
    const int open = place.left + (crescendo ? xEnd() : xStart());
    const int point = place.left + (crescendo ? xStart() : xEnd());
    const Vertex points[] = {
        {static_cast<std::int16_t>(open), static_cast<std::int16_t>(middle + 4)},
        {static_cast<std::int16_t>(point), static_cast<std::int16_t>(middle + 8)},
        {static_cast<std::int16_t>(open), static_cast<std::int16_t>(middle + 12)},
    };
    sink.lines(points);
}
