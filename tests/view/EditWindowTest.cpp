/*
 * Drives an edit window with mouse messages, commands, zooms and paints, then checks the melody,
 * the selection, the scroll position and the fake host's call log. The tool goes into the editing
 * state and the staves into the melody beforehand, since the window looks both up when a message
 * arrives. The expected numbers rest on one geometry: a scroll unit is 80 score pixels across and
 * 20 down, a staff starts 32 pixels in, and columns lie 20 apart, at 30, 50, 70 and so on. The log
 * is compared in order, so several tests clear it after their setup.
 */
#include "view/EditWindow.h"

#include "Fakes.h"
#include "MelodyBuilder.h"
#include "TestScore.h"

#include "platform/testing/RecordingSurface.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/SymbolTools.h"
#include "view/Document.h"
#include "view/EditingState.h"
#include "view/StatusBar.h"
#include "view/TextDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using Lines = std::vector<std::string>;
// Mouse positions are in window pixels while columns count from the staff's left edge, so tests
// add this to a column to aim at it, which holds at 100 % and with no sideways scroll.
constexpr int left = Staff::DefaultLeft;

// Editing supplies the melody, selection and host; as a base it is constructed before the members
// below that refer to it. GoogleTest builds a new fixture for each test, so no tool, score or log
// carries over.
class EditWindowTest : public ::testing::Test, protected Editing {
  protected:
    // The zoom and visibility figures in the tests depend on this size: it shows 640 x 480 score
    // pixels at 100 % and 320 x 240 at 200 %.
    EditWindowTest() { host.setClientSize(Window::Edit, {640, 480}); }

    // The scroll is handed to the window with the message and is independent of the position the
    // host holds; a test that needs both has to set both.
    void press(int x, int y, ScrollUnits scroll = {}) { window.WMLButtonDown(at(x, y), scroll); }
    void move(int x, int y, ScrollUnits scroll = {}) { window.WMMouseMove(at(x, y), scroll); }
    void release(int x, int y, ScrollUnits scroll = {}) { window.WMLButtonUp(at(x, y), scroll); }
    void click(int x, int y) {
        press(x, y);
        release(x, y);
    }

    // The casts are needed because braces refuse to narrow an int to 16 bits; a coordinate outside
    // that range would not arrive unchanged.
    static Point at(int x, int y) {
        return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    }

    /// A part of 880 far longer and wider than the window, so that a zoom can keep any point
    /// of the window where it was, and room to scroll over all of it.
    void scrollablePart() {
        // Gives 46 staves, the last at 2990. With 64 pixels beside the staff the score is 944
        // wide.
        std::vector<int> tops;
        for (int top = 65; top < 3000; top += 65)
            tops.push_back(top);
        MelodyBuilder(melody).staffWidth(880).part().staves(tops);
        // The range reaches 1600 pixels across and 2000 down, beyond the positions the zoom tests
        // expect, so where a zoom stops short there it is the score's end that holds it, not this
        // range.
        host.windows().setScrollRange(Window::Edit, {20, 100});
    }

    /// The Dynamics palette's crescendo as the current tool.
    void pickCrescendo() {
        // The tool is picked by its place in the list, so reordering the dynamics changes which
        // symbol the drag tests place. The palette is a fixture member because the state is given
        // only its address.
        crescendo.tool = SymbolTools::instance().dynamics()[4];
        state.chooseTool(EditingTool::PaletteTool);
        state.setCurrentPalette(&crescendo);
    }

    EditingState state;
    FakePalette crescendo;
    StatusBar statusBar{melody};
    Document document{melody};
    // Has to stay last: members are initialised in the order of their declaration, and this one is
    // built from the state, status bar and document above.
    EditWindow window{document, state, selection, statusBar, host};
};

/// A host whose every cursor name exists, so that each tool's cursor shows by its name
/// whatever cursors the artwork holds.
class AnyCursorHost final : public Host, public CursorHost {
  public:
    MessageHost& messages() override { return inner; }
    DialogHost& dialogs() override { return inner; }
    FileHost& files() override { return inner; }
    CursorHost& cursors() override { return *this; }
    WindowHost& windows() override { return inner; }
    ClipboardHost& clipboard() override { return inner; }

    // Makes a cursor at the first request for a name and returns the same one afterwards. The map
    // owns it, so the pointer stays valid for as long as this host lives, also when further names
    // are added.
    const Cursor* namedCursor(std::string_view name) override {
        std::unique_ptr<ScriptedCursor>& cursor = m_named[std::string(name)];
        if (!cursor)
            cursor = std::make_unique<ScriptedCursor>(std::string(name));
        return cursor.get();
    }
    const Cursor& systemCursor(SystemCursor cursor) override {
        return inner.cursors().systemCursor(cursor);
    }
    std::unique_ptr<Cursor> createCursor(std::span<const CursorMasks> scales) override {
        return inner.cursors().createCursor(scales);
    }
    Size cursorSize() const override { return inner.cursors().cursorSize(); }
    // Forwarded so that the inner host records the cursor set; the test reads it back from inner.
    void setWindowCursor(Window window, const Cursor* cursor, int percent) override {
        inner.cursors().setWindowCursor(window, cursor, percent);
    }
    const Cursor* setCursor(const Cursor* cursor) override {
        return inner.cursors().setCursor(cursor);
    }

    ScriptedHost inner;

