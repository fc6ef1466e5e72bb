#pragma once

#include <cstdint>

/// The byte that starts every record of the score file and of the clipboard block. The
/// nesting melody, part, staff, symbol is given only by the order of the records.
enum class RecordTag : std::uint8_t {
    Melody = 0,
    Part = 1,
    Staff = 2,
    Note = 5,
    Rest = 6,
    Clef = 7,
    Beat = 8,
    Bar = 9,
    Dynamic = 10,
    Hairpin = 11,
    Text = 12,
    SharpNote = 13,
    NaturalNote = 14,
    FlatNote = 15,
};
