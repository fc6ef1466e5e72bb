#include "layout/Spacing.h"

#include "model/Melody.h"
#include "symbols/NotesAndRests.h"

#include <algorithm>
#include <cmath>

namespace {

/// The length that takes exactly one column.
constexpr double oneColumnLength = 16;
/// The columns that each doubling of the length adds.
constexpr double columnsPerDoubling = 0.5;

} // namespace

int noteSpace(std::int16_t duration, std::int16_t dots, std::int16_t objectWidth) {
    const int width = std::max<int>(1, objectWidth);
    // Each dot adds half of what the one before it added; a damaged file's many dots or a
    // length of 0 still give a finite room.
    double length = std::max<int>(1, duration);
    double added = length / 2;
    for (int i = 0; i < std::clamp<int>(dots, 0, 8); ++i, added /= 2)
        length += added;
    const double columns = 1 + columnsPerDoubling * std::log2(length / oneColumnLength);
    return std::max(width, static_cast<int>(std::lround(columns * width)));
}

int symbolSpace(const PointObject& symbol, const Melody& melody) {
    if (const auto* note = dynamic_cast<const NoteBase*>(&symbol))
        return noteSpace(note->duration(), note->dots(), melody.objectWidth());
    if (const auto* rest = dynamic_cast<const Rest*>(&symbol))
        return noteSpace(rest->duration(), rest->dots(), melody.objectWidth());
    if (symbol.staffClass() != 0)
        return 0;
    return symbol.horizontalSpace(melody);
}
