/*
 * Checks measureLength for each time signature kind from 0 to 8, and that kinds outside that range
 * last as long as 4/4.
 */
#include "walk/MeasureLength.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

/// A whole note in the walk's ticks: four quarters of 96.
constexpr std::int64_t Whole = 4 * 96;

} // namespace

TEST(MeasureLengthTest, EachTimeSignatureLastsItsBeatsOfItsUnit) {
    struct Case {
        const char* name;
        std::int16_t beatKind;
        int beats;
        int unit;
    };
    const Case cases[] = {
        {"C", 0, 4, 4},
        {"cut C, two halves", 1, 2, 2},
        {"2/8", 2, 2, 8},
        {"2/4", 3, 2, 4},
        {"3/8", 4, 3, 8},
        {"3/4", 5, 3, 4},
        {"4/8", 6, 4, 8},
        {"4/4", 7, 4, 4},
        {"6/8", 8, 6, 8},
        {"no time signature yet: 4/4", -1, 4, 4},
        {"below -1, as a damaged file may hold: 4/4", -2, 4, 4},
        {"the lowest kind: 4/4", std::numeric_limits<std::int16_t>::min(), 4, 4},
        {"one past 6/8: 4/4", BeatKinds, 4, 4},
        {"the highest kind: 4/4", std::numeric_limits<std::int16_t>::max(), 4, 4},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // For 6/8 this is 6 * 384 / 8 = 288 ticks, the same as for 3/4; cut C gives 2 * 384 / 2 =
        // 384, the same as 4/4.
        EXPECT_EQ(measureLength(row.beatKind), row.beats * Whole / row.unit);
    }
}
