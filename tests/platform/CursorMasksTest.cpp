/*
 * Checks how cursor masks are packed into bits, when they count as valid, and how masksAtScale
 * picks one of several drawn sets and resizes it. The AND and XOR masks start as one byte per
 * pixel, fromPixels packs them into rows of whole bytes, and masksAtScale gives masks of the same
 * form with their size and hot spot fitted to the scale.
 */
#include "platform/CursorMasks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A cursor of 8 x 2 at 1x with its hot spot at (2, 1), drawn for the scale, all transparent.
CursorMasks drawnFor(int scale) {
    // A pixel with 1 in the AND mask and 0 in the XOR mask leaves the screen as it is. The hot
    // spot lies in the middle of its enlarged pixel: (2, 1) at 1x, (5, 3) at 2x and (10, 6) at 4x.
    const std::vector<std::uint8_t> pixels(std::size_t(8 * scale) * std::size_t(2 * scale), 1);
    const std::vector<std::uint8_t> none(pixels.size(), 0);
    return CursorMasks::fromPixels(8 * scale, 2 * scale, 2 * scale + scale / 2, scale + scale / 2,
                                   scale, pixels, none);
}

} // namespace

TEST(CursorMasksTest, FromPixelsPacksEachRowFromItsLeftmostPixel) {
    const std::vector<std::uint8_t> andPixels{1, 0, 0, 0, 0, 0, 0, 0, 0, 1, //
                                              0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<std::uint8_t> xorPixels{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, //
                                              0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    const CursorMasks masks = CursorMasks::fromPixels(10, 2, 3, 1, 1, andPixels, xorPixels);

    // Ten pixels take two bytes a row. Pixel 9 of the first row is the second bit of the second
    // byte, 0x40, and the six bits left over stay 0.
    EXPECT_EQ(masks.andMask, (std::vector<std::uint8_t>{0x80, 0x40, 0x00, 0x00}));
    EXPECT_EQ(masks.xorMask, (std::vector<std::uint8_t>{0x00, 0x00, 0x01, 0x00}));
    EXPECT_TRUE(masks.isValid());
    EXPECT_TRUE(masks.andBit(9, 0));
    EXPECT_FALSE(masks.andBit(8, 0));
    EXPECT_TRUE(masks.xorBit(7, 1));
}

TEST(CursorMasksTest, MasksAreValidOnlyWhenTheirBytesFitTheirSize) {
    struct Case {
        const char* name;
        int width;
        int height;
        int scale;
        std::size_t bytes;
        bool valid;
    };
    // Nine pixels need two bytes, so two rows need 4 and no other count will do. The rows without
    // width, without height and with scale 0 have a fitting byte count, so only the named value
    // makes them invalid.
    const Case cases[] = {
        {"9 x 2 in two bytes a row", 9, 2, 1, 4, true},
        {"a byte short", 9, 2, 1, 3, false},
        {"a byte over", 9, 2, 1, 5, false},
        {"no width", 0, 2, 1, 0, false},
        {"no height", 8, 0, 1, 0, false},
        {"scale 0", 8, 1, 0, 1, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const CursorMasks masks{.width = row.width,
                                .height = row.height,
                                .scale = row.scale,
                                .andMask = std::vector<std::uint8_t>(row.bytes),
                                .xorMask = std::vector<std::uint8_t>(row.bytes)};
        EXPECT_EQ(masks.isValid(), row.valid);
    }
}

TEST(CursorMasksTest, TheSmallestSetAtOrAboveTheScaleIsShownReducedOrBeyondEnlarged) {
    // There is no set for 3x, so a scale of 3 has to go on to the 4x set.
    const std::vector<CursorMasks> sets{drawnFor(1), drawnFor(2), drawnFor(4)};
    struct Case {
        const char* name;
        double scale;
        int set;
        int width;
        int height;
        int hotX;
        int hotY;
    };
    // The hot spot shrinks with the size and is rounded down: at 1.5 the 2x set goes from 16 to 12
    // wide, and (5, 3) becomes 3.75 and 2.25, so (3, 2). Just below 2x the size and hot spot must
    // stay as drawn.
    const Case cases[] = {
        {"half size, from 1x", 0.5, 1, 4, 1, 1, 0},
        {"1x as drawn", 1, 1, 8, 2, 2, 1},
        {"just above 1x, from 2x", 1.01, 2, 8, 2, 2, 1},
        {"1.5 from 2x", 1.5, 2, 12, 3, 3, 2},
        {"a rounding error below 2x", 1.9999999, 2, 16, 4, 5, 3},
        {"2x as drawn", 2, 2, 16, 4, 5, 3},
        {"3x, between the sets, from 4x", 3, 4, 24, 6, 7, 4},
        {"4x as drawn", 4, 4, 32, 8, 10, 6},
        {"8x, 4x enlarged", 8, 4, 64, 16, 20, 12},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const CursorMasks shown = masksAtScale(sets, row.scale);
        EXPECT_EQ(shown.scale, row.set);
        EXPECT_EQ(shown.width, row.width);
        EXPECT_EQ(shown.height, row.height);
        EXPECT_EQ(shown.hotX, row.hotX);
        EXPECT_EQ(shown.hotY, row.hotY);
        EXPECT_TRUE(shown.isValid());
    }
}

TEST(CursorMasksTest, AReducedPixelIsTheOneUnderItsMiddle) {
    // A 4 x 1 set at 2x, its columns 0 and 2 set in the AND mask and 1 and 3 in the XOR one;
    // at 1.5 the three new columns lie over the set's columns 0, 2 and 3.
    const std::vector<std::uint8_t> andPixels{1, 0, 1, 0};
    const std::vector<std::uint8_t> xorPixels{0, 1, 0, 1};
    const std::vector<CursorMasks> sets{
        CursorMasks::fromPixels(4, 1, 1, 0, 2, andPixels, xorPixels)};

    // The width becomes 4 * 1.5 / 2 = 3. The middles of the new columns lie at 0.67, 2 and 3.33 in
    // the old ones, which gives columns 0, 2 and 3. The hot spot 1 becomes 0.75 and is rounded
    // down to 0.
    const CursorMasks shown = masksAtScale(sets, 1.5);

    ASSERT_EQ(shown.width, 3);
    EXPECT_EQ(shown.andMask, std::vector<std::uint8_t>{0b1100'0000});
    EXPECT_EQ(shown.xorMask, std::vector<std::uint8_t>{0b0010'0000});
    EXPECT_EQ(shown.hotX, 0);
}

TEST(CursorMasksTest, NoSetsShowNothing) {
    // An empty list is allowed and gives masks that are not valid, which callers can test for.
    EXPECT_FALSE(masksAtScale({}, 2).isValid());
}
