/*
 * Drives the editor's main window with simulated clicks, drags and key presses, and checks the
 * melody, the clipboard, the scroll bar and a saved file. The tests share the fixture's window,
 * scripted dialogs and melody. Each starts a new melody, chooses the pencil and clicks to put down
 * a staff, since symbols need one to stand on. Clicks are given in the edit window's coordinates
 * but symbols are read back relative to the staff's start, so a click at Left + 50 gives a symbol
 * at 50.
 */
#include "app/qt/QtEditWindow.h"
#include "app/qt/QtToolBox.h"
#include "dialogs/NotesPalette.h"
#include "model/ByteCursor.h"
#include "platform/ClipboardHost.h"
#include "symbols/PointObject.h"
#include "symbols/SymbolRecords.h"
#include "view/EditingMode.h"
#include "view/EditingState.h"

#include "KeyLine.h"
#include "MainWindowFixture.h"

#include <QScrollBar>
#include <QTest>

namespace {

// The first system of a new melody: its staff starts at x 32 and its top line is at y 65.
constexpr int Left = 32;
constexpr int Top = 65;
constexpr int MiddleLine = Top + 12;

class EditingTest : public MainWindowFixture {
  protected:
    // A scroll area takes its mouse events on the viewport, so clicks go here, while the key tests
    // below address the edit window itself.
    QWidget* client() { return window.editWindow().viewport(); }

    /// Presses the tool box's icon of the tool.
    void chooseTool(int icon) {
        // The icons lie in a row 31 pixels apart, so icon 4 is pressed at x 31 * 4 + 15 = 139.
        QTest::mouseClick(&window.toolBox(), Qt::LeftButton, {}, QPoint(31 * icon + 15, 15));
    }

    /// The x positions of the symbols on the first staff.
    [[nodiscard]] static std::vector<int> symbolXs(const Melody& melody) {
        std::vector<int> xs;
        // Needs a staff in the first part, so the pencil must have been used before this is
        // called.
        const Staff& staff = melody.parts().at(0).staves().at(0);
        for (const PointObject& symbol : staff.pointObjects())
            xs.push_back(symbol.x());
        return xs;
    }
};

} // namespace

