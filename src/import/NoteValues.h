#pragma once

#include <cstdint>
#include <span>

/// A length the editor's notes and rests have: the symbol's duration (1/256 of a whole note)
/// and dots, and the ticks (96 a quarter) the walk gives it.
struct NoteValue {
    std::int16_t duration = 0;
    std::int16_t dots = 0;
    std::int64_t ticks = 0;
};

/// Whole to thirty-second, plain and dotted, longest first: the palette's lengths.
[[nodiscard]] std::span<const NoteValue> noteValues();
/// The longest value no longer than `ticks`; none below a thirty-second.
[[nodiscard]] const NoteValue* longestValueWithin(std::int64_t ticks);
/// The first piece of a length cut into values, longest first: the longest value that leaves
/// nothing or at least a thirty-second, so that every length of whole sixty-fourths from a
/// thirty-second up is cut without rest. None below a thirty-second.
[[nodiscard]] const NoteValue* firstPieceOf(std::int64_t ticks);
