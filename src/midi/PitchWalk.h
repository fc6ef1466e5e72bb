#pragma once

#include <array>
#include <cstdint>

class PointObject;

/// What one symbol of a staff means for the sound, as `midiInfo` reports it, with the pitch of
/// a note already adjusted by the key signature and the naturals in force.
struct SoundingSymbol {
    /// A `MidiKind`; any value the export does not know is passed on as it came.
    std::int16_t kind = 0;
    /// The symbol's own a, b and c: for a note the plain pitch, its dotted length and its letter
    /// (0 C to 6 B); for a clef its kind, key-signature type and count.
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::int16_t c = 0;
    /// A note's number with the middle C at 48 as the symbols count, before any octave shift or
    /// clamping; 0 for the other kinds.
    int note = 0;
};

/// Reads the symbols of a part's staves in order and keeps what carries from one to the next:
/// the clef in force, the key signature's signs, a natural's effect up to the next bar line.
/// Every export that needs a note's pitch reads it here, so that they all hear the same note.
class PitchWalk {
  public:
    /// The symbols number their pitches with middle C at 48; General MIDI and written music
    /// have it at 60, so every export adds this to sound as written.
    static constexpr int SoundingOctave = 12;

    /// A new staff starts without signs; the clef and the saved natural carry over.
    void startStaff() { m_accidentals.fill(0); }

    /// Asks the symbol and applies its effect on the notes after it.
    [[nodiscard]] SoundingSymbol read(const PointObject& symbol);

  private:
    struct SavedNatural {
        std::int16_t value = 0;
        std::int16_t letter = 0;
    };

    void setKeySignature();
    /// The adjustment of a note letter (0 C to 6 B), in semitones.
    std::int16_t& accidental(std::int16_t letter);

    std::int16_t m_clefKind = 0;
    SavedNatural m_savedNatural;
    // The symbols' answers carry from one query to the next, as midiInfo leaves them.
    std::int16_t m_a = 0;
    std::int16_t m_b = 0;
    std::int16_t m_c = 0;
    std::array<std::int16_t, 7> m_accidentals{};
};
