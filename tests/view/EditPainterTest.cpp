/*
 * Paints melodies onto a surface that records its calls as text, and compares those calls with the
 * expected ones. Fake symbols write the geometry they are given into their text, which shows where
 * the painter put a staff and what place it gave it in its system. The part display, the stacked
 * score display and the playback marker are covered in turn. The surface gathers calls over
 * several paints, so tests that paint more than once clear it in between. A scroll unit is 80
 * score pixels across and 20 down.
 */
#include "view/EditPainter.h"

#include "FakeSymbol.h"
#include "MelodyBuilder.h"
#include "TestScore.h"

#include "platform/testing/RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using Lines = std::vector<std::string>;

/// The vertical lines among the calls, as "x top-bottom": the closing lines of the systems.
Lines verticalLines(const Lines& calls) {
    Lines lines;
    // Looks at neighbouring calls in pairs. Writing the bound as i + 1 keeps an empty list from
    // wrapping around, as size() - 1 would.
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
        std::istringstream move(calls[i]);
        std::istringstream line(calls[i + 1]);
        std::string moveName;
        std::string lineName;
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        move >> moveName >> x1 >> y1;
        line >> lineName >> x2 >> y2;
        // The names decide whether the numbers count, since a text call also parses without
        // complaint. Staff lines drop out here because their two x values differ.
        if (moveName == "moveTo" && lineName == "lineTo" && x1 == x2)
            lines.push_back(std::to_string(x1) + ' ' + std::to_string(y1) + '-' +
                            std::to_string(y2));
    }
    return lines;
}

/// The five lines of a staff as the surface gets them.
Lines staffLines(int left, int top, int width) {
    Lines lines;
    // The five lines are 6 pixels apart, so a staff with its top at 65 has lines at 65, 71, 77, 83
    // and 89.
    for (int y = top; y <= top + 24; y += 6) {
        lines.push_back("moveTo " + std::to_string(left) + ' ' + std::to_string(y));
        lines.push_back("lineTo " + std::to_string(left + width) + ' ' + std::to_string(y));
    }
    return lines;
}