  private:
    std::map<std::string, std::unique_ptr<ScriptedCursor>> m_named;
};

// The palette's own cursor counts for the palette tool and for no tool at all, while the key
// signature tool keeps its own even with a palette current. A palette that has no cursor gives
// none; a missing palette gives the arrow.
TEST(EditWindowCursorTest, EachToolShowsItsCursor) {
    const ScriptedCursor paletteCursor("palette");
    enum class PaletteState { None, WithCursor, WithoutCursor };
    struct Row {
        EditingTool tool;
        PaletteState palette;
        const char* cursor;
    };
    const Row rows[] = {
        {EditingTool::Pencil, PaletteState::None, "C_PENCIL"},
        {EditingTool::Eraser, PaletteState::None, "C_ERASER"},
        {EditingTool::Hand, PaletteState::None, "C_HAND"},
        {EditingTool::Text, PaletteState::None, "IBeam"},
        {EditingTool::Block, PaletteState::None, "Cross"},
        {EditingTool::Paste, PaletteState::None, "C_PASTE"},
        {EditingTool::KeySignature, PaletteState::WithCursor, "C_KEYSIG"},
        {EditingTool::PaletteTool, PaletteState::WithCursor, "palette"},
        {EditingTool::PaletteTool, PaletteState::WithoutCursor, "none"},
        {EditingTool::PaletteTool, PaletteState::None, "Arrow"},
        {EditingTool::None, PaletteState::WithCursor, "palette"},
        {EditingTool::None, PaletteState::None, "Arrow"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cursor);
        Melody melody;
        AnyCursorHost host;
        BlockSelection selection(melody, host);
        StatusBar statusBar(melody);
        FakePalette palette;
        // WithoutCursor and None both leave this null; they differ in whether the state is given
        // the palette at all.
        palette.shownCursor = row.palette == PaletteState::WithCursor ? &paletteCursor : nullptr;
        EditingState state;
        state.chooseTool(row.tool);
        state.setCurrentPalette(row.palette == PaletteState::None ? nullptr : &palette);
        Document document(melody);
        EditWindow window(document, state, selection, statusBar, host);
        window.WMSetCursor();
        EXPECT_EQ(ScriptedHost::cursorName(host.inner.windowCursor(Window::Edit)), row.cursor);
    }
}

// The columns between the two ends of the drag are taken: 55 to 115 holds 70, 90 and 110, and
// leaves out 50. The ends may come in either order.
TEST_F(EditWindowTest, ABlockDragSelectsTheSameColumnsInEitherDirection) {
    state.chooseTool(EditingTool::Block);
    MelodyBuilder(melody).part().staves({65});
    struct Row {
        const char* name;
        int from;
        int to;
    };
    const Row rows[] = {{"left to right", 55, 115}, {"right to left", 115, 55}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the second row could pass on the selection the first one left behind.
        selection.Clear();
        press(left + row.from, 70);
        move(left + row.to, 75);
        release(left + row.to, 75);
        EXPECT_EQ(selection.firstStaff(), 0);
        EXPECT_EQ(selection.startX(), 70);
        EXPECT_EQ(selection.endX(), 110);
        EXPECT_EQ(host.windows().captureWindow(), std::nullopt);
    }
}

// No column lies between x 55 and x 55, so the release has nothing to select and leaves the old
// selection alone, although the pointer moved 10 pixels down.
TEST_F(EditWindowTest, ABlockDragReleasedWhereItStartedKeepsThePreviousSelection) {
    state.chooseTool(EditingTool::Block);
    MelodyBuilder(melody).part().staves({65});
    selection.Select(0, 30, 0, 30);
    press(left + 55, 70);
    release(left + 55, 80);
    EXPECT_EQ(selection.startX(), 30);
    EXPECT_EQ(selection.endX(), 30);
    EXPECT_FALSE(melody.modified());
}

// The scroll adds 80 and 40 to the pointer: the press at 20 is 100 in the score, or 68 from the
// staff's left, and the release at 60 is 108 from it, which takes columns 70 and 90. The
// rectangles in the log leave the scroll out.
TEST_F(EditWindowTest, TheRubberBandIsDrawnByExclusiveOrInClientCoordinates) {
    state.chooseTool(EditingTool::Block);
    MelodyBuilder(melody).part().staves({65});
    const ScrollUnits scroll{1, 2};
    press(20, 30, scroll);
    move(60, 50, scroll);
    release(60, 50, scroll);
    // Drawing the same rectangle twice by exclusive or removes it, so the one to 60 50 appears
    // once for the move and once for the release. The empty one from the press is not repeated.
    EXPECT_EQ(host.log(),
              (Lines{"setCapture Edit", "xorRectangle Edit 20 30 20 30",
                     "xorRectangle Edit 20 30 60 50", "xorRectangle Edit 20 30 60 50",
                     "dropXorRectangles Edit", "releaseCapture", "invalidate Edit erase"}));
    EXPECT_EQ(selection.startX(), 70);
    EXPECT_EQ(selection.endX(), 90);
}

