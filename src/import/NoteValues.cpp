/*
 * Keeps the table of note lengths and searches it from the top. Rows must stay in descending order
 * of ticks, because the first row that fits is returned as the longest.
 */
#include "import/NoteValues.h"

#include <array>

namespace {

constexpr std::array<NoteValue, 12> values{{
    {256, 1, 576},
    {256, 0, 384},
    {128, 1, 288},
    {128, 0, 192},
    {64, 1, 144},
    {64, 0, 96},
    {32, 1, 72},
    {32, 0, 48},
    {16, 1, 36},
    {16, 0, 24},
    {8, 1, 18},
    {8, 0, 12},
}};

constexpr std::int64_t shortest = 12;

} // namespace

std::span<const NoteValue> noteValues() {
    return values;
}

const NoteValue* longestValueWithin(std::int64_t ticks) {
    for (const NoteValue& value : values)
        if (value.ticks <= ticks)
            return &value;
    return nullptr;
}

// Of 54 ticks, 48 would leave an unwritable 6, so 36 is chosen and 18 remains.
const NoteValue* firstPieceOf(std::int64_t ticks) {
    for (const NoteValue& value : values)
        if (value.ticks <= ticks && (ticks - value.ticks == 0 || ticks - value.ticks >= shortest))
            return &value;
    return nullptr;
}
