#pragma once

#include "walk/Pitch.h"

#include <array>
#include <cstdint>
#include <map>

/// How a staff's notes sound as a musician reads the page. The key signature of the clef in
/// force applies by letter, in every octave. A sharp, flat or natural sounds one semitone above,
/// one below, or at the natural pitch of its line or space, whatever the key says, and holds for
/// the later notes on that line or space (the same letter in the same octave) up to the next
/// bar line, where every line and space returns to the key signature.
class PitchRules {
  public:
    /// The sign a note shows on the page.
    enum class Sign : std::uint8_t { None, Sharp, Natural, Flat };

    /// A new staff starts without key signature and without accidentals.
    void startStaff();
    /// A clef's key signature replaces the one before it: type 1 sharps, 2 flats, with count
    /// signs; a type or count outside those (only from a damaged file) gives no signs.
    void setKeySignature(std::int16_t type, std::int16_t count);
    /// Every line and space returns to the key signature.
    void bar() { m_accidentals.clear(); }
    /// The pitch of a note on the line or space of letter (0 C to 6 B) whose natural pitch is
    /// natural (middle C 48, as the symbols count), and what its sign leaves for the notes after
    /// it.
    [[nodiscard]] Pitch read(int natural, std::int16_t letter, Sign sign);
    /// The key signature as MusicXML counts it: sharps above 0, flats below.
    [[nodiscard]] int fifths() const { return m_fifths; }

  private:
    std::array<std::int8_t, 7> m_key{};
    int m_fifths = 0;
    /// The accidentals of the bar so far, by the natural pitch of their line or space.
    std::map<int, std::int8_t> m_accidentals;
};
