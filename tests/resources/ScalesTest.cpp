#include "resources/ResourceTable.h"
#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using resources::LargestScale;

std::vector<int> largerScales() {
    std::vector<int> scales;
    for (int s = 2; s <= LargestScale; ++s)
        scales.push_back(s);
    return scales;
}

std::size_t index(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
}

// The larger picture reduced to 1x by averaging each scale x scale block: black where at
// least half covered.
std::vector<bool> reduced(std::span<const std::uint8_t> coverage, int width, int height,
                          int scale) {
    std::vector<bool> out;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int j = 0; j < scale; ++j)
                for (int i = 0; i < scale; ++i)
                    sum += coverage[index(x * scale + i, y * scale + j, width * scale)];
            out.push_back(2 * sum >= 255 * scale * scale);
        }
    return out;
}

// The pixels black in one picture only, as a share of those black in either.
double difference(const std::vector<bool>& a, const std::vector<bool>& b) {
    int differing = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        differing += a[i] != b[i];
        either += a[i] || b[i];
    }
    return either == 0 ? 0.0 : double(differing) / either;
}

std::vector<bool> blackOf(const resources::Bitmap& b) {
    std::vector<bool> out;
    for (std::uint8_t p : b.pixels)
        out.push_back(p == 1);
    return out;
}

// Thin strokes drawn for their size lose or gain a pixel here and there once averaged; a
// part moved by a staff line, or lost, differs by far more.
constexpr double ResemblesOneX = 0.5;

std::vector<bool> reducedGreymap(const std::string& name, int scale) {
    const resources::Bitmap* one = resources::bitmap(name);
    const resources::Greymap* g = resources::greymap(name, scale);
    if (one == nullptr || g == nullptr)
        return {};
    return reduced(g->coverage, one->width, one->height, scale);
}

// Black runs down column x (in the scale's pixels) between rows top and bottom.
int runsDownColumn(const resources::Greymap& g, int x, int top, int bottom) {
    int runs = 0;
    bool before = false;
    for (int y = top; y < bottom; ++y) {
        const bool black = g.coverage[index(x, y, g.width)] >= 128;
        runs += black && !before;
        before = black;
    }
    return runs;
}

} // namespace

TEST(ScalesTest, EveryPictureHasASetAtEveryScaleWithItsSize) {
    for (const auto& entry : resources::detail::bitmapTable()) {
        const resources::Bitmap& one = entry.bitmap;
        for (int scale = 1; scale <= LargestScale; ++scale) {
            SCOPED_TRACE(std::string(entry.name) + " at " + std::to_string(scale));
            const resources::Greymap* g = resources::greymap(entry.name, scale);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->scale, scale);
            EXPECT_EQ(g->width, one.width * scale);
            EXPECT_EQ(g->height, one.height * scale);
            EXPECT_EQ(g->coverage.size(), index(0, g->height, g->width));
        }
        EXPECT_EQ(resources::greymap(entry.name, 0), nullptr);
        EXPECT_EQ(resources::greymap(entry.name, LargestScale + 1), nullptr);
    }
    for (int scale = 1; scale <= LargestScale; ++scale) {
        EXPECT_EQ(resources::detail::greymapTable(scale).size(),
                  resources::detail::bitmapTable().size());
        EXPECT_EQ(resources::greymap("B_NOSUCHPICTURE", scale), nullptr);
        EXPECT_EQ(resources::greymap("C_PENCIL", scale), nullptr);
    }
}

TEST(ScalesTest, OneXGreymapIsTheBitmapWithBlackFull) {
    for (const auto& entry : resources::detail::bitmapTable()) {
        SCOPED_TRACE(entry.name);
        const resources::Greymap* g = resources::greymap(entry.name, 1);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->coverage.size(), entry.bitmap.pixels.size());
        for (std::size_t i = 0; i < g->coverage.size(); ++i)
            ASSERT_EQ(g->coverage[i], entry.bitmap.pixels[i] * 255) << "pixel " << i;
    }
}

TEST(ScalesTest, LargerSetsReducedToOneXResembleIt) {
    for (const auto& entry : resources::detail::bitmapTable())
        for (int scale : largerScales()) {
            SCOPED_TRACE(std::string(entry.name) + " at " + std::to_string(scale));
            EXPECT_LE(
                difference(reducedGreymap(std::string(entry.name), scale), blackOf(entry.bitmap)),
                ResemblesOneX);
        }
}

