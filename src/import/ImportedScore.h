#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The music a reader found, in time and pitch, before it is laid out as staves. Times are
// ticks from the start of the score, 96 to the quarter note, as the walk counts them; the
// layout puts them on the lengths the editor has.

/// A note as the page spells it, at concert pitch.
struct SpelledPitch {
    /// 0 C to 6 B.
    int letter = 0;
    /// Middle C is in octave 4.
    int octave = 4;
    /// -1 flat, 0 natural, +1 sharp: the readers respell anything further.
    int alteration = 0;
    friend bool operator==(const SpelledPitch&, const SpelledPitch&) = default;
};

/// The sounding pitch of a spelled note, middle C 60.
[[nodiscard]] int midiNumberOf(const SpelledPitch& pitch);

struct ImportedNote {
    std::int64_t onset = 0;
    /// The written length, ties joined.
    std::int64_t length = 0;
    SpelledPitch pitch{};
    /// Whether the file shows an accidental sign on it.
    bool accidentalShown = false;
    /// The staff of the part, from 0.
    int staff = 0;
    /// The voice as the file numbers it; the first voice met on a staff is its own.
    int voice = 1;
};

enum class MarkKind : std::uint8_t { Dynamic, Text };

/// A dynamic or a text at a time on a staff.
struct ImportedMark {
    MarkKind kind = MarkKind::Dynamic;
    std::int64_t time = 0;
    int staff = 0;
    /// A dynamic's level: -2 pp, -1 p, 1 f, 2 ff.
    std::int16_t level = 0;
    std::string text{};
    bool above = true;
};

struct ImportedHairpin {
    std::int64_t start = 0;
    std::int64_t end = 0;
    int staff = 0;
    bool crescendo = true;
};

/// A clef from a time on: Treble, Bass, or Other for one the layout picks by ledger lines.
struct ImportedClef {
    enum class Kind : std::uint8_t { Treble, Bass, Other };
    std::int64_t time = 0;
    int staff = 0;
    Kind kind = Kind::Treble;
};

/// A key signature of the whole part from a time on: sharps above 0, flats below.
struct ImportedKey {
    std::int64_t time = 0;
    int fifths = 0;
};

struct ImportedPart {
    /// At most the 10 characters a part's name holds.
    std::string name;
    std::int16_t program = 0;
    /// 1 to 4.
    int staves = 1;
    std::vector<ImportedNote> notes;
    std::vector<ImportedMark> marks;
    std::vector<ImportedHairpin> hairpins;
    std::vector<ImportedClef> clefs;
    std::vector<ImportedKey> keys;
};

/// One measure of the score, the same in every part.
struct ImportedMeasure {
    std::int64_t start = 0;
    std::int64_t length = 0;
    /// The time signature that begins here as a `Beat` kind; -1 for none.
    std::int16_t beatKind = -1;
    /// The bar line that ends it: 0 single, 1 double, 3 final.
    std::int16_t barKind = 0;
};

struct ImportedScore {
    std::int16_t tempo = 120;
    std::vector<ImportedMeasure> measures;
    std::vector<ImportedPart> parts;
};
