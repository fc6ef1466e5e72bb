#include "midi/MidiConverter.h"

#include "model/Part.h"
#include "model/Staff.h"
#include "symbols/PointObject.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace {

// Letters 0 C to 6 B, in the order key signatures add their signs.
constexpr std::array<std::int16_t, 7> sharpOrder{3, 0, 4, 1, 5, 2, 6};
constexpr std::array<std::int16_t, 7> flatOrder{6, 2, 5, 1, 4, 0, 3};

constexpr std::int16_t sharps = 1;
constexpr std::int16_t flats = 2;

std::uint8_t clampToMidi(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

// The symbols number their pitches with middle C at 48; General MIDI has it at 60, and a file
// played or imported elsewhere would sound an octave below the staff.
constexpr int soundingOctave = 12;

// A length below 0 comes only from a damaged file; it takes no time, so time never runs back.
std::int64_t ticksOf(std::int16_t length) {
    return std::max<std::int16_t>(length, 0);
}

} // namespace

std::optional<MidiError> MidiConverter::walk(const Part& part) {
    // The file reader refuses a multiplicity below 1; a part made empty for it to fill has 0.
    const int multiplicity = std::max<int>(part.multiplicity(), 1);
    const auto& staves = part.staves();
    int symbols = 0;
    for (const Staff& staff : staves)
        symbols += staff.pointObjects().count();
    m_events.reserve(2 * static_cast<std::size_t>(symbols));
    for (int first = 0; first < staves.count(); first += multiplicity) {
        const std::int64_t systemStart = m_time;
        for (int i = first; i < std::min(first + multiplicity, staves.count()); ++i) {
            if (walkStaff(staves.at(i)) == Walk::Stopped)
                return MidiError{MidiErrorKind::UnknownSymbolKind,
                                 "a symbol reported MIDI kind " + std::to_string(m_unknownKind)};
            m_systemEnd = std::max(m_systemEnd, m_time);
            m_time = systemStart;
        }
        m_time = m_systemEnd;
    }
    return std::nullopt;
}

MidiConverter::Walk MidiConverter::walkStaff(const Staff& staff) {
    m_events.startStaff();
    m_accidentals.fill(0);
    m_chordEnd = 0;
    for (const PointObject& symbol : staff.pointObjects()) {
        if (walkSymbol(symbol) == Walk::Stopped)
            return Walk::Stopped;
    }
    return Walk::On;
}

MidiConverter::Walk MidiConverter::walkSymbol(const PointObject& symbol) {
    const int position = symbol.x();
    std::int16_t kind = m_clefKind;
    symbol.midiInfo(kind, m_a, m_b, m_c);
    // Symbols that do not sound leave no trace, not even as the previous position, so a
    // dynamic between the notes of a chord keeps the chord together.
    if (kind == MidiKind::Nothing)
        return Walk::On;
    if (position == m_previousPosition)
        m_time = m_chordStart;
    else
        m_chordEnd = 0;
    m_chordStart = m_time;
    switch (kind) {
    case MidiKind::Note:
    case MidiKind::SharpNote:
    case MidiKind::FlatNote:
        playNote();
        break;
    case MidiKind::NaturalNote:
        m_savedNatural = {accidental(m_c), m_c};
        accidental(m_c) = 0;
        playNote();
        break;
    case MidiKind::Rest:
        m_time += ticksOf(m_b) + ticksOf(m_b) / 2;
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
        m_unknownKind = kind;
        return Walk::Stopped;
    }
    m_previousPosition = position;
    return Walk::On;
}

// The note sounds for two thirds of its length and is silent for the last third; the notes of
// a chord end together at the latest of their ends. A note of no length is not written: its
// note-on and note-off at one tick would sound nothing and could cut another note short.
void MidiConverter::playNote() {
    const std::uint8_t note = clampToMidi(m_a + accidental(m_c) + soundingOctave);
    const std::int64_t length = ticksOf(m_b);
    if (length > 0) {
        m_events.append(static_cast<std::uint32_t>(m_time), MidiEvent::NoteOn, note);
        m_events.append(static_cast<std::uint32_t>(m_time + length), MidiEvent::NoteOff, note);
    }
    m_time += length + length / 2;
    m_time = std::max(m_time, m_chordEnd);
    m_chordEnd = m_time;
}

// A key signature sets its first count letters; the other letters keep their values.
void MidiConverter::setKeySignature() {
    if (m_c < 1 || m_c > 7)
        return;
    const auto count = static_cast<std::size_t>(m_c);
    if (m_b == sharps) {
        for (std::size_t i = 0; i < count; ++i)
            accidental(sharpOrder[i]) = 1;
    }
    if (m_b == flats) {
        for (std::size_t i = 0; i < count; ++i)
            accidental(flatOrder[i]) = -1;
    }
}

std::int16_t& MidiConverter::accidental(std::int16_t letter) {
    assert(letter >= 0 && letter <= 6 && "notes report their letter as 0 to 6");
    return m_accidentals[static_cast<std::size_t>(letter)];
}
