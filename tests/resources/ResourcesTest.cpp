#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using resources::Bitmap;

// Pixels are stored row by row, with 1 for black. A position outside the bitmap counts as not
// black, so callers may probe past an edge without checking first.
bool black(const Bitmap& b, int x, int y) {
    return x >= 0 && y >= 0 && x < b.width && y < b.height && b.pixels[y * b.width + x] == 1;
}

// Both rows are included, so a single row of ink has top equal to bottom.
struct Extent {
    int top;
    int bottom;
};

// The rows holding black pixels in columns left to right (inclusive), if any.
std::optional<Extent> rowsWithBlack(const Bitmap& b, int left, int right) {
    // Stays empty when the columns hold no black, which callers use to tell a blank area from a
    // drawn one.
    std::optional<Extent> extent;
    for (int y = 0; y < b.height; ++y)
        for (int x = left; x <= right; ++x)
            if (black(b, x, y)) {
                // Rows are visited from the top down, so the first hit fixes the top and each
                // later one can only move the bottom further down.
                if (!extent)
                    extent = Extent{y, y};
                extent->bottom = y;
            }
    return extent;
}

// All four edges belong to the rectangle. With right less than left there is nothing to visit and
// the answer is false, which blackOutsideColumns relies on when left is 0.
bool blackInside(const Bitmap& b, int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (black(b, x, y))
                return true;
    return false;
}

// For columns 11 to 25 of a 32-pixel cell this looks at columns 0 to 10 and 26 to 31, over the
// full height.
bool blackOutsideColumns(const Bitmap& b, int left, int right) {
    return blackInside(b, 0, 0, left - 1, b.height - 1) ||
           blackInside(b, right + 1, 0, b.width - 1, b.height - 1);
}

// Black runs along one row: a line crossing a glyph's strokes.
int strokesAcrossRow(const Bitmap& b, int y) {
    // A run is counted at its leftmost pixel, the one with no black before it. A run starting in
    // column 0 counts too, since column -1 is not black.
    int runs = 0;
    for (int x = 0; x < b.width; ++x)
        if (black(b, x, y) && !black(b, x - 1, y))
            ++runs;
    return runs;
}

// A missing picture is recorded as a failure and replaced by an empty 0 by 0 bitmap, so the checks
// that follow need no null test. The replacement is static because a reference to it is returned.
const Bitmap& picture(const std::string& name) {
    const Bitmap* b = resources::bitmap(name);
    static const std::vector<std::uint8_t> none;
    static const Bitmap missing{0, 0, none};
    EXPECT_NE(b, nullptr) << name;
    return b ? *b : missing;
}

// The ids of the palettes' bitmap buttons; the Notes palette's Cancel (116) is a text button.
std::vector<int> paletteButtons() {
    // Gives 37 ids: 16, 2, 9, 4 and 6 from the five ranges. The picture of a button is named by
    // its id plus 1000, and the pressed one by its id plus 3000.
    std::vector<int> ids;
    for (auto [first, last] : {std::pair{100, 115}, {200, 201}, {300, 308}, {400, 403}, {500, 505}})
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    return ids;
}

} // namespace