void appendLines(Lines& to, const Lines& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

bool contains(const Lines& calls, std::string_view call) {
    return std::ranges::find(calls, call) != calls.end();
}

class EditPainterTest : public ::testing::Test, protected Editing {
  protected:
    /// A part whose staff i holds one fake symbol labelled prefix + i.
    Part& addLabelledPart(std::int16_t multiplicity, const std::vector<int>& tops,
                          const std::string& prefix) {
        // A fake's recorded text reads label, left, top, distance to the next staff, and place in
        // the system: 0 for a lone staff, 1 for the first, 2 for a middle one and 3 for the last.
        MelodyBuilder build(melody);
        build.part(multiplicity);
        for (std::size_t i = 0; i < tops.size(); ++i)
            build.staff(tops[i]).add(
                std::make_unique<FakePoint>(prefix + std::to_string(i), PlacementFlags::Free, 50));
        return build.currentPart();
    }

    // The result has no value when no melody is open or when the score display is on. In the part
    // display it holds a value even if no staff was shown, and then equals VisibleSystems{}.
    std::optional<VisibleSystems> paint(ScrollUnits scroll = {}, Size client = {640, 480}) {
        return painter.Paint(surface, scroll, client, Zoom());
    }

    // Built before the melody has any part, yet expected to paint the parts a test adds later, so
    // it has to look at the fixture's own melody and selection. A copy taken here would stay
    // empty.
    EditPainter painter{melody, selection};
    /// What the fake symbols drew, in order.
    [[nodiscard]] Lines drawn() const { return fakesDrawn(surface.calls()); }

    RecordingSurface surface;
};

TEST_F(EditPainterTest, AOneStaffSystemIsClosedAtBothEndsOfItsStaff) {
    Part& part = addLabelledPart(1, {65}, "s");
    part.staves().at(0).continuousObjects().append(
        std::make_unique<FakeSpan>("span", PlacementFlags::Free, 0, 0));
    EXPECT_EQ(paint(), (VisibleSystems{1, 1}));
    Lines expected{"setOrigin 0 0"};
    appendLines(expected, staffLines(32, 65, 496));
    // The symbols come over the staff lines, the point ones first.
    appendLines(expected, Lines{"text 0 0 \"s0 32 65 65 0\"", "text 0 0 \"span 32 65 65 0\""});
    // The closing lines stand on the first and last pixel columns of the staff, 32 and 32 + 496 -
    // 1 = 527, and come after the symbols.
    appendLines(expected, Lines{"moveTo 32 65", "lineTo 32 89", "moveTo 527 65", "lineTo 527 89"});
    EXPECT_EQ(surface.calls(), expected);
}

TEST_F(EditPainterTest, StavesOfATwoStaffSystemAreFirstAndLastWithTheSpacingToTheNext) {
    melody.setPixelsPerStaff(70);
    addLabelledPart(2, {65, 130, 195, 260}, "s");
    EXPECT_EQ(paint(), (VisibleSystems{1, 2}));
    // The fourth number is the distance to the next staff, 130 - 65 = 65. The last staff has no
    // next one, so s3 takes the 70 set on the melody.
    EXPECT_EQ(drawn(),
              (Lines{"s0 32 65 65 1", "s1 32 130 65 3", "s2 32 195 65 1", "s3 32 260 70 3"}));
    EXPECT_EQ(verticalLines(surface.calls()),
              (Lines{"32 65-154", "527 65-154", "32 195-284", "527 195-284"}));
}

TEST_F(EditPainterTest, AMiddleStaffIsTheSecondGroupPosition) {
    addLabelledPart(3, {65, 130, 195}, "s");
    static_cast<void>(paint());
    EXPECT_EQ(drawn(), (Lines{"s0 32 65 65 1", "s1 32 130 65 2", "s2 32 195 65 3"}));
}

TEST_F(EditPainterTest, OnlyStavesInTheWindowAreDrawnAndTheirSystemsCountedAsShown) {
    addLabelledPart(2, {65, 130, 195, 260}, "s");
    // Scrolled 12 units, the window shows score rows 240 to 279. Staff 2 lies at 195 - 240 = -45
    // and is out, while staff 3 lies at 20 and is in.
    EXPECT_EQ(paint({0, 12}, {640, 40}), (VisibleSystems{2, 2}));
    EXPECT_EQ(drawn(), Lines{"s3 32 260 65 3"});
    Lines expected{"setOrigin 0 -240"};
    appendLines(expected, staffLines(32, 260, 496));
    expected.emplace_back("text 0 0 \"s3 32 260 65 3\"");
    // The first staff of this system is not shown, so its closing lines start at -1 instead of at
    // that staff's top. They end at the last staff's bottom line, 260 + 24 = 284.
    appendLines(expected,
                Lines{"moveTo 32 -1", "lineTo 32 284", "moveTo 527 -1", "lineTo 527 284"});
    EXPECT_EQ(surface.calls(), expected);
}

TEST_F(EditPainterTest, AStaffCountsAsInTheWindowWhenItsTopLiesAboveMinus24AndBelowTheHeight) {
    struct Row {
        const char* name;
        int top;
        std::int16_t verticalScroll;
        std::int16_t height;
        bool shown;
    };
    // With 5 units of scroll, 100 pixels, a top of 76 lands on -24 and is out, and 77 lands on -23
    // and is in. At the other end a top of 65 needs a height of at least 66.
    const Row rows[] = {
        {"top 24 above the window", 76, 5, 480, false},
        {"top 23 above the window", 77, 5, 480, true},
        {"top on the last row", 65, 0, 66, true},
        {"top just below the window", 65, 0, 65, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Editing editing;
        MelodyBuilder(editing.melody).part().staves({row.top});
        RecordingSurface rowSurface;
        const EditPainter rowPainter(editing.melody, editing.selection);
        const VisibleSystems shown{1, 1};
        EXPECT_EQ(rowPainter.Paint(rowSurface, {0, row.verticalScroll}, {640, row.height}, Zoom()),
                  row.shown ? shown : VisibleSystems{});
    }
}

TEST_F(EditPainterTest, ASystemShownOnlyByAMiddleStaffIsClosedFromEdgeToEdge) {
    addLabelledPart(3, {65, 130, 195}, "s");
    // The window covers score rows 100 to 139, so the tops land on -35, 30 and 95 and the middle
    // staff alone is in. Neither end of the system is known then, and its lines run from -1 to
    // 32767, the largest std::int16_t.
    EXPECT_EQ(paint({0, 5}, {640, 40}), (VisibleSystems{1, 1}));
    EXPECT_EQ(drawn(), Lines{"s1 32 130 65 2"});
    EXPECT_EQ(verticalLines(surface.calls()), (Lines{"32 -1-32767", "527 -1-32767"}));
}

TEST_F(EditPainterTest, TheStatusNumbersNameTheFirstAndLastSystemShown) {
    MelodyBuilder(melody).part().staves({65, 130, 195});
    // Scrolled by 100 pixels the first staff lies at -35 and is out. The numbers count from 1, so
    // the two systems left are 2 and 3.
    EXPECT_EQ(paint({0, 5}), (VisibleSystems{2, 3}));
}

TEST_F(EditPainterTest, APartWithoutStavesDrawsNothingAndShowsNoSystem) {
    MelodyBuilder(melody).part();
    EXPECT_EQ(paint(), VisibleSystems{});
    EXPECT_EQ(surface.calls(), Lines{"setOrigin 0 0"});
}

TEST_F(EditPainterTest, NothingIsDrawnWithoutAMelody) {
    addLabelledPart(1, {65}, "s");
    melody.setMelodyOpen(false);
    // The part and its staff are still there; the closed state of the melody alone stops the
    // painting. The origin is set before that check, which is why one call remains.
    EXPECT_EQ(paint({1, 1}), std::nullopt);
    EXPECT_EQ(surface.calls(), Lines{"setOrigin -80 -20"});
    EXPECT_TRUE(drawn().empty());
}

TEST_F(EditPainterTest, TheSelectionIsInvertedSystemBySystem) {
    MelodyBuilder(melody).part(2).staves({65, 130, 195, 260});
    struct Row {
        const char* name;
        std::int16_t first;
        std::int16_t startX;
        std::int16_t last;
        std::int16_t endX;
        Lines inverted;
    };
    // The inverted area reaches 10 pixels beyond the outer columns: it starts at 32 + 50 - 10 = 72
    // and ends at 32 + 130 + 10 = 172. A system the selection runs on from is inverted to its
    // right end, 528 - 72 = 456 wide. The height of 90 takes in both the top line at 65 and the
    // bottom line at 154.
    const Row rows[] = {
        {"two systems", 0, 50, 2, 130, {"invertRect 72 65 456 90", "invertRect 32 195 140 90"}},
        {"one system", 2, 50, 2, 110, {"invertRect 72 195 80 90"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        selection.Select(row.first, row.startX, row.last, row.endX);
        surface.clearCalls();
        static_cast<void>(paint());
        EXPECT_EQ(callsNamed(surface.calls(), "invertRect"), row.inverted);
    }
    selection.Clear();
    surface.clearCalls();
    static_cast<void>(paint());
    EXPECT_TRUE(callsNamed(surface.calls(), "invertRect").empty());
}

class ScorePaintTest : public EditPainterTest {
  protected:
    // Runs before each test body, so parts are added and painted with the score display already
    // on.
    void SetUp() override { melody.setScoreDisplay(ScoreDisplay::Score); }
};

TEST_F(ScorePaintTest, EachSystemStacksTheStavesOfAllPartsAndIsClosedAcrossThem) {
    // The reference is read again after a second part has been added, so the test relies on parts
    // keeping their address.
    const Part& single = addLabelledPart(1, {500, 900}, "a");
    addLabelledPart(2, {65, 130, 195, 260}, "b");
    EXPECT_EQ(paint(), std::nullopt);
    // Places come from the stacking order in steps of 65, not from the staves' own tops: a0, b0
    // and b1 take 65, 130 and 195, and the next system starts at 260. The tops of 500 and 900 must
    // come through unchanged.
    EXPECT_EQ(drawn(), (Lines{"a0 32 65 65 0", "b0 32 130 65 1", "b1 32 195 65 3", "a1 32 260 65 0",
                              "b2 32 325 65 1", "b3 32 390 65 3"}));
    EXPECT_EQ(verticalLines(surface.calls()),
              (Lines{"32 65-219", "528 65-219", "32 260-414", "528 260-414"}));
    EXPECT_TRUE(contains(surface.calls(), "moveTo 32 130"));
    EXPECT_FALSE(contains(surface.calls(), "moveTo 32 500"));
    EXPECT_EQ(tops(single), (std::vector<int>{500, 900}));
}

TEST_F(ScorePaintTest, APartThatHasRunOutOfSystemsLeavesItsPlaceEmpty) {
    addLabelledPart(1, {65, 130, 195}, "a");
    addLabelledPart(2, {65, 130}, "b");
    static_cast<void>(paint());
    // A system takes three places of 65, so a2 lands on 65 + 2 * 195 = 455 even though part b has
    // nothing left for 325 and 390. The closing lines still span the empty places.
    EXPECT_EQ(drawn(), (Lines{"a0 32 65 65 0", "b0 32 130 65 1", "b1 32 195 65 3", "a1 32 260 65 0",
                              "a2 32 455 65 0"}));
    EXPECT_EQ(verticalLines(surface.calls()), (Lines{"32 65-219", "528 65-219", "32 260-414",
                                                     "528 260-414", "32 455-609", "528 455-609"}));
    EXPECT_FALSE(contains(surface.calls(), "moveTo 32 325"));
}

// Rows 0 to 2 have their last staves at 195, 390 and 585.
TEST_F(ScorePaintTest, ItStopsAfterTheFirstSystemReachingBelowTheScrolledWindow) {
    addLabelledPart(1, {65, 130, 195}, "a");
    addLabelledPart(2, {65, 130}, "b");
    struct Row {
        const char* name;
        std::int16_t height;
        ScrollUnits scroll;
        Lines drawn;
    };
    // Painting goes on while a system's last staff has its top above the window's bottom. With 10
    // units of scroll and a height of 191 the bottom is at 391, so the system ending at 390 lets a
    // third follow; at a height of 190 it does not. Systems scrolled out above are drawn all the
    // same.
    const Row rows[] = {
        {"first system ends above the bottom", 196, {}, {"a0", "b0", "b1", "a1"}},
        {"first system ends on the bottom", 195, {}, {"a0", "b0", "b1"}},
        {"scrolled past the first system", 195, {0, 5}, {"a0", "b0", "b1", "a1"}},
        {"scrolled so that the second system ends on the bottom",
         190,
         {0, 10},
         {"a0", "b0", "b1", "a1"}},
        {"scrolled so that the second system ends above the bottom",
         191,
         {0, 10},
         {"a0", "b0", "b1", "a1", "a2"}},
        {"scrolled to the last system", 195, {0, 20}, {"a0", "b0", "b1", "a1", "a2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        surface.clearCalls();
        static_cast<void>(paint(row.scroll, {640, row.height}));
        Lines labels;
        // The labels are two characters long, so cutting there drops the geometry, which other
        // tests check.
        for (const std::string& call : drawn())
            labels.push_back(call.substr(0, 2));
        EXPECT_EQ(labels, row.drawn);
    }
}

} // namespace

namespace {

using MarkerPaintTest = EditPainterTest;

// Staves of a pair at 65 and 130 make one system, 195 and 260 the next; the marker's line runs
// from 12 pixels above the system's top line to 12 below its bottom line, both included.
TEST_F(MarkerPaintTest, TheMarkerIsAVerticalLineThroughItsWholeSystemDrawnLast) {
    struct Row {
        const char* name;
        std::int16_t multiplicity;
        std::optional<PlaybackMarker> marker;
        Lines drawn;
    };
    // Staff 1 stands at 130, so its marker starts at 130 - 12 = 118 and ends at 154 + 12 = 166;
    // lineTo names 167 because the end point itself is not drawn. In a pair either staff gives the
    // line of the whole system, 183 to 297 for the second one.
    const Row rows[] = {
        {"none", 1, std::nullopt, {}},
        {"on a lone staff", 1, PlaybackMarker{1, 50}, {"moveTo 82 118", "lineTo 82 167"}},
        {"on the first staff of a pair",
         2,
         PlaybackMarker{2, 50},
         {"moveTo 82 183", "lineTo 82 297"}},
        {"on the second staff of a pair",
         2,
         PlaybackMarker{3, 90},
         {"moveTo 122 183", "lineTo 122 297"}},
        {"at the staff's left end", 1, PlaybackMarker{0, 0}, {"moveTo 32 53", "lineTo 32 102"}},
        {"on the last staff", 1, PlaybackMarker{3, 50}, {"moveTo 82 248", "lineTo 82 297"}},
        {"on a staff that is gone", 1, PlaybackMarker{4, 50}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        melody.clearParts();
        MelodyBuilder(melody).part(row.multiplicity).staves({65, 130, 195, 260});
        // Clears the marker left by the row before, so that the first paint is a true picture
        // without one.
        painter.setMarker(std::nullopt);
        surface.clearCalls();
        static_cast<void>(paint());
        // Has to be a copy, because the surface is cleared and painted on again before the two are
        // compared.
        const Lines without = surface.calls();
        painter.setMarker(row.marker);
        surface.clearCalls();
        static_cast<void>(paint());
        const Lines& with = surface.calls();
        // Must stop the test on a mismatch: the comparisons below walk one list by the length of
        // the other and would run past its end. Together they show that the marker adds its calls
        // at the end and changes nothing before them.
        ASSERT_EQ(with.size(), without.size() + row.drawn.size());
        EXPECT_TRUE(std::equal(without.begin(), without.end(), with.begin()));
        EXPECT_TRUE(std::equal(row.drawn.begin(), row.drawn.end(),
                               with.end() - std::ptrdiff_t(row.drawn.size())));
    }
}

TEST_F(MarkerPaintTest, TheMarkerIsDrawnInScorePixelsUnderTheZoom) {
    MelodyBuilder(melody).part().staves({65, 130});
    painter.setMarker(PlaybackMarker{0, 50});
    static_cast<void>(painter.Paint(surface, {}, {640, 480}, Zoom().in().in()));
    const Lines& calls = surface.calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.front(), "setOrigin 0 0");
    EXPECT_EQ(calls[1], "setZoom 200");
    // The zoom is left to the surface, so the line keeps its score coordinates at 200 %: 32 + 50 =
    // 82 across, and from 65 - 12 = 53 to 89 + 12 + 1 = 102 down.
    EXPECT_EQ((Lines{calls.end() - 2, calls.end()}), (Lines{"moveTo 82 53", "lineTo 82 102"}));
}

TEST_F(MarkerPaintTest, TheScoreDisplayShowsNoMarker) {
    MelodyBuilder(melody).part().staves({65, 130});
    painter.setMarker(PlaybackMarker{0, 50});
    melody.setScoreDisplay(ScoreDisplay::Score);
    static_cast<void>(paint());
    EXPECT_FALSE(contains(surface.calls(), "moveTo 82 53"));
    // The marker is still set at this point; it is the score display that leaves it without a
    // line.
    EXPECT_EQ(painter.markerLine(), std::nullopt);
}

// A staff counts as shown while more than its 24 pixels above its bottom line reach in.
TEST_F(MarkerPaintTest, TheFirstVisibleSystemIsTheFirstWhoseStaffReachesIntoTheWindow) {
    struct Row {
        const char* name;
        std::int16_t multiplicity;
        ScrollUnits scroll;
        std::int16_t first;
    };
    // Five units put the first staff at 65 - 100 = -35, out of the window, and the second at 89 -
    // 100 = -11, still in. As a pair they keep system 1 visible; alone, the second staff is system
    // 2. The result is 0 when no staff is left in the window.
    const Row rows[] = {
        {"not scrolled", 1, {}, 1},
        {"the first staff's top just above the window", 1, {0, 4}, 1},
        {"the first staff one row too high, its pair still in", 2, {0, 5}, 1},
        {"the first staff one row too high, alone in its system", 1, {0, 5}, 2},
        {"scrolled across only", 1, {3, 0}, 1},
        {"past every staff", 1, {0, 40}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        melody.clearParts();
        MelodyBuilder(melody).part(row.multiplicity).staves({65, 89, 195, 260});
        EXPECT_EQ(painter.firstVisibleSystem(row.scroll, {640, 480}, Zoom()), row.first);
    }
}

} // namespace
