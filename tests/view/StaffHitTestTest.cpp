/*
 * Checks how score pixels become staves and columns, the step that the editing tools rely on
 * before they change anything. The tests go from the parts to the whole: finding a staff by
 * height, snapping x to a column centre, then points and spans that combine both, and last the
 * columns of a system. Results count from the left end and top line of the staff, while the input
 * is in score pixels, so most rows add the left edge of the staff.
 */
#include "view/StaffHitTest.h"

#include "MelodyBuilder.h"
#include "TestScore.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int left = Staff::DefaultLeft;

std::int16_t pixel(int value) {
    return static_cast<std::int16_t>(value);
}

class StaffHitTestTest : public ::testing::Test, protected Editing {};

// The numbers fit a staff that takes up 25 pixels: staff 0 ends at 90 and staff 1 starts at 130, a
// gap of 40. A staff is found when the distance is under 20, so 110, exactly 20 from both, belongs
// to neither. The same limit holds above the first staff (46 but not 45) and below the last (174
// but not 175).
TEST_F(StaffHitTestTest, FindStaffReachesTheNearestStaffWithinHalfTheGap) {
    MelodyBuilder(melody).part().staves({65, 130});
    struct Row {
        const char* name;
        int y;
        int staff;
    };
    const Row rows[] = {
        {"top line", 65, 0},
        {"inside the band", 89, 0},
        {"10 below staff 0", 100, 0},
        {"20 from both staves", 110, -1},
        {"18 above staff 1", 112, 1},
        {"19 above staff 0", 46, 0},
        {"20 above staff 0", 45, -1},
        {"19 below the last bottom line", 174, 1},
        {"20 below the last bottom line", 175, -1},
        {"above the score wraps round, far below", -5, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(hits.FindStaff(static_cast<std::int16_t>(row.y)), row.staff);
    }
}

TEST_F(StaffHitTestTest, FindStaffFindsNothingInAPartWithoutStaves) {
    MelodyBuilder(melody).part();
    EXPECT_EQ(hits.FindStaff(65), -1);
}

// The column is x divided by the object width, rounded down, and its centre lies half a width
// further: 47 / 20 = 2 gives 40 + 10 = 50. An odd width rounds the half down, so with 15 the
// second column is centred on 15 + 7 = 22.
TEST_F(StaffHitTestTest, SnapXGivesTheCentreOfTheColumnHoldingX) {
    const Staff staff(65, 496);
    struct Row {
        const char* name;
        std::int16_t objectWidth;
        int relativeX;
        int snapped;
    };
    const Row rows[] = {
        {"first pixel of column 0", 20, 0, 10},  {"last pixel of column 0", 20, 19, 10},
        {"first pixel of column 1", 20, 20, 30}, {"inside column 2", 20, 47, 50},
        {"odd width, column 0", 15, 14, 7},      {"odd width, column 1", 15, 15, 22},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        melody.setObjectWidth(row.objectWidth);
        EXPECT_EQ(hits.SnapX(static_cast<std::int16_t>(left + row.relativeX), staff), row.snapped);
    }
}

// A staff 496 wide covers the offsets 0 to 495. The values of a StaffPoint here are staff, snapped
// column, unsnapped x and y below the top line, which is negative above it: the last pixel gives
// column 490 and x 495, and y 60 gives -5.
TEST_F(StaffHitTestTest, APointIsOnAStaffOnlyBetweenItsEndsAndWithinReach) {
    MelodyBuilder(melody).part().staves({65, 130});
    struct Row {
        const char* name;
        int x;
        int y;
        std::optional<StaffPoint> point;
    };
    const Row rows[] = {
        {"left of the staff", left - 1, 70, std::nullopt},
        {"the staff's first pixel", left, 70, StaffPoint{0, 10, 0, 5}},
        {"its last pixel", left + 495, 70, StaffPoint{0, 490, 495, 5}},
        {"past its end", left + 496, 70, std::nullopt},
        {"above the top line", left + 47, 60, StaffPoint{0, 50, 47, -5}},
        {"the second staff", left + 47, 130 - 4, StaffPoint{1, 50, 47, -4}},
        {"too far below", left + 100, 200, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<StaffPoint> point = hits.pointOnStaff(pixel(row.x), pixel(row.y));
        // Stops the test when only one side has a point, so past the check below both can be read.
        ASSERT_EQ(point.has_value(), row.point.has_value());
        if (!point)
            continue;
        EXPECT_EQ(point->staff, row.point->staff);
        EXPECT_EQ(point->column, row.point->column);
        EXPECT_EQ(point->x, row.point->x);
        EXPECT_EQ(point->y, row.point->y);
    }
}

// A span that runs backwards is still reported, here from 30 to 10; it is the editor that declines
// to place it.
TEST_F(StaffHitTestTest, ASpanIsOnAStaffOnlyWhenBothEndsAre) {
    MelodyBuilder(melody).part().staves({65});
    struct Row {
        const char* name;
        int x1;
        int x2;
        int y;
        bool found;
        int start;
        int end;
    };
    // The -6 fits unsigned 16-bit arithmetic: -5 reads as 65531, its column starts at 65520 and is
    // centred on 65530, which is -6 as a signed value.
    const Row rows[] = {
        {"starts left of the staff", left - 1, left + 50, 70, false, 0, 0},
        {"starts on its first pixel", left, left + 50, 70, true, 10, 50},
        {"ends on its last pixel", left + 50, left + 495, 70, true, 50, 490},
        {"ends past the staff", left + 50, left + 496, 70, false, 0, 0},
        // Left of the staff the column wraps round to a far one, which reads as negative.
        {"ends left of the staff", left + 5, left - 5, 70, true, 10, -6},
        {"runs backwards", left + 25, left + 15, 70, true, 30, 10},
        {"no staff near", left + 5, left + 50, 200, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<StaffSpan> span =
            hits.spanOnStaff(pixel(row.x1), pixel(row.x2), pixel(row.y));
        ASSERT_EQ(span.has_value(), row.found);
        if (!span)
            continue;
        EXPECT_EQ(span->staff, 0);
        EXPECT_EQ(span->start, row.start);
        EXPECT_EQ(span->end, row.end);
    }
}

TEST_F(StaffHitTestTest, ColumnsInASystemCountFromItsFirstStaff) {
    MelodyBuilder(melody).part(2).staves({65, 130});
    // Staff 1 is moved 40 to the right so that the two ways of counting differ. From the first
    // staff of the system, 45 snaps to 50 whichever staff is asked for; from staff 1 itself the
    // offset is 5, which snaps to 10.
    staff(1).setLeft(left + 40);
    EXPECT_EQ(hits.columnInSystem(left + 45, 1), 50);
    EXPECT_EQ(hits.columnInSystem(left + 45, 0), 50);
    EXPECT_EQ(hits.SnapX(left + 45, staff(1)), 10);
}

} // namespace
