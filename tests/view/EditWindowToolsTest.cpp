/*
 * Checks which tool or mode a key or mouse event sent to the edit window ends up at. The tests
 * call the window's message handlers directly, while LoggingTool and LoggingMode append a line to
 * the fixture's log for each key or mouse call they get. Because both write to the same log,
 * comparing it with the expected lines checks the order of the calls as well as who received them.
 * The receiver is chosen through the EditingState that the window was constructed with. One test
 * keeps the window's own tools, and the last uses a palette tool with a log of its own.
 */
#include "view/EditWindow.h"

#include "Fakes.h"
#include "KeyLine.h"
#include "MelodyBuilder.h"
#include "TestScore.h"

#include "platform/testing/CallLog.h"
#include "view/Document.h"
#include "view/EditingMode.h"
#include "view/EditingState.h"
#include "view/StatusBar.h"
#include "view/Tool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string describe(const Key& key) {
    return "key " + keyLine(key);
}

/// A tool that logs every handler that reaches it, under its name, and uses only the key it
/// is given.
class LoggingTool final : public Tool {
  public:
    // The log is held by reference and must outlive the tool. The key code in uses is the one that
    // keyDown answers with Used.
    LoggingTool(std::string name, Lines& log, Press press, KeyCode uses = KeyCode::Unknown)
        : m_name(std::move(name)), m_log(log), m_press(press), m_uses(uses) {}

    const Cursor* cursor(CursorHost&) const override { return nullptr; }
    std::string_view stepName() const override { return m_name; }
    // The answer is fixed at construction: with Dragging the window goes on to capture the mouse,
    // with Done the press is the whole gesture.
    Press leftButtonDown(Point at) override {
        m_log.push_back(callLine(m_name + " press", at.x, at.y));
        return m_press;
    }
    void dragMoved(const ToolEvent& event) override {
        m_log.push_back(callLine(m_name + " move", event.score.x, event.score.y));
    }
    void dragEnding(const ToolEvent& event) override {
        m_log.push_back(callLine(m_name + " ending", event.score.x, event.score.y));
    }
    void applyDrag(Point at) override { m_log.push_back(callLine(m_name + " apply", at.x, at.y)); }
    // Logs before deciding, so a key the tool ignores still shows that it got here.
    KeyResult keyDown(const Key& key) override {
        m_log.push_back(m_name + " " + describe(key));
        return key.code == m_uses ? KeyResult::Used : KeyResult::Ignored;
    }

  private:
    std::string m_name;
    Lines& m_log;
    Press m_press;
    KeyCode m_uses;
};

/// A mode that logs the keys it is offered and uses one of them.
class LoggingMode final : public EditingMode {
  public:
    LoggingMode(Lines& log, KeyCode uses) : m_log(log), m_uses(uses) {}

    KeyResult keyDown(const Key& key) override {
        m_log.push_back("mode " + describe(key));
        return key.code == m_uses ? KeyResult::Used : KeyResult::Ignored;
    }

  private:
    Lines& m_log;
    KeyCode m_uses;
};

class EditWindowToolsTest : public ::testing::Test, protected Editing {
  protected:
    EditWindowToolsTest() {
        host.setClientSize(Window::Edit, {640, 480});
        MelodyBuilder(melody).part().staves({65, 130});
    }

    /// Puts a recording tool in the place of the pencil and another in that of the eraser.
    void recordPencilAndEraser(Press press = Press::Done, KeyCode uses = KeyCode::Unknown) {
        // Both tools get the same press answer and the same key, so only the name in the log tells
        // them apart. The other tools are not replaced, which is why choosing the hand leaves the
        // log empty.
        window.replaceTool(EditingTool::Pencil,
                           std::make_unique<LoggingTool>("pencil", log, press, uses));
        window.replaceTool(EditingTool::Eraser,
                           std::make_unique<LoggingTool>("eraser", log, press, uses));
    }

    static Point at(int x, int y) {
        return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    }

    // Declared before the window because members are destroyed in reverse order: the log must
    // outlive the tools that refer to it. The document, state and status bar also precede the
    // window, whose constructor takes them.
    Lines log;
    EditingState state;
    StatusBar statusBar{melody};
    Document document{melody};
    EditWindow window{document, state, selection, statusBar, host};
};

const Key letterA{keyOf('A'), "a", {}};
const Key shiftedN{keyOf('N'), "N", Modifiers(Modifier::Shift)};