TEST_F(EditingTest, TheMouseWritesABlockThatIsCutPastedAndSaved) {
    newMelody();
    chooseTool(0);
    EXPECT_EQ(window.logic().editingState().currentTool(), EditingTool::Pencil);
    // The click's height does not become the staff's: a click at y 100 still gives a top line at
    // 65.
    QTest::mouseClick(client(), Qt::LeftButton, {}, QPoint(100, 100));
    ASSERT_EQ(melody.parts().at(0).staves().count(), 1);
    EXPECT_EQ(melody.parts().at(0).staves().at(0).top(), Top);

    // Two quarter notes through the Notes palette's tool.
    choose("Notes");
    ASSERT_NE(scripted.modeless("D_NOTES"), nullptr);
    scripted.modeless("D_NOTES")->click(NotesPalette::FirstNoteButton + 4);
    EXPECT_EQ(window.logic().editingState().currentTool(), EditingTool::PaletteTool);
    QTest::mouseClick(client(), Qt::LeftButton, {}, QPoint(Left + 50, MiddleLine));
    QTest::mouseClick(client(), Qt::LeftButton, {}, QPoint(Left + 90, MiddleLine));
    EXPECT_EQ(symbolXs(melody), (std::vector<int>{50, 90}));
    EXPECT_TRUE(melody.modified());

    // A block dragged over both, cut, and pasted further right.
    chooseTool(4);
    // The drag runs from 30 to 110 on the staff, so it encloses both notes, at 50 and 90.
    QTest::mousePress(client(), Qt::LeftButton, {}, QPoint(Left + 30, Top + 2));
    QTest::mouseMove(client(), QPoint(Left + 70, Top + 10));
    QTest::mouseMove(client(), QPoint(Left + 110, Top + 20));
    QTest::mouseRelease(client(), Qt::LeftButton, {}, QPoint(Left + 110, Top + 20));
    const BlockSelection& selection = window.logic().blockSelection();
    ASSERT_FALSE(selection.isEmpty());
    // Kept as a number before the cut, because `selection` refers to the logic's live object.
    const int blockStart = selection.startX();
    QTest::keyClick(&window, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(symbolXs(melody).empty());
    EXPECT_TRUE(qt.clipboard().data(blockClipboardFormat).has_value());
    // The cut itself switches to the paste tool, so the next click pastes without a tool being
    // chosen.
    EXPECT_EQ(window.logic().editingState().currentTool(), EditingTool::Paste);
    QTest::mouseClick(client(), Qt::LeftButton, {}, QPoint(Left + 250, MiddleLine));
    // The block's start lands on the click and the notes keep their distance from it: with a start
    // of 30 they would land at 270 and 310.
    const std::vector<int> pasted{50 + 250 - blockStart, 90 + 250 - blockStart};
    EXPECT_EQ(symbolXs(melody), pasted);

    // The answer must be queued before the command asks for a file. The name has no extension; the
    // save adds `.SRN`.
    scripted.queueFile(directory / "block");
    choose("Save &as...\tCtrl+Shift+S");
    const std::vector<std::uint8_t> bytes = fileBytes(directory / "block.SRN");
    Melody reread;
    ByteCursor in(bytes);
    ASSERT_EQ(reread.read(in, RecordSymbolReader()), ReadResult::Success);
    EXPECT_EQ(symbolXs(reread), pasted);
}

TEST_F(EditingTest, TheRightButtonErasesAndTheErasersDoubleClickErasesTheSystem) {
    newMelody();
    chooseTool(0);
    QTest::mouseClick(client(), Qt::LeftButton, {}, QPoint(100, 100));
    choose("Clefs");
    scripted.modeless("D_CLEFS")->click(200);
    QTest::mouseClick(client(), Qt::LeftButton, {}, QPoint(Left + 10, MiddleLine));
    ASSERT_EQ(symbolXs(melody).size(), 1u);
    // The palette's tool is still chosen here, so the right button erases without the eraser.
    QTest::mouseClick(client(), Qt::RightButton, {}, QPoint(Left + 10, MiddleLine));
    EXPECT_TRUE(symbolXs(melody).empty());
    chooseTool(1);
    // Well away from where the clef stood: the double click takes the whole system, not a symbol.
    QTest::mouseDClick(client(), Qt::LeftButton, {}, QPoint(Left + 100, MiddleLine));
    EXPECT_EQ(melody.parts().at(0).staves().count(), 0);
}

namespace {

/// A mode that notes the keys it is offered and uses the down arrow only.
class NotedKeys final : public EditingMode {
  public:
    // The key is noted before the answer is chosen, so ignored keys are listed too.
    KeyResult keyDown(const Key& key) override {
        keys.push_back(keyLine(key));
        return key.code == KeyCode::Down ? KeyResult::Used : KeyResult::Ignored;
    }

    std::vector<std::string> keys;
};

} // namespace

TEST_F(EditingTest, AKeyPressReachesTheEditWindowsLogicAndOneItLeavesScrolls) {
    newMelody();
    chooseTool(0);
    // Each click adds a system, which makes the page taller than the window and gives the scroll
    // bar a range.
    for (const int y : {100, 100, 100, 100})
        QTest::mouseClick(client(), Qt::LeftButton, {}, QPoint(100, y));
    NotedKeys mode;
    window.logic().editingState().setMode(&mode);
    // Declared after `mode` and so destroyed before it: the editing state lets go of the pointer
    // while the mode still exists, even when an ASSERT leaves the test early.
    const struct Restore {
        EditingState& state;
        ~Restore() { state.setMode(nullptr); }
    } restore{window.logic().editingState()};
    QScrollBar* bar = window.editWindow().verticalScrollBar();
    ASSERT_GT(bar->maximum(), 1);

    // The modifier keys' own presses are not keys to the editor.
    QTest::keyClick(&window.editWindow(), 'B', Qt::ShiftModifier);
    QTest::keyClick(&window.editWindow(), '.');
    QTest::keyClick(&window.editWindow(), Qt::Key_Down);
    // The mode used the down arrow, so it must not scroll as well.
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(&window.editWindow(), Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(&window.editWindow(), Qt::Key_Delete);

    // Spells special keys by their enum value, so the expected lines don't depend on its numbers;
    // 66 and 46 are the character codes of B and the full stop.
    const auto code = [](KeyCode key) { return std::to_string(static_cast<int>(key)); };
    EXPECT_EQ(mode.keys,
              (std::vector<std::string>{"66 \"B\" shift", "46 \".\"", code(KeyCode::Down) + " \"\"",
                                        code(KeyCode::Up) + " \"\" control alt",
                                        code(KeyCode::Delete) + " \"\""}));
    // The pencil leaves the arrow keys to the scroll bar, as before there was a key path.
    window.logic().editingState().setMode(nullptr);
    // The same key that left the bar at 0 under the mode now moves it one step.
    QTest::keyClick(&window.editWindow(), Qt::Key_Down);
    EXPECT_EQ(bar->value(), 1);
}
