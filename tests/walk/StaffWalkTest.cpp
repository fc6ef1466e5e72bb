/*
 * Checks timeAt, which turns an x on a walked staff into a time: between chords it follows the
 * distance in proportion, and outside them it stays at the staff's start or end.
 */
#include "walk/StaffWalk.h"

#include "MelodyBuilder.h"
#include "model/Melody.h"
#include "walk/PartWalker.h"

#include <gtest/gtest.h>

TEST(StaffWalkTest, TimeAtAnXLiesBetweenTheChordsAroundIt) {
    Melody melody;
    // Quarter notes at x 50 and 90 of a staff 200 wide: onsets 0 and 96, the staff ends at 192.
    MelodyBuilder(melody).part().staffWidth(200).staff().notes({50, 90});
    PartWalker walker(melody.parts().at(0));
    SystemWalk system;
    ASSERT_TRUE(walker.next(system));
    const StaffWalk& staff = system.staves.at(0);
    struct Row {
        const char* name;
        int x;
        std::int64_t time;
    };
    // At x 89 the time is 39 / 40 of 96, or 93.6, rounded down to 93. At 145, halfway from the
    // last chord to the width of 200, it is 96 + 48 = 144.
    const Row rows[] = {
        {"left of the first chord", 10, 0}, {"at the first chord", 50, 0},
        {"halfway to the next", 70, 48},    {"just before the next", 89, 93},
        {"at the last chord", 90, 96},      {"halfway to the staff's end", 145, 144},
        {"at the staff's end", 200, 192},   {"beyond the staff's end", 300, 192},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(staff.timeAt(row.x), row.time);
    }
}

TEST(StaffWalkTest, EmptyStaffIsAllAtItsStart) {
    Melody melody;
    MelodyBuilder(melody).part().staff().notes({50}).staff();
    PartWalker walker(melody.parts().at(0));
    SystemWalk system;
    ASSERT_TRUE(walker.next(system));
    // The second call replaces the first system with the empty staff, which starts and ends at 96,
    // after the quarter before it.
    ASSERT_TRUE(walker.next(system));
    EXPECT_EQ(system.staves.at(0).timeAt(0), 96);
    EXPECT_EQ(system.staves.at(0).timeAt(400), 96);
}
