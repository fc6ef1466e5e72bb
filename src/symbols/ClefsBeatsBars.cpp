#include "symbols/ClefsBeatsBars.h"

#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "model/RecordTag.h"
#include "symbols/FieldSink.h"

#include <cassert>

void Clef::setX(std::int16_t) {}

std::int16_t Clef::horizontalSpace(const Melody& melody) const {
    const int w = melody.objectWidth();
    assert(w > 0 && "the placement grid has columns at least one pixel wide");
    return static_cast<std::int16_t>((2 * w + FixedX) / w * w + w / 2);
}

void Clef::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b, std::int16_t& c) const {
    kind = MidiKind::Clef;
    a = m_clefKind;
    b = m_keySignatureType;
    c = m_keySignatureCount;
}

void Clef::setKeySignature(std::int16_t selector, std::int16_t count) {
    constexpr std::int16_t Sharps = 1;
    constexpr std::int16_t Flats = 2;
    switch (selector) {
    case 0:
        m_keySignatureType = Sharps;
        break;
    case 1:
        m_keySignatureType = Flats;
        break;
    default:
        return;
    }
    if (count >= 1 && count <= 7)
        m_keySignatureCount = count;
}

void Clef::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Clef));
    out.putInt16(m_clefKind);
    out.putInt16(m_keySignatureType);
    out.putInt16(m_keySignatureCount);
}

void Clef::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("clefKind", m_clefKind);
    sink.field("keySignatureType", m_keySignatureType);
    sink.field("keySignatureCount", m_keySignatureCount);
}

void Clef::draw(Surface&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) const {}

void Beat::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Beat));
    out.putInt16(x());
    out.putInt16(m_beatKind);
}

void Beat::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("beatKind", m_beatKind);
}

void Beat::draw(Surface&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) const {}

namespace {

bool isEndBarKind(std::int16_t barKind) {
    return barKind == Bar::StartBar || barKind == Bar::EndBar;
}

} // namespace

Bar::Bar(std::int16_t x, std::int16_t barKind)
    : PointObject(
          isEndBarKind(barKind) ? PlacementFlags::ExclusiveFixed : PlacementFlags::Exclusive, x),
      m_barKind(barKind) {}

bool Bar::standsAtAnEnd() const {
    return isEndBarKind(m_barKind);
}

void Bar::setX(std::int16_t x) {
    if (!standsAtAnEnd())
        PointObject::setX(x);
}

std::int16_t Bar::horizontalSpace(const Melody& melody) const {
    if (standsAtAnEnd())
        return 0;
    return PointObject::horizontalSpace(melody);
}

void Bar::midiInfo(std::int16_t& kind, std::int16_t&, std::int16_t&, std::int16_t&) const {
    kind = MidiKind::Bar;
}

void Bar::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Bar));
    out.putInt16(x());
    out.putInt16(m_barKind);
}

void Bar::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("barKind", m_barKind);
}

void Bar::draw(Surface&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) const {}
