/*
 * Checks the horizontal room that notes and other symbols claim, in columns of a given object
 * width. The first test feeds noteSpace plain numbers, including zero and damaged ones. The second
 * asks symbolSpace about symbols in a new Melody and ties its answer for a note back to noteSpace.
 */
#include "layout/Spacing.h"

#include "MelodyBuilder.h"

#include "model/Melody.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(SpacingTest, EachDoublingAddsHalfAColumnAndNoNoteTakesLessThanOne) {
    struct Row {
        const char* name;
        std::int16_t duration;
        std::int16_t dots;
        std::int16_t objectWidth;
        int space;
    };
    // A quarter takes 1 + log2(64 / 16) / 2 = 2 columns, 40 at width 20. One dot adds log2(1.5) /
    // 2 = 0.29 of a column: 45.85, rounded to 46. Endless dots approach twice the length, so the
    // whole note ends at 3.5 columns, 70.
    const std::vector<Row> rows{
        {"a thirty-second would take half a column: one", 8, 0, 20, 20},
        {"a sixteenth takes one column", 16, 0, 20, 20},
        {"an eighth one and a half", 32, 0, 20, 30},
        {"a quarter two", 64, 0, 20, 40},
        {"a half two and a half", 128, 0, 20, 50},
        {"a whole three", 256, 0, 20, 60},
        {"a dotted quarter, 1.5 times as long, 2.29 columns", 64, 1, 20, 46},
        {"a double-dotted quarter, 1.75 times", 64, 2, 20, 48},
        {"the columns of another width", 64, 0, 30, 60},
        {"the narrowest width", 256, 0, 1, 3},
        {"a width of 0 counts as 1", 8, 0, 0, 1},
        {"a length of 0 takes one column", 0, 0, 20, 20},
        {"a damaged file's many dots stay finite", 256, 1000, 20, 70},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(noteSpace(row.duration, row.dots, row.objectWidth), row.space);
    }
}

TEST(SpacingTest, NotesAndRestsTakeTheirLengthsRoomOtherSymbolsTheirOwn) {
    Melody melody;
    const Clef clef(Clef::Treble, 0, 0);
    const Note note(100, 12, 128, 1);
    const Rest rest(100, 32, 0);
    const Bar bar(100, Bar::SingleBar);
    const Bar endBar(100, Bar::EndBar);
    const Dynamic dynamic(100, 1);
    EXPECT_EQ(symbolSpace(note, melody), noteSpace(128, 1, 20));
    // 30 is an eighth's one and a half columns at width 20, the object width a new Melody has.
    EXPECT_EQ(symbolSpace(rest, melody), 30);
    EXPECT_EQ(symbolSpace(clef, melody), 50);
    EXPECT_EQ(symbolSpace(bar, melody), 20);
    EXPECT_EQ(symbolSpace(endBar, melody), 0);
    // Below the staff: the next note may stand at its x.
    EXPECT_EQ(symbolSpace(dynamic, melody), 0);
}

} // namespace
