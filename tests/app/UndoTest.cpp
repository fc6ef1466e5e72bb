/*
 * Drives a MainWindow with mouse messages, commands and scripted dialogs, and compares the melody
 * with a plain model of undo kept beside it. ExpectedHistory stores a whole state per change, so
 * the random test can check the melody, `modified` and the names of undo and redo after every
 * step. The two later tests check the menu texts, the selection and the shown part. File names and
 * dialog scripts are queued on the host before the command that uses them.
 */
#include "app/MainWindow.h"

#include "MelodyState.h"
#include "dialogs/MidiSetupDialog.h"
#include "dialogs/PageLayoutDialog.h"
#include "dialogs/PartDialog.h"
#include "dialogs/PartsLayoutDialog.h"
#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "platform/testing/ScriptedHost.h"
#include "symbols/SymbolTools.h"
#include "view/Palette.h"
#include "view/TextDialog.h"

#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

const std::filesystem::path dataDir = SORVEN_SCORE_TEST_DATA;

/// A palette whose button chose one symbol tool.
class OneToolPalette final : public Palette {
  public:
    explicit OneToolPalette(const SymbolTool* tool) : m_tool(tool) {}
    [[nodiscard]] const Cursor* cursor() const override { return nullptr; }
    [[nodiscard]] const SymbolTool* currentSymbolTool() const override { return m_tool; }
    void choose(const SymbolTool* tool) { m_tool = tool; }

  private:
    // Not owned: the tests pass tools that belong to SymbolTools, or null until one is chosen.
    const SymbolTool* m_tool;
};

/// The list of states the test expects the history to hold, and where undo and redo stand.
struct ExpectedHistory {
    explicit ExpectedHistory(MelodyState opened) { states.push_back(std::move(opened)); }

    std::vector<MelodyState> states;
    std::size_t current = 0;
    // Index into `states` of the melody last saved, which at first is the opened one. Empty once
    // that state has been cut off, when no undo or redo can lead back to it.
    std::optional<std::size_t> saved = 0;

    // Records an edit made at `current` and drops the states that redo could have reached. With
    // states 0 to 3, current 1 and saved 3, a new edit keeps 0 and 1, clears `saved`, and becomes
    // state 2.
    void edited(const MelodyState& now) {
        // An edit that changed nothing is no step, and it must leave the redo states alone.
        if (now == states[current])
            return;
        states.resize(current + 1);
        // Without this a saved index of 2 would, after an edit at 1, name the new state pushed at
        // 2, and the melody would wrongly count as saved.
        if (saved && *saved > current)
            saved.reset();
        states.push_back(now);
        ++current;
    }
    /// The page settings are not in the file: only the file's bytes make a melody modified.
    [[nodiscard]] bool modified() const {
        // Compares bytes, not indexes: a step that changes only page settings moves `current` but
        // leaves the melody unmodified.
        return !saved || states[*saved].bytes != states[current].bytes;
    }
};

class UndoTest : public testing::Test {
  protected:
    UndoTest() { host.setClientSize(Window::Edit, {600, 400}); }

    /// Opens a copy of a score file of the test data as the melody to edit.
    void open(std::string_view dataName) {
        // Works on a copy, so that saving leaves the test data alone. The random test opens many
        // times under this one name, hence the overwriting.
        const std::string path = directory / "melody.SRN";
        std::filesystem::copy_file(dataDir / dataName, path,
                                   std::filesystem::copy_options::overwrite_existing);
        host.queueFile(path);
        window.CmOpen();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(melody.melodyOpen());
    }

    void click(EditingTool tool, std::int16_t x, std::int16_t y) {
        window.editingState().chooseTool(tool);
        window.editWindow().WMLButtonDown({x, y}, {});
        window.editWindow().WMLButtonUp({x, y}, {});
    }

    // One move straight to the end point stands for the whole drag.
    void drag(EditingTool tool, Point from, Point to) {
        window.editingState().chooseTool(tool);
        window.editWindow().WMLButtonDown(from, {});
        window.editWindow().WMMouseMove(to, {});
        window.editWindow().WMLButtonUp(to, {});
    }