TEST_F(EditWindowToolsTest, AKeyGoesToTheToolInForceAndSaysWhetherItWasUsed) {
    recordPencilAndEraser(Press::Done, keyOf('A'));
    struct Row {
        const char* name;
        EditingTool tool;
        Key key;
        KeyResult result;
        Lines log;
    };
    const Row rows[] = {
        {"the pencil uses its key",
         EditingTool::Pencil,
         letterA,
         KeyResult::Used,
         {"pencil key 65 \"a\""}},
        {"the pencil leaves another",
         EditingTool::Pencil,
         shiftedN,
         KeyResult::Ignored,
         {"pencil key 78 \"N\" shift"}},
        {"the eraser once chosen",
         EditingTool::Eraser,
         letterA,
         KeyResult::Used,
         {"eraser key 65 \"a\""}},
        {"no tool of the two", EditingTool::Hand, letterA, KeyResult::Ignored, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one log, so each empties it first and is checked for its own lines alone.
        log.clear();
        state.chooseTool(row.tool);
        EXPECT_EQ(window.WMKeyDown(row.key), row.result);
        EXPECT_EQ(log, row.log);
    }
}

// The mode uses N and the pencil uses A. Shift+N stops at the mode, A passes through the mode to
// the pencil, and Down is ignored by both, so the window answers Ignored. With the mode gone,
// Shift+N goes straight to the pencil, which has no use for it. That makes six log lines for four
// keys.
TEST_F(EditWindowToolsTest, TheModeTakesTheKeysFirstAndTheToolGetsThoseItLeaves) {
    recordPencilAndEraser(Press::Done, keyOf('A'));
    state.chooseTool(EditingTool::Pencil);
    LoggingMode mode(log, keyOf('N'));
    state.setMode(&mode);

    EXPECT_EQ(window.WMKeyDown(shiftedN), KeyResult::Used);
    EXPECT_EQ(window.WMKeyDown(letterA), KeyResult::Used);
    EXPECT_EQ(window.WMKeyDown({KeyCode::Down, "", {}}), KeyResult::Ignored);
    // The state was given the address of a local, so it is taken back before the mode goes out of
    // scope.
    state.setMode(nullptr);
    EXPECT_EQ(window.WMKeyDown(shiftedN), KeyResult::Ignored);

    const std::string down = "key " + std::to_string(static_cast<int>(KeyCode::Down)) + " \"\"";
    EXPECT_EQ(log, (Lines{"mode key 78 \"N\" shift", "mode key 65 \"a\"", "pencil key 65 \"a\"",
                          "mode " + down, "pencil " + down, "pencil key 78 \"N\" shift"}));
}

// The recording tools are not installed here, so the keys meet the window's own.
TEST_F(EditWindowToolsTest, EveryToolLeavesEveryKeyToTheWindow) {
    // Until a tool has a use for a key, the window scrolls on the arrows as it always has.
    const EditingTool tools[] = {
        EditingTool::None,  EditingTool::Pencil,      EditingTool::Eraser,
        EditingTool::Hand,  EditingTool::Text,        EditingTool::Block,
        EditingTool::Paste, EditingTool::PaletteTool, EditingTool::KeySignature};
    const Key keys[] = {letterA,
                        shiftedN,
                        {KeyCode::Down, "", {}},
                        {KeyCode::Delete, "", {}},
                        {keyOf('.'), ".", {}},
                        {KeyCode::Escape, "\x1b", {}}};
    for (const EditingTool tool : tools) {
        SCOPED_TRACE(static_cast<int>(tool));
        state.chooseTool(tool);
        for (const Key& key : keys)
            EXPECT_EQ(window.WMKeyDown(key), KeyResult::Ignored) << describe(key);
    }
    // An unchanged staff width shows that the ignored keys did not alter it behind the result
    // either.
    EXPECT_EQ(melody.staffWidth(), MelodyBuilder::NewMelodyStaffWidth);
}

// The second argument moves the client point into the score: 10 becomes 90 and 20 becomes 60. The
// press answers Done, so no capture is taken and the later move and release leave no line.
TEST_F(EditWindowToolsTest, TheMouseReachesTheToolInForceAtTheScorePoint) {
    recordPencilAndEraser();
    state.chooseTool(EditingTool::Eraser);
    window.WMLButtonDown(at(10, 20), {1, 2});
    window.WMMouseMove(at(30, 20), {1, 2});
    window.WMLButtonUp(at(30, 20), {1, 2});
    // Without a drag the moves and the release are nobody's.
    EXPECT_EQ(log, (Lines{"eraser press 90 60"}));
    EXPECT_EQ(host.windows().captureWindow(), std::nullopt);
}

// The press answers Dragging, so the window captures the mouse and keeps the pencil for the whole
// drag, although the eraser is chosen halfway. The release calls dragEnding and then applyDrag at
// the same point and gives up the capture. The last move comes after that and must reach neither
// tool.
TEST_F(EditWindowToolsTest, ADragStaysWithTheToolThatStartedItWhenAnotherIsChosen) {
    recordPencilAndEraser(Press::Dragging);
    state.chooseTool(EditingTool::Pencil);
    window.WMLButtonDown(at(10, 20), {});
    EXPECT_EQ(host.windows().captureWindow(), Window::Edit);
    state.chooseTool(EditingTool::Eraser);
    window.WMMouseMove(at(30, 25), {});
    window.WMLButtonUp(at(40, 26), {});
    EXPECT_EQ(host.windows().captureWindow(), std::nullopt);
    window.WMMouseMove(at(50, 25), {});

    EXPECT_EQ(log, (Lines{"pencil press 10 20", "pencil move 30 25", "pencil ending 40 26",
                          "pencil apply 40 26"}));
}

TEST_F(EditWindowToolsTest, APaletteNoteIsPlacedWithTheDotOfTheEditingState) {
    // Making nothing keeps the first click from adding a note, so the second click meets the same
    // staff.
    const RecordingTool note(PlacementCategory::Point, RecordingTool::Makes::Nothing);
    FakePalette palette;
    palette.tool = &note;
    state.chooseTool(EditingTool::PaletteTool);
    state.setCurrentPalette(&palette);
    const int x = Staff::DefaultLeft + 50;
    // The x is 50 to the right of the staff's left edge, and 70 is 5 below the first staff's top
    // of 65: hence the 50 and 5 in the log. The dot is read at each click, so only the second call
    // has it.
    window.WMLButtonDown(at(x, 70), {});
    state.setDotted(Dotted::Yes);
    window.WMLButtonDown(at(x, 70), {});
    EXPECT_EQ(note.calls(), (Lines{"create 0 50 5 496", "create 0 50 5 496 dotted"}));
}

} // namespace
