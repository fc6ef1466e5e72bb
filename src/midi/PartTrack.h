#pragma once

#include "midi/MidiEventTable.h"

#include <cstdint>
#include <vector>

/// Where a chord, a lone note or a rest of a part starts sounding, in ticks.
struct ChordTick {
    std::uint32_t time;
    /// The index of the staff within the part.
    int staff;
    /// The symbol's x on that staff.
    std::int16_t x;

    friend bool operator==(const ChordTick&, const ChordTick&) = default;
};

/// One part as the MIDI export plays it: its channel and program, and its events in time order.
/// The file writer and the player both take a part from here, so that they cannot disagree.
struct PartTrack {
    std::uint8_t channel = 0;
    std::uint8_t program = 0;
    MidiEventTable events;
    /// In the order of the walk: staff by staff, each in time order.
    std::vector<ChordTick> chords;
};