    /// One edit of the user's, chosen by `kind`, at places drawn from `random`.
    void edit(int kind, std::mt19937& random) {
        // x runs from 20 to 539 and y from 50 to 349, inside the 600 by 400 client area set in the
        // constructor.
        const auto x = [&] { return static_cast<std::int16_t>(20 + random() % 520); };
        const auto y = [&] { return static_cast<std::int16_t>(50 + random() % 300); };
        const SymbolTools& tools = SymbolTools::instance();
        // An edit may hit nothing or be refused. That is fine, since ExpectedHistory::edited()
        // looks at the resulting state and not at the kind.
        switch (kind) {
        case 0:
            return click(EditingTool::Pencil, x(), y());
        case 1:
        case 2:
            // Two kinds share this case, so notes are placed twice as often as other symbols.
            palette.choose(tools.notes()[random() % tools.notes().size()]);
            window.editingState().setCurrentPalette(&palette);
            return click(EditingTool::PaletteTool, x(), y());
        case 3:
            return click(EditingTool::Eraser, x(), y());
        case 4:
            window.editWindow().WMRButtonDown({x(), y()}, {});
            return;
        case 5:
            window.editingState().chooseTool(EditingTool::Eraser);
            window.editWindow().WMLButtonDblClk({x(), y()}, {});
            return;
        case 6:
            return drag(EditingTool::Hand, {x(), y()}, {x(), y()});
        case 7:
            // Picks the dynamic at index 4 or 5; unlike the notes, it is placed by a drag between
            // two points.
            palette.choose(tools.dynamics()[4 + random() % 2]);
            window.editingState().setCurrentPalette(&palette);
            return drag(EditingTool::PaletteTool, {x(), y()}, {x(), y()});
        case 8: {
            const std::int16_t top = y();
            // Both ends share one y, so the block is dragged out level, and the command then works
            // on that selection.
            drag(EditingTool::Block, {x(), top}, {x(), top});
            return window.dispatch(random() % 2 == 0 ? Command::Cut : Command::Delete);
        }
        case 9: {
            const std::int16_t top = y();
            drag(EditingTool::Block, {x(), top}, {x(), top});
            // Copy leaves the melody as it is; only the paste that follows can become a step.
            window.dispatch(Command::Copy);
            return click(EditingTool::Paste, x(), y());
        }
        case 10:
            window.editingState().chooseKeySignature(static_cast<std::int16_t>(random() % 8));
            window.editWindow().WMLButtonDown({x(), y()}, {});
            return;
        case 11: {
            const std::string text = std::string("t").append(std::to_string(random() % 100));
            // The script is queued before the click that opens the dialog, and holds its own copy
            // of the text.
            host.queueDialog([text](ScriptedDialog& user) {
                user.type(TextDialog::EditBox, text);
                user.click(TextDialog::OkButton);
            });
            return click(EditingTool::Text, x(), y());
        }
        case 12: {
            const std::string pixels = random() % 2 == 0 ? "65" : "80";
            const std::string width = random() % 2 == 0 ? "20" : "25";
            const bool score = random() % 4 == 0;
            // Page settings are not in the file, so this can give a step that undo takes back
            // while `modified` stays as it was.
            host.queueDialog([=](ScriptedDialog& user) {
                user.click(score ? PageLayoutDialog::ScoreButton
                                 : PageLayoutDialog::SinglePartButton);
                user.type(PageLayoutDialog::PixelsPerStaffBox, pixels);
                user.type(PageLayoutDialog::ObjectWidthBox, width);
                user.click(PageLayoutDialog::OkButton);
            });
            return window.dispatch(Command::LayoutPage);
        }
        case 13: {
            // The remainder is below Max - Min, so positions run from MinPosition to MaxPosition -
            // 1.
            const auto position = static_cast<int>(
                MidiSetupDialog::MinPosition +
                random() % (MidiSetupDialog::MaxPosition - MidiSetupDialog::MinPosition));
            host.queueDialog([position](ScriptedDialog& user) {
                user.scroll(MidiSetupDialog::TempoBar, position);
                user.click(MidiSetupDialog::OkButton);
            });
            return window.dispatch(Command::MidiSetup);
        }
        case 14: {
            const std::string multiplicity = random() % 2 == 0 ? "1" : "2";
            // Scripts are used in the order the dialogs open. New in the first dialog opens the
            // part dialog, which takes the second script; the first then goes on to its OK.
            host.queueDialog([](ScriptedDialog& user) {
                user.click(PartsLayoutDialog::NewButton);
                user.click(PartsLayoutDialog::OkButton);
            });
            host.queueDialog([multiplicity](ScriptedDialog& user) {
                user.type(PartDialog::NameBox, "NEW");
                user.type(PartDialog::MultiplicityBox, multiplicity);
                user.click(PartDialog::OkButton);
            });
            return window.dispatch(Command::LayoutParts);
        }
        default:
            return;
        }
    }

    TemporaryDirectory directory;
    Melody melody;
    ScriptedHost host;
    MainWindow window{melody, host, {.screenWidth = 640}};
    OneToolPalette palette{nullptr};
};

} // namespace

