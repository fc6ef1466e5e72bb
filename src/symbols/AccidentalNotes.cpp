/*
 * Gives each accidental its MIDI kind, pitch change and sign pictures, leaving the rest to
 * NoteBase.
 */
#include "symbols/AccidentalNotes.h"

// NoteBase fills in the values first, so the kind and pitch set here are the ones that remain: a
// plain pitch of 60 leaves as 61.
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

// The same order as for the sharp, with the pitch lowered: 60 leaves as 59.
void FlatNote::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                        std::int16_t& c) const {
    NoteBase::midiInfo(kind, a, b, c);
    kind = MidiKind::FlatNote;
    a = static_cast<std::int16_t>(a - 1);
}

void SharpNote::drawAccidental(MarkSink& sink, std::int16_t x, std::int16_t y) const {
    drawSign(sink, "B_SHARP", "B_SHARPUP", 3, x, y);
}

void NaturalNote::drawAccidental(MarkSink& sink, std::int16_t x, std::int16_t y) const {
    drawSign(sink, "B_NATURAL", "B_NATURALUP", 3, x, y);
}

void FlatNote::drawAccidental(MarkSink& sink, std::int16_t x, std::int16_t y) const {
    drawSign(sink, "B_FLAT", "B_FLATUP", 1, x, y);
}
