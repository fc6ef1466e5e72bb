#pragma once

#include "import/ImportedScore.h"

#include <array>

/// How a pitch that the file gives only as a number (MIDI) or with more than one sign (a
/// double sharp) is written: as the key of `fifths` spells it (its own notes by their letters,
/// the others with the sign the key leans to), never with more than one sharp or flat.
[[nodiscard]] SpelledPitch spellInKey(int midiNumber, int fifths);

/// The key (-7 to 7 fifths) whose major scale holds most of the weight of the pitch classes
/// (0 C to 11 B); between equal ones, the one with fewer signs, sharps before flats.
[[nodiscard]] int bestFittingKey(const std::array<double, 12>& weights);

/// The fifths an interval of `diatonic` steps and `chromatic` semitones moves a key by: a
/// major second up (1, 2) is 2, a minor third down (-2, -3) is 3.
[[nodiscard]] int fifthsOfInterval(int diatonic, int chromatic);
