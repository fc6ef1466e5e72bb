/*
 * Checks where staves stand on the page and which marks they leave when drawn. The fixture builds
 * a melody of two parts; PartLayout turns a stored staff into a PlacedStaff, and StaffMarks emits
 * that staff's lines and symbols into a sink. A MarkList sink keeps the marks so that they can be
 * looked up by owner, while SurfaceMarks passes them to a surface at once, and one test demands
 * the same surface calls from both ways. Expected coordinates follow from the fixture's numbers,
 * so changing its tops, width or symbol order moves them.
 */
#include "layout/StaffMarks.h"
#include "layout/MarkList.h"
#include "layout/PartLayout.h"

#include "MelodyBuilder.h"

#include "model/Melody.h"
#include "platform/testing/RecordingSurface.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/SurfaceMarks.h"
#include "symbols/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The owner of marks that come from no symbol, such as staff lines. It must not equal the
// reference of a real symbol, whose index may be 0.
constexpr SymbolRef NoSymbol{};

/// A symbol that leaves a polygon, for marks the real kinds do not make yet.
class Wedge final : public PointObject {
  public:
    explicit Wedge(std::int16_t x) : PointObject(PlacementFlags::Free, x) {}
    [[nodiscard]] std::string_view kindName() const override { return "Wedge"; }
    void printOn(ByteBuffer&) const override {}
    void listFields(FieldSink&) const override {}
    // Counts x from the staff's left edge: at left 32 a wedge with x 130 starts at 162. The
    // corners are local, so a sink that keeps the mark needs its own copy of them.
    void emitMarks(MarkSink& sink, const StaffPlace& place) const override {
        const auto left = static_cast<std::int16_t>(place.left + x());
        // Adding to a 16-bit value gives an int, which braces refuse to narrow, hence the casts on
        // the sums.
        const Vertex corners[] = {{left, place.top},
                                  {std::int16_t(left + 9), place.top},
                                  {left, std::int16_t(place.top + 4)}};
        sink.polygon(corners);
    }
};

/// Two parts: a two-staff system and a staff of one, with a symbol of every kind of mark.
class StaffMarksTest : public ::testing::Test {
  protected:
    // The order of calls matters: on() picks staff 1 of part 0 before the symbols are added, and
    // the order of the add calls fixes the indexes the tagging test looks up, 0 to 5 for the point
    // symbols. The hairpin is continuous and is 0 in its own list.
    StaffMarksTest() {
        melody.makeNew(496);
        melody.clearParts();
        melody.setPixelsPerStaff(70);
        MelodyBuilder build(melody);
        build.part(2).staves({65, 130, 240, 300});
        build.on(melody.parts().at(0).staves().at(1));
        build.add(std::make_unique<Clef>(Clef::Bass, Clef::Flats, 2));
        build.add(std::make_unique<Note>(50, 30, 64, 0));
        build.add(std::make_unique<Rest>(70, 256, 0));
        build.add(std::make_unique<Bar>(90, Bar::SingleBar));
        build.add(std::make_unique<Text>(110, -10, "dolce"));
        build.add(std::make_unique<Wedge>(130));
        build.add(std::make_unique<Hairpin>(40, 100, 1));
        build.part(1).staves({65});
    }

    // Collects one staff's marks, lines before symbols, an order the tagging test relies on. The
    // index counts through the whole part: 1 is the lower staff of the first system, 2 the upper
    // staff of the second.
    [[nodiscard]] MarkList marksOfStaff(std::int16_t part, int index) const {
        const PartLayout layout(melody, part);
        const PlacedStaff placed = layout.at(index);
        MarkList marks;
        const StaffMarks staffMarks(layout.part().staves().at(index), placed);
        staffMarks.emitLines(marks);
        staffMarks.emitSymbols(marks);
        return marks;
    }

    Melody melody;
};

} // namespace

