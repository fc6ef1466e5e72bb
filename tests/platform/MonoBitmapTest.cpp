/*
 * Checks the bit layout of MonoBitmap, its fill, and how copyAnd draws a picture into it. A set
 * bit is white and a cleared one black, the reverse of the picture's pixels, where 1 is black.
 * Most checks therefore start from a white bitmap and look for cleared bits.
 */
#include "platform/MonoBitmap.h"

#include "platform/Picture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// A 3 x 2 picture: black in its top-left and bottom-right corners.
constexpr std::array<std::uint8_t, 6> cornerPixels{1, 0, 0, 0, 0, 1};

Picture cornerPicture() {
    return Picture("CORNERS", 3, 2, cornerPixels);
}

} // namespace

TEST(MonoBitmapTest, BitsAreWhiteOnesPackedFromTheLeftmostPixel) {
    MonoBitmap bitmap(16, 2);
    bitmap.setBlack(0, 0);
    bitmap.setBlack(9, 1);
    bitmap.setBlack(15, 1);

    // Pixel 0 clears the top bit of the first byte, giving 0x7F. In the second row, pixels 9 and
    // 15 clear 0x40 and 0x01 of the last byte, giving 0xBE.
    EXPECT_EQ(bitmap.bits(), (std::vector<std::uint8_t>{0x7F, 0xFF, 0xFF, 0xBE}));
}

TEST(MonoBitmapTest, FillBlackGivesAllZeroBitsAndWindowColourIsWhite) {
    MonoBitmap bitmap(8, 2);
    bitmap.fill(Colour::Black);
    EXPECT_EQ(bitmap.bits(), (std::vector<std::uint8_t>{0x00, 0x00}));

    bitmap.fill(Colour::Window);
    EXPECT_EQ(bitmap.bits(), (std::vector<std::uint8_t>{0xFF, 0xFF}));
}

TEST(MonoBitmapTest, CopyAndAddsBlackAndKeepsWhatIsUnderWhite) {
    MonoBitmap bitmap(8, 4);
    bitmap.setBlack(3, 1); // under a white pixel of the picture: stays black

    // With its corner at (2, 1), the picture's black pixels land on (2, 1) and (4, 2).
    bitmap.copyAnd(cornerPicture(), 2, 1, 3, 2);

    EXPECT_TRUE(bitmap.isBlack(2, 1));
    EXPECT_TRUE(bitmap.isBlack(3, 1));
    EXPECT_TRUE(bitmap.isBlack(4, 2));
    EXPECT_FALSE(bitmap.isBlack(4, 1));
    EXPECT_FALSE(bitmap.isBlack(2, 2));
}

TEST(MonoBitmapTest, CopyAndTakesOnlyTheTopLeftAreaAndClipsToTheBitmap) {
    struct Case {
        const char* name;
        int x, y, width, height;
        std::vector<std::uint8_t> bits;
    };
    // In the whole picture, pixel 2 of the second row clears 0x20, giving 0xDF. Moved by (-2, -1),
    // that same pixel lands on (0, 0), while at x 6 it would land on 8 and is cut off.
    const Case cases[] = {
        {"area without the bottom-right corner", 0, 0, 2, 2, {0x7F, 0xFF}},
        {"whole picture", 0, 0, 3, 2, {0x7F, 0xDF}},
        {"area wider than the picture", 0, 0, 8, 2, {0x7F, 0xDF}},
        {"partly left of and above the bitmap", -2, -1, 3, 2, {0x7F, 0xFF}},
        {"partly right of the bitmap", 6, 0, 3, 2, {0xFD, 0xFF}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        MonoBitmap bitmap(8, 2);
        bitmap.copyAnd(cornerPicture(), row.x, row.y, row.width, row.height);
        EXPECT_EQ(bitmap.bits(), row.bits);
    }
}

TEST(MonoBitmapTest, PixelsOutsideAreIgnoredAndReadWhite) {
    MonoBitmap bitmap(8, 1);
    // Each of these lies just outside the single row of 8, beyond the right, left and bottom
    // edges.
    bitmap.setBlack(8, 0);
    bitmap.setBlack(-1, 0);
    bitmap.setBlack(0, 1);

    EXPECT_EQ(bitmap.bits(), (std::vector<std::uint8_t>{0xFF}));
    EXPECT_FALSE(bitmap.isBlack(-1, 0));
}
