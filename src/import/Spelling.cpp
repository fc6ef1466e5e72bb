#include "import/Spelling.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::array<int, 7> semitoneOfLetter{0, 2, 4, 5, 7, 9, 11};

int floorDiv(int a, int b) {
    const int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int positiveModulo(int a, int b) {
    return ((a % b) + b) % b;
}

/// The place of a spelling on the line of fifths, C 0, G 1, F -1, F sharp 6.
SpelledPitch fromLineOfFifths(int place, int midiNumber) {
    constexpr std::array<int, 7> letterFromF{3, 0, 4, 1, 5, 2, 6};
    SpelledPitch pitch;
    pitch.letter = letterFromF[static_cast<std::size_t>(positiveModulo(place + 1, 7))];
    pitch.alteration = floorDiv(place + 1, 7);
    const int natural = midiNumber - pitch.alteration;
    pitch.octave =
        floorDiv(natural - semitoneOfLetter[static_cast<std::size_t>(pitch.letter)], 12) - 1;
    return pitch;
}

} // namespace

int midiNumberOf(const SpelledPitch& pitch) {
    const auto letter = static_cast<std::size_t>(std::clamp<int>(pitch.letter, 0, 6));
    return 12 * (pitch.octave + 1) + semitoneOfLetter[letter] + pitch.alteration;
}

SpelledPitch spellInKey(int midiNumber, int fifths) {
    // Twelve neighbouring places on the line of fifths hold each pitch class once: the key's
    // seven notes and five around them, kept within one sign.
    // A flat key leans one place further to the flats: B natural, not C flat, in E flat.
    const int lowest = std::clamp(fifths < 0 ? fifths - 3 : fifths - 4, -8, 1);
    const int pitchClass = positiveModulo(midiNumber, 12);
    // Place p has pitch class 7p mod 12; 7 is its own inverse modulo 12.
    int place = positiveModulo(7 * pitchClass - lowest, 12) + lowest;
    return fromLineOfFifths(place, midiNumber);
}

int bestFittingKey(const std::array<double, 12>& weights) {
    int best = 0;
    double bestWeight = -1;
    for (const int fifths : {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 7, -7}) {
        double weight = 0;
        for (int place = fifths - 1; place <= fifths + 5; ++place)
            weight += weights[static_cast<std::size_t>(positiveModulo(7 * place, 12))];
        if (weight > bestWeight) {
            bestWeight = weight;
            best = fifths;
        }
    }
    return best;
}

int fifthsOfInterval(int diatonic, int chromatic) {
    for (int k = -11; k <= 11; ++k)
        if (positiveModulo(4 * k - diatonic, 7) == 0 && positiveModulo(7 * k - chromatic, 12) == 0)
            return k;
    // No interval of the tonal system has this pair: move the key as the semitones alone say.
    return positiveModulo(7 * chromatic + 5, 12) - 5;
}
