#include "symbols/AccidentalNotes.h"

void SharpNote::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                         std::int16_t& c) const {
    NoteBase::midiInfo(kind, a, b, c);
    kind = MidiKind::SharpNote;
    a = static_cast<std::int16_t>(a + 1);
}

void NaturalNote::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                           std::int16_t& c) const {
    NoteBase::midiInfo(kind, a, b, c);
    kind = MidiKind::NaturalNote;
}

void FlatNote::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                        std::int16_t& c) const {
    NoteBase::midiInfo(kind, a, b, c);
    kind = MidiKind::FlatNote;
    a = static_cast<std::int16_t>(a - 1);
}
