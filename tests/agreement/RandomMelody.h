#pragma once

#include <cstdint>
#include <set>

class Melody;

/// What a random melody may hold beyond parts of one staff and one system, with a clef at the
/// start, chords of notes of one length, rests, bar lines, a time signature and dynamics and
/// texts each at its own x.
enum class Feature : std::uint8_t {
    /// Parts of two or three staves a system, whose staves end at different times.
    GrandStaves,
    /// Two or three systems of each part.
    Systems,
    /// Chords whose notes have different lengths.
    MixedLengths,
    /// Rests at a chord's x, before, between and after its notes.
    RestsInChords,
    /// Dynamics and texts at a chord's x, among its members.
    MarksInChords,
    /// Bar lines at a chord's x, among its members.
    BarsInChords,
    /// Sharp, flat and natural notes, on few lines and spaces so that they meet later notes.
    Accidentals,
    DottedNotes,
    /// Notes at x 5 and 10, before the clef at x 15.
    NotesBeforeClef,
    StavesWithoutClef,
    /// Further clefs with other keys: at x 15 out of x order, as a file holds them, or moved to
    /// their place, as a pasted block leaves them.
    ClefChanges,
    /// Time signatures after the first, between the notes.
    TimeChanges,
    Hairpins,
};

using Features = std::set<Feature>;

/// Every feature at once: all that the score reader accepts and the editor's tools make.
[[nodiscard]] Features allFeatures();

/// Fills the empty melody with one to four parts of random notes and symbols with the features
/// given, the same melody for the same seed and features on every machine.
void buildRandomMelody(Melody& melody, std::uint32_t seed,
                       const Features& features = allFeatures());
