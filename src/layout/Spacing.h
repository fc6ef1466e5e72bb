#pragma once

#include <cstdint>

class Melody;
class PointObject;

/// The room a note or rest of `duration` (1/256 of a whole note) with `dots` takes before the
/// next symbol, as engravers space a line: longer notes take more room, but not in proportion.
/// A sixteenth takes one column of `objectWidth`, and each doubling of the length adds half a
/// column; no note or rest takes less than one column. A width below 1 counts as 1.
[[nodiscard]] int noteSpace(std::int16_t duration, std::int16_t dots, std::int16_t objectWidth);

/// The room a symbol takes before the next one on its staff: `noteSpace` for notes and rests,
/// nothing for what stands below the staff (dynamics, texts), and the kind's own
/// `horizontalSpace` for the rest (clefs, time signatures, bar lines).
[[nodiscard]] int symbolSpace(const PointObject& symbol, const Melody& melody);
