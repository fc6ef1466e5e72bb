/*
 * Checks how a picture is fitted to a device size that is no whole multiple of its own. First
 * pictureColumns shares the device width out among the picture's columns, then cellImage paints a
 * greymap into cells of given widths and heights. The quarter note serves throughout, because its
 * stem is one column whose width and blackness are easy to check.
 */
#include "platform/qt/PictureCells.h"
#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// The quarter note's stem is its 1x column 12, rows 8 to 19, below the head in columns 12 to 19.
constexpr int StemColumn = 12;

const resources::Greymap& quarterNote(int scale) {
    const resources::Greymap* set = resources::greymap("B_QUARTERNOTE", scale);
    EXPECT_NE(set, nullptr);
    return *set;
}

} // namespace

TEST(PictureCellsTest, StemsTakeTheLineWeightAndTheCellsFillTheDeviceWidth) {
    struct Case {
        const char* name;
        int deviceWidth;
        int strokeWeight;
    };
    // The picture is 32 columns; at 150 % it lands on 48 device columns, at 125 % on 40, and
    // on one more or less where its left edge falls between device pixels.
    const Case cases[] = {
        {"150 %, weight 2", 48, 2},  {"150 %, one column less", 47, 2},
        {"125 %, weight 1", 40, 1},  {"125 %, one column more", 41, 1},
        {"175 %, weight 2", 56, 2},  {"187.5 %, weight 2", 60, 2},
        {"whole zoom 200 %", 64, 2},
    };
    const resources::Greymap& oneX = quarterNote(1);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::vector<int> cells = pictureColumns(oneX, 32, row.deviceWidth, row.strokeWeight);
        ASSERT_EQ(cells.size(), 32U);
        EXPECT_EQ(std::accumulate(cells.begin(), cells.end(), 0), row.deviceWidth);
        // At 48 device columns the division gives 1, so cells are 1 or 2 wide and the sum forces
        // 16 of each. At 64 it gives 2, and the sum leaves no room for a cell of 3.
        const int narrow = row.deviceWidth / 32;
        EXPECT_TRUE(std::all_of(cells.begin(), cells.end(),
                                [&](int cell) { return cell == narrow || cell == narrow + 1; }));
        // The wider cells cannot fall just anywhere: at 40 device columns eight cells get 2, and
        // the stem must not be among them.
        EXPECT_EQ(cells[StemColumn], row.strokeWeight);
    }
}

TEST(PictureCellsTest, ColumnsPastThePictureAndAnEmptyAreaAreBlank) {
    const resources::Greymap& oneX = quarterNote(1);
    // With no columns to share it out among, the device width of 10 is dropped.
    EXPECT_TRUE(pictureColumns(oneX, 0, 10, 2).empty());
    // 40 columns, 8 past the picture, on 60 device columns: half of them wider.
    const std::vector<int> cells = pictureColumns(oneX, 40, 60, 2);
    EXPECT_EQ(std::accumulate(cells.begin(), cells.end(), 0), 60);
    EXPECT_EQ(cells[StemColumn], 2);
}

TEST(PictureCellsTest, ACellAsWideAsTheSetsPixelsCopiesThemAndANarrowOneAveragesThem) {
    const resources::Greymap& set = quarterNote(2);
    const auto coverage = [&](int x, int y) {
        return int(set.coverage[std::size_t(y * set.width + x)]);
    };
    struct Case {
        const char* name;
        int cell;
    };
    for (const Case& row : {Case{"cells of two copy the 2x set", 2},
                            Case{"cells of one average its 2 x 2 pixels", 1}}) {
        SCOPED_TRACE(row.name);
        const QImage image =
            cellImage(set, std::vector<int>(32, row.cell), std::vector<int>(20, row.cell));
        ASSERT_EQ(image.size(), QSize(32 * row.cell, 20 * row.cell));
        int mismatches = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The number of set pixels that go into one image pixel along each axis: 1 for
                // cells of two, 2 for cells of one.
                const int step = 2 / row.cell;
                int sum = 0;
                for (int dy = 0; dy < step; ++dy)
                    for (int dx = 0; dx < step; ++dx)
                        sum += coverage(x * step + dx, y * step + dy);
                // The integer division cuts off fractions, so a difference of 1 is allowed: four
                // pixels that sum to 510 give 127 here, and 128 passes too. Mismatches are counted
                // to get one failure instead of one per pixel.
                mismatches += std::abs(qAlpha(image.pixel(x, y)) - sum / (step * step)) > 1;
            }
        }
        EXPECT_EQ(mismatches, 0);
        // The stem stays black, with white beside it.
        for (int y = 8 * row.cell; y < 20 * row.cell; ++y) {
            // The ink is in the alpha channel. With cells of two the stem is read at x = 24 and
            // the white beside it at x = 26, on rows 16 to 39.
            EXPECT_EQ(qAlpha(image.pixel(StemColumn * row.cell, y)), 255) << y;
            EXPECT_EQ(qAlpha(image.pixel((StemColumn + 1) * row.cell, y)), 0) << y;
        }
    }
}

TEST(PictureCellsTest, AnAreaPastThePictureIsWhite) {
    const resources::Greymap& set = quarterNote(2);
    // The picture covers 32 columns and 20 rows. The two extra columns are x = 32 and 33, and the
    // two extra rows, each two pixels high, are y = 40 to 43.
    const QImage image = cellImage(set, std::vector<int>(34, 1), std::vector<int>(22, 2));
    ASSERT_EQ(image.size(), QSize(34, 44));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 32; x < 34; ++x)
            EXPECT_EQ(qAlpha(image.pixel(x, y)), 0);
    for (int x = 0; x < image.width(); ++x)
        EXPECT_EQ(qAlpha(image.pixel(x, 43)), 0);
}
