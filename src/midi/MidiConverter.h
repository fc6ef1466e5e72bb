#pragma once

#include "midi/MidiError.h"
#include "midi/MidiEventTable.h"
#include "midi/PartTrack.h"
#include "midi/PitchWalk.h"

#include <cstdint>
#include <optional>
#include <vector>

class Part;
class PointObject;
class Staff;

/// Turns one part into the note-on and note-off events of its track, at 96 ticks per quarter.
/// The staves of a system sound together from one start time; the next system begins when the
/// longest staff so far has ended. A converter serves one track: its state starts afresh with
/// each new converter.
class MidiConverter {
  public:
    /// Walks every system of the part and appends its events in the order they are made. Fails
    /// when a symbol reports a MIDI kind the export does not know.
    [[nodiscard]] std::optional<MidiError> walk(const Part& part);

    [[nodiscard]] MidiEventTable& eventTable() { return m_events; }
    /// Where each chord, lone note or rest starts, staff by staff in the order walked.
    [[nodiscard]] std::vector<ChordTick>& chordStarts() { return m_chords; }

  private:
    /// Whether the walk goes on; it stops at a kind the export does not know, which is kept in
    /// m_unknownKind until the walk reports it.
    enum class Walk {
        On,
        Stopped,
    };

    [[nodiscard]] Walk walkStaff(const Staff& staff, int staffIndex);
    [[nodiscard]] Walk walkSymbol(const PointObject& symbol);
    void startChord(std::int16_t x);
    void playNote(int note, std::int16_t length);

    MidiEventTable m_events;
    std::vector<ChordTick> m_chords;
    int m_staffIndex = 0;
    // Times are kept wide so that no sum of 16-bit lengths can overflow; events take their low
    // 32 bits.
    std::int64_t m_time = 0;
    PitchWalk m_pitches;
    int m_previousPosition = -1;
    std::int64_t m_chordStart = 0;
    std::int64_t m_chordEnd = 0;
    std::int64_t m_systemEnd = 0;
    std::int16_t m_unknownKind = 0;
};
