/*
 * Supplies the defaults for kinds that take one column, no time and no key signature.
 */
#include "symbols/PointObject.h"

#include "model/Melody.h"

void PointObject::setX(std::int16_t x) {
    m_x = x;
}

std::int16_t PointObject::horizontalSpace(const Melody& melody) const {
    return melody.objectWidth();
}

void PointObject::midiInfo(std::int16_t& kind, std::int16_t&, std::int16_t&, std::int16_t&) const {
    // Overwrites the clef passed in; set kind again before the next query.
    kind = MidiKind::Nothing;
}

std::int16_t PointObject::duration() const {
    return 0;
}

void PointObject::setKeySignature(std::int16_t, std::int16_t) {}
