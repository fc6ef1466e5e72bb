/*
 * Checks, with tables of scales, how artworkScale picks one of the artwork sets numbered from 1 up
 * to a given largest one.
 */
#include "platform/ArtworkScale.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ArtworkScaleTest, TheSmallestSetAtOrAboveTheScaleUpToTheLargest) {
    struct Case {
        const char* name;
        double deviceScale;
        int set;
    };
    // A scale is rounded up to the next set, so 2.01 gives 3, but an excess of 1e-9 is taken as a
    // rounding error and stays at 1. Zero, negative and NaN scales fall back to 1, and infinity
    // ends at the largest set.
    const Case cases[] = {
        {"below 1: a printout shrunk to its page", 0.5, 1},
        {"nothing", 0, 1},
        {"a mirrored scale", -2, 1},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 1},
        {"1, an ordinary screen", 1, 1},
        {"a rounding error above 1", 1 + 1e-9, 1},
        {"just above 1", 1.01, 2},
        {"1.25", 1.25, 2},
        {"150 %", 1.5, 2},
        {"2", 2, 2},
        {"just above 2", 2.01, 3},
        {"300 %", 3, 3},
        {"3.5", 3.5, 4},
        {"4", 4, 4},
        {"just above 4", 4.01, 4},
        {"a 300 dpi page", 6, 4},
        {"without bound", std::numeric_limits<double>::infinity(), 4},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(artworkScale(row.deviceScale, 4), row.set);
    }
}

TEST(ArtworkScaleTest, TheLargestSetBoundsTheChoice) {
    // The bound wins over rounding up: 2.5 would need set 3 but gets 2.
    EXPECT_EQ(artworkScale(2.5, 2), 2);
    EXPECT_EQ(artworkScale(1.5, 1), 1);
    EXPECT_EQ(artworkScale(1.5, 8), 2);
}
