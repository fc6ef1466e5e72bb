/*
 * Drives the staff editor as mouse tools would and checks what each operation leaves behind. A
 * test builds a score with MelodyBuilder, turns score pixels into a staff place or index through
 * the hit test, and passes that to the editor. Results are read from three sides: the symbols or
 * staff tops of the part, the modified flag of the melody, and the messages and calls recorded by
 * the scripted host. Melody, host and selection share state within one Editing, so table tests
 * build a new one for each row.
 */
#include "view/StaffEditor.h"

#include "FakeSymbol.h"
#include "Fakes.h"
#include "MelodyBuilder.h"
#include "TestScore.h"

#include "model/ByteCursor.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/SymbolTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

constexpr int left = Staff::DefaultLeft;

// This tool and the three below are picked by position, so an entry added ahead of one of them in
// its SymbolTools list makes the tests place a different symbol.
const SymbolTool& quarterNoteTool() {
    return *SymbolTools::instance().notes()[2];
}
const SymbolTool& trebleClefTool() {
    return *SymbolTools::instance().clefs()[0];
}
const SymbolTool& barTool() {
    return *SymbolTools::instance().bars()[0];
}
const SymbolTool& crescendoTool() {
    return *SymbolTools::instance().dynamics()[4];
}

// The cast is unchecked: the symbol at index must be a NoteBase, so call this only where the test
// itself has put a note. The result counts from the top line of the staff, as 3 does for a click
// at 65 + 3.
std::int16_t noteY(const Staff& staff, int index) {
    return static_cast<const NoteBase&>(staff.pointObjects().at(index)).y();
}

// Matches a whole log line, not a prefix, and says nothing about its place in the log or how often
// it occurs.
bool logged(const ScriptedHost& host, std::string_view line) {
    return std::ranges::find(host.log(), line) != host.log().end();
}

class StaffEditorTest : public ::testing::Test, protected Editing {};

// With columns 20 wide, 47 and 55 both lie in the column from 40 to 59, whose centre is 50. The
// notes then differ only in height, so y 3 before y 9 shows that the later one went behind the
// earlier.
TEST_F(StaffEditorTest, NotesInOneColumnGoAfterThoseAlreadyThere) {
    MelodyBuilder(melody).part().staves({65});
    editor.PlacePointSymbol(quarterNoteTool(), on(left + 47, 65 + 3), Dotted::No);
    editor.PlacePointSymbol(quarterNoteTool(), on(left + 55, 65 + 9), Dotted::No);
    EXPECT_EQ(contents(staff(0)), "Note@50 Note@50");
    EXPECT_EQ(noteY(staff(0), 0), 3);
    EXPECT_EQ(noteY(staff(0), 1), 9);
    EXPECT_TRUE(melody.modified());
    EXPECT_TRUE(logged(host, "invalidate Edit keep"));
}

// Two rests share x 30 so that the test can tell "after the last equal x" from "after the first".
// The click at 30 snaps to 30, and the note must land behind both rests and still ahead of the
// note at 50.
TEST_F(StaffEditorTest, ANewSymbolGoesAfterEverySymbolWithItsX) {
    MelodyBuilder(melody).part().staves({65});
    MelodyBuilder(staff(0)).notes({10});
    staff(0).pointObjects().append(std::make_unique<Rest>(30, 64, 0));
    staff(0).pointObjects().append(std::make_unique<Rest>(30, 64, 0));
    MelodyBuilder(staff(0)).notes({50, 70});
    editor.PlacePointSymbol(quarterNoteTool(), on(left + 30, 70), Dotted::No);
    EXPECT_EQ(contents(staff(0)), "Note@10 Rest@30 Rest@30 Note@30 Note@50 Note@70");
}

// The recorded numbers are the staff index 1, the column centre 130 (138 lies in 120 to 139), the
// height -4 because the click is 4 above the top at 130, and the staff width 496. Dotted::Yes
// changes nothing but the added word.
TEST_F(StaffEditorTest, TheToolGetsTheStaffTheColumnTheHeightAndTheWidth) {
    MelodyBuilder(melody).part().staves({65, 130});
    const RecordingTool tool(PlacementCategory::Point);
    editor.PlacePointSymbol(tool, on(left + 138, 130 - 4), Dotted::No);
    editor.PlacePointSymbol(tool, on(left + 138, 130 - 4), Dotted::Yes);
    EXPECT_EQ(tool.calls(),
              (std::vector<std::string>{"create 1 130 -4 496", "create 1 130 -4 496 dotted"}));
}

