#include "symbols/Dynamics.h"

#include "model/ByteBuffer.h"
#include "model/RecordTag.h"
#include "symbols/FieldSink.h"

void Dynamic::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Dynamic));
    out.putInt16(x());
    out.putInt16(m_level);
}

void Dynamic::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("level", m_level);
}

void Dynamic::draw(Surface&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) const {}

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

void Hairpin::draw(Surface&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) const {}