TEST(ResourcesTest, EveryPictureTheProgramDrawsHasItsSize) {
    struct Row {
        std::string name;
        int width;
        int height;
    };
    std::vector<Row> rows;
    for (const char* name : {"B_FULLNOTE",       "B_HALFNOTE",      "B_HALFNOTEUP",
                             "B_QUARTERNOTE",    "B_QUARTERNOTEUP", "B_EIGHTHNOTE",
                             "B_EIGHTHNOTEUP",   "B_SIXTEENTHNOTE", "B_SIXTEENTHNOTEUP",
                             "B_THIRTY2NOTE",    "B_THIRTY2NOTEUP", "B_DOT4PAUSES",
                             "B_DOTUP",          "B_DOTDOWN",       "B_FULLPAUSE",
                             "B_HALFPAUSE",      "B_QUARTERPAUSE",  "B_EIGHTHPAUSE",
                             "B_SIXTEENTHPAUSE", "B_THIRTY2PAUSE",  "B_SHARP",
                             "B_SHARPUP",        "B_NATURAL",       "B_NATURALUP",
                             "B_FLAT",           "B_FLATUP",        "B_KEYSOL",
                             "B_KEYFA",          "B_BEATC",         "B_BEATCBAR",
                             "B_HEAD",           "B_HALFHEAD",      "B_EIGHTHFLAG",
                             "B_EIGHTHFLAGUP",   "B_SIXTEENTHFLAG", "B_SIXTEENTHFLAGUP",
                             "B_THIRTY2FLAG",    "B_THIRTY2FLAGUP", "B_BAR",
                             "B_DOUBLEBAR",      "B_STARTBAR",      "B_ENDBAR",
                             "B_FORTE",          "B_FORTISSIMO",    "B_PIANO",
                             "B_PIANISSIMO",     "B_CRESCENDO",     "B_DIMINUENDO"})
        rows.push_back({name, 32, 20});
    for (const char* name :
         {"B_BEAT28", "B_BEAT24", "B_BEAT38", "B_BEAT34", "B_BEAT48", "B_BEAT44", "B_BEAT68"})
        rows.push_back({name, 32, 27});
    rows.push_back({"B_KEYSOL_BIG", 32, 45});
    for (int count = 1; count <= 7; ++count) {
        rows.push_back({"B_SHARP_" + std::to_string(count), 60, 32});
        rows.push_back({"B_FLAT_" + std::to_string(count), 60, 32});
    }
    for (const char* name : {"I_SORVEN", "PENCIL", "ERASER", "HAND", "TEXT", "BLOCK"})
        rows.push_back({name, 32, 32});
    for (int id : paletteButtons()) {
        rows.push_back({std::to_string(id + 1000), 32, 20});
        rows.push_back({std::to_string(id + 3000), 32, 20});
    }
    rows.push_back({"1700", 144, 60});
    rows.push_back({"3700", 144, 60});

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Bitmap* b = resources::bitmap(row.name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->width, row.width);
        EXPECT_EQ(b->height, row.height);
        ASSERT_EQ(b->pixels.size(), static_cast<std::size_t>(row.width * row.height));
        EXPECT_TRUE(std::ranges::all_of(b->pixels, [](std::uint8_t p) { return p <= 1; }));
        EXPECT_TRUE(std::ranges::find(b->pixels, 1) != b->pixels.end()) << "blank picture";
    }
}

