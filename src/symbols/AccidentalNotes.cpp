#include "symbols/AccidentalNotes.h"

#include "model/ByteBuffer.h"
#include "model/RecordTag.h"

void SharpNote::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                         std::int16_t& c) const {
    NoteBase::midiInfo(kind, a, b, c);
    kind = MidiKind::SharpNote;
    a = static_cast<std::int16_t>(a + 1);
}

void SharpNote::writeTag(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::SharpNote));
}

void NaturalNote::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                           std::int16_t& c) const {
    NoteBase::midiInfo(kind, a, b, c);
    kind = MidiKind::NaturalNote;
}

void NaturalNote::writeTag(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::NaturalNote));
}

void FlatNote::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                        std::int16_t& c) const {
    NoteBase::midiInfo(kind, a, b, c);
    kind = MidiKind::FlatNote;
    a = static_cast<std::int16_t>(a - 1);
}

void FlatNote::writeTag(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::FlatNote));
}
