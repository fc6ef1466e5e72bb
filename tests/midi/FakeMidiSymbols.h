#pragma once

#include "FakeSymbol.h"

#include <cstdint>
#include <memory>

/// A fake point symbol at `x` that gives the export this answer, whatever it may mean.
std::unique_ptr<FakePoint> answering(std::int16_t x, const FakeMidiAnswer& answer);

// Fake point symbols that answer the MIDI query as the kinds do, with notes given as a MIDI
// note number, a length in 1/256 of a whole note and a letter 0 C to 6 B.
std::unique_ptr<FakePoint> fakeNote(std::int16_t x, std::int16_t note, std::int16_t length,
                                    std::int16_t letter);
std::unique_ptr<FakePoint> fakeSharpNote(std::int16_t x, std::int16_t note, std::int16_t length,
                                         std::int16_t letter);
std::unique_ptr<FakePoint> fakeNaturalNote(std::int16_t x, std::int16_t note, std::int16_t length,
                                           std::int16_t letter);
std::unique_ptr<FakePoint> fakeRest(std::int16_t x, std::int16_t length);
/// At x 15, where the clef always stands.
std::unique_ptr<FakePoint> fakeClef(std::int16_t clefKind, std::int16_t keySignatureType,
                                    std::int16_t keySignatureCount);
std::unique_ptr<FakePoint> fakeBar(std::int16_t x);
/// A symbol that does not sound: a time signature, a dynamic, a text.
std::unique_ptr<FakePoint> fakeSilent(std::int16_t x);
