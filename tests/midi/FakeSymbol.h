#pragma once

#include "symbols/PointObject.h"

#include <cstdint>
#include <memory>
#include <optional>

/// A point symbol that answers the MIDI query with fixed values, leaving the values it has none
/// for untouched, and remembers the clef kind it was asked with.
class FakeSymbol final : public PointObject {
  public:
    struct Answer {
        std::int16_t kind;
        std::optional<std::int16_t> a;
        std::optional<std::int16_t> b;
        std::optional<std::int16_t> c;
    };

    FakeSymbol(std::int16_t x, Answer answer) : PointObject(0, x), m_answer(answer) {}

    void midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                  std::int16_t& c) const override;
    [[nodiscard]] std::int16_t clefKindAsked() const { return m_clefKindAsked; }

    [[nodiscard]] std::string_view kindName() const override { return "Fake"; }
    void printOn(ByteBuffer&) const override {}
    void listFields(FieldSink&) const override {}
    void draw(Surface&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) const override {}

  private:
    Answer m_answer;
    mutable std::int16_t m_clefKindAsked = -1;
};

// The answers of the kinds, with notes given as a MIDI note number, a length in 1/256 of a
// whole note and a letter 0 C to 6 B.
std::unique_ptr<FakeSymbol> fakeNote(std::int16_t x, std::int16_t note, std::int16_t length,
                                     std::int16_t letter);
std::unique_ptr<FakeSymbol> fakeSharpNote(std::int16_t x, std::int16_t note, std::int16_t length,
                                          std::int16_t letter);
std::unique_ptr<FakeSymbol> fakeNaturalNote(std::int16_t x, std::int16_t note, std::int16_t length,
                                            std::int16_t letter);
std::unique_ptr<FakeSymbol> fakeRest(std::int16_t x, std::int16_t length);
/// At x 15, where the clef always stands.
std::unique_ptr<FakeSymbol> fakeClef(std::int16_t clefKind, std::int16_t keySignatureType,
                                     std::int16_t keySignatureCount);
std::unique_ptr<FakeSymbol> fakeBar(std::int16_t x);
/// A symbol that does not sound: a time signature, a dynamic, a text.
std::unique_ptr<FakeSymbol> fakeSilent(std::int16_t x);