// Random edits through the mouse and the dialogs, undos, redos and saves, from two melodies:
// after every one the melody is exactly the state the test expects, undo and redo name a
// step exactly when there is one, and `modified` says whether the melody is the one saved.
TEST_F(UndoTest, RandomEditsUndosAndRedosAlwaysGiveBackTheExpectedMelody) {
    // Must equal the number of cases in edit(). A kind left out here is not drawn, and one without
    // a case would do nothing.
    constexpr int EditKinds = 15;
    for (const char* seed : {"every-kind.SRN", "new-melody.SRN"}) {
        for (int sequence = 0; sequence < 60; ++sequence) {
            SCOPED_TRACE(std::string(seed) + " sequence " + std::to_string(sequence));
            open(seed);
            ExpectedHistory expected(stateOf(melody));
            // Seeded with the sequence number, which the trace prints, so running the same program
            // again repeats a failing sequence.
            std::mt19937 random(static_cast<std::uint32_t>(sequence));
            for (int step = 0; step < 40; ++step) {
                // Draws 0 to 20: 0 to 14 edit, 15 to 17 undo, 18 and 19 redo, and 20 saves.
                const int choice = static_cast<int>(random() % (EditKinds + 6));
                if (choice < EditKinds) {
                    edit(choice, random);
                    expected.edited(stateOf(melody));
                } else if (choice < EditKinds + 3) {
                    window.dispatch(Command::Undo);
                    // At the oldest state Undo must do nothing, so the model stays put too; Redo
                    // at the newest state is handled likewise.
                    if (expected.current > 0)
                        --expected.current;
                } else if (choice < EditKinds + 5) {
                    window.dispatch(Command::Redo);
                    if (expected.current + 1 < expected.states.size())
                        ++expected.current;
                } else {
                    window.dispatch(Command::Save);
                    expected.saved = expected.current;
                }
                SCOPED_TRACE("step " + std::to_string(step) + " choice " + std::to_string(choice));
                ASSERT_EQ(stateOf(melody), expected.states[expected.current]);
                ASSERT_EQ(melody.modified(), expected.modified());
                const EditHistory& history = window.document().history();
                ASSERT_EQ(history.undoName().has_value(), expected.current > 0);
                ASSERT_EQ(history.redoName().has_value(),
                          expected.current + 1 < expected.states.size());
            }
            // Undoing everything gives back the file as it was opened, byte for byte.
            while (window.document().history().undoName())
                window.dispatch(Command::Undo);
            ASSERT_EQ(stateOf(melody), expected.states.front());
            // After the undoing, the melody may differ from the last save. Saving clears that, so
            // the next open() meets no question about unsaved changes.
            window.dispatch(Command::Save);
        }
    }
}

TEST_F(UndoTest, TheMenuNamesTheStepAndUndoToTheSavedMelodyAsksNothing) {
    open("every-kind.SRN");
    EXPECT_EQ(host.menuItemText(int(Command::Undo)), "&Undo\tCtrl+Z");
    EXPECT_EQ(host.menuItem(int(Command::Undo)), MenuItemState::Grayed);
    EXPECT_EQ(host.menuItem(int(Command::Redo)), MenuItemState::Grayed);

    // This click inserts a system, the first step of the history; its name then shows between the
    // command and its shortcut.
    click(EditingTool::Pencil, 100, 300);
    ASSERT_TRUE(melody.modified());
    EXPECT_EQ(host.menuItemText(int(Command::Undo)), "&Undo Insert System\tCtrl+Z");
    EXPECT_EQ(host.menuItem(int(Command::Undo)), MenuItemState::Enabled);
    EXPECT_EQ(host.menuItem(int(Command::Redo)), MenuItemState::Grayed);

    window.dispatch(Command::Undo);
    EXPECT_FALSE(melody.modified());
    EXPECT_EQ(host.menuItemText(int(Command::Redo)), "&Redo Insert System\tCtrl+Y");
    EXPECT_EQ(host.menuItem(int(Command::Redo)), MenuItemState::Enabled);
    EXPECT_EQ(host.menuItem(int(Command::Undo)), MenuItemState::Grayed);
    // Back at the melody as saved, nothing can be lost: Open asks no question.
    const std::size_t shown = host.shownMessages().size();
    open("new-melody.SRN");
    EXPECT_EQ(host.shownMessages().size(), shown);
    // Opening another melody starts a new history: the step that could be redone a moment ago is
    // gone.
    EXPECT_EQ(host.menuItem(int(Command::Redo)), MenuItemState::Grayed);
}

// The melody opens with two parts and part 1 shown. Adding a third and showing it makes the shown
// index 2, which Undo leaves without a part, so it falls back to 1. setCurrentPart() is no step
// itself: one Undo takes back the added part.
TEST_F(UndoTest, UndoClearsTheSelectionAndKeepsTheShownPartWhileItExists) {
    open("every-kind.SRN");
    melody.setCurrentPart(1);
    host.queueDialog([](ScriptedDialog& user) {
        user.click(PartsLayoutDialog::NewButton);
        user.click(PartsLayoutDialog::OkButton);
    });
    host.queueDialog([](ScriptedDialog& user) {
        user.type(PartDialog::NameBox, "THIRD");
        user.type(PartDialog::MultiplicityBox, "1");
        user.click(PartDialog::OkButton);
    });
    window.dispatch(Command::LayoutParts);
    ASSERT_EQ(melody.parts().count(), 3);
    EXPECT_EQ(host.menuItemText(int(Command::Undo)), "&Undo Parts Layout\tCtrl+Z");
    melody.setCurrentPart(2);
    // Gives Undo a selection to clear.
    window.blockSelection().Select(0, 0, 0, 400);

    window.dispatch(Command::Undo);
    EXPECT_EQ(melody.parts().count(), 2);
    EXPECT_EQ(melody.currentPart(), 1) << "the shown part was removed: the last one shows";
    EXPECT_TRUE(window.blockSelection().isEmpty());
    window.dispatch(Command::Redo);
    EXPECT_EQ(melody.parts().count(), 3);
    // Redo brings the third part back but does not show it again.
    EXPECT_EQ(melody.currentPart(), 1);
}
