#pragma once

#include "symbols/MarkSink.h"

#include <cstdint>

/// A staff where the layout puts it on the screen or the page: which staff it is, where its
/// symbols are drawn from, and how far its five lines run.
struct PlacedStaff {
    std::int16_t part = 0;
    /// Within the part.
    std::int16_t index = 0;
    StaffPlace place;
    /// The five lines run from here across `width` columns. The score display keeps the
    /// stored left end for them while it draws every symbol from the fixed left margin.
    std::int16_t linesLeft = 0;
    std::int16_t width = 0;

    /// The column at which the five lines end, itself not drawn.
    [[nodiscard]] int right() const { return linesLeft + width; }
};

/// 0 for the only staff of its system, else 1, 2 or 3 for the first, a middle or the last of
/// the `multiplicity` staves; an index past the system counts as its last.
[[nodiscard]] constexpr std::int16_t groupPosition(int indexInSystem, int multiplicity) {
    if (multiplicity <= 1)
        return 0;
    if (indexInSystem == 0)
        return 1;
    return indexInSystem >= multiplicity - 1 ? 3 : 2;
}
