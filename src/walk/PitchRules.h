#pragma once

#include "walk/Pitch.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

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
    void bar();
    /// The pitch of a note on the line or space of letter (0 C to 6 B) whose natural pitch is
    /// natural (middle C 48, as the symbols count), and what its sign leaves for the notes after
    /// it.
    [[nodiscard]] Pitch read(int natural, std::int16_t letter, Sign sign);
    /// The key signature as MusicXML counts it: sharps above 0, flats below.
    [[nodiscard]] int fifths() const { return m_fifths; }

  private:
    /// The lines and spaces a staff shows, with its ledger lines, by natural pitch from this
    /// one up; a damaged file's far ones go to m_farAccidentals.
    static constexpr int LowestNear = -64;
    static constexpr int NoAccidental = 127;

    /// The alteration held for the line or space of natural pitch, or NoAccidental.
    [[nodiscard]] int heldAccidental(int natural) const;
    void holdAccidental(int natural, int alteration);

    std::array<int, 7> m_key{};
    int m_fifths = 0;
    /// The accidentals of the bar so far, by the natural pitch of their line or space, and
    /// which entries are set, so that a bar line clears only those.
    std::array<int, 256> m_accidentals = filledWithNone();
    std::vector<std::uint8_t> m_held;
    std::map<int, int> m_farAccidentals;

    static constexpr std::array<int, 256> filledWithNone() {
        std::array<int, 256> table{};
        table.fill(NoAccidental);
        return table;
    }
};