// The symbol already on the staff decides: a bar line at 50 refuses a note there, while a note at
// 50 accepts a bar line, which goes behind it.
TEST_F(StaffEditorTest, AnExclusiveSymbolRefusesAnotherAtItsX) {
    struct Row {
        const char* name;
        std::function<void(Staff&)> existing;
        const SymbolTool& tool;
        int relativeX;
        std::int16_t objectWidth;
        const char* after;
    };
    // Width 10 in the second row makes a click at 15 snap to 15, exactly where the clef stands;
    // with width 20 it would snap to 10 and miss it. The second clef is clicked at 200, far from
    // the first, and still leaves one clef at 15. In the last row the click snaps to 30, one
    // column before the bar line, so both symbols stay.
    const Row rows[] = {
        {"note on a bar line",
         [](Staff& s) { s.pointObjects().append(std::make_unique<Bar>(50, 0)); }, quarterNoteTool(),
         50, 20, "Bar@50"},
        {"note on a clef",
         [](Staff& s) { s.pointObjects().append(std::make_unique<Clef>(0, 0, 0)); },
         quarterNoteTool(), 15, 10, "Clef@15"},
        {"second clef", [](Staff& s) { s.pointObjects().append(std::make_unique<Clef>(0, 0, 0)); },
         trebleClefTool(), 200, 20, "Clef@15"},
        {"note on a dynamic",
         [](Staff& s) { s.pointObjects().append(std::make_unique<Dynamic>(50, 1)); },
         quarterNoteTool(), 50, 20, "Dynamic@50"},
        {"bar line on a note", [](Staff& s) { MelodyBuilder(s).notes({50}); }, barTool(), 50, 20,
         "Note@50 Bar@50"},
        {"note beside a bar line",
         [](Staff& s) { s.pointObjects().append(std::make_unique<Bar>(50, 0)); }, quarterNoteTool(),
         30, 20, "Note@30 Bar@50"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new Editing for each row, hiding the members of the fixture, because the modified
        // flag, the messages and the log would otherwise carry over from the row before.
        Editing editing;
        // Must come before the click is converted, since on() snaps with the object width of the
        // melody.
        editing.melody.setObjectWidth(row.objectWidth);
        MelodyBuilder(editing.melody).part().staves({65});
        row.existing(editing.staff(0));
        editing.editor.PlacePointSymbol(row.tool, editing.on(left + row.relativeX, 70), Dotted::No);
        EXPECT_EQ(contents(editing.staff(0)), row.after);
        // The outcome is taken from the modified flag and must agree with the messages: one when
        // the melody is unchanged, none when a symbol went in.
        const bool refused = !editing.melody.modified();
        EXPECT_EQ(editing.host.shownMessages().size(), refused ? 1U : 0U);
        if (refused) {
            EXPECT_EQ(editing.host.shownMessages()[0],
                      (Message{.owner = Window::Edit,
                               .text = "Only one such symbol is allowed per staff",
                               .icon = Icon::Exclamation,
                               .modality = Modality::Task}));
            // A refusal must not ask for the repaint that follows a placed symbol.
            EXPECT_FALSE(logged(editing.host, "invalidate Edit keep"));
        }
    }
}

// When the tool yields no symbol there is nothing to draw over the old picture, yet the tool may
// have changed the score itself. So the melody counts as modified and the window is repainted with
// "erase", where a placed symbol asks for "keep".
TEST_F(StaffEditorTest, AToolThatOnlyActsStillMarksTheMelodyModified) {
    MelodyBuilder(melody).part().staves({65});
    const RecordingTool tool(PlacementCategory::Point, RecordingTool::Makes::Nothing);
    editor.PlacePointSymbol(tool, on(left + 50, 70), Dotted::No);
    EXPECT_TRUE(melody.modified());
    EXPECT_EQ(host.log(), std::vector<std::string>{"invalidate Edit erase"});
}

// The ends snap separately: 25 and 77 become 30 and 70, then 10 and 30 stay as they are. The
// second span starts earlier and so goes ahead of the first, and sharing x 30 as the end of one
// and the start of the other is allowed.
TEST_F(StaffEditorTest, ASpanGoesIntoTheContinuousListByItsSnappedEnds) {
    MelodyBuilder(melody).part().staves({65});
    editor.PlaceSpanningSymbol(crescendoTool(), span(left + 25, left + 77, 70));
    editor.PlaceSpanningSymbol(crescendoTool(), span(left + 10, left + 30, 70));
    EXPECT_EQ(contents(staff(0)), "| Hairpin@10-30 Hairpin@30-70");
    EXPECT_TRUE(melody.modified());
}

// The drag from 25 to 57 snaps to 30 and 50, so it starts exactly where the hairpin at 30 does.
// Unlike the refusal of a point symbol, the message belongs to the main window and sets no
// modality.
TEST_F(StaffEditorTest, ASpanStartingAtAnExclusiveSpanIsRefusedOverTheMainWindow) {
    MelodyBuilder(melody).part().staves({65});
    staff(0).continuousObjects().append(std::make_unique<Hairpin>(30, 90, 1));
    editor.PlaceSpanningSymbol(crescendoTool(), span(left + 25, left + 57, 70));
    EXPECT_EQ(contents(staff(0)), "| Hairpin@30-90");
    ASSERT_EQ(host.shownMessages().size(), 1U);
    EXPECT_EQ(host.shownMessages()[0], (Message{.owner = Window::Main,
                                                .text = "Only one such symbol is allowed per staff",
                                                .icon = Icon::Exclamation}));
    EXPECT_FALSE(melody.modified());
}

TEST_F(StaffEditorTest, ASpanThatRunsBackwardsPlacesNothing) {
    MelodyBuilder(melody).part().staves({65});
    // A drag that covers no column centre ends before it starts.
    const RecordingTool tool(PlacementCategory::Continuous);
    // 25 snaps to 30 and 15 to 10, so the end lies before the start. The editor returns before it
    // asks the tool, and neither a message nor a repaint is logged.
    editor.PlaceSpanningSymbol(tool, span(left + 25, left + 15, 70));
    EXPECT_TRUE(tool.calls().empty());
    EXPECT_FALSE(melody.modified());
    EXPECT_TRUE(host.log().empty());
    // 25 and 35 share the column centred on 30. A start equal to the end is still a valid span, so
    // this time the tool is called, with 30 for both ends.
    editor.PlaceSpanningSymbol(tool, span(left + 25, left + 35, 70));
    EXPECT_EQ(tool.calls(), std::vector<std::string>{"create 0 30 30 0"});
}

// Height selects what is taken. Down to 24 below the top line the note goes and the dynamic and
// hairpin stay; from 25 on all three at x 50 go.
TEST_F(StaffEditorTest, TheEraserReachesSymbolsBelowTheStaffOnlyFromBelowItsBottomLine) {
    struct Row {
        const char* name;
        int relativeX;
        int relativeY;
        const char* after;
    };
    // Sideways the distance from the symbol's x must stay under 10, so 41 and 59 reach the symbols
    // at 50 while 40 and 60 do not. This is not the snapped column: 40 is the first pixel of the
    // column centred on 50 and still erases nothing.
    const Row rows[] = {
        {"on the staff", 50, 10, "Dynamic@50 Note@70 | Hairpin@50-90"},
        {"on the bottom line", 50, 24, "Dynamic@50 Note@70 | Hairpin@50-90"},
        {"just below the bottom line", 50, 25, "Note@70"},
        {"30 below the top line", 50, 30, "Note@70"},
        {"9 left of the column", 41, 30, "Note@70"},
        {"the column's first pixel", 40, 30, "Note@50 Dynamic@50 Note@70 | Hairpin@50-90"},
        {"9 right of it", 59, 10, "Dynamic@50 Note@70 | Hairpin@50-90"},
        {"10 right of it", 60, 10, "Note@50 Dynamic@50 Note@70 | Hairpin@50-90"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Editing editing;
        Staff& staff = MelodyBuilder(editing.melody).part().staves({65}).currentStaff();
        MelodyBuilder(staff).notes({50});
        staff.pointObjects().append(std::make_unique<Dynamic>(50, 1));
        MelodyBuilder(staff).notes({70});
        staff.continuousObjects().append(std::make_unique<Hairpin>(50, 90, 1));
        editing.editor.EraseAt(editing.on(left + row.relativeX, 65 + row.relativeY));
        EXPECT_EQ(contents(staff), row.after);
        EXPECT_EQ(editing.melody.modified(),
                  contents(staff) != "Note@50 Dynamic@50 Note@70 | Hairpin@50-90");
        // The repaint is asked for even when the eraser hit nothing; only the modified flag
        // depends on a real change.
        EXPECT_EQ(editing.host.log(), std::vector<std::string>{"invalidate Edit erase"});
    }
}

// The clef at 15, the fake at 18 and the bar line at 24 are all less than 10 away from the click
// at 20. The first click lies on the staff and the second 35 below its top line, so the fake
// symbol has to survive both heights.
TEST_F(StaffEditorTest, TheEraserTakesClefsAndBarsButNothingOfAnotherStaffClass) {
    MelodyBuilder(melody).part().staves({65});
    staff(0).pointObjects().append(std::make_unique<Clef>(0, 0, 0));
    staff(0).pointObjects().append(std::make_unique<FakePoint>("odd", 0x102, 18));
    staff(0).pointObjects().append(std::make_unique<Bar>(24, 2));
    editor.EraseAt(on(left + 20, 70));
    editor.EraseAt(on(left + 20, 100));
    EXPECT_EQ(contents(staff(0)), "Fake@18");
}

// The tops alone cannot show where the new system went, because the staves end up evenly spaced
// either way. A note on one staff marks it, and the index where that note turns up afterwards
// tells whether the system came in before or after it.
TEST_F(StaffEditorTest, ThePencilInsertsASystemBeforeTheFirstSystemAtOrBelowTheClick) {
    struct Row {
        const char* name;
        std::int16_t multiplicity;
        std::vector<int> before;
        int y;
        std::vector<int> after;
        int markedStaff;
        int markedStaffAfter;
    };
    // With two staves per system a click at 100 is below the top of the first system at 65, so the
    // new one goes before the system at 195 and staff 1 keeps its index. A click at 10 puts it
    // first and moves staff 0 to index 2. An index of -1 means there is no staff to mark.
    const Row rows[] = {
        {"empty part", 2, {}, 100, {65, 130}, -1, -1},
        {"below the last system", 2, {65, 130}, 200, {65, 130, 195, 260}, 0, 0},
        {"above the first system", 2, {65, 130, 195, 260}, 10, {65, 130, 195, 260, 325, 390}, 0, 2},
        {"within a system", 2, {65, 130, 195, 260}, 100, {65, 130, 195, 260, 325, 390}, 1, 1},
        {"between systems", 1, {65, 130, 195}, 140, {65, 130, 195, 260}, 2, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Editing editing;
        Part& part =
            MelodyBuilder(editing.melody).part(row.multiplicity).staves(row.before).currentPart();
        if (row.markedStaff >= 0)
            MelodyBuilder(part.staves().at(row.markedStaff)).notes({50});
        editing.editor.InsertSystem(static_cast<std::int16_t>(row.y));
        EXPECT_EQ(tops(part), row.after);
        if (row.markedStaff >= 0) {
            EXPECT_EQ(contents(part.staves().at(row.markedStaffAfter)), "Note@50");
        }
        // In the empty part and above the first system, staff 0 is a new one, so this checks that
        // new staves get the width of the melody.
        EXPECT_EQ(part.staves().at(0).width(), 496);
        EXPECT_TRUE(editing.melody.modified());
        // The scroll range has to be set as well, so the repaint is looked for as the last entry,
        // after it.
        EXPECT_EQ(editing.host.log().back(), "invalidate Edit erase");
        // The vertical range is the top of the last staff divided by 20 and rounded down: a last
        // top of 390 gives 19, and 260 gives 13.
        EXPECT_TRUE(
            logged(editing.host, "setScrollRange Edit 6 " + std::to_string(row.after.back() / 20)));
    }
}

// The selection keeps staff indexes, so it must shift with its staves. The insertion at 300 comes
// after the selected staff 2 and changes nothing; the one at 10 puts two staves in front and moves
// it to 4.
TEST_F(StaffEditorTest, TheSelectionFollowsTheStavesWhenASystemIsInsertedAboveIt) {
    MelodyBuilder(melody).part(2).staves({65, 130, 195, 260});
    selection.Select(2, 50, 2, 90);
    editor.InsertSystem(300);
    EXPECT_EQ(selection.firstStaff(), 2);
    editor.InsertSystem(10);
    EXPECT_EQ(selection.firstStaff(), 4);
    EXPECT_EQ(selection.lastStaff(), 4);
}

// Any staff of a system stands for the whole system: y 262 is on staff 3, and with two staves per
// system both staff 2 and staff 3 go. The systems below take over the freed tops, so no gap is
// left. The staves hold no symbols, so no question is asked.
TEST_F(StaffEditorTest, ErasingASystemMovesTheSystemsBelowIntoItsPlace) {
    struct Row {
        const char* name;
        std::int16_t multiplicity;
        std::vector<int> before;
        int y;
        std::vector<int> after;
    };
    const Row rows[] = {
        {"first of three", 1, {65, 130, 195}, 70, {65, 130}},
        {"the last", 1, {65, 130, 195}, 200, {65, 130}},
        {"middle pair", 2, {65, 130, 195, 260, 325, 390}, 262, {65, 130, 195, 260}},
        {"nothing near", 1, {65, 130}, 300, {65, 130}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Editing editing;
        Part& part =
            MelodyBuilder(editing.melody).part(row.multiplicity).staves(row.before).currentPart();
        // FindStaff gives -1 when no staff is near, as for y 300 here, and the index is checked
        // before it reaches EraseSystem.
        if (const std::int16_t staff = editing.hits.FindStaff(static_cast<std::int16_t>(row.y));
            staff != -1)
            editing.editor.EraseSystem(staff);
        EXPECT_EQ(tops(part), row.after);
        EXPECT_TRUE(editing.host.shownMessages().empty());
        EXPECT_EQ(editing.melody.modified(), row.after != row.before);
    }
}

// The note is on the second staff of the first system, and one question covers the pair. Yes
// removes both staves and moves the next system up to 65 and 130; No and Cancel both leave the
// score and the modified flag alone.
TEST_F(StaffEditorTest, ASystemWithSymbolsIsErasedOnlyWhenTheAnswerIsYes) {
    for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        Editing editing;
        Part& part =
            MelodyBuilder(editing.melody).part(2).staves({65, 130, 195, 260}).currentPart();
        MelodyBuilder(part.staves().at(1)).notes({50});
        // The answer has to be queued before the call, because EraseSystem asks its question while
        // it runs.
        editing.host.queueAnswer(answer);
        editing.editor.EraseSystem(editing.hits.FindStaff(140));
        ASSERT_EQ(editing.host.shownMessages().size(), 1U);
        EXPECT_EQ(editing.host.shownMessages()[0],
                  (Message{.owner = Window::Edit,
                           .text = "Staff is not empty. Erase anyway?",
                           .caption = "WARNING",
                           .icon = Icon::Exclamation,
                           .buttons = Buttons::YesNoCancel}));
        const bool erased = answer == Answer::Yes;
        const std::vector<int> after =
            erased ? std::vector<int>{65, 130} : std::vector<int>{65, 130, 195, 260};
        EXPECT_EQ(tops(part), after);
        EXPECT_EQ(editing.melody.modified(), erased);
    }
}

// y 200 hits staff 2 and erases staves 2 and 3, which clears a selection on staff 2 to -1 and
// leaves one on staff 0 alone. y 70 erases staves 0 and 1, so a selection on staff 4 moves to 2.
TEST_F(StaffEditorTest, TheSelectionFollowsOrGoesWithAnErasedSystem) {
    struct Row {
        const char* name;
        int selectedStaff;
        int erasedAtY;
        int selectedAfter;
    };
    const Row rows[] = {
        {"selection in the erased system", 2, 200, -1},
        {"selection below it", 4, 70, 2},
        {"selection above it", 0, 200, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Editing editing;
        MelodyBuilder(editing.melody).part(2).staves({65, 130, 195, 260, 325, 390});
        editing.selection.Select(static_cast<std::int16_t>(row.selectedStaff), 50,
                                 static_cast<std::int16_t>(row.selectedStaff), 90);
        editing.editor.EraseSystem(
            editing.hits.FindStaff(static_cast<std::int16_t>(row.erasedAtY)));
        EXPECT_EQ(editing.selection.firstStaff(), row.selectedAfter);
        EXPECT_EQ(editing.selection.lastStaff(), row.selectedAfter);
    }
}

// Source staff 0 and target staff 3 stand for their systems, not for a pair of staves: the notes
// at 50 on staves 0 and 1 arrive at 90 on staves 2 and 3 in the same order. The note at 30 is
// outside the moved column and stays.
TEST_F(StaffEditorTest, TheHandMovesAColumnOfTheSystemThroughTheClipboard) {
    Part& part = MelodyBuilder(melody).part(2).staves({65, 130, 195, 260}).currentPart();
    MelodyBuilder(part.staves().at(0)).notes({30, 50});
    MelodyBuilder(part.staves().at(1)).notes({50});
    // Old clipboard data under the same format, so that the header read below proves the move has
    // replaced it.
    host.clipboard().setData(blockClipboardFormat, std::vector<std::uint8_t>{9, 9});
    // From staff 0's column 50 to staff 3's column 90, in the system's own columns.
    editor.MoveColumn(0, hits.columnInSystem(left + 45, 0), 3, hits.columnInSystem(left + 95, 0));
    EXPECT_EQ(contents(part.staves().at(0)), "Note@30");
    EXPECT_EQ(contents(part.staves().at(1)), "");
    EXPECT_EQ(contents(part.staves().at(2)), "Note@90");
    EXPECT_EQ(contents(part.staves().at(3)), "Note@90");
    // The move leaves no selection behind, although it works on a block.
    EXPECT_TRUE(selection.isEmpty());
    const std::vector<std::uint8_t> block = *host.clipboard().data(blockClipboardFormat);
    ByteCursor header(block);
    // The header begins with four 16-bit values. The 2 equals the number of staves in the system,
    // and both 50s equal the source column, not the target 90.
    EXPECT_EQ(header.getInt16(), 2);
    EXPECT_EQ(header.getInt16(), 0);
    EXPECT_EQ(header.getInt16(), 50);
    EXPECT_EQ(header.getInt16(), 50);
    EXPECT_TRUE(melody.modified());
}

// Being first in the symbol list is what counts. In the last row a note at 10 stands ahead of the
// clef, so the clef keeps type 0 and count 0 and the melody stays unmodified, but the window is
// repainted all the same.
TEST_F(StaffEditorTest, TheKeySignatureGoesOnlyToAClefThatLeadsTheStaff) {
    struct Row {
        const char* name;
        bool clefFirst;
        std::int16_t code;
        std::int16_t type;
        std::int16_t count;
    };
    const Row rows[] = {
        {"three sharps", true, 3, 1, 3},
        {"two flats", true, 12, 2, 2},
        {"a note first", false, 3, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Editing editing;
        Staff& staff = MelodyBuilder(editing.melody).part().staves({65}).currentStaff();
        if (!row.clefFirst)
            MelodyBuilder(staff).notes({10});
        staff.pointObjects().append(std::make_unique<Clef>(0, 0, 0));
        editing.editor.ApplyKeySignature(editing.hits.FindStaff(70), row.code);
        // The clef is at index 1 when a note was put in front of it; the unchecked cast depends on
        // picking the right one.
        const Clef& clef = static_cast<const Clef&>(staff.pointObjects().at(row.clefFirst ? 0 : 1));
        EXPECT_EQ(clef.keySignatureType(), row.type);
        EXPECT_EQ(clef.keySignatureCount(), row.count);
        EXPECT_EQ(editing.melody.modified(), row.clefFirst);
        EXPECT_EQ(editing.host.log(), std::vector<std::string>{"invalidate Edit erase"});
    }
}

// The first call finds a staff without a clef, the second has no staff near y 300.
// ApplyKeySignature accepts both and still repaints once for each call.
TEST_F(StaffEditorTest, TheKeySignatureOnNothingOnlyRepaints) {
    MelodyBuilder(melody).part().staves({65});
    editor.ApplyKeySignature(hits.FindStaff(70), 3);
    editor.ApplyKeySignature(hits.FindStaff(300), 3);
    EXPECT_FALSE(melody.modified());
    EXPECT_EQ(host.log(),
              (std::vector<std::string>{"invalidate Edit erase", "invalidate Edit erase"}));
}

// The top of the last staff gives the vertical range, 650 / 20 = 32 rounded down. A staff width of
// 880 gives 11 across, where the tests with 496 expect 6.
TEST_F(StaffEditorTest, TheScrollRangeCoversTheStaffWidthAndTheLastStaff) {
    melody.setStaffWidth(880);
    MelodyBuilder(melody).staffWidth(880).part().staves({65, 650});
    editor.UpdateScrollRange();
    EXPECT_EQ(host.windows().scrollRange(Window::Edit), (ScrollUnits{11, 32}));
}

// Score display stacks the parts' systems pixelsPerStaff apart, so its last staff lies
// further down than the displayed part's.
TEST_F(StaffEditorTest, InScoreDisplayTheScrollRangeReachesTheLastStaffOfTheScore) {
    struct Row {
        const char* name;
        std::int16_t pixelsPerStaff;
        std::int16_t systems;
        std::int16_t vertical;
    };
    // Each row of the score holds three staves, one from the first part and two from the second.
    // Three systems make nine staves, the last at 65 + 8 * 65 = 585, and 585 / 20 is 29. Twelve
    // systems 1000 apart put the last staff beyond 32767, and the expected 1638 is 32767 / 20, so
    // the position is capped instead of wrapping.
    const Row rows[] = {
        {"three rows of three staves", 65, 3, 29},
        {"a score taller than 16-bit positions", 1000, 12, 1638},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Editing editing;
        editing.melody.setPixelsPerStaff(row.pixelsPerStaff);
        std::vector<int> single;
        std::vector<int> pairs;
        // Both parts get the same number of systems: the first has one staff every 65 pixels, the
        // second two staves every 130.
        for (int i = 0; i < row.systems; ++i) {
            single.push_back(65 + 65 * i);
            pairs.push_back(65 + 130 * i);
            pairs.push_back(130 + 130 * i);
        }
        MelodyBuilder(editing.melody).part().staves(single);
        MelodyBuilder(editing.melody).part(2).staves(pairs);
        editing.melody.setScoreDisplay(ScoreDisplay::Score);
        editing.editor.UpdateScrollRange();
        EXPECT_EQ(editing.host.windows().scrollRange(Window::Edit), (ScrollUnits{6, row.vertical}));

        // Back in single-part display the range is the displayed part's again.
        editing.melody.setScoreDisplay(ScoreDisplay::SinglePart);
        editing.editor.UpdateScrollRange();
        EXPECT_EQ(editing.host.windows().scrollRange(Window::Edit),
                  (ScrollUnits{6, static_cast<std::int16_t>(single.back() / 20)}));
    }
}

// The first call meets a part without staves. For the second, the current part does have a staff,
// so the closed melody alone must be what stops the update. An empty log shows that neither call
// touched the scroll range.
TEST_F(StaffEditorTest, TheScrollRangeStaysWithoutStavesOrMelody) {
    MelodyBuilder(melody).part();
    editor.UpdateScrollRange();
    melody.setMelodyOpen(false);
    MelodyBuilder(melody).part().staves({65});
    melody.setCurrentPart(1);
    editor.UpdateScrollRange();
    EXPECT_TRUE(host.log().empty());
}

} // namespace
