/*
 * Answers the export's MIDI query from a stored answer and builds ready-made symbols for the usual
 * kinds. A value left empty in the answer leaves the caller's variable as it was, so a test can
 * tell a symbol that reports 0 from one that reports nothing.
 */
#include "FakeSymbol.h"

void FakeSymbol::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                          std::int16_t& c) const {
    // The kind parameter carries the clef kind in and the symbol's kind out, so it has to be saved
    // before the next line overwrites it.
    m_clefKindAsked = kind;
    kind = m_answer.kind;
    // Tests whether a value is present, not whether it is zero: the 0 a rest holds here is written
    // out, while its empty letter is not.
    if (m_answer.a)
        a = *m_answer.a;
    if (m_answer.b)
        b = *m_answer.b;
    if (m_answer.c)
        c = *m_answer.c;
}

std::unique_ptr<FakeSymbol> fakeNote(std::int16_t x, std::int16_t note, std::int16_t length,
                                     std::int16_t letter) {
    return std::make_unique<FakeSymbol>(x,
                                        FakeSymbol::Answer{MidiKind::Note, note, length, letter});
}

std::unique_ptr<FakeSymbol> fakeSharpNote(std::int16_t x, std::int16_t note, std::int16_t length,
                                          std::int16_t letter) {
    return std::make_unique<FakeSymbol>(
        x, FakeSymbol::Answer{MidiKind::SharpNote, note, length, letter});
}

std::unique_ptr<FakeSymbol> fakeNaturalNote(std::int16_t x, std::int16_t note, std::int16_t length,
                                            std::int16_t letter) {
    return std::make_unique<FakeSymbol>(
        x, FakeSymbol::Answer{MidiKind::NaturalNote, note, length, letter});
}

std::unique_ptr<FakeSymbol> fakeRest(std::int16_t x, std::int16_t length) {
    return std::make_unique<FakeSymbol>(x, FakeSymbol::Answer{MidiKind::Rest, 0, length, {}});
}

std::unique_ptr<FakeSymbol> fakeClef(std::int16_t clefKind, std::int16_t keySignatureType,
                                     std::int16_t keySignatureCount) {
    return std::make_unique<FakeSymbol>(
        15, FakeSymbol::Answer{MidiKind::Clef, clefKind, keySignatureType, keySignatureCount});
}

std::unique_ptr<FakeSymbol> fakeBar(std::int16_t x) {
    return std::make_unique<FakeSymbol>(x, FakeSymbol::Answer{MidiKind::Bar, {}, {}, {}});
}

std::unique_ptr<FakeSymbol> fakeSilent(std::int16_t x) {
    return std::make_unique<FakeSymbol>(x, FakeSymbol::Answer{MidiKind::Nothing, {}, {}, {}});
}
