/*
 * Pins down placement and identity rules of the symbols without drawing them: which setters take
 * effect, how much horizontal room a symbol asks of a melody, which flags it carries and what
 * counts as equal. The key signature table replays its steps on one clef per row, so a step starts
 * from what the one before it left.
 */
#include "symbols/ClefsBeatsBars.h"

#include "model/Melody.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ClefTest, SetKeySignatureTakesSharpsOrFlatsAndACountFrom1To7) {
    // `type` and `keptCount` are the state expected after the call. Selector 0 gives type 1 and
    // selector 1 gives type 2, while a count outside 1 to 7 leaves the old count: after {0, 7},
    // the step {1, 0} switches the type to 2 but keeps 7.
    struct Step {
        std::int16_t selector;
        std::int16_t count;
        std::int16_t type;
        std::int16_t keptCount;
    };
    struct Row {
        std::string name;
        std::vector<Step> steps;
    };
    const std::vector<Row> rows{
        {"three flats, then sharps with count 9 keeps 3", {{1, 3, 2, 3}, {0, 9, 1, 3}}},
        {"selector 2 changes nothing", {{0, 2, 1, 2}, {2, 5, 1, 2}}},
        {"selector 2 on a new clef", {{2, 5, 0, 0}}},
        {"counts 1 and 7 taken, 0 and 8 not",
         {{0, 1, 1, 1}, {0, 7, 1, 7}, {1, 0, 2, 7}, {0, 8, 1, 7}}},
        {"negative selector", {{-1, 4, 0, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Clef clef(0, 0, 0);
        for (const Step& step : row.steps) {
            clef.setKeySignature(step.selector, step.count);
            EXPECT_EQ(clef.keySignatureType(), step.type);
            EXPECT_EQ(clef.keySignatureCount(), step.keptCount);
        }
    }
}

TEST(ClefTest, TheClefStaysAtX15AndTakesRoomForItsKeySignature) {
    Clef clef(1, 0, 0);
    clef.setX(200);
    EXPECT_EQ(clef.x(), 15);
    Melody melody;
    EXPECT_EQ(clef.horizontalSpace(melody), 50);
    melody.setObjectWidth(1);
    // The room does not shrink in proportion: width 40 gives 100, two and a half widths, but width
    // 1 gives 17.
    EXPECT_EQ(clef.horizontalSpace(melody), 17);
    melody.setObjectWidth(40);
    EXPECT_EQ(clef.horizontalSpace(melody), 100);
    EXPECT_EQ(clef.duration(), 0);
}

TEST(BarTest, StartAndEndBarsStayInPlaceAndTakeNoGridRoom) {
    Melody melody;
    for (std::int16_t barKind = 0; barKind <= 4; ++barKind) {
        SCOPED_TRACE("barKind " + std::to_string(barKind));
        const bool atAnEnd = barKind == 2 || barKind == 3;
        Bar bar(100, barKind);
        bar.setX(40);
        EXPECT_EQ(bar.x(), atAnEnd ? 100 : 40);
        EXPECT_EQ(bar.horizontalSpace(melody), atAnEnd ? 0 : 20);
        // Bars at an end carry bit 128 on top of the 1 that the others have.
        EXPECT_EQ(bar.placementFlags(), atAnEnd ? 129 : 1);
        EXPECT_TRUE(bar.isExclusive());
        EXPECT_EQ(bar.staffClass(), 0);
    }
}

TEST(PlacementFlagsTest, ExclusiveSymbolsAndTheStaffClassBelowTheStaff) {
    const Note note(10, 12, 64, 0);
    const Beat beat(30, 0);
    const Dynamic dynamic(50, 1);
    const Hairpin hairpin(30, 130, 1);
    const Text text(10, 30, "a");
    EXPECT_FALSE(note.isExclusive());
    EXPECT_FALSE(text.isExclusive());
    EXPECT_TRUE(beat.isExclusive());
    EXPECT_TRUE(dynamic.isExclusive());
    EXPECT_TRUE(hairpin.isExclusive());
    EXPECT_EQ(dynamic.staffClass(), 4);
    EXPECT_EQ(hairpin.staffClass(), 4);
    EXPECT_EQ(beat.staffClass(), 0);
    EXPECT_EQ(note.horizontalSpace(Melody()), 20);
}

TEST(ObjectTest, SymbolsCompareEqualByClassCodeOnly) {
    const Clef clef(0, 0, 0);
    const Note note(10, 12, 64, 0);
    const Bar bar(30, 0);
    const Hairpin hairpin(30, 130, 1);
    EXPECT_EQ(clef.isA(), ClassCode::PointObject);
    EXPECT_EQ(clef.nameOf(), "PointObject");
    EXPECT_EQ(hairpin.nameOf(), "ContinuousObject");
    // Note and bar share the PointObject code, so their different x and class do not count; a
    // constant hash agrees with so broad an equality.
    EXPECT_TRUE(note.isEqual(bar));
    EXPECT_FALSE(note.isEqual(hairpin));
    EXPECT_EQ(note.hashValue(), 0);
}
