/*
 * Builds fake points for the MIDI tests, each through answering, which creates a freely placed
 * point and then gives it a fixed answer. The answer has a kind and three values whose meaning
 * depends on the kind, so their order has to match what the export reads for it.
 */
#include "FakeMidiSymbols.h"

std::unique_ptr<FakePoint> answering(std::int16_t x, const FakeMidiAnswer& answer) {
    auto symbol = std::make_unique<FakePoint>("fake", PlacementFlags::Free, x);
    symbol->setMidiAnswer(answer);
    return symbol;
}

std::unique_ptr<FakePoint> fakeNote(std::int16_t x, std::int16_t note, std::int16_t length,
                                    std::int16_t letter) {
    return answering(x, {MidiKind::Note, note, length, letter});
}

std::unique_ptr<FakePoint> fakeSharpNote(std::int16_t x, std::int16_t note, std::int16_t length,
                                         std::int16_t letter) {
    return answering(x, {MidiKind::SharpNote, note, length, letter});
}

std::unique_ptr<FakePoint> fakeNaturalNote(std::int16_t x, std::int16_t note, std::int16_t length,
                                           std::int16_t letter) {
    return answering(x, {MidiKind::NaturalNote, note, length, letter});
}

std::unique_ptr<FakePoint> fakeRest(std::int16_t x, std::int16_t length) {
    return answering(x, {MidiKind::Rest, 0, length, {}});
}

// The clef uses the three values that a note fills with number, length and letter for its own
// kind, key type and key count.
std::unique_ptr<FakePoint> fakeClef(std::int16_t clefKind, std::int16_t keySignatureType,
                                    std::int16_t keySignatureCount) {
    return answering(15, {MidiKind::Clef, clefKind, keySignatureType, keySignatureCount});
}

std::unique_ptr<FakePoint> fakeBar(std::int16_t x) {
    return answering(x, {MidiKind::Bar, {}, {}, {}});
}

std::unique_ptr<FakePoint> fakeSilent(std::int16_t x) {
    return answering(x, {MidiKind::Nothing, {}, {}, {}});
}
