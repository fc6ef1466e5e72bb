/*
 * Holds Melody to its start values, to what makeNew resets and what it leaves alone, and to
 * clearParts emptying the part list.
 */
#include "model/Melody.h"

#include <gtest/gtest.h>

TEST(MelodyTest, BeforeAnyMelodyThereAreNoPartsAndTheStartValues) {
    const Melody melody;
    EXPECT_EQ(melody.parts().count(), 0);
    EXPECT_FALSE(melody.melodyOpen());
    EXPECT_FALSE(melody.modified());
    EXPECT_EQ(melody.tempo(), 120);
    EXPECT_EQ(melody.staffWidth(), 0);
    EXPECT_EQ(melody.pixelsPerStaff(), 65);
    EXPECT_EQ(melody.objectWidth(), 20);
    EXPECT_EQ(melody.scoreDisplay(), ScoreDisplay::SinglePart);
}

TEST(MelodyTest, NewGivesOneEmptyUnnamedPartAndKeepsThePageSettings) {
    Melody melody;
    melody.makeNew(656);
    // The first makeNew left one part, so index 1 appends. This part and the settings changed
    // below give the second makeNew something to undo.
    melody.parts().insertAt(std::make_unique<Part>("SECOND", 2), 1);
    melody.setCurrentPart(1);
    melody.setScoreDisplay(ScoreDisplay::Score);
    melody.setModified(true);
    melody.setObjectWidth(30);
    melody.setPixelsPerStaff(80);

    melody.makeNew(496);

    EXPECT_EQ(melody.staffWidth(), 496);
    EXPECT_TRUE(melody.melodyOpen());
    EXPECT_FALSE(melody.modified());
    EXPECT_EQ(melody.currentPart(), 0);
    EXPECT_EQ(melody.scoreDisplay(), ScoreDisplay::SinglePart);
    ASSERT_EQ(melody.parts().count(), 1);
    const Part& part = melody.parts().at(0);
    EXPECT_EQ(part.name(), "UNNAMED");
    EXPECT_EQ(part.multiplicity(), 1);
    EXPECT_EQ(part.instrument(), 0);
    EXPECT_EQ(part.staves().count(), 0);
    // These two outlast makeNew: the 30 and 80 set above remain, not the starting 20 and 65.
    EXPECT_EQ(melody.objectWidth(), 30);
    EXPECT_EQ(melody.pixelsPerStaff(), 80);
}

TEST(MelodyTest, ClearPartsEmptiesTheMelody) {
    Melody melody;
    melody.makeNew(496);
    // Gives the part a staff, so that clearing has to deal with a part that owns something.
    melody.parts().at(0).staves().insertAt(std::make_unique<Staff>(65, 496), 0);
    melody.clearParts();
    EXPECT_EQ(melody.parts().count(), 0);
}
