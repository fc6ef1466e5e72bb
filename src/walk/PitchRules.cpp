/*
 * Works out the spelling and sound of a staff's notes, read in page order, from three sources: the
 * note's own sign, an accidental held on its line or space, and the key signature by letter.
 * Reading a note with a sign changes what later notes get, so calls must follow the order of the
 * page, with `bar` and `setKeySignature` called where those symbols stand.
 */
#include "walk/PitchRules.h"

#include "model/FloorDivide.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Diatonic.h"

#include <cassert>

namespace {

// Letters 0 C to 6 B, in the order key signatures add their signs.
constexpr std::array<std::size_t, 7> sharpOrder{3, 0, 4, 1, 5, 2, 6};
// The sharp order backwards: two flats lower letters 6 and 2, B and E.
constexpr std::array<std::size_t, 7> flatOrder{6, 2, 5, 1, 4, 0, 3};

// The symbols count middle C as 48, General MIDI and written music as 60.
constexpr int soundingOctave = 12;

} // namespace

void PitchRules::startStaff() {
    m_key.fill(0);
    m_fifths = 0;
    bar();
}

void PitchRules::bar() {
    for (const std::uint8_t entry : m_held)
        m_accidentals[entry] = NoAccidental;
    m_held.clear();
    m_farAccidentals.clear();
}

int PitchRules::heldAccidental(int natural) const {
    // The table covers natural pitches -64 to 191; middle C, 48, is entry 112. Others go to the
    // map.
    const int entry = natural - LowestNear;
    if (entry >= 0 && entry < static_cast<int>(m_accidentals.size()))
        return m_accidentals[static_cast<std::size_t>(entry)];
    const auto held = m_farAccidentals.find(natural);
    return held == m_farAccidentals.end() ? NoAccidental : held->second;
}

void PitchRules::holdAccidental(int natural, int alteration) {
    const int entry = natural - LowestNear;
    if (entry < 0 || entry >= static_cast<int>(m_accidentals.size())) {
        m_farAccidentals[natural] = alteration;
        return;
    }
    int& held = m_accidentals[static_cast<std::size_t>(entry)];
    // An entry is listed when first set, so a second sign on the same line or space adds no
    // duplicate.
    if (held == NoAccidental)
        m_held.push_back(static_cast<std::uint8_t>(entry));
    held = alteration;
}

// Accidentals held in the current bar stay in force; only the key is replaced, or cleared when the
// count is outside 1 to 7.
void PitchRules::setKeySignature(std::int16_t type, std::int16_t count) {
    m_key.fill(0);
    m_fifths = 0;
    if (count < 1 || count > 7)
        return;
    const auto signs = static_cast<std::size_t>(count);
    if (type == Clef::Sharps) {
        for (std::size_t i = 0; i < signs; ++i)
            m_key[sharpOrder[i]] = 1;
        m_fifths = count;
    }
    if (type == Clef::Flats) {
        for (std::size_t i = 0; i < signs; ++i)
            m_key[flatOrder[i]] = -1;
        m_fifths = -count;
    }
}

Pitch PitchRules::read(int natural, std::int16_t letter, Sign sign) {
    assert(letter >= 0 && letter <= 6 && "notes report their letter as 0 to 6");
    const auto step = static_cast<std::size_t>(letter);
    int alteration = m_key[step];
    switch (sign) {
    case Sign::None:
        if (const int held = heldAccidental(natural); held != NoAccidental)
            alteration = held;
        break;
    case Sign::Sharp:
        alteration = 1;
        break;
    case Sign::Natural:
        alteration = 0;
        break;
    case Sign::Flat:
        alteration = -1;
        break;
    }
    // A natural is held as 0, which overrides the key for later notes and is distinct from
    // NoAccidental.
    if (sign != Sign::None)
        holdAccidental(natural, alteration);
    const int written = natural + soundingOctave;
    Pitch pitch;
    pitch.letter = letter;
    // The octave follows the written letter, not the altered sound: C flat at natural 48 gives
    // written 60 and octave 60 / 12 - 1 = 4, though it sounds at 59. Rounding down keeps this
    // right for negative pitches.
    pitch.octave = floorDivide(written - semitoneOfStep[step], 12) - 1;
    pitch.alteration = alteration;
    pitch.accidentalShown = sign != Sign::None;
    pitch.midiNumber = written + alteration;
    return pitch;
}
