/*
 * Walks a part system by system and turns its sounding notes into pairs of note events, noting on
 * the way where each chord starts. The events are left in walk order, with a mark at each staff's
 * beginning that the table's sortByTime uses later. The first error ends the walk, and what was
 * gathered before it stays in the converter.
 */
#include "midi/MidiConverter.h"

#include "model/Part.h"
#include "model/Staff.h"
#include "walk/PartWalker.h"

#include <algorithm>
#include <string>

namespace {

std::uint8_t clampToMidi(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 127));
}

constexpr std::int64_t latestTime = 0xFFFF'FFFF;

} // namespace

std::optional<MidiError> MidiConverter::walk(const Part& part) {
    int symbols = 0;
    for (const Staff& staff : part.staves())
        symbols += staff.pointObjects().count();
    // Room for a note-on and a note-off for each symbol, so that the table seldom has to grow.
    m_events.reserve(2 * static_cast<std::size_t>(symbols));
    m_chords.reserve(static_cast<std::size_t>(symbols));
    PartWalker walker(part);
    SystemWalk system;
    while (walker.next(system)) {
        for (const StaffWalk& staff : system.staves) {
            if (auto error = convertStaff(staff))
                return error;
        }
    }
    return std::nullopt;
}

// A note of no length is not written: its note-on and note-off at one tick would sound nothing
// and could cut another note short.
std::optional<MidiError> MidiConverter::convertStaff(const StaffWalk& staff) {
    m_events.startStaff();
    for (const WalkChord& chord : staff.chords)
        m_chords.push_back({static_cast<std::uint32_t>(chord.onset), staff.staff, chord.x});
    for (const WalkEvent& event : staff.events) {
        // Checked before other kinds are skipped, so that an unknown symbol fails the export
        // instead of passing as silence.
        if (event.kind == WalkKind::Unknown)
            return MidiError{MidiErrorKind::UnknownSymbolKind,
                             "a symbol reported MIDI kind " + std::to_string(event.midiKind)};
        if (event.kind != WalkKind::Note || event.soundingLength == 0)
            continue;
        // Tested before the times are narrowed to 32 bits, where they would wrap. A note at
        // 4294967290 may last 5 ticks but not 6.
        if (event.onset + event.soundingLength > latestTime)
            return MidiError{MidiErrorKind::TooLong, {}};
        const std::uint8_t note = clampToMidi(event.pitch.midiNumber);
        m_events.append(static_cast<std::uint32_t>(event.onset), MidiEvent::NoteOn, note);
        m_events.append(static_cast<std::uint32_t>(event.onset + event.soundingLength),
                        MidiEvent::NoteOff, note);
    }
    return std::nullopt;
}