TEST_F(StaffMarksTest, PartStavesStandAsStoredSpacedToTheNextAndGroupedBySystem) {
    const PartLayout layout(melody, 0);
    ASSERT_EQ(layout.count(), 4);
    struct Row {
        int index;
        std::int16_t top;
        // Distance from this top to the next, even across the end of a system: 240 - 130 = 110 for
        // staff 1.
        std::int16_t spacing;
        // 1 for the first staff of a system, 2 for one in between, 3 for the last, and 0 for a
        // staff that is alone.
        std::int16_t group;
    };
    // The last staff has no next one: it is spaced pixelsPerStaff.
    const Row rows[] = {{0, 65, 65, 1}, {1, 130, 110, 3}, {2, 240, 60, 1}, {3, 300, 70, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        const PlacedStaff placed = layout.at(row.index);
        EXPECT_EQ(placed.index, row.index);
        EXPECT_EQ(placed.place.left, 32);
        EXPECT_EQ(placed.linesLeft, 32);
        EXPECT_EQ(placed.place.top, row.top);
        EXPECT_EQ(placed.place.spacing, row.spacing);
        EXPECT_EQ(placed.place.groupPosition, row.group);
        EXPECT_EQ(placed.right(), 32 + 496);
        EXPECT_EQ(layout.systemStart(row.index), row.index / 2 * 2);
    }
    EXPECT_EQ(PartLayout(melody, 1).at(0).place.groupPosition, 0);
}

// The rows keep the index below the multiplicity. A lone staff is first and last at once and has
// its own value 0; in a system of four, staves 1 and 2 both give 2.
TEST(PlacedStaffTest, GroupPositionIsFirstMiddleOrLastWithinTheSystem) {
    struct Row {
        int index;
        int multiplicity;
        std::int16_t group;
    };
    const Row rows[] = {{0, 1, 0}, {0, 2, 1}, {1, 2, 3}, {0, 3, 1}, {1, 3, 2},
                        {2, 3, 3}, {1, 4, 2}, {2, 4, 2}, {3, 4, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.index) + " of " + std::to_string(row.multiplicity));
        EXPECT_EQ(groupPosition(row.index, row.multiplicity), row.group);
    }
}

TEST_F(StaffMarksTest, EachSymbolsMarksAreTaggedWithItsStaffListAndIndex) {
    const MarkList marks = marksOfStaff(0, 1);
    const auto ref = [](SymbolList list, int index) {
        return SymbolRef{.part = 0, .staff = 1, .list = list, .index = index};
    };
    // The five staff lines come first and belong to no symbol.
    const std::vector<Mark> lines = marks.marksOf(NoSymbol);
    // Stops here on a wrong count, because indexing past the end of the vector below would be
    // undefined.
    ASSERT_EQ(lines.size(), 5U);
    // The lowest line is 24 below the top, 130 + 24 = 154, and runs from 32 to 32 + 496 = 528.
    EXPECT_EQ(lines[4].points, (std::vector<Vertex>{{32, 154}, {528, 154}}));
    EXPECT_EQ(marks.marks().front().owner, NoSymbol);

    const std::vector<Mark> clef = marks.marksOf(ref(SymbolList::Point, 0));
    ASSERT_EQ(clef.size(), 2U);
    EXPECT_EQ(clef[0].name, "B_KEYFA");
    EXPECT_EQ(clef[1].name, "B_FLAT_2");

    const std::vector<Mark> note = marks.marksOf(ref(SymbolList::Point, 1));
    ASSERT_FALSE(note.empty());
    EXPECT_EQ(note.back().kind, MarkKind::Picture);
    EXPECT_EQ(note.back().name, "B_QUARTERNOTEUP");
    // A ledger line below the staff: the head at 30 sits on the first one.
    EXPECT_EQ(note.front().kind, MarkKind::Lines);
    // The note stands at 32 + 50 = 82 across and 130 + 30 = 160 down; the ledger line reaches 7 to
    // either side, from 75 to 89.
    EXPECT_EQ(note.front().points, (std::vector<Vertex>{{75, 160}, {89, 160}}));

    // The whole rest's bar: the black fill, the rectangle, the fill back.
    const std::vector<Mark> rest = marks.marksOf(ref(SymbolList::Point, 2));
    ASSERT_EQ(rest.size(), 3U);
    EXPECT_EQ(rest[0].kind, MarkKind::Fill);
    EXPECT_EQ(rest[0].fill, Colour::Black);
    EXPECT_EQ(rest[1].kind, MarkKind::Rectangle);
    EXPECT_EQ(rest[2].fill, Colour::White);

    // The last staff of its system: the bar line ends at its own bottom line.
    const std::vector<Mark> bar = marks.marksOf(ref(SymbolList::Point, 3));
    ASSERT_EQ(bar.size(), 3U);
    EXPECT_EQ(bar[1].points, (std::vector<Vertex>{{122, 130}, {122, 154}}));

    const std::vector<Mark> text = marks.marksOf(ref(SymbolList::Point, 4));
    ASSERT_EQ(text.size(), 1U);
    EXPECT_EQ(text[0].kind, MarkKind::Text);
    EXPECT_EQ(text[0].name, "dolce");
    // 32 + 110 across and 130 - 10 down: a negative offset puts the text above the top line.
    EXPECT_EQ(text[0].points, (std::vector<Vertex>{{142, 120}}));

    const std::vector<Mark> wedge = marks.marksOf(ref(SymbolList::Point, 5));
    ASSERT_EQ(wedge.size(), 1U);
    EXPECT_EQ(wedge[0].kind, MarkKind::Polygon);
    EXPECT_EQ(wedge[0].points, (std::vector<Vertex>{{162, 130}, {171, 130}, {162, 134}}));

    // The continuous list counts from 0 again; the hairpin's two strokes are one mark.
    const std::vector<Mark> hairpin = marks.marksOf(ref(SymbolList::Continuous, 0));
    ASSERT_EQ(hairpin.size(), 1U);
    EXPECT_EQ(hairpin[0].points.size(), 3U);
    // The six point symbols end at index 5; a count running on through both lists would have put
    // the hairpin here.
    EXPECT_TRUE(marks.marksOf(ref(SymbolList::Point, 6)).empty());
    EXPECT_EQ(marks.marks().back().owner, ref(SymbolList::Continuous, 0));
}

