#pragma once

#include "walk/WalkEvent.h"

#include <cstdint>
#include <vector>

class Staff;

/// One staff of a part in time: its symbols in list order and its chords.
struct StaffWalk {
    const Staff* source = nullptr;
    /// The staff's index within the part, and within its system (0 for the first).
    int staff = 0;
    int staffInSystem = 0;
    /// Its system's start, and the time after its last note or rest.
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::vector<WalkEvent> events;
    std::vector<WalkChord> chords;

    /// The time at x on the staff, for marks that stand between symbols, a hairpin's ends: at a
    /// chord's x its start; between two chords in proportion to x; before the first chord the
    /// staff's start, and after the last one's x in proportion up to the staff's end at its
    /// width.
    [[nodiscard]] std::int64_t timeAt(int x) const;
};
