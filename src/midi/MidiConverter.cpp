#include "midi/MidiConverter.h"

#include "model/Part.h"
#include "model/Staff.h"
#include "symbols/PointObject.h"

#include <algorithm>
#include <string>

namespace {

std::uint8_t clampToMidi(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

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
    m_chords.reserve(static_cast<std::size_t>(symbols));
    for (int first = 0; first < staves.count(); first += multiplicity) {
        const std::int64_t systemStart = m_time;
        for (int i = first; i < std::min(first + multiplicity, staves.count()); ++i) {
            if (walkStaff(staves.at(i), i) == Walk::Stopped)
                return MidiError{MidiErrorKind::UnknownSymbolKind,
                                 "a symbol reported MIDI kind " + std::to_string(m_unknownKind)};
            m_systemEnd = std::max(m_systemEnd, m_time);
            m_time = systemStart;
        }
        m_time = m_systemEnd;
    }
    return std::nullopt;
}

MidiConverter::Walk MidiConverter::walkStaff(const Staff& staff, int staffIndex) {
    m_staffIndex = staffIndex;
    m_events.startStaff();
    m_pitches.startStaff();
    m_chordEnd = 0;
    for (const PointObject& symbol : staff.pointObjects()) {
        if (walkSymbol(symbol) == Walk::Stopped)
            return Walk::Stopped;
    }
    return Walk::On;
}

MidiConverter::Walk MidiConverter::walkSymbol(const PointObject& symbol) {
    const int position = symbol.x();
    const SoundingSymbol sounding = m_pitches.read(symbol);
    const std::int16_t kind = sounding.kind;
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
    case MidiKind::NaturalNote:
        startChord(symbol.x());
        playNote(sounding.note, sounding.b);
        break;
    case MidiKind::Rest:
        startChord(symbol.x());
        m_time += ticksOf(sounding.b) + ticksOf(sounding.b) / 2;
        break;
    case MidiKind::Clef:
    case MidiKind::Bar:
        break;
    default:
        m_unknownKind = kind;
        return Walk::Stopped;
    }
    m_previousPosition = position;
    return Walk::On;
}

// A chord is told once, by its first note; a clef or bar line at its x does not start it.
void MidiConverter::startChord(std::int16_t x) {
    if (!m_chords.empty() && m_chords.back().staff == m_staffIndex && m_chords.back().x == x &&
        m_chords.back().time == static_cast<std::uint32_t>(m_chordStart))
        return;
    m_chords.push_back({static_cast<std::uint32_t>(m_chordStart), m_staffIndex, x});
}

// The note sounds for two thirds of its length and is silent for the last third; the notes of
// a chord end together at the latest of their ends. A note of no length is not written: its
// note-on and note-off at one tick would sound nothing and could cut another note short.
void MidiConverter::playNote(int number, std::int16_t noteLength) {
    const std::uint8_t note = clampToMidi(number + PitchWalk::SoundingOctave);
    const std::int64_t length = ticksOf(noteLength);
    if (length > 0) {
        m_events.append(static_cast<std::uint32_t>(m_time), MidiEvent::NoteOn, note);
        m_events.append(static_cast<std::uint32_t>(m_time + length), MidiEvent::NoteOff, note);
    }
    m_time += length + length / 2;
    m_time = std::max(m_time, m_chordEnd);
    m_chordEnd = m_time;
}
