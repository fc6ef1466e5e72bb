/*
 * Checks what musical symbols draw by comparing the calls a recording surface logs with expected
 * text. `drawn` draws one symbol on a fresh surface and returns its log; `cell` and `line` spell
 * the expected calls, and `expectDrawings` runs a table of cases through both sides. Because
 * `line` packs two calls into one string, lists that use it are compared after `joined` has
 * flattened them, while lists without it may be compared directly. Expected coordinates are
 * written relative to the staff's top or worked out for the staff at (32, 40).
 */
#include "platform/testing/RecordingSurface.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// A staff away from the origin, so that a forgotten staffLeft or staffTop shows. Symbols at
// x 50 have their cell's left edge at 66 and their column at 82.
constexpr std::int16_t L = 32;
// Differs from the left offset, so mixing up the two coordinates changes the result as well.
constexpr std::int16_t T = 40;
// Odd, so that halving it for dynamics and hairpins also exercises the rounding: 65 / 2 gives 32.
constexpr std::int16_t PixelsPerStaff = 65;

// The defaults describe a staff that is a system of its own, which bars do not extend beyond.
Calls drawn(const MusicObject& symbol, std::int16_t staffSpacing = PixelsPerStaff,
            std::int16_t groupPosition = 0) {
    RecordingSurface surface;
    symbol.draw(surface, L, T, staffSpacing, groupPosition);
    return surface.calls();
}

// The call for a picture in the common cell of 32 by 20; pictures of other sizes are written out
// in the tests.
std::string cell(const std::string& picture, int x, int y) {
    return "copyAnd " + picture + " " + std::to_string(x) + " " + std::to_string(y) + " 32 20";
}

// Two calls in one string, parted by a newline as `joined` parts them, so it fits as one entry of
// an expected list.
std::string line(int x1, int y1, int x2, int y2) {
    return "moveTo " + std::to_string(x1) + " " + std::to_string(y1) + "\nlineTo " +
           std::to_string(x2) + " " + std::to_string(y2);
}

// The calls one per line, so that a failing case shows them all.
std::string joined(const Calls& calls) {
    // Each call ends in a newline, so an empty log gives an empty string and equals an empty
    // expectation.
    std::string text;
    for (const std::string& call : calls)
        text += call + "\n";
    return text;
}

// One row of a drawing table. The symbol is held by a shared pointer because rows are copied out
// of an initializer list, which a unique pointer would not allow.
struct SymbolCase {
    std::string name;
    std::shared_ptr<const MusicObject> symbol;
    Calls expected;
};

void expectDrawings(const std::vector<SymbolCase>& cases) {
    for (const SymbolCase& row : cases) {
        // Names the row in a failure message, since the rows share one assertion.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(joined(drawn(*row.symbol)), joined(row.expected));
    }
}

// Makes a symbol of the given class for a table row, held as its base class; the constructor
// converts the plain literals as it needs.
template <typename Kind, typename... Arguments>
std::shared_ptr<const MusicObject> make(Arguments... arguments) {
    return std::make_shared<const Kind>(arguments...);
}

} // namespace