TEST(ResourcesTest, UnknownNamesAreNotFound) {
    // Near misses: lower case, a trailing space, an eighth sharp, the text button's 1116, 1099
    // just below the first button, and a cursor's name.
    for (const char* name : {"", "B_", "B_NOSUCHPICTURE", "b_fullnote", "B_FULLNOTE ", "B_SHARP_8",
                             "B_NATURAL_1", "1116", "1099", "C_PENCIL", "ZZZ"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(resources::bitmap(name), nullptr);
    }
    // "PENCIL" is a picture but not a cursor; the two kinds are looked up separately.
    for (const char* name : {"", "C_", "c_pencil", "PENCIL", "C_ZZZ"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(resources::cursor(name), nullptr);
    }
}

// The editor puts the cell so that the head's centre row is the note's staff position.
TEST(ResourcesTest, NoteHeadsSitOnTheirRowWithStemsAndFlagsAsNamed) {
    // Tells which side of the head has to be free of a stem and which column holds it: 19 for a
    // stem up, 12 for one down.
    enum class Stem { Up, Down, None };
    struct Row {
        const char* name;
        // The cell row of the head's centre, from which the other rows are measured.
        int headRow;
        Stem stem;
        bool hollow;
        bool flagged;
    };
    const Row rows[] = {
        {"B_FULLNOTE", 10, Stem::None, true, false},
        {"B_HALFNOTEUP", 15, Stem::Up, true, false},
        {"B_QUARTERNOTEUP", 15, Stem::Up, false, false},
        {"B_EIGHTHNOTEUP", 15, Stem::Up, false, true},
        {"B_SIXTEENTHNOTEUP", 15, Stem::Up, false, true},
        {"B_THIRTY2NOTEUP", 15, Stem::Up, false, true},
        {"B_HALFNOTE", 4, Stem::Down, true, false},
        {"B_QUARTERNOTE", 4, Stem::Down, false, false},
        {"B_EIGHTHNOTE", 4, Stem::Down, false, true},
        {"B_SIXTEENTHNOTE", 4, Stem::Down, false, true},
        {"B_THIRTY2NOTE", 4, Stem::Down, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Bitmap& b = picture(row.name);
        const int r = row.headRow;
        // Across the centre row: the head's outline at columns 12 and 19, its hole between.
        EXPECT_TRUE(black(b, 12, r) && black(b, 13, r) && black(b, 18, r) && black(b, 19, r));
        // A filled head has both middle pixels black; a hollow one must have at least one of them
        // white.
        EXPECT_EQ(black(b, 15, r) && black(b, 16, r), !row.hollow);
        // A head one staff space high, three rows either side of the centre.
        if (row.stem != Stem::Down) {
            // The head's lower edge is checked only where no stem runs downwards, because a stem
            // in column 12 would put ink on row r + 4.
            EXPECT_TRUE(black(b, 15, r + 3) || black(b, 16, r + 3));
            EXPECT_FALSE(blackInside(b, 12, r + 4, 18, r + 4));
        }
        if (row.stem != Stem::Up) {
            // The same for the upper edge, left out for stems that go up. The columns begin at 13
            // and end at 19 here, mirroring the 12 to 18 used below the head.
            EXPECT_TRUE(black(b, 15, r - 3) || black(b, 16, r - 3));
            EXPECT_FALSE(blackInside(b, 13, r - 4, 19, r - 4));
        }
        switch (row.stem) {
        case Stem::Up:
            // The stem has to be unbroken from the top of the cell to the head's centre row.
            for (int y = 0; y <= r; ++y)
                EXPECT_TRUE(black(b, 19, y)) << "stem row " << y;
            EXPECT_FALSE(blackInside(b, 0, 0, 18, r - 4)) << "left of the stem, above the head";
            // Ink to the right of the stem and above the head can only be a flag, so its presence
            // must agree with the table.
            EXPECT_EQ(blackInside(b, 20, 0, 31, r - 4), row.flagged);
            break;
        case Stem::Down:
            // Here the stem runs from the centre row to the bottom of the cell, along the head's
            // left side.
            for (int y = r; y < b.height; ++y)
                EXPECT_TRUE(black(b, 12, y)) << "stem row " << y;
            EXPECT_FALSE(blackInside(b, 0, 0, 11, b.height - 1)) << "left of the stem";
            // Flags are on the right for this direction as well, so the search starts in column
            // 13, just past the stem.
            EXPECT_EQ(blackInside(b, 13, r + 5, 31, b.height - 1), row.flagged);
            break;
        case Stem::None:
            // With no stem, nothing may lie four or more rows from the centre: for row 10, rows 0
            // to 6 and 14 to 19 are blank.
            EXPECT_FALSE(blackInside(b, 0, 0, 31, r - 4));
            EXPECT_FALSE(blackInside(b, 0, r + 4, 31, b.height - 1));
            break;
        }
        // Leaves room for an accidental, which ends in column 10; the flags may reach column 25.
        EXPECT_FALSE(blackOutsideColumns(b, 11, 25));
    }
}

TEST(ResourcesTest, DotsAreTwoByTwoBesideTheHead) {
    struct Row {
        const char* name;
        int top;
    };
    for (const Row& row : {Row{"B_DOTUP", 14}, Row{"B_DOTDOWN", 3}, Row{"B_DOT4PAUSES", 11}}) {
        SCOPED_TRACE(row.name);
        const Bitmap& b = picture(row.name);
        // Compares the whole cell, so stray ink fails as well as a missing dot. For B_DOTUP the
        // black pixels are columns 23 and 24 on rows 14 and 15.
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                EXPECT_EQ(black(b, x, y), x >= 23 && x <= 24 && y >= row.top && y <= row.top + 1)
                    << x << "," << y;
    }
}

// The sign stands left of the head (columns 12 to 19) and reaches over the head's rows:
// row 14 of the cell for stem-up notes, 6 for stem-down ones (the flat between a whole
// note's 8 and a stem-down note's 6).
TEST(ResourcesTest, AccidentalsStandLeftOfTheHeadOnItsRows) {
    struct Row {
        const char* name;
        int headRow;
    };
    const Row rows[] = {{"B_SHARP", 6},      {"B_SHARPUP", 14}, {"B_NATURAL", 6},
                        {"B_NATURALUP", 14}, {"B_FLAT", 7},     {"B_FLATUP", 14}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Bitmap& b = picture(row.name);
        EXPECT_FALSE(blackOutsideColumns(b, 3, 10));
        EXPECT_TRUE(blackInside(b, 9, row.headRow, 10, row.headRow)) << "reaches the head";
        const auto inked = rowsWithBlack(b, 3, 10);
        ASSERT_TRUE(inked);
        EXPECT_LE(inked->top, row.headRow - 5);
        EXPECT_GE(inked->bottom, row.headRow + 3);
        EXPECT_LE(inked->bottom, row.headRow + 6);
    }
}

// Beside a treble clef the signature's picture starts 8 rows (sharps) or 4 rows (flats)
// above the staff's top line, whose lines are 6 rows apart; each sign stands on its note.
TEST(ResourcesTest, KeySignatureSignsStandOnTheirNotes) {
    // Staff positions in rows below the top line: F C G D A E B and B E A D G C F.
    const int sharpNotes[] = {0, 9, -3, 6, 15, 3, 12};
    // Smaller numbers are higher on the staff; 3 rows make one staff position. The order is that
    // in which the signs are added to a signature.
    const int flatNotes[] = {12, 3, 15, 6, 18, 9, 21};
    for (int count = 1; count <= 7; ++count) {
        for (bool sharps : {true, false}) {
            const std::string name = (sharps ? "B_SHARP_" : "B_FLAT_") + std::to_string(count);
            SCOPED_TRACE(name);
            const Bitmap& b = picture(name);
            // Goes through all seven places even for a smaller count, so that the unused ones are
            // shown to be blank.
            for (int i = 0; i < 7; ++i) {
                SCOPED_TRACE(i);
                // Signs repeat every 8 columns. The third sharp (i = 2) takes columns 20 to 26;
                // flats are narrower, so the third one takes 22 to 26.
                const int left = (sharps ? 4 : 6) + 8 * i;
                const int right = 10 + 8 * i;
                const auto rows = rowsWithBlack(b, left, right);
                // Ink must be there exactly for the first count places. For the rest the optional
                // is empty, and the loop moves on before using it.
                ASSERT_EQ(rows.has_value(), i < count);
                if (!rows)
                    continue;
                // One blank column follows a sharp and three follow a flat, up to where the next
                // sign begins.
                EXPECT_FALSE(blackInside(b, right + 1, 0, left + 7, b.height - 1))
                    << "gap after the sign";
                // Turns a staff position into a picture row: the first sharp, on the top line, is
                // on row 8, and the first flat, 12 rows below that line, on row 16.
                const int note = sharps ? sharpNotes[i] + 8 : flatNotes[i] + 4;
                EXPECT_TRUE(blackInside(b, right - 1, note, right, note)) << "on row " << note;
                if (sharps) {
                    // A sharp is centred on its note. Comparing the sum of the end rows with twice
                    // the note avoids halving, and the 1 allows for an even number of rows.
                    EXPECT_LE(std::abs(rows->top + rows->bottom - 2 * note), 1);
                } else {
                    // A flat's stem rises well above its bowl, which holds the note.
                    EXPECT_LE(rows->top, note - 6);
                    // For the first flat, on row 16, the bowl has to end on row 18, 19 or 20.
                    EXPECT_GE(rows->bottom, note + 2);
                    EXPECT_LE(rows->bottom, note + 4);
                }
            }
            // The last sign ends in column 10 + 8 * (count - 1), so three sharps keep to columns 4
            // to 26.
            EXPECT_FALSE(blackOutsideColumns(b, sharps ? 4 : 6, 10 + 8 * (count - 1)));
        }
    }
}

// The big treble clef is drawn from 8 rows above the staff's top line: the lines fall on
// rows 8 to 32 and the G line, round which it curls, on row 26.
TEST(ResourcesTest, TrebleClefSpansTheStaffAndCurlsRoundTheGLine) {
    const Bitmap& b = picture("B_KEYSOL_BIG");
    const auto rows = rowsWithBlack(b, 0, b.width - 1);
    ASSERT_TRUE(rows);
    // The clef has to rise at least 6 rows above the top line on row 8 and, by the next check,
    // hang at least 7 below the bottom line on row 32.
    EXPECT_LE(rows->top, 2);
    EXPECT_GE(rows->bottom, 39);
    // Across the G line: the bowl's left side, the spine or curl, the bowl's right side.
    EXPECT_GE(strokesAcrossRow(b, 26), 3);
    EXPECT_GE(strokesAcrossRow(b, 32 - 6), 3);
    // Two runs are allowed because a curled tail can cross the row twice.
    EXPECT_LE(strokesAcrossRow(b, 40), 2) << "only the tail below the staff";
    // The key signature starts in column 27 of this cell.
    EXPECT_FALSE(blackOutsideColumns(b, 5, 25));
}

// The bass clef cell starts 2 rows below the staff's top line, so the F line is row 4.
TEST(ResourcesTest, BassClefHasItsDotsEitherSideOfTheFLine) {
    const Bitmap& b = picture("B_KEYFA");
    EXPECT_TRUE(black(b, 10, 4)) << "the ball on the F line";
    // Columns 22 to 25 hold nothing but the dots, so their extent can be measured apart from the
    // body of the clef.
    const auto dots = rowsWithBlack(b, 22, 25);
    ASSERT_TRUE(dots);
    EXPECT_TRUE(blackInside(b, 22, 1, 25, 2));
    EXPECT_TRUE(blackInside(b, 22, 6, 25, 7));
    // The three rows around the F line stay blank, which makes two separate dots rather than one
    // mark.
    EXPECT_FALSE(blackInside(b, 22, 3, 25, 5));
    EXPECT_EQ(dots->top, 1);
    EXPECT_EQ(dots->bottom, 7);
}

// Rest cells start 2 rows below the staff's top line (lines on rows 4, 10, 16; the top
// and bottom lines at -2 and 22 are outside the cell).
TEST(ResourcesTest, RestsStandInTheStaff) {
    struct Row {
        const char* name;
        int top;    // at most
        int bottom; // at least
    };
    const Row rows[] = {{"B_QUARTERPAUSE", 2, 17},
                        {"B_EIGHTHPAUSE", 6, 14},
                        {"B_SIXTEENTHPAUSE", 6, 17},
                        {"B_THIRTY2PAUSE", 1, 17}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Bitmap& b = picture(row.name);
        const auto inked = rowsWithBlack(b, 0, b.width - 1);
        ASSERT_TRUE(inked);
        EXPECT_LE(inked->top, row.top);
        EXPECT_GE(inked->bottom, row.bottom);
        EXPECT_FALSE(blackOutsideColumns(b, 8, 23));
        EXPECT_TRUE(blackInside(b, 14, 0, 18, b.height - 1)) << "centred near column 16";
    }
}

// Digit time signatures: the staff's lines on rows 1, 7, 13, 19 and 25, each digit filling two
// spaces, as engraved. C and cut C stand in cells 4 rows below the top line (middle line row 8).
TEST(ResourcesTest, TimeSignaturesFillTheStaff) {
    for (const char* name :
         {"B_BEAT28", "B_BEAT24", "B_BEAT38", "B_BEAT34", "B_BEAT48", "B_BEAT44", "B_BEAT68"}) {
        SCOPED_TRACE(name);
        const Bitmap& b = picture(name);
        const auto inked = rowsWithBlack(b, 0, b.width - 1);
        ASSERT_TRUE(inked);
        EXPECT_EQ(inked->top, 1) << "upper digit from the top line";
        EXPECT_EQ(inked->bottom, 25) << "lower digit down to the bottom line";
        EXPECT_TRUE(blackInside(b, 0, 11, 31, 12)) << "upper digit down to the middle line";
        EXPECT_TRUE(blackInside(b, 0, 14, 31, 15)) << "lower digit from the middle line";
        EXPECT_FALSE(blackOutsideColumns(b, 10, 22));
        EXPECT_TRUE(blackInside(b, 10, 0, 12, b.height - 1) &&
                    blackInside(b, 19, 0, 21, b.height - 1))
            << "each digit ten columns wide";
    }
    for (const char* name : {"B_BEATC", "B_BEATCBAR"}) {
        SCOPED_TRACE(name);
        const Bitmap& b = picture(name);
        const auto rows = rowsWithBlack(b, 0, 14);
        ASSERT_TRUE(rows);
        EXPECT_LE(std::abs(rows->top + rows->bottom - 2 * 8), 1) << "centred on the middle line";
        EXPECT_GE(rows->bottom - rows->top, 12);
        EXPECT_FALSE(blackOutsideColumns(b, 9, 23));
    }
    const Bitmap& cut = picture("B_BEATCBAR");
    const Bitmap& common = picture("B_BEATC");
    EXPECT_TRUE(black(cut, 16, 0) && black(cut, 16, 19)) << "the stroke through the C";
    EXPECT_FALSE(black(common, 16, 0) || black(common, 16, 19));
}

TEST(ResourcesTest, BarPicturesAreFullHeightLines) {
    struct Row {
        const char* name;
        // The columns that are black from top to bottom; the others must be white throughout.
        std::vector<int> columns;
    };
    // The start and end bars have their four-column thick line on the outer side: 12 to 15 with a
    // thin line at 18, and 16 to 19 with a thin line at 13.
    const Row rows[] = {{"B_BAR", {15}},
                        {"B_DOUBLEBAR", {13, 17}},
                        {"B_STARTBAR", {12, 13, 14, 15, 18}},
                        {"B_ENDBAR", {13, 16, 17, 18, 19}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Bitmap& b = picture(row.name);
        // Checking each pixel against the list also proves that the lines have no gaps, so bars
        // drawn in touching cells join up.
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                EXPECT_EQ(black(b, x, y), std::ranges::find(row.columns, x) != row.columns.end())
                    << x << "," << y;
    }
}

// Dynamics are drawn below the staff: the cell's top row is level with the bottom line
// when the next staff is 65 pixels lower, so the letters keep clear of it.
TEST(ResourcesTest, DynamicsKeepClearOfTheStaffAbove) {
    for (const char* name : {"B_FORTE", "B_FORTISSIMO", "B_PIANO", "B_PIANISSIMO"}) {
        SCOPED_TRACE(name);
        const Bitmap& b = picture(name);
        // Four blank rows at the top are the distance kept from the staff's bottom line.
        EXPECT_FALSE(blackInside(b, 0, 0, 31, 3));
        EXPECT_FALSE(blackOutsideColumns(b, 5, 27));
        EXPECT_TRUE(blackInside(b, 14, 0, 18, b.height - 1)) << "centred near column 16";
    }
}

TEST(ResourcesTest, HairpinsOpenTowardsTheirLoudEnd) {
    struct Row {
        const char* name;
        bool opensRight;
    };
    for (const Row& row : {Row{"B_CRESCENDO", true}, Row{"B_DIMINUENDO", false}}) {
        SCOPED_TRACE(row.name);
        const Bitmap& b = picture(row.name);
        // Starting with first past the right edge and last before the left one makes a blank
        // picture fail the order check below, before the columns are used.
        int first = b.width, last = -1;
        for (int x = 0; x < b.width; ++x)
            if (rowsWithBlack(b, x, x)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        ASSERT_LT(first, last);
        // The hairpin has to be at least 17 columns long.
        EXPECT_GE(last - first, 16);
        // The loud end is the last inked column of a crescendo and the first of a diminuendo; the
        // point is at the opposite end.
        const auto openEnd =
            rowsWithBlack(b, row.opensRight ? last : first, row.opensRight ? last : first);
        const auto point =
            rowsWithBlack(b, row.opensRight ? first : last, row.opensRight ? first : last);
        ASSERT_TRUE(openEnd && point);
        // The arms are at least 9 rows apart, outer edges included, at the open end, while the
        // point is one or two rows high.
        EXPECT_GE(openEnd->bottom - openEnd->top, 8);
        EXPECT_LE(point->bottom - point->top, 1);
    }
}

TEST(ResourcesTest, PressedFacesShowTheSameSymbolInverted) {
    for (int id : paletteButtons()) {
        SCOPED_TRACE(id);
        const Bitmap& normal = picture(std::to_string(id + 1000));
        const Bitmap& pressed = picture(std::to_string(id + 3000));
        // Has to hold before the loop, which indexes both pictures by the size of the first.
        ASSERT_EQ(normal.pixels.size(), pressed.pixels.size());
        // With pixels limited to 0 and 1, being different everywhere means that one picture is the
        // exact inverse of the other.
        for (std::size_t i = 0; i < normal.pixels.size(); ++i)
            ASSERT_NE(normal.pixels[i], pressed.pixels[i]) << "pixel " << i;
        // The symbol stands in the middle of the button.
        const auto rows = rowsWithBlack(normal, 0, normal.width - 1);
        ASSERT_TRUE(rows);
        // In a cell of 20 rows the exact middle gives a sum of 19, as with rows 5 to 14; the 1
        // lets a symbol with an odd number of rows pass. Only the normal face is measured, because
        // black is the background of the pressed one.
        EXPECT_LE(std::abs(rows->top + rows->bottom - (normal.height - 1)), 1);
        // Finds the outermost inked columns. The check above has already ruled out a blank
        // picture, so both are set by the loop.
        int left = normal.width, right = -1;
        for (int x = 0; x < normal.width; ++x)
            if (rowsWithBlack(normal, x, x)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        // The same test across: 31 is the exact middle of 32 columns, with 1 allowed for odd
        // widths.
        EXPECT_LE(std::abs(left + right - (normal.width - 1)), 1);
    }
}

TEST(ResourcesTest, CursorsHaveTheirHotSpotWhereTheyWork) {
    struct Row {
        const char* name;
        int maxX; // the hot spot lies in the cursor's top-left or bottom-left corner
        int minY;
        int maxY;
    };
    // The pencil and eraser work with their lower left tip and the hand near its top edge; the
    // last two must have their hot spot exactly at 0, 0.
    const Row rows[] = {{"C_PENCIL", 4, 26, 31},
                        {"C_ERASER", 4, 26, 31},
                        {"C_HAND", 16, 0, 2},
                        {"C_PASTE", 0, 0, 0},
                        {"C_KEYSIG", 0, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const resources::Cursor* c = resources::cursor(row.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->width, 32);
        EXPECT_EQ(c->height, 32);
        // The mask sizes are asserted first, as the hot spot index and the loop below both depend
        // on them.
        ASSERT_EQ(c->andMask.size(), 32u * 32u);
        ASSERT_EQ(c->xorMask.size(), 32u * 32u);
        EXPECT_LE(c->hotX, row.maxX);
        EXPECT_GE(c->hotY, row.minY);
        EXPECT_LE(c->hotY, row.maxY);
        // Masks are stored row by row like the bitmaps, so a hot spot at column 0, row 31 is entry
        // 992.
        const int hot = c->hotY * c->width + c->hotX;
        // In an AND/XOR cursor, AND 0 with XOR 0 paints black and AND 0 with XOR 1 paints white;
        // AND 1 with XOR 0 leaves the screen as it is.
        EXPECT_EQ(c->andMask[hot], 0) << "the hot spot is drawn black";
        EXPECT_EQ(c->xorMask[hot], 0);
        // Indexed by the XOR bit of the opaque pixels: entry 0 records that black occurs, entry 1
        // that white does.
        bool shows[2] = {false, false};
        for (std::size_t i = 0; i < c->andMask.size(); ++i) {
            ASSERT_LE(c->andMask[i], 1);
            // Besides checking the value, this keeps the index into the two-element array in
            // range.
            ASSERT_LE(c->xorMask[i], 1);
            if (c->andMask[i] == 0)
                shows[c->xorMask[i]] = true;
        }
        EXPECT_TRUE(shows[0] && shows[1]) << "black and white, to read on any background";
    }
}
