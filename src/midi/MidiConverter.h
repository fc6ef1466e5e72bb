#pragma once

#include "midi/MidiError.h"
#include "midi/MidiEventTable.h"
#include "midi/PartTrack.h"

#include <cstdint>
#include <optional>
#include <vector>

class Part;
struct StaffWalk;

/// Turns one part into the note-on and note-off events of its track, at 96 ticks per quarter,
/// as the part's walk in time gives its notes. A converter serves one track.
class MidiConverter {
  public:
    /// Appends the events of every system of the part in the order of the walk: staff by staff,
    /// each note's note-on and note-off together. Fails when a symbol reports a MIDI kind the
    /// export does not know, or when a time passes what a MIDI file can hold.
    [[nodiscard]] std::optional<MidiError> walk(const Part& part);

    [[nodiscard]] MidiEventTable& eventTable() { return m_events; }
    /// Where each chord, lone note or rest starts, staff by staff in the order walked.
    [[nodiscard]] std::vector<ChordTick>& chordStarts() { return m_chords; }

  private:
    [[nodiscard]] std::optional<MidiError> convertStaff(const StaffWalk& staff);

    MidiEventTable m_events;
    std::vector<ChordTick> m_chords;
};