TEST_F(StaffMarksTest, KeptMarksDrawExactlyWhatTheSymbolsDrawAtOnce) {
    const PartLayout layout(melody, 0);
    for (int index = 0; index < layout.count(); ++index) {
        SCOPED_TRACE(index);
        const PlacedStaff placed = layout.at(index);
        const StaffMarks staffMarks(layout.part().staves().at(index), placed);
        RecordingSurface atOnce;
        SurfaceMarks direct(atOnce);
        staffMarks.emitLines(direct);
        staffMarks.emitSymbols(direct);
        // The right end is one less than right(), which is 528, and 155 is one more than the
        // second staff's bottom line at 154. The same numbers serve for each staff, as only the
        // two ways of drawing are compared.
        StaffMarks::emitClosingLines(direct, 32, 527, 65, 155);
        MarkList kept;
        staffMarks.emitLines(kept);
        staffMarks.emitSymbols(kept);
        StaffMarks::emitClosingLines(kept, 32, 527, 65, 155);
        RecordingSurface later;
        // The replay must keep the order of the marks: a fill has to reach the surface before the
        // rectangle it colours.
        kept.drawOn(later);
        EXPECT_EQ(later.calls(), atOnce.calls());
        // Two empty recordings would be equal too, so this looks for one call that the closing
        // lines must have made.
        EXPECT_TRUE(std::ranges::find(atOnce.calls(), "moveTo 527 65") != atOnce.calls().end());
    }
}

TEST_F(StaffMarksTest, TheStaffUnderAHeightIsFoundInTheLayoutsBands) {
    const PartLayout layout(melody, 0);
    struct Row {
        const char* name;
        std::int16_t y;
        std::int16_t staff;
    };
    // (70 - 25) div 2 = 22: nearer than 22 to a band finds its staff. Above, the distance
    // runs to the top line; below, to the first row after the bottom line.
    const Row rows[] = {
        {"on the top line", 65, 0},
        {"on the bottom line", 89, 0},
        {"21 above the first", 44, 0},
        {"22 above the first", 43, -1},
        {"between two bands, nearer the upper", 100, 0},
        {"in the second system", 250, 2},
        {"21 below the last", 346, 3},
        {"22 below the last", 347, -1},
        {"above the score wraps round far below", -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(layout.staffAtHeight(row.y), row.staff);
    }
}