// Runs each duration through both stem directions where it has a stem. The stem points down for y
// up to 12, the middle line, and up below it, where y is larger. The cell's top follows from y: y
// - 4 for stem down, y - 15 for stem up and y - 10 for a whole note.
TEST(NoteDrawingTest, PictureAndCellTopFollowDurationAndStemDirection) {
    struct Row {
        std::string name;
        std::int16_t duration;
        std::int16_t y;
        std::string picture;
        int top;
    };
    // Steps are 3 pixels apart. The quarter at y 12 gives 12 - 4 = 8, and one step lower, at 15,
    // the stem flips and the top is 15 - 15 = 0. The whole note at 6 gives 6 - 10 = -4.
    const std::vector<Row> rows{
        {"quarter on the middle line, stem down", 64, 12, "B_QUARTERNOTE", T + 8},
        {"quarter one step below it, stem up", 64, 15, "B_QUARTERNOTEUP", T + 0},
        {"whole on the second line", 256, 6, "B_FULLNOTE", T - 4},
        {"whole below the middle line has no stem", 256, 18, "B_FULLNOTE", T + 8},
        {"half down", 128, 12, "B_HALFNOTE", T + 8},
        {"half up", 128, 15, "B_HALFNOTEUP", T + 0},
        {"eighth down", 32, 0, "B_EIGHTHNOTE", T - 4},
        {"eighth up", 32, 24, "B_EIGHTHNOTEUP", T + 9},
        {"sixteenth down", 16, 3, "B_SIXTEENTHNOTE", T - 1},
        {"sixteenth up", 16, 21, "B_SIXTEENTHNOTEUP", T + 6},
        {"thirty-second down", 8, -6, "B_THIRTY2NOTE", T - 10},
        {"thirty-second up", 8, 18, "B_THIRTY2NOTEUP", T + 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Takes the last call because the row at y -6 draws a ledger line before its picture.
        EXPECT_EQ(drawn(Note(50, row.y, row.duration, 0)).back(), cell(row.picture, 66, row.top));
    }
}

// Staff lines lie at 0, 6, 12, 18 and 24, so the first ledger lines are at -6 and 30. Further ones
// follow every 6 pixels as far as the head reaches, and a head in a space gets none beyond itself:
// y -9 has just the line at -6, y -12 has both -6 and -12.
TEST(NoteDrawingTest, LedgerLinesFromOneLineBeyondTheStaffOutToTheHead) {
    struct Row {
        std::int16_t y;
        std::vector<int> ledgerLines; // below the staff's top
    };
    // The lines are listed from the staff outwards, the order in which they must be drawn.
    const std::vector<Row> rows{
        {0, {}},  {-3, {}}, {-6, {-6}}, {-9, {-6}}, {-12, {-6, -12}}, {-18, {-6, -12, -18}},
        {24, {}}, {27, {}}, {30, {30}}, {33, {30}}, {36, {30, 36}},   {42, {30, 36, 42}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("y " + std::to_string(row.y));
        const Calls calls = drawn(Note(50, row.y, 64, 0));
        std::string expected;
        for (int k : row.ledgerLines)
            expected += line(82 - 7, T + k, 82 + 7, T + k) + "\n";
        // The lines come before the head, so the head's black lands on them.
        const Calls lines(calls.begin(), calls.end() - 1);
        EXPECT_EQ(joined(lines), expected);
        // A prefix, because the stem direction changes with y: it matches B_QUARTERNOTE above the
        // middle line and B_QUARTERNOTEUP below it.
        EXPECT_TRUE(calls.back().starts_with("copyAnd B_QUARTERNOTE"));
    }
}

// A dot is drawn for a count of exactly 1, after the picture. Its cell's top is y - 16 with the
// stem up and y - 5 with it down: 18 gives 2 and 9 gives 4. A whole note's dot shares the top of
// the note's own cell, y - 10.
TEST(NoteDrawingTest, OneDotBesideTheHeadOfItsStemDirection) {
    expectDrawings({
        {"dotted eighth up",
         make<Note>(50, 18, 32, 1),
         {cell("B_EIGHTHNOTEUP", 66, T + 3), cell("B_DOTUP", 66, T + 2)}},
        {"dotted eighth down",
         make<Note>(50, 9, 32, 1),
         {cell("B_EIGHTHNOTE", 66, T + 5), cell("B_DOTDOWN", 66, T + 4)}},
        {"dotted quarter on the middle line is down",
         make<Note>(50, 12, 64, 1),
         {cell("B_QUARTERNOTE", 66, T + 8), cell("B_DOTDOWN", 66, T + 7)}},
        {"dotted whole takes the rests' dot in its own cell",
         make<Note>(50, 6, 256, 1),
         {cell("B_FULLNOTE", 66, T - 4), cell("B_DOT4PAUSES", 66, T - 4)}},
        {"two dots draw none", make<Note>(50, 18, 32, 2), {cell("B_EIGHTHNOTEUP", 66, T + 3)}},
        {"a negative count draws none",
         make<Note>(50, 18, 32, -1),
         {cell("B_EIGHTHNOTEUP", 66, T + 3)}},
    });
}

// Durations without a picture, here 100 and 0, drop just the head. Ledger lines, sign and dot
// still come out, and y alone picks their stem direction: at 12 the dot is the one for stem down,
// at 18 the sharp and the dot are those for stem up.
TEST(NoteDrawingTest, AnUnknownDurationDrawsNoPictureButItsAccidentalAndDot) {
    expectDrawings({
        {"plain note", make<Note>(50, 12, 100, 0), {}},
        {"dotted, stem down", make<Note>(50, 12, 100, 1), {cell("B_DOTDOWN", 66, T + 7)}},
        {"sharp and dotted, stem up",
         make<SharpNote>(50, 18, 0, 1),
         {cell("B_SHARPUP", 66, T + 4), cell("B_DOTUP", 66, T + 2)}},
        {"ledger lines stay", make<Note>(50, -6, 100, 0), {line(75, T - 6, 89, T - 6)}},
    });
}

// The sign follows the picture, with its cell's top at y - 14 for stem up and y - 6 for stem down:
// a sharp at 18 gives 4, at 6 gives 0. Whole notes use the stem-down sign, also at y - 6, except
// the flat, which sits 2 pixels higher at y - 8. The last row fixes the full order, in which
// ledger line, picture, sign and dot overlay one another.
TEST(AccidentalDrawingTest, SignBesideTheHeadByClassAndStemDirection) {
    expectDrawings({
        {"sharp quarter up",
         make<SharpNote>(50, 18, 64, 0),
         {cell("B_QUARTERNOTEUP", 66, T + 3), cell("B_SHARPUP", 66, T + 4)}},
        {"sharp quarter down",
         make<SharpNote>(50, 6, 64, 0),
         {cell("B_QUARTERNOTE", 66, T + 2), cell("B_SHARP", 66, T + 0)}},
        {"sharp whole",
         make<SharpNote>(50, 12, 256, 0),
         {cell("B_FULLNOTE", 66, T + 2), cell("B_SHARP", 66, T + 6)}},
        {"natural on the middle line is down",
         make<NaturalNote>(50, 12, 64, 0),
         {cell("B_QUARTERNOTE", 66, T + 8), cell("B_NATURAL", 66, T + 6)}},
        {"natural one step lower is up",
         make<NaturalNote>(50, 15, 64, 0),
         {cell("B_QUARTERNOTEUP", 66, T + 0), cell("B_NATURALUP", 66, T + 1)}},
        {"natural whole",
         make<NaturalNote>(50, 12, 256, 0),
         {cell("B_FULLNOTE", 66, T + 2), cell("B_NATURAL", 66, T + 6)}},
        {"flat whole",
         make<FlatNote>(50, 12, 256, 0),
         {cell("B_FULLNOTE", 66, T + 2), cell("B_FLAT", 66, T + 4)}},
        {"flat half down",
         make<FlatNote>(50, 12, 128, 0),
         {cell("B_HALFNOTE", 66, T + 8), cell("B_FLAT", 66, T + 6)}},
        {"flat half up",
         make<FlatNote>(50, 15, 128, 0),
         {cell("B_HALFNOTEUP", 66, T + 0), cell("B_FLATUP", 66, T + 1)}},
        {"ledger line, picture, sign, dot",
         make<SharpNote>(50, 30, 32, 1),
         {line(75, T + 30, 89, T + 30), cell("B_EIGHTHNOTEUP", 66, T + 15),
          cell("B_SHARPUP", 66, T + 16), cell("B_DOTUP", 66, T + 14)}},
    });
}

// The bars are filled black, whatever brush the surface has, and the brush is given back.
TEST(RestDrawingTest, BarsForWholeAndHalfPicturesForTheShorterOnes) {
    // The bars reach 5 pixels to either side of the column at 82. The whole rest fills 47 to 49,
    // just under the line at T + 6; the half rest fills 50 to 52, ending at the middle line, T +
    // 12. Pictures sit at T + 2 and the dot at T - 2 whatever the duration.
    const std::string black = "selectBrush Black";
    // White is the brush a fresh recording surface starts with, so giving it back logs this call.
    const std::string restore = "selectBrush White";
    expectDrawings({
        {"whole hangs from the second line",
         make<Rest>(50, 256, 0),
         {black, "rectangle 77 47 87 49", restore}},
        {"half sits on the middle line",
         make<Rest>(50, 128, 0),
         {black, "rectangle 77 50 87 52", restore}},
        {"quarter", make<Rest>(50, 64, 0), {cell("B_QUARTERPAUSE", 66, T + 2)}},
        {"eighth", make<Rest>(50, 32, 0), {cell("B_EIGHTHPAUSE", 66, T + 2)}},
        {"sixteenth", make<Rest>(50, 16, 0), {cell("B_SIXTEENTHPAUSE", 66, T + 2)}},
        {"thirty-second", make<Rest>(50, 8, 0), {cell("B_THIRTY2PAUSE", 66, T + 2)}},
        {"dotted quarter",
         make<Rest>(50, 64, 1),
         {cell("B_QUARTERPAUSE", 66, T + 2), cell("B_DOT4PAUSES", 66, T - 2)}},
        {"dotted whole",
         make<Rest>(50, 256, 1),
         {black, "rectangle 77 47 87 49", restore, cell("B_DOT4PAUSES", 66, T - 2)}},
        {"two dots draw none", make<Rest>(50, 64, 2), {cell("B_QUARTERPAUSE", 66, T + 2)}},
        {"unknown duration", make<Rest>(50, 100, 0), {}},
        {"unknown duration keeps its dot",
         make<Rest>(50, 100, 1),
         {cell("B_DOT4PAUSES", 66, T - 2)}},
    });
}

// The arguments are clef kind, signature type (1 sharps, 2 flats) and count. The glyph starts at L
// - 1 and the signature at L + 22, so 31 and 54 here. The count picks the picture, from 1 to 7;
// outside that range, or with another type, no signature is drawn. On a bass clef the signature
// lies one line lower, 6 pixels: sharps go from 32 to 38, flats from 36 to 42.
TEST(ClefDrawingTest, GlyphThenKeySignatureBesideIt) {
    const std::string treble = "copyAnd B_KEYSOL_BIG 31 32 32 45";
    const std::string bass = cell("B_KEYFA", 31, T + 2);
    expectDrawings({
        {"treble without signature", make<Clef>(0, 0, 0), {treble}},
        {"bass without signature", make<Clef>(1, 0, 0), {bass}},
        {"treble, three flats", make<Clef>(0, 2, 3), {treble, "copyAnd B_FLAT_3 54 36 60 32"}},
        {"treble, one sharp", make<Clef>(0, 1, 1), {treble, "copyAnd B_SHARP_1 54 32 60 32"}},
        {"bass, two sharps one line lower",
         make<Clef>(1, 1, 2),
         {bass, "copyAnd B_SHARP_2 54 38 60 32"}},
        {"bass, seven flats", make<Clef>(1, 2, 7), {bass, "copyAnd B_FLAT_7 54 42 60 32"}},
        {"unknown clef kind: no glyph, signature as for treble",
         make<Clef>(2, 1, 7),
         {"copyAnd B_SHARP_7 54 32 60 32"}},
        {"no signature type ignores the count", make<Clef>(0, 0, 3), {treble}},
        {"unknown signature type", make<Clef>(1, 3, 3), {bass}},
        {"sharps with count 0 have no picture", make<Clef>(0, 1, 0), {treble}},
        {"flats with count 8 have no picture", make<Clef>(0, 2, 8), {treble}},
    });
}

// Goes through the beat kinds from 0 to 8, then tries the numbers on either side, -1 and 9, which
// must log no call at all.
TEST(BeatDrawingTest, ThePictureOfEachKindAndNothingOutsideThem) {
    // The position in this list is the beat kind, so the order matters.
    const std::vector<std::string> pictures{"B_BEATC",  "B_BEATCBAR", "B_BEAT28",
                                            "B_BEAT24", "B_BEAT38",   "B_BEAT34",
                                            "B_BEAT48", "B_BEAT44",   "B_BEAT68"};
    // C and cut C in a cell 4 rows below the top line; the digits span the staff.
    for (std::size_t beatKind = 0; beatKind < pictures.size(); ++beatKind) {
        SCOPED_TRACE(pictures[beatKind]);
        // Kinds 0 and 1 use the common cell; the others use a cell 27 high starting one pixel
        // above the top line, so it covers the staff's 24 pixels.
        const std::string expected = beatKind <= 1 ? cell(pictures[beatKind], 66, T + 4)
                                                   : "copyAnd " + pictures[beatKind] + " 66 " +
                                                         std::to_string(T - 1) + " 32 27";
        EXPECT_EQ(drawn(Beat(50, static_cast<std::int16_t>(beatKind))), Calls{expected});
    }
    EXPECT_EQ(drawn(Beat(50, 9)), Calls{});
    EXPECT_EQ(drawn(Beat(50, -1)), Calls{});
}

TEST(BarDrawingTest, LinesAndFilledRectanglesByKind) {
    const std::string black = "selectBrush Black";
    const std::string restore = "selectBrush White";
    expectDrawings({
        {"single", make<Bar>(100, 0), {black, line(132, T, 132, T + 24), restore}},
        {"double",
         make<Bar>(100, 1),
         {black, line(130, T, 130, T + 24), line(134, T, 134, T + 24), restore}},
        {"start bar at the left end",
         make<Bar>(0, 2),
         {black, "rectangle 32 40 36 64", line(38, T, 38, T + 24), restore}},
        {"end bar at 496",
         make<Bar>(496, 3),
         {black, "rectangle 525 40 529 64", line(522, T, 522, T + 24), restore}},
        {"unknown kind draws nothing", make<Bar>(100, 4), {black, restore}},
        {"negative kind draws nothing", make<Bar>(100, -1), {black, restore}},
    });
}

// The group position tells where the staff stands in its system: 0 alone, 1 first, 2 in the
// middle, 3 last. For 1 and 2 the bar runs down by the staff spacing to the next staff's top, T +
// 65 = 105; for 0 and 3 it stops at the bottom line, T + 24 = 64, whatever the spacing.
TEST(BarDrawingTest, ReachesTheNextStaffFromTheFirstAndMiddleStavesOfASystem) {
    struct Row {
        std::string name;
        std::int16_t staffSpacing;
        std::int16_t groupPosition;
        int bottom;
    };
    const std::vector<Row> rows{
        {"one-staff system", 65, 0, T + 24},
        {"first staff of two", 65, 1, T + 65},
        {"middle staff", 65, 2, T + 65},
        {"last staff", 65, 3, T + 24},
        {"first staff, wider spacing", 80, 1, T + 80},
        {"last staff ignores the spacing", 80, 3, T + 24},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Joined on both sides, since the log holds moveTo and lineTo as separate calls.
        EXPECT_EQ(
            joined(drawn(Bar(100, 0), row.staffSpacing, row.groupPosition)),
            joined({"selectBrush Black", line(132, T, 132, row.bottom), "selectBrush White"}));
        // Entry 1 follows the selection of the black brush; for a start bar it is the filled
        // rectangle, which must reach as far down as the line.
        EXPECT_EQ(drawn(Bar(0, 2), row.staffSpacing, row.groupPosition)[1],
                  "rectangle 32 40 36 " + std::to_string(row.bottom));
    }
}

// Includes the unknown kind 4, which draws nothing but must restore the brush too.
TEST(BarDrawingTest, SelectsTheBrushThatWasThereBefore) {
    for (std::int16_t barKind = 0; barKind <= 4; ++barKind) {
        SCOPED_TRACE("barKind " + std::to_string(barKind));
        RecordingSurface surface;
        // Differs from the white a new surface starts with, so a bar that simply selected white at
        // the end would fail.
        surface.selectBrush(Colour::Window);
        Bar(100, barKind).draw(surface, L, T, PixelsPerStaff, 0);
        EXPECT_EQ(surface.brush(), Colour::Window);
        // Entry 0 is the test's own selection above, so the bar's calls begin at 1.
        EXPECT_EQ(surface.calls()[1], "selectBrush Black");
        EXPECT_EQ(surface.calls().back(), "selectBrush Window");
    }
}

// The cell's top is half the spacing, less 8, below the staff's top: 65 / 2 - 8 = 24 and 66 / 2 -
// 8 = 25. Division drops the fraction toward zero, so -65 gives -32 - 8 = -40, where rounding down
// would give -41. Levels other than 1, 2, -1 and -2 have no picture.
TEST(DynamicDrawingTest, PictureByLevelHalfTheStaffSpacingBelowTheStaff) {
    struct Row {
        std::string name;
        std::int16_t level;
        std::int16_t staffSpacing;
        Calls expected;
    };
    const std::vector<Row> rows{
        {"forte", 1, 65, {cell("B_FORTE", 66, T + 24)}},
        {"fortissimo", 2, 65, {cell("B_FORTISSIMO", 66, T + 24)}},
        {"piano", -1, 65, {cell("B_PIANO", 66, T + 24)}},
        {"pianissimo", -2, 65, {cell("B_PIANISSIMO", 66, T + 24)}},
        {"even spacing", 1, 66, {cell("B_FORTE", 66, T + 25)}},
        {"negative spacing truncates toward zero", 1, -65, {cell("B_FORTE", 66, T - 40)}},
        {"level 0", 0, 65, {}},
        {"level 3", 3, 65, {}},
        {"level -3", -3, 65, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(drawn(Dynamic(50, row.level), row.staffSpacing), row.expected);
    }
}

// The wedge is one stroke from the upper open end to the point and back to the lower open end. The
// point lies half the spacing plus 8 below the staff's top, 40 + 32 + 8 = 80, and the open ends 4
// pixels to either side. Spacing 64 halves to 32 as 65 does and gives the same wedge; 80 moves it
// down to 88. A direction of exactly 1 opens it to the right.
TEST(HairpinDrawingTest, WedgeOpensAtTheEndForACrescendoAndAtTheStartOtherwise) {
    // From 30 to 130 on the staff at 32: the ends are at 62 and 162.
    const Calls opensRight{"moveTo 162 76", "lineTo 62 80", "lineTo 162 84"};
    const Calls opensLeft{"moveTo 62 76", "lineTo 162 80", "lineTo 62 84"};
    struct Row {
        std::string name;
        std::int16_t direction;
        std::int16_t staffSpacing;
        Calls expected;
    };
    const std::vector<Row> rows{
        {"crescendo", 1, 65, opensRight},
        {"diminuendo", -1, 65, opensLeft},
        {"direction 0 is a diminuendo", 0, 65, opensLeft},
        {"direction 2 is a diminuendo", 2, 65, opensLeft},
        {"even spacing", 1, 64, opensRight},
        {"wider spacing", 1, 80, {"moveTo 162 84", "lineTo 62 88", "lineTo 162 92"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(drawn(Hairpin(30, 130, row.direction), row.staffSpacing), row.expected);
    }
}

// The text starts at the note column, 32 + 50 = 82, at its own offset from the staff's top: -21
// gives 19 and 30 gives 70. The string is passed on uncut, and an empty one makes no call.
TEST(TextDrawingTest, WrittenFromTheColumnAtItsOffsetAndWhole) {
    expectDrawings({
        {"above the staff", make<Text>(50, -21, "Allegro"), {"text 82 19 \"Allegro\""}},
        {"below the staff", make<Text>(50, 30, "Allegro"), {"text 82 70 \"Allegro\""}},
        {"fifteen characters",
         make<Text>(50, 30, "Andante moderat"),
         {"text 82 70 \"Andante moderat\""}},
        {"empty", make<Text>(50, 30, ""), {}},
    });
}
