/*
 * Checks the zoom steps and the mapping between score pixels and device pixels, including the
 * uneven 150 % step and coordinates below zero.
 */
#include "view/Zoom.h"

#include <gtest/gtest.h>

namespace {

Zoom zoomOf(int steps) {
    Zoom zoom;
    // Calling in() returns a new zoom, so the result has to be assigned back.
    for (int k = 0; k < steps; ++k)
        zoom = zoom.in();
    return zoom;
}

} // namespace

TEST(ZoomTest, StepsRunFrom100To400AndStopAtTheEnds) {
    struct Case {
        const char* name;
        int stepsIn;
        int percent;
        int outPercent;
    };
    // Five steps in and one out give 300, the same as from four, so a step past the end is not
    // remembered. Likewise, going out from 100 stays at 100.
    const Case cases[] = {
        {"actual size", 0, 100, 100}, {"one step", 1, 150, 100},   {"two steps", 2, 200, 150},
        {"three steps", 3, 300, 200}, {"four steps", 4, 400, 300}, {"past the end", 5, 400, 300},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const Zoom zoom = zoomOf(row.stepsIn);
        EXPECT_EQ(zoom.percent(), row.percent);
        EXPECT_EQ(zoom.out().percent(), row.outPercent);
        EXPECT_EQ(zoom.isActualSize(), row.percent == 100);
        EXPECT_EQ(zoom.isLargest(), row.percent == 400);
    }
}

TEST(ZoomTest, EveryDevicePixelMapsBackToTheScorePixelDrawnThere) {
    for (int steps = 0; steps <= 4; ++steps) {
        const Zoom zoom = zoomOf(steps);
        SCOPED_TRACE(zoom.percent());
        // Starts below zero because rounding toward zero would go wrong there and merge pixels
        // around the corner.
        for (int score = -20; score < 200; ++score) {
            // Each score pixel begins where the one before ends, and is at least one wide.
            EXPECT_LT(zoom.toDevice(score), zoom.toDevice(score + 1));
            for (int device = zoom.toDevice(score); device < zoom.toDevice(score + 1); ++device)
                EXPECT_EQ(zoom.toScore(device), score) << device;
        }
    }
}

TEST(ZoomTest, MappingAtTheEdgesOfAPixel) {
    struct Case {
        const char* name;
        int steps;
        int device;
        int score;
    };
    // At 150 % the widths alternate: score pixel 0 covers device 0, pixel 1 covers 1 and 2, pixel
    // 2 starts at 3. At 200 % device -1 must give -1, where plain integer division would give 0.
    const Case cases[] = {
        {"150 %, the only pixel of 0", 1, 0, 0}, {"150 %, first pixel of 1", 1, 1, 1},
        {"150 %, second pixel of 1", 1, 2, 1},   {"150 %, the only pixel of 2", 1, 3, 2},
        {"200 %, last pixel of 0", 2, 1, 0},     {"200 %, first pixel of 1", 2, 2, 1},
        {"left of the corner", 2, -1, -1},       {"two left of the corner", 2, -2, -1},
        {"three left of the corner", 2, -3, -2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(zoomOf(row.steps).toScore(row.device), row.score);
    }
}

TEST(ZoomTest, ScoreExtentCountsAPartlyShownPixel) {
    const Zoom half = zoomOf(1);
    // Rounds up: 3 / 1.5 is exactly 2, while 4 / 1.5 is about 2.67 and counts as 3.
    EXPECT_EQ(half.scoreExtent(3), 2);
    EXPECT_EQ(half.scoreExtent(4), 3);
    EXPECT_EQ(zoomOf(2).scoreExtent(640), 320);
    EXPECT_EQ(zoomOf(2).scoreExtent(641), 321);
}
