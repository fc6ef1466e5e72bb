#pragma once

#include <cstdint>

/// A note as the page spells it and as it sounds.
struct Pitch {
    /// The letter of the note's line or space: 0 C to 6 B.
    int letter = 0;
    /// The octave as musicians count it: middle C (one ledger line below the treble staff) is
    /// C4.
    int octave = 4;
    /// Semitones from the letter's natural pitch: -1 flat, 0 natural, +1 sharp.
    int alteration = 0;
    /// Whether the note carries its own sharp, flat or natural sign on the page.
    bool accidentalShown = false;
    /// The sounding pitch with middle C at 60, as General MIDI counts; not clamped, so a
    /// damaged file's far ledger lines may give a number outside 0 to 127.
    int midiNumber = 60;

    friend bool operator==(const Pitch&, const Pitch&) = default;
};
