#include "midi/PitchWalk.h"

#include "symbols/ClefsBeatsBars.h"
#include "symbols/PointObject.h"

#include <cassert>

namespace {

// Letters 0 C to 6 B, in the order key signatures add their signs.
constexpr std::array<std::int16_t, 7> sharpOrder{3, 0, 4, 1, 5, 2, 6};
constexpr std::array<std::int16_t, 7> flatOrder{6, 2, 5, 1, 4, 0, 3};

} // namespace

SoundingSymbol PitchWalk::read(const PointObject& symbol) {
    std::int16_t kind = m_clefKind;
    symbol.midiInfo(kind, m_a, m_b, m_c);
    SoundingSymbol sounding{kind, m_a, m_b, m_c, 0};
    switch (kind) {
    case MidiKind::NaturalNote:
        m_savedNatural = {accidental(m_c), m_c};
        accidental(m_c) = 0;
        sounding.note = m_a;
        break;
    case MidiKind::Note:
    case MidiKind::SharpNote:
    case MidiKind::FlatNote:
        // The key signature's sign is added to every note, also to one with its own sign.
        sounding.note = m_a + accidental(m_c);
        break;
    case MidiKind::Clef:
        m_clefKind = m_a;
        setKeySignature();
        break;
    case MidiKind::Bar:
        // Only the latest natural of the bar gets its key-signature sign back.
        if (m_savedNatural.value != 0)
            accidental(m_savedNatural.letter) = m_savedNatural.value;
        break;
    default:
        break;
    }
    return sounding;
}

// A key signature sets its first count letters; the other letters keep their values.
void PitchWalk::setKeySignature() {
    if (m_c < 1 || m_c > 7)
        return;
    const auto count = static_cast<std::size_t>(m_c);
    if (m_b == Clef::Sharps) {
        for (std::size_t i = 0; i < count; ++i)
            accidental(sharpOrder[i]) = 1;
    }
    if (m_b == Clef::Flats) {
        for (std::size_t i = 0; i < count; ++i)
            accidental(flatOrder[i]) = -1;
    }
}

std::int16_t& PitchWalk::accidental(std::int16_t letter) {
    assert(letter >= 0 && letter <= 6 && "notes report their letter as 0 to 6");
    return m_accidentals[static_cast<std::size_t>(letter)];
}