// The pointer is first brought down to whole score pixels, 41 to 20 and 121 to 60, and the band is
// drawn at twice those, 40 and 120. The selection thus equals that of the same drag at 100 %.
TEST_F(EditWindowTest, AtAZoomTheRubberBandCoversTheScorePixelsOfTheDrag) {
    state.chooseTool(EditingTool::Block);
    MelodyBuilder(melody).part().staves({65});
    window.setZoom(Zoom().in().in());
    // A zoom can scroll the window and adds to the log, so the position is put back and the log
    // cleared before the drag.
    host.windows().setScrollPosition(Window::Edit, {});
    host.clearLog();
    const ScrollUnits scroll{1, 2};
    press(41, 61, scroll);
    move(121, 101, scroll);
    release(121, 101, scroll);
    EXPECT_EQ(host.log(),
              (Lines{"setCapture Edit", "xorRectangle Edit 40 60 40 60",
                     "xorRectangle Edit 40 60 120 100", "xorRectangle Edit 40 60 120 100",
                     "dropXorRectangles Edit", "releaseCapture", "invalidate Edit erase"}));
    EXPECT_EQ(selection.startX(), 70);
    EXPECT_EQ(selection.endX(), 90);
}

TEST_F(EditWindowTest, AZoomKeepsTheMiddleOfTheWindowInPlace) {
    scrollablePart();
    struct Case {
        const char* name;
        ScrollUnits before;
        int stepsIn;
        ScrollUnits after;
    };
    // The window is 640 x 480: at 100 % its middle is 320 right and 240 down of its corner,
    // at 200 % 160 and 120, at 150 % 213 and 160.
    const Case cases[] = {
        {"in from the corner", {0, 0}, 2, {2, 6}},
        {"in from further on", {3, 10}, 2, {5, 16}},
        {"in by a step", {3, 10}, 1, {4, 14}},
        {"at 100 % nothing moves", {3, 10}, 0, {3, 10}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Changing the zoom scrolls, so it has to come before the starting position is set; in the
        // other order a row would start somewhere else.
        window.setZoom(Zoom());
        host.windows().setScrollPosition(Window::Edit, row.before);
        Zoom zoom;
        for (int k = 0; k < row.stepsIn; ++k)
            zoom = zoom.in();
        window.setZoom(zoom);
        EXPECT_EQ(host.windows().scrollPosition(Window::Edit), row.after);
        EXPECT_EQ(window.zoom(), zoom);
    }
    // And back out to where it started.
    window.setZoom(Zoom());
    EXPECT_EQ(host.windows().scrollPosition(Window::Edit), (ScrollUnits{3, 10}));
}

// At the far corner the pointer is at score point 639, 479; at 200 % it lies 319, 239 from the
// corner, which therefore goes to 320, 240, or {4, 12}. From {5, 0} the point would be 1039, past
// the score, and the corner 720, or 9 units; the score's end allows (944 - 320) / 80, rounded up
// to 8.
TEST_F(EditWindowTest, UnderAZoomAnchorTheScorePointUnderThePointerStaysThere) {
    scrollablePart();
    struct Case {
        const char* name;
        ScrollUnits before;
        int stepsIn;
        Point pointer;
        ScrollUnits after;
        ScrollUnits backOut;
    };
    // The score is 944 pixels wide in a window of 640 x 480, which shows 320 x 240 at 200 %;
    // near the score's end the way in and out stops at it.
    const Case cases[] = {
        {"in at the corner", {0, 0}, 2, {0, 0}, {0, 0}, {0, 0}},
        {"in at the far corner", {0, 0}, 2, {639, 479}, {4, 12}, {0, 0}},
        {"in from further on", {3, 10}, 2, {160, 120}, {4, 13}, {3, 10}},
        {"in near the score's right end", {5, 0}, 2, {639, 0}, {8, 0}, {4, 0}},
        {"in by a step", {0, 0}, 1, {639, 479}, {3, 8}, {0, 0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        window.setZoom(Zoom());
        host.windows().setScrollPosition(Window::Edit, row.before);
        Zoom zoom;
        for (int k = 0; k < row.stepsIn; ++k)
            zoom = zoom.in();
        {
            // The anchor works through its lifetime: a zoom inside these braces keeps the
            // pointer's point in place, and one after them keeps the middle again. The inner block
            // is what ends it in time.
            const EditWindow::ZoomAnchor anchor(window, row.pointer);
            window.setZoom(zoom);
        }
        EXPECT_EQ(host.windows().scrollPosition(Window::Edit), row.after);
        // Back out about the same pointer; then, with the anchor gone, about the middle.
        {
            const EditWindow::ZoomAnchor anchor(window, row.pointer);
            window.setZoom(Zoom());
        }
        EXPECT_EQ(host.windows().scrollPosition(Window::Edit), row.backOut);
        // The way in and out about the middle has to end at the same place. From {5, 0} it goes to
        // {7, 0} and would return to 5, but (944 - 640) / 80 rounds up to 4, where the score ends.
        host.windows().setScrollPosition(Window::Edit, row.before);
        window.setZoom(zoom);
        window.setZoom(Zoom());
        EXPECT_EQ(host.windows().scrollPosition(Window::Edit), row.backOut);
    }
}

// What decides is whether the score fits at the zoom being left, here 100 %, and each direction is
// judged by itself. A width of 576 + 64 = 640 fits and stays at 0; 641 does not, so the middle is
// kept and the corner lands at 320 - 213 = 107, one unit. A height of 416 + 65 = 481 likewise
// gives 240 - 160 = 80, four units.
TEST_F(EditWindowTest, AScoreTheWindowShowsWholeKeepsItsLeftOrTopEdgeThroughAZoom) {
    struct Case {
        const char* name;
        std::int16_t staffWidth;
        std::vector<int> tops;
        ScrollUnits after;
    };
    // The window is 640 x 480; at 150 % it shows 427 x 320 of the score, whose width is the
    // staff width and 64, and whose height the last top and 65.
    const Case cases[] = {
        {"narrow and short: stays at the corner", 496, {65, 130}, {0, 0}},
        {"as wide as the window", 576, {65}, {0, 0}},
        {"wider than the window: about the middle", 577, {65}, {1, 0}},
        {"as high as the window", 496, {65, 130, 195, 260, 325, 390, 415}, {0, 0}},
        {"higher than the window: about the middle",
         496,
         {65, 130, 195, 260, 325, 390, 416},
         {0, 4}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one melody, so the part of the row before has to go first.
        melody.clearParts();
        MelodyBuilder(melody).staffWidth(row.staffWidth).part().staves(row.tops);
        host.windows().setScrollRange(Window::Edit, {20, 100});
        window.setZoom(Zoom());
        host.windows().setScrollPosition(Window::Edit, {0, 0});
        window.setZoom(Zoom().in());
        EXPECT_EQ(host.windows().scrollPosition(Window::Edit), row.after);
    }
}

TEST_F(EditWindowTest, ShowingFromTheStartScrollsToTheTopLeftCorner) {
    MelodyBuilder(melody).staffWidth(880).part().staves({65, 130, 195, 260, 325, 390, 455});
    host.windows().setScrollRange(Window::Edit, {20, 100});
    host.windows().setScrollPosition(Window::Edit, {3, 12});
    host.clearLog();
    window.showFromStart();
    EXPECT_EQ(host.windows().scrollPosition(Window::Edit), (ScrollUnits{0, 0}));
    // Just the last entry is compared, which leaves open what the scrolling itself logs.
    EXPECT_EQ(host.log().back(), "invalidate Edit erase");
}

// The expected hot spots follow the middle of the pixel: 2.5 and 28.5 times the zoom, rounded
// down, give 5 and 57 at 200 % and 3 and 42 at 150 %. At 150 % the double-size set is used,
// brought down from 64 to 48 pixels.
TEST_F(EditWindowTest, TheToolCursorsAreShownAtTheZoomAndFollowEachChange) {
    MelodyBuilder(melody).part().staves({65});
    const ScriptedCursor symbol("symbol");
    crescendo.shownCursor = &symbol;
    // The pencil's hot spot is (2, 28) at 1x.
    struct Step {
        const char* name;
        Zoom zoom;
        int set;
        int width;
        int hotX;
        int hotY;
        const char* suffix;
    };
    const Step steps[] = {
        {"200 %", Zoom().in().in(), 2, 64, 5, 57, " 200 %"},
        {"400 %", Zoom().in().in().in().in(), 4, 128, 10, 114, " 400 %"},
        {"150 %", Zoom().in(), 2, 48, 3, 42, " 150 %"},
        {"back to 100 %", Zoom(), 1, 32, 2, 28, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The step before ended with the palette tool, so the pencil is chosen anew; the log is
        // then cleared so that its last entry must come from the zoom.
        state.chooseTool(EditingTool::Pencil);
        host.clearLog();

        window.setZoom(step.zoom);

        EXPECT_EQ(host.log().back(), "setWindowCursor Edit C_PENCIL" + std::string(step.suffix));
        const std::optional<CursorMasks> shown = host.cursors().shownMasks(Window::Edit);
        // An ASSERT, since reading the empty optional in the lines below would be undefined.
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->scale, step.set);
        EXPECT_EQ(shown->width, step.width);
        EXPECT_EQ(shown->hotX, step.hotX);
        EXPECT_EQ(shown->hotY, step.hotY);

        pickCrescendo();
        window.WMSetCursor();
        EXPECT_EQ(host.log().back(), "setWindowCursor Edit symbol" + std::string(step.suffix));
    }
}

TEST_F(EditWindowTest, AZoomNeverScrollsPastTheEndOfTheScore) {
    // Seven staves of 656, scrolled to their end: at 200 % the window shows 320 x 240 score
    // pixels, and the score ends at 720 across and 520 down, so the middle kept (at 720 and
    // 440) would show blank space.
    MelodyBuilder(melody).staffWidth(656).part().staves({65, 130, 195, 260, 325, 390, 455});
    host.windows().setScrollRange(Window::Edit, {20, 100});
    host.windows().setScrollPosition(Window::Edit, {5, 10});
    // Keeping the middle alone would give {7, 16}. The furthest positions allowed are (720 - 320)
    // / 80 = 5 and (520 - 240) / 20 = 14.
    window.setZoom(Zoom().in().in());
    EXPECT_EQ(host.windows().scrollPosition(Window::Edit), (ScrollUnits{5, 14}));
}

// Scroll {1, 1} is 80 and 20 score pixels, hence an origin 160 and 40 window pixels back at 200 %.
// The calls are checked by index because the origin is expected ahead of the zoom.
TEST_F(EditWindowTest, AZoomedPaintScalesTheSurfaceAndShowsOnlyWhatFits) {
    MelodyBuilder(melody).part().staves({65, 130, 195, 260});
    window.setZoom(Zoom().in().in());
    RecordingSurface surface;
    window.Paint(surface, {1, 1});
    EXPECT_EQ(surface.calls().at(0), "setOrigin -160 -40");
    EXPECT_EQ(surface.calls().at(1), "setZoom 200");
    // 480 pixels at 200 % show the score from 20 to 260 down: the fourth staff starts below.
    EXPECT_EQ(statusBar.firstVisibleSystem(), 1);
    EXPECT_EQ(statusBar.lastVisibleSystem(), 3);
}

// The rectangles stay where they were drawn on the window while the picture scrolls under
// them, so each scroll drops them and draws the band again at its corners' new place.
TEST_F(EditWindowTest, AScrollDuringABlockDragDrawsTheBandAgainWhereItNowLies) {
    state.chooseTool(EditingTool::Block);
    MelodyBuilder(melody).part().staves({65, 130});
    press(20, 30);
    move(60, 50);
    host.clearLog();
    // Two units down move the picture up by 40, so the band's 30 and 50 become -10 and 10. The
    // next move sets the free end to 60, and scrolling back by one unit lowers both ends by 20, to
    // 10 and 80.
    window.Scrolled({0, 2});
    move(70, 60, {0, 2});
    window.Scrolled({0, 1});
    release(70, 60, {0, 1});
    EXPECT_EQ(host.log(),
              (Lines{"dropXorRectangles Edit", "xorRectangle Edit 20 -10 60 10",
                     "xorRectangle Edit 20 -10 60 10", "xorRectangle Edit 20 -10 70 60",
                     "dropXorRectangles Edit", "xorRectangle Edit 20 10 70 80",
                     "xorRectangle Edit 20 10 70 80", "dropXorRectangles Edit", "releaseCapture"}));
}

// Covers two cases: no drag at all, and a drag with the hand, which is under way but has no band
// to draw again.
TEST_F(EditWindowTest, AScrollWithoutABandDrawsNothing) {
    MelodyBuilder(melody).part().staves({65});
    window.Scrolled({0, 2});
    state.chooseTool(EditingTool::Hand);
    press(left + 50, 70);
    window.Scrolled({0, 1});
    EXPECT_TRUE(callsNamed(host.log(), "xorRectangle").empty());
    EXPECT_TRUE(callsNamed(host.log(), "dropXorRectangles").empty());
}

// A message box shown while the edit window holds the capture could not be clicked.
TEST_F(EditWindowTest, TheDragReleasesTheMouseBeforeItsRefusalIsShown) {
    MelodyBuilder(melody).part().staves({65});
    pickCrescendo();
    press(left + 15, 70);
    release(left + 75, 70);
    // An ASSERT because the refusal below can occur only if this first hairpin was placed.
    ASSERT_EQ(contents(staff(0)), "| Hairpin@30-70");
    host.clearLog();
    // This drag reaches past column 90, so the unchanged 30-70 shows that the refused hairpin
    // neither replaced nor lengthened the one in place.
    press(left + 15, 70);
    release(left + 95, 70);
    EXPECT_EQ(contents(staff(0)), "| Hairpin@30-70");
    EXPECT_EQ(host.log(), (Lines{"setCapture Edit", "releaseCapture",
                                 "messageBox \"Only one such symbol is allowed per staff\""}));
}

TEST_F(EditWindowTest, TheRubberBandStopsFollowingOnceItsEndPassesTheLimitBelowTheAnchor) {
    // The limit is the anchor's y plus the staff width times the multiplicity: 70 + 100.
    melody.setStaffWidth(100);
    state.chooseTool(EditingTool::Block);
    MelodyBuilder(melody).staffWidth(100).part().staves({65});
    press(50, 70);
    move(60, 150);
    move(70, 180);
    // The move to 180 passed the limit of 170 and was still drawn; from then on the band stands
    // still, so this move logs nothing even though 100 is within the limit again. The release
    // removes the rectangle that ends at 180.
    move(80, 100);
    release(80, 100);
    EXPECT_EQ(callsNamed(host.log(), "xorRectangle"),
              (Lines{"xorRectangle Edit 50 70 50 70", "xorRectangle Edit 50 70 60 150",
                     "xorRectangle Edit 50 70 60 150", "xorRectangle Edit 50 70 70 180",
                     "xorRectangle Edit 50 70 70 180"}));
}

// The hairpin runs from the first column right of the press, 15 to 30, to the last one left of the
// release, 75 to 70. A click differs in that it takes the nearest column.
TEST_F(EditWindowTest, AHairpinDragShowsNoBandAndSpansTheColumnsAfterThePress) {
    MelodyBuilder(melody).part().staves({65});
    pickCrescendo();
    press(left + 15, 70);
    move(left + 40, 70);
    release(left + 75, 70);
    EXPECT_EQ(contents(staff(0)), "| Hairpin@30-70");
    EXPECT_TRUE(callsNamed(host.log(), "xorRectangle").empty());
}

// Scroll {2, 3} adds 160 and 60, so the click is at 170, 70 in the score. That is 138 from the
// staff's left, nearest to column 130, and 5 below the staff's top at 65; those are the 130 and 5
// the tool receives.
TEST_F(EditWindowTest, AScrolledClickActsAtTheScorePointItShows) {
    MelodyBuilder(melody).part().staves({65});
    const RecordingTool tool(PlacementCategory::Point);
    FakePalette palette;
    palette.tool = &tool;
    state.chooseTool(EditingTool::PaletteTool);
    state.setCurrentPalette(&palette);
    press(10, 10, {2, 3});
    EXPECT_EQ(tool.calls(), Lines{"create 0 130 5 496"});
    EXPECT_EQ(contents(staff(0)), "Note@130");
}

// The release decides both the column and the staff: y 135 belongs to the staff at 130, so the
// note leaves the first staff and arrives at 90 on the second.
TEST_F(EditWindowTest, TheHandMovesTheColumnFromPressToRelease) {
    state.chooseTool(EditingTool::Hand);
    MelodyBuilder(melody).part().staves({65, 130});
    MelodyBuilder(staff(0)).notes({30, 50});
    press(left + 50, 70);
    release(left + 90, 135);
    EXPECT_EQ(contents(staff(0)), "Note@30");
    EXPECT_EQ(contents(staff(1)), "Note@90");
    EXPECT_EQ(host.windows().captureWindow(), std::nullopt);
}

// The button may have gone down outside the window, so a release can come with no press before it.
// The empty log shows that not even the capture is released.
TEST_F(EditWindowTest, AReleaseWithoutADragDoesNothing) {
    state.chooseTool(EditingTool::Hand);
    MelodyBuilder(melody).part().staves({65, 130});
    MelodyBuilder(staff(0)).notes({50});
    release(left + 90, 135);
    EXPECT_TRUE(host.log().empty());
    EXPECT_EQ(contents(staff(0)), "Note@50");
}

// The pencil is chosen so that the erasing can come only from the button. The staff itself
// remains; just the column under the pointer goes.
TEST_F(EditWindowTest, TheRightButtonErasesWhateverTheTool) {
    state.chooseTool(EditingTool::Pencil);
    MelodyBuilder(melody).part().staves({65});
    MelodyBuilder(staff(0)).notes({50});
    window.WMRButtonDown(at(left + 50, 70), {});
    EXPECT_EQ(contents(staff(0)), "");
    EXPECT_EQ(part().staves().count(), 1);
}

// Windows sends a press and a release ahead of the double-click message, so the test does too. The
// whole sequence must leave one staff, not one for each message.
TEST_F(EditWindowTest, ADoubleClickWithThePencilInsertsOneSystem) {
    state.chooseTool(EditingTool::Pencil);
    MelodyBuilder(melody).part();
    click(100, 100);
    window.WMLButtonDblClk(at(100, 100), {});
    EXPECT_EQ(tops(part()), std::vector<int>{65});
}

// The click takes the note at 50 and the double click then takes the whole staff, with Note@90 on
// it. The empty second staff closes up to 65, which is why staff(0) has no contents at the end.
TEST_F(EditWindowTest, ADoubleClickWithTheEraserErasesTheColumnThenTheSystem) {
    state.chooseTool(EditingTool::Eraser);
    MelodyBuilder(melody).part().staves({65, 130});
    MelodyBuilder(staff(0)).notes({50, 90});
    click(left + 50, 70);
    EXPECT_EQ(contents(staff(0)), "Note@90");
    // Queued ahead because the question is asked, and needs its answer, while the double click is
    // still being handled.
    host.queueAnswer(Answer::Yes);
    window.WMLButtonDblClk(at(left + 50, 70), {});
    EXPECT_EQ(host.shownMessages().size(), 1U);
    EXPECT_EQ(tops(part()), std::vector<int>{65});
    EXPECT_EQ(contents(staff(0)), "");
}

TEST_F(EditWindowTest, TheScoreDisplayCannotBeEdited) {
    MelodyBuilder(melody).part().staves({65});
    MelodyBuilder(staff(0)).notes({50});
    melody.setScoreDisplay(ScoreDisplay::Score);
    state.chooseTool(EditingTool::Eraser);
    press(left + 50, 70);
    window.WMRButtonDown(at(left + 50, 70), {});
    window.WMLButtonDblClk(at(left + 50, 70), {});
    const Message refusal{
        .owner = Window::Edit, .text = "Cannot edit a score display", .icon = Icon::Stop};
    // Three mouse messages were sent but two refusals are expected, so one of the three passes
    // without a message box.
    EXPECT_EQ(host.shownMessages(), (std::vector<Message>{refusal, refusal}));
    EXPECT_EQ(contents(staff(0)), "Note@50");
    EXPECT_EQ(part().staves().count(), 1);
}

// The staff stays in the melody while it is marked as not open, so the clicks do have something to
// hit. The empty log also rules out a capture or a message box.
TEST_F(EditWindowTest, WithoutAMelodyTheMouseIsIgnored) {
    MelodyBuilder(melody).part().staves({65});
    melody.setMelodyOpen(false);
    for (const EditingTool tool : {EditingTool::Pencil, EditingTool::Eraser, EditingTool::Block}) {
        state.chooseTool(tool);
        press(100, 70);
        window.WMRButtonDown(at(100, 70), {});
        window.WMLButtonDblClk(at(100, 70), {});
    }
    EXPECT_TRUE(host.log().empty());
    EXPECT_EQ(tops(part()), std::vector<int>{65});
}

TEST_F(EditWindowTest, ThePaletteToolWithoutAPaletteOrToolPlacesNothing) {
    MelodyBuilder(melody).part().staves({65});
    FakePalette palette;
    // Tries a missing palette first, then one that holds no tool. The casts give the list a single
    // element type, without which it could not be deduced.
    for (Palette* current : {static_cast<Palette*>(nullptr), static_cast<Palette*>(&palette)}) {
        state.chooseTool(EditingTool::PaletteTool);
        state.setCurrentPalette(current);
        click(left + 50, 70);
    }
    EXPECT_TRUE(host.log().empty());
    EXPECT_FALSE(melody.modified());
}

TEST_F(EditWindowTest, TheTextToolAsksForTheTextAndPlacesIt) {
    state.chooseTool(EditingTool::Text);
    MelodyBuilder(melody).part().staves({65});
    // The dialog runs inside the click, so its script has to be queued first. The click at 47 then
    // places the text at the nearest column, 50.
    host.queueDialog([](ScriptedDialog& dialog) {
        dialog.type(TextDialog::EditBox, "rit.");
        dialog.click(TextDialog::OkButton);
    });
    click(left + 47, 65 + 20);
    EXPECT_EQ(contents(staff(0)), "Text@50");
    host.queueDialog([](ScriptedDialog& dialog) { dialog.click(TextDialog::CancelButton); });
    // Cleared so that the last expectation can be met only by the cancelled click, which places no
    // text but leaves the melody marked as modified.
    melody.setModified(false);
    click(left + 90, 70);
    EXPECT_EQ(contents(staff(0)), "Text@50");
    EXPECT_TRUE(melody.modified());
}

TEST_F(EditWindowTest, TheKeySignatureToolAppliesThePendingKeySignature) {
    MelodyBuilder(melody).part().staves({65});
    staff(0).pointObjects().append(std::make_unique<Clef>(0, 0, 0));
    state.chooseKeySignature(12);
    click(left + 200, 70);
    // The cast is unchecked; it holds because the clef appended above is the staff's first point
    // object.
    const Clef& clef = static_cast<const Clef&>(staff(0).pointObjects().at(0));
    EXPECT_EQ(clef.keySignatureType(), 2);
    EXPECT_EQ(clef.keySignatureCount(), 2);
}

TEST_F(EditWindowTest, ThePasteToolPastesAtTheClickedColumnOrRefusesAnotherMultiplicity) {
    MelodyBuilder(melody).part().staves({65});
    MelodyBuilder(melody).part(2).staves({65, 130});
    MelodyBuilder(staff(0)).notes({50});
    selection.Select(0, 50, 0, 50);
    // Copying switches to the paste tool by itself, so the click that follows needs no choice of
    // tool.
    window.CmCopy();
    EXPECT_EQ(state.currentTool(), EditingTool::Paste);
    click(left + 130, 70);
    EXPECT_EQ(contents(staff(0)), "Note@50 Note@130");

    // Parts count from zero, so this is the one built with multiplicity 2, and staff(0) now means
    // its first staff. The copied block came from a part of another multiplicity, hence the
    // refusal.
    melody.setCurrentPart(1);
    // Reset after the first paste, so that the flag found set at the end comes from the refused
    // click.
    melody.setModified(false);
    click(left + 130, 70);
    ASSERT_EQ(host.shownMessages().size(), 1U);
    EXPECT_EQ(host.shownMessages()[0].text, "Cannot paste block - different staff multiplicity");
    EXPECT_EQ(contents(staff(0)), "");
    EXPECT_TRUE(melody.modified());
}

// Cut switches to the paste tool even with nothing selected, while delete keeps the block tool.
// The paste command changes just the tool: the notes wait for a click.
TEST_F(EditWindowTest, TheEditCommandsActOnlyOnASelection) {
    struct Row {
        const char* name;
        std::function<void(EditWindow&)> command;
        bool selected;
        const char* after;
        bool clipboardWritten;
        EditingTool toolAfter;
    };
    const Row rows[] = {
        {"cut, nothing selected", &EditWindow::CmCut, false, "Note@50", false, EditingTool::Paste},
        {"cut", &EditWindow::CmCut, true, "", true, EditingTool::Paste},
        {"copy", &EditWindow::CmCopy, true, "Note@50", true, EditingTool::Paste},
        {"delete, nothing selected", &EditWindow::CmDelete, false, "Note@50", false,
         EditingTool::Block},
        {"delete", &EditWindow::CmDelete, true, "", false, EditingTool::Block},
        {"paste", &EditWindow::CmPaste, true, "Note@50", false, EditingTool::Paste},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own melody, host and selection, so a block that cut or copy put on the
        // clipboard cannot be mistaken for one written by a later row.
        Editing editing;
        EditingState rowState;
        rowState.chooseTool(EditingTool::Block);
        StatusBar bar(editing.melody);
        Document rowDocument(editing.melody);
        EditWindow rowWindow(rowDocument, rowState, editing.selection, bar, editing.host);
        MelodyBuilder(editing.melody).part().staves({65});
        MelodyBuilder(editing.staff(0)).notes({50});
        if (row.selected)
            editing.selection.Select(0, 50, 0, 50);
        row.command(rowWindow);
        EXPECT_EQ(contents(editing.staff(0)), row.after);
        EXPECT_EQ(editing.host.clipboard().data(blockClipboardFormat).has_value(),
                  row.clipboardWritten);
        EXPECT_EQ(rowState.currentTool(), row.toolAfter);
        // Copy counts as a change here: it marks the melody as modified though its notes stay.
        // Paste is told apart by its name, so renaming that row would alter what is expected of
        // it.
        const bool changed = row.selected && std::string_view(row.name) != "paste";
        EXPECT_EQ(editing.melody.modified(), changed);
        EXPECT_EQ(editing.host.log().empty(), !changed);
    }
}

// Scroll {0, 5} puts the window's top at 100, below the first staff, which leaves the second and
// third. Systems are numbered from one.
TEST_F(EditWindowTest, ThePaintHandsTheVisibleSystemsToTheStatusBar) {
    MelodyBuilder(melody).part().staves({65, 130, 195});
    RecordingSurface surface;
    window.Paint(surface, {0, 5});
    EXPECT_EQ(statusBar.firstVisibleSystem(), 2);
    EXPECT_EQ(statusBar.lastVisibleSystem(), 3);
    EXPECT_EQ(host.log(), Lines{"invalidate StatusBar erase"});

    host.clearLog();
    // In the score display a paint does not report to the status bar: it keeps its 2 although this
    // paint starts at the top of the score.
    melody.setScoreDisplay(ScoreDisplay::Score);
    window.Paint(surface, {});
    EXPECT_EQ(statusBar.firstVisibleSystem(), 2);
    EXPECT_TRUE(host.log().empty());
}

} // namespace

namespace {

// The window shows 640 x 480 score pixels, 320 x 240 at 200 %; the marker's line runs from
// 12 pixels above its staff's top to 12 below its bottom line, at the staff's left (32) plus x.
TEST_F(EditWindowTest, TheMarkerScrollsTheWindowOnlyWhenItsLineWouldNotShowWhole) {
    struct Row {
        const char* name;
        int lastTop;
        ScrollUnits from;
        Zoom zoom;
        PlaybackMarker marker;
        ScrollUnits to;
    };
    // The numbers fit a staff 24 pixels high: with a top of 443 the line ends at 443 + 24 + 12 =
    // 479, the last of 480 rows, and with 444 it ends one below and scrolls. Across, 32 + 287 =
    // 319 is the last of the 320 columns at 200 %, and 288 falls outside.
    const Row rows[] = {
        {"shown", 443, {}, Zoom(), {0, 50}, {}},
        {"its bottom on the window's last row", 443, {}, Zoom(), {3, 50}, {}},
        {"its bottom one row below it", 444, {}, Zoom(), {3, 50}, {0, 21}},
        {"below, shown once scrolled", 444, {0, 1}, Zoom(), {3, 50}, {0, 1}},
        {"above the window", 443, {0, 20}, Zoom(), {0, 50}, {0, 2}},
        {"left of the window", 443, {3, 0}, Zoom(), {0, 100}, {1, 0}},
        {"near the staff's start, left of the window", 443, {3, 0}, Zoom(), {0, 10}, {0, 0}},
        {"on the zoomed window's last column", 443, {}, Zoom().in().in(), {0, 287}, {}},
        {"right of the zoomed window", 443, {}, Zoom().in().in(), {0, 288}, {3, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        melody.clearParts();
        MelodyBuilder(melody).part().staves({65, 130, 195, row.lastTop});
        host.windows().setScrollRange(Window::Edit, {10, 30});
        // Takes the marker away so that the row's own counts as new; some neighbouring rows use
        // the same {3, 50}, and a marker that has not changed would not be shown afresh.
        window.showPlaybackMarker(std::nullopt);
        window.setZoom(row.zoom);
        host.windows().setScrollPosition(Window::Edit, row.from);
        window.showPlaybackMarker(row.marker);
        EXPECT_EQ(host.windows().scrollPosition(Window::Edit), row.to);
        EXPECT_EQ(window.playbackMarker(), row.marker);
    }
}

// Showing the same marker again, or removing one that is already gone, adds nothing to the log.
// Both staves lie within the window, so no scrolling mixes into the calls compared.
TEST_F(EditWindowTest, TheMarkerRepaintsWithoutErasingOnlyWhenItMoves) {
    MelodyBuilder(melody).part().staves({65, 130});
    host.clearLog();
    window.showPlaybackMarker(PlaybackMarker{0, 50});
    window.showPlaybackMarker(PlaybackMarker{0, 50});
    EXPECT_EQ(host.log(), Lines{"invalidate Edit keep"});

    host.clearLog();
    window.showPlaybackMarker(PlaybackMarker{1, 50});
    window.showPlaybackMarker(std::nullopt);
    window.showPlaybackMarker(std::nullopt);
    EXPECT_EQ(host.log(), (Lines{"invalidate Edit keep", "invalidate Edit keep"}));
    EXPECT_EQ(window.playbackMarker(), std::nullopt);
}

// The answer comes from the host's current scroll position, with no paint needed in between. Five
// units are 100 pixels, below the first staff at 65, so the second system comes first.
TEST_F(EditWindowTest, TheFirstVisibleSystemFollowsTheScrollPosition) {
    MelodyBuilder(melody).part().staves({65, 130, 195});
    host.windows().setScrollRange(Window::Edit, {0, 20});
    EXPECT_EQ(window.firstVisibleSystem(), 1);
    host.windows().setScrollPosition(Window::Edit, {0, 5});
    EXPECT_EQ(window.firstVisibleSystem(), 2);
}

} // namespace