// The measure above tells a sign moved to another staff position, or another sign.
TEST(ScalesTest, ReducedSetsDifferFromAnotherPicture) {
    struct Row {
        const char* drawn;
        const char* other;
    };
    for (const Row& row : {Row{"B_SHARPUP", "B_SHARP"}, Row{"B_DOTUP", "B_DOTDOWN"},
                           Row{"B_FORTISSIMO", "B_FORTE"}, Row{"B_KEYFA", "B_KEYSOL"}})
        for (int scale : largerScales()) {
            SCOPED_TRACE(std::string(row.drawn) + " at " + std::to_string(scale));
            EXPECT_GT(difference(reducedGreymap(row.drawn, scale),
                                 blackOf(*resources::bitmap(row.other))),
                      ResemblesOneX);
        }
}

// At 1x the flags of short notes are one joined shape; larger, each flag stands apart, so
// a line down through them, between the stem and the tail, crosses each once.
TEST(ScalesTest, FlagsAreSeparateAtTheLargerScales) {
    struct Row {
        const char* name;
        int flags;
        double column; // in 1x pixels, through the flags
        int top;       // 1x rows holding the flags and not the head
        int bottom;
    };
    const Row rows[] = {
        {"B_EIGHTHNOTEUP", 1, 21.5, 0, 12},  {"B_SIXTEENTHNOTEUP", 2, 21.5, 0, 12},
        {"B_THIRTY2NOTEUP", 3, 21.5, 0, 12}, {"B_EIGHTHNOTE", 1, 14.5, 8, 20},
        {"B_SIXTEENTHNOTE", 2, 14.5, 8, 20}, {"B_THIRTY2NOTE", 3, 14.5, 8, 20},
        {"B_QUARTERNOTEUP", 0, 21.5, 0, 12},
    };
    for (const Row& row : rows)
        for (int scale : largerScales()) {
            SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(scale));
            const resources::Greymap* g = resources::greymap(row.name, scale);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(
                runsDownColumn(*g, int(row.column * scale), row.top * scale, row.bottom * scale),
                row.flags);
        }
}

TEST(ScalesTest, PressedFacesAreTheNormalOnesInvertedAtEveryScale) {
    for (const auto& entry : resources::detail::bitmapTable()) {
        const std::string name(entry.name);
        if (name.size() != 4 || name[0] != '1')
            continue;
        const std::string pressed = std::string("3").append(name, 1);
        for (int scale = 1; scale <= LargestScale; ++scale) {
            SCOPED_TRACE(name + " at " + std::to_string(scale));
            const resources::Greymap* normal = resources::greymap(name, scale);
            const resources::Greymap* inverted = resources::greymap(pressed, scale);
            ASSERT_TRUE(normal != nullptr && inverted != nullptr);
            ASSERT_EQ(normal->coverage.size(), inverted->coverage.size());
            for (std::size_t i = 0; i < normal->coverage.size(); ++i)
                ASSERT_EQ(normal->coverage[i] + inverted->coverage[i], 255) << "pixel " << i;
        }
    }
}

// A cursor drawn for its scale keeps the 1x cursor's place: its hot spot is the middle of
// the 1x hot pixel, on the drawing, and what shows, reduced, is what shows at 1x.
TEST(ScalesTest, CursorsAtEveryScaleKeepTheirSizeHotSpotAndShape) {
    for (const auto& entry : resources::detail::cursorTable(1)) {
        const resources::Cursor& one = entry.cursor;
        std::vector<bool> shownOne;
        for (std::uint8_t a : one.andMask)
            shownOne.push_back(a == 0);
        EXPECT_EQ(resources::cursor(entry.name), resources::cursor(entry.name, 1));
        EXPECT_EQ(resources::cursor(entry.name, 0), nullptr);
        EXPECT_EQ(resources::cursor(entry.name, LargestScale + 1), nullptr);
        for (int scale : largerScales()) {
            SCOPED_TRACE(std::string(entry.name) + " at " + std::to_string(scale));
            const resources::Cursor* c = resources::cursor(entry.name, scale);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->width, one.width * scale);
            EXPECT_EQ(c->height, one.height * scale);
            EXPECT_EQ(c->hotX, one.hotX * scale + scale / 2);
            EXPECT_EQ(c->hotY, one.hotY * scale + scale / 2);
            const std::size_t size = index(0, c->height, c->width);
            ASSERT_EQ(c->andMask.size(), size);
            ASSERT_EQ(c->xorMask.size(), size);
            EXPECT_EQ(c->andMask[index(c->hotX, c->hotY, c->width)], 0) << "the hot spot is drawn";
            std::vector<std::uint8_t> shown;
            for (std::size_t i = 0; i < size; ++i) {
                ASSERT_LE(c->andMask[i], 1);
                ASSERT_LE(c->xorMask[i], 1);
                shown.push_back(c->andMask[i] == 0 ? 255 : 0);
            }
            EXPECT_LE(difference(reduced(shown, one.width, one.height, scale), shownOne),
                      ResemblesOneX);
        }
    }
}
