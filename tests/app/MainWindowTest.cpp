/*
 * Sends menu commands to a main window on a scripted host and checks what the user would find:
 * melody, files, title, menu states, boxes and cursor. A test queues file names, answers and
 * dialog results, runs the command that uses them up, then reads the host's log and list of boxes.
 * The log is usually cleared between setup and command, and shownBefore marks the boxes that came
 * earlier. Melodies are compared through the bytes they write, both with files on disk and with
 * their own earlier state.
 */
#include "app/MainWindow.h"

#include "app/Menu.h"
#include "dialogs/NotesPalette.h"
#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/testing/ScriptedPrintHost.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"

#include "MelodyBuilder.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const fs::path dataDir = SORVEN_SCORE_TEST_DATA;
constexpr std::string_view discardQuestion =
    "Current melody has been modified. Do you wish to save it?";

// Writes the melody to memory in the form a save puts into the file, so the result can be compared
// with a score file as well as with an earlier snapshot.
std::vector<std::uint8_t> written(const Melody& melody) {
    ByteBuffer buffer;
    melody.write(buffer);
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

bool logHas(const ScriptedHost& host, std::string_view line) {
    return std::find(host.log().begin(), host.log().end(), line) != host.log().end();
}

// Matches the beginning of a line, for checks that a call was not made whatever its arguments.
bool logHasCallOf(const ScriptedHost& host, std::string_view call) {
    return std::any_of(host.log().begin(), host.log().end(),
                       [&](const std::string& line) { return line.starts_with(call); });
}

/// Whether a box with the text was shown since the first `from` boxes.
bool asked(const ScriptedHost& host, std::string_view text, std::size_t from = 0) {
    // The index must not exceed the number of boxes shown; 0 searches from the first box the host
    // keeps.
    return std::any_of(host.shownMessages().begin() + std::ptrdiff_t(from),
                       host.shownMessages().end(),
                       [&](const Message& message) { return message.text == text; });
}

// The window gets nothing but a screen width: no printers, player, WAV export or recent files. A
// test that needs one of these builds a window of its own.
class MainWindowTest : public ::testing::Test {
  protected:
    /// A copy of a score file of the test data in the test's directory.
    std::string copyData(std::string_view dataName, std::string_view name) {
        const std::string path = directory / name;
        // Throws when the target exists, so a test that copies to the same name twice has to
        // remove the file in between.
        fs::copy_file(dataDir / dataName, path);
        return path;
    }

    /// The state most commands start from: the two-part melody opened from old.SRN, showing
    /// the score with the second part current, then changed.
    void openModifiedOld() {
        // No answer is queued for a discard question, so the melody must not be modified when this
        // is called.
        host.queueFile(copyData("every-kind.SRN", "old.SRN"));
        window.CmOpen();
        ASSERT_TRUE(melody.melodyOpen());
        // Part 1 and the score display differ from what New and Open set, part 0 and a single
        // part. A test can thus tell a view that was kept from one that was reset.
        melody.setCurrentPart(1);
        melody.setScoreDisplay(ScoreDisplay::Score);
        melody.setModified(true);
        host.clearLog();
    }

    [[nodiscard]] std::optional<MenuItemState> saveItem() const {
        return host.menuItem(static_cast<int>(Command::Save));
    }

    TemporaryDirectory directory;
    /// The number of boxes shown before the command under test.
    std::size_t shownBefore = 0;
    Melody melody;
    ScriptedHost host;
    // Declared last, because it is built on the melody and the host and has to be destroyed before
    // them.
    MainWindow window{melody, host, {.screenWidth = 640}};
};

} // namespace

// One window runs all the rows. Each row brings the editor into its prior state, queues its
// answers, runs one command and compares the whole outcome, so that a command that fails or is
// cancelled is shown to leave everything else alone.
TEST_F(MainWindowTest, FileCommandsLeaveTheMelodyInTheStateOfTheirOutcome) {
    enum class Prior { NoMelody, ChangedNew, ModifiedOld };
    struct Row {
        std::string name;
        Prior prior;
        Command command;
        // Run after the directory was emptied and right before the command, so files made here are
        // there when the command looks for them.
        std::function<void()> answers;
        bool melodyOpen;
        bool modified;
        std::string rememberedName;
        std::string title;
        MenuItemState save;
        std::int16_t currentPart;
        ScoreDisplay display;
        // Run after the common checks; a row without further conditions keeps the empty default.
        std::function<void()> check = [] {};
    };
    const auto file = [this](std::string_view name) { return directory / name; };
    const std::vector<Row> rows{
        {"New completed", Prior::NoMelody, Command::New, [&] { host.queueDialogResult(496); }, true,
         false, "", "SORVEN ", MenuItemState::Enabled, 0, ScoreDisplay::SinglePart,
         [&] { EXPECT_EQ(melody.staffWidth(), 496); }},
        {"New over a changed melody, not saved", Prior::ModifiedOld, Command::New,
         [&] {
             host.queueAnswer(Answer::No);
             host.queueDialogResult(656);
         },
         true, false, "", "SORVEN ", MenuItemState::Enabled, 0, ScoreDisplay::SinglePart,
         [&] {
             // A new melody is not empty: it has one part with the default name, but no staves
             // yet.
             ASSERT_EQ(melody.parts().count(), 1);
             EXPECT_EQ(melody.parts().at(0).name(), "UNNAMED");
             EXPECT_EQ(melody.parts().at(0).staves().count(), 0);
         }},
        {"New cancelled in the staff width dialog", Prior::ModifiedOld, Command::New,
         [&] {
             // The user has already agreed to lose the changes, yet a result of 0 cancels New and
             // the melody stays, still modified. So nothing may be dropped before the dialog has
             // ended with a width.
             host.queueAnswer(Answer::No);
             host.queueDialogResult(0);
         },
         true, true, "old", "SORVEN old", MenuItemState::Enabled, 1, ScoreDisplay::Score,
         [&] { EXPECT_EQ(melody.parts().count(), 2); }},
        {"New: Yes, then the Save As chooser cancelled", Prior::ModifiedOld, Command::New,
         [&] {
             host.queueAnswer(Answer::Yes);
             host.queueFile(std::nullopt);
         },
         true, true, "old", "SORVEN old", MenuItemState::Enabled, 1, ScoreDisplay::Score,
         [&] { EXPECT_FALSE(logHasCallOf(host, "runModal D_FILENEW")); }},
        {"New: Yes, saved, then made", Prior::ModifiedOld, Command::New,
         [&] {
             // Yes asks for a file name although the melody came from old.SRN. The name "kept"
             // becomes kept.SRN, and its bytes equal the test data because the current part and
             // the display are not part of the file.
             host.queueAnswer(Answer::Yes);
             host.queueFile(file("kept"));
             host.queueDialogResult(880);
         },
         true, false, "", "SORVEN ", MenuItemState::Enabled, 0, ScoreDisplay::SinglePart,
         [&] { EXPECT_EQ(fileBytes(file("kept.SRN")), fileBytes(dataDir / "every-kind.SRN")); }},
        {"Open loaded", Prior::ModifiedOld, Command::Open,
         [&] {
             host.queueFile(copyData("new-melody.SRN", "tune.SRN"));
             host.queueAnswer(Answer::No);
         },
         true, false, "tune", "SORVEN tune", MenuItemState::Enabled, 0, ScoreDisplay::SinglePart,
         [&] { EXPECT_EQ(written(melody), fileBytes(file("tune.SRN"))); }},
        {"Open of a file that is not a score file", Prior::ModifiedOld, Command::Open,
         [&] {
             host.queueFile(copyData("every-kind.json", "invalid.SRN"));
             host.queueAnswer(Answer::No);
         },
         false, false, "invalid", "SORVEN invalid", MenuItemState::Grayed, 1, ScoreDisplay::Score,
         [&] {
             // The failed load has removed the parts, but the current part stays 1 and the display
             // stays Score, and the rejected file's name is remembered and shown in the title.
             EXPECT_EQ(melody.parts().count(), 0);
             EXPECT_TRUE(asked(host, "The file is not a valid SORVEN file.", shownBefore));
         }},
        {"Open of a missing file", Prior::ModifiedOld, Command::Open,
         [&] { host.queueFile(file("missing.SRN")); }, true, true, "old", "SORVEN old",
         MenuItemState::Enabled, 1, ScoreDisplay::Score,
         [&] {
             // The missing file is reported before the discard question could come up, which is
             // why this row queues no answer.
             EXPECT_TRUE(asked(host, "File does not exist.", shownBefore));
             EXPECT_FALSE(asked(host, discardQuestion, shownBefore));
         }},
        {"Open cancelled in the chooser", Prior::ModifiedOld, Command::Open,
         [&] { host.queueFile(std::nullopt); }, true, true, "old", "SORVEN old",
         MenuItemState::Enabled, 1, ScoreDisplay::Score,
         [&] {
             // A cancelled chooser sets the title and the menu item again although neither
             // changes. The log was cleared after the setup, so these lines come from the command
             // itself.
             EXPECT_TRUE(logHas(host, "setTitle Main \"SORVEN old\""));
             EXPECT_TRUE(logHas(host, "setMenuItem 3 enabled"));
         }},
        {"Open: the discard question cancelled", Prior::ModifiedOld, Command::Open,
         [&] {
             host.queueFile(copyData("new-melody.SRN", "tune.SRN"));
             host.queueAnswer(Answer::Cancel);
         },
         true, true, "old", "SORVEN old", MenuItemState::Enabled, 1, ScoreDisplay::Score,
         [&] {
             // Unlike the cancelled chooser, a cancelled discard question ends the command before
             // the title and the menu are set again.
             EXPECT_FALSE(logHas(host, "setTitle Main \"SORVEN old\""));
             EXPECT_FALSE(logHas(host, "setMenuItem 3 enabled"));
         }},
        {"Save of a melody never saved asks for its name", Prior::ChangedNew, Command::Save,
         [&] { host.queueFile(file("fresh")); }, true, false, "fresh", "SORVEN fresh",
         MenuItemState::Enabled, 0, ScoreDisplay::SinglePart,
         [&] {
             EXPECT_TRUE(logHas(host, "chooseFileToSave \"Save As\" \"*.SRN\" \"\""));
             EXPECT_EQ(fileBytes(file("fresh.SRN")), written(melody));
         }},
        {"Save writes back to the file opened", Prior::ModifiedOld, Command::Save, [] {}, true,
         false, "old", "SORVEN old", MenuItemState::Enabled, 1, ScoreDisplay::Score,
         [&] {
             EXPECT_EQ(fileBytes(file("old.SRN")), written(melody));
             // A relative path: nothing may have been written under the lower-case name into the
             // directory the test runs in.
             EXPECT_FALSE(fs::exists("old.srn"));
             EXPECT_FALSE(logHas(host, "chooseFileToSave \"Save As\" \"*.SRN\" \"\""));
         }},
        {"Save As a name without extension", Prior::ModifiedOld, Command::SaveAs,
         [&] { host.queueFile(file("tune")); }, true, false, "tune", "SORVEN tune",
         MenuItemState::Enabled, 1, ScoreDisplay::Score,
         [&] { EXPECT_EQ(fileBytes(file("tune.SRN")), written(melody)); }},
        {"Save As over a file, answered No", Prior::ModifiedOld, Command::SaveAs,
         [&] {
             // Three bytes that no save would write, so it shows whether the file was replaced.
             writeBytes(file("taken.SRN"), {1, 2, 3});
             host.queueFile(file("taken.SRN"));
             host.queueAnswer(Answer::No);
         },
         true, true, "old", "SORVEN old", MenuItemState::Enabled, 1, ScoreDisplay::Score,
         [&] {
             EXPECT_EQ(fileBytes(file("taken.SRN")), (std::vector<std::uint8_t>{1, 2, 3}));
         }},
        {"Save As over a file, answered Yes", Prior::ModifiedOld, Command::SaveAs,
         [&] {
             writeBytes(file("taken.SRN"), {1, 2, 3});
             host.queueFile(file("taken.SRN"));
             host.queueAnswer(Answer::Yes);
         },
         true, false, "taken", "SORVEN taken", MenuItemState::Enabled, 1, ScoreDisplay::Score,
         [&] { EXPECT_EQ(fileBytes(file("taken.SRN")), written(melody)); }},
        {"Create MIDI", Prior::ModifiedOld, Command::CreateMidi,
         [&] { host.queueFile(file("tune")); }, true, true, "old", "SORVEN old",
         MenuItemState::Enabled, 1, ScoreDisplay::Score,
         [&] {
             const std::vector<std::uint8_t> midi = fileBytes(file("tune.MID"));
             // The string below is built from the first four bytes, so a shorter file has to stop
             // the check here.
             ASSERT_GE(midi.size(), 4u);
             EXPECT_EQ(std::string(midi.begin(), midi.begin() + 4), "MThd");
             EXPECT_TRUE(logHas(host, "chooseFileToSave \"Create MIDI\" \"*.mid\" \"old\""));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Puts the melody back by hand instead of with a command. It must be unmodified before the
        // setup below opens or makes one, since no answer is queued there for the discard
        // question.
        melody.clearParts();
        melody.setMelodyOpen(false);
        melody.setModified(false);
        // Files of the row before would make the copy of old.SRN throw, and would raise overwrite
        // questions that the row does not expect.
        fs::remove_all(directory.path());
        fs::create_directories(directory.path());
        host.clearLog();
        switch (row.prior) {
        case Prior::NoMelody:
            break;
        case Prior::ChangedNew:
            host.queueDialogResult(496);
            window.CmNew();
            melody.setModified(true);
            host.clearLog();
            break;
        case Prior::ModifiedOld:
            openModifiedOld();
            break;
        }
        // Counted after the setup and before the answers, so the checks see just the boxes of the
        // command under test.
        shownBefore = host.shownMessages().size();
        row.answers();
        window.dispatch(row.command);
        EXPECT_EQ(melody.melodyOpen(), row.melodyOpen);
        EXPECT_EQ(melody.modified(), row.modified);
        EXPECT_EQ(window.rememberedName(), row.rememberedName);
        EXPECT_EQ(host.title(Window::Main), row.title);
        EXPECT_EQ(saveItem(), row.save);
        EXPECT_EQ(melody.currentPart(), row.currentPart);
        EXPECT_EQ(melody.scoreDisplay(), row.display);
        row.check();
    }
}

TEST_F(MainWindowTest, ConfirmDiscardGoesAheadOnlyWhenNothingIsLost) {
    struct Row {
        std::string name;
        bool modified;
        std::function<void()> answers;
        bool goesAhead;
        // After No the command may go ahead but the melody is still marked modified: answering the
        // question clears nothing, only a successful save does.
        bool stillModified;
    };
    const std::string saved = directory / "saved.SRN";
    const std::string folder = directory / "folder.SRN";
    // A directory with a score file's name exists, so saving to it raises the overwrite question,
    // and after Yes the save itself fails.
    fs::create_directory(folder);
    const std::vector<Row> rows{
        {"nothing modified", false, [] {}, true, false},
        {"No", true, [&] { host.queueAnswer(Answer::No); }, true, true},
        {"Cancel", true, [&] { host.queueAnswer(Answer::Cancel); }, false, true},
        {"Yes, saved", true,
         [&] {
             host.queueAnswer(Answer::Yes);
             host.queueFile(saved);
         },
         true, false},
        {"Yes, the chooser cancelled", true,
         [&] {
             host.queueAnswer(Answer::Yes);
             host.queueFile(std::nullopt);
         },
         false, true},
        {"Yes, the overwrite question answered No", true,
         [&] {
             host.queueAnswer(Answer::Yes);
             host.queueFile(saved);
             // The question comes up because the row "Yes, saved" has already written this file;
             // the order of the rows matters here.
             host.queueAnswer(Answer::No);
         },
         false, true},
        {"Yes, the save failed", true,
         [&] {
             host.queueAnswer(Answer::Yes);
             host.queueFile(folder);
             host.queueAnswer(Answer::Yes);
         },
         false, true},
    };
    host.queueDialogResult(496);
    window.CmNew();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.clearLog();
        melody.setModified(row.modified);
        row.answers();
        // The result has to agree with the melody: after a failed or cancelled save it is false
        // and the changes are still there to be saved.
        EXPECT_EQ(window.ConfirmDiscard(), row.goesAhead);
        EXPECT_EQ(melody.modified(), row.stillModified);
        EXPECT_EQ(logHas(host, "messageBox \"" + std::string(discardQuestion) + "\""),
                  row.modified);
    }
    // The first row shows no box, so the first one kept is that of the row answered No.
    EXPECT_EQ(host.shownMessages().front(), (Message{.owner = Window::Main,
                                                     .text = std::string(discardQuestion),
                                                     .caption = "Warning",
                                                     .icon = Icon::Information,
                                                     .buttons = Buttons::YesNoCancel}));
}

TEST_F(MainWindowTest, UpdateMenuEnablesOnlyNewOpenExitAndAboutWithoutAMelody) {
    // Reads the states through the menu's own table, in its order, and skips entries without a
    // command. An item whose state was never set gives an empty optional, which equals no expected
    // state and so fails.
    const auto menuStates = [&] {
        std::vector<std::pair<int, std::optional<MenuItemState>>> states;
        for (const MenuPopup& popup : mainMenu()) {
            for (const MenuItem& item : popup.items) {
                if (item.command)
                    states.emplace_back(int(*item.command), host.menuItem(int(*item.command)));
            }
        }
        return states;
    };
    // This window keeps no list of recent files: their four slots stay hidden.
    const auto recent = [](int command) {
        // Relies on the four recent file commands having consecutive numbers.
        return command >= int(Command::RecentFile1) && command <= int(Command::RecentFile4);
    };
    window.UpdateMenu();
    for (const auto& [command, state] : menuStates()) {
        SCOPED_TRACE(command);
        const bool always = command == 1 || command == 2 || command == 6 || command == 81;
        EXPECT_EQ(state, recent(command) ? MenuItemState::Hidden
                         : always        ? MenuItemState::Enabled
                                         : MenuItemState::Grayed);
    }
    host.queueDialogResult(496);
    // UpdateMenu is not called again after this: New has to bring the menu up to date itself.
    window.CmNew();
    for (const auto& [command, state] : menuStates()) {
        SCOPED_TRACE(command);
        // A new melody has nothing to undo or redo yet, and the zoom is at 100 %; this window
        // has no player and no WAV export.
        const bool history = command == int(Command::Undo) || command == int(Command::Redo);
        const bool smaller =
            command == int(Command::ZoomOut) || command == int(Command::ActualSize);
        const bool unprovided = command == int(Command::Play) || command == int(Command::CreateWav);
        if (recent(command))
            EXPECT_EQ(state, MenuItemState::Hidden);
        else
            EXPECT_EQ(state, history || smaller || unprovided ? MenuItemState::Grayed
                                                              : MenuItemState::Enabled);
    }
    // The loops above check whatever the table holds, so the number is fixed here; a new menu item
    // has to be counted in as well.
    EXPECT_EQ(menuStates().size(), 38u);
}

// The steps build on one another, from 100 up through 150, 200 and 300 to 400 and back, so their
// order cannot be changed. At either end one more step leaves the zoom where it is.
TEST_F(MainWindowTest, TheViewCommandsStepTheZoomAndGrayAtItsEnds) {
    host.queueDialogResult(496);
    window.CmNew();
    struct Step {
        const char* name;
        Command command;
        int percent;
    };
    const Step steps[] = {
        {"in to 150", Command::ZoomIn, 150},       {"in to 200", Command::ZoomIn, 200},
        {"in to 300", Command::ZoomIn, 300},       {"in to 400", Command::ZoomIn, 400},
        {"in stays at 400", Command::ZoomIn, 400}, {"out to 300", Command::ZoomOut, 300},
        {"actual size", Command::ActualSize, 100}, {"out stays at 100", Command::ZoomOut, 100},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        window.dispatch(step.command);
        EXPECT_EQ(window.editWindow().zoom().percent(), step.percent);
        const auto state = [&](Command command) { return host.menuItem(int(command)); };
        // At 400 just Zoom In is gray, at 100 both Zoom Out and Actual Size are, and at the steps
        // between, such as 300, none of the three.
        EXPECT_EQ(state(Command::ZoomIn),
                  step.percent == 400 ? MenuItemState::Grayed : MenuItemState::Enabled);
        EXPECT_EQ(state(Command::ZoomOut),
                  step.percent == 100 ? MenuItemState::Grayed : MenuItemState::Enabled);
        EXPECT_EQ(state(Command::ActualSize),
                  step.percent == 100 ? MenuItemState::Grayed : MenuItemState::Enabled);
    }
}

TEST_F(MainWindowTest, ZoomWaitsForAMelody) {
    // No melody is open, so the command has to leave the zoom at 100.
    window.CmZoomIn();
    EXPECT_EQ(window.editWindow().zoom().percent(), 100);
}

TEST_F(MainWindowTest, ResizingPlacesTheChildrenAndUpdatesTheMenu) {
    window.WMSize({1000, 700});
    // The log is not cleared first, so placing the children has to be the first thing it records.
    const std::vector<std::string> placing(host.log().begin(), host.log().begin() + 3);
    // A border of 4 surrounds the children. The edit window begins at 40, below the tool box (4 +
    // 32 + 4), and gets 1000 - 8 = 992 by 700 - 40 - 4 = 656. The status bar ends at 746 + 250 =
    // 996, again 4 from the edge.
    EXPECT_EQ(placing,
              (std::vector<std::string>{"move ToolBox 4 4 156 32", "move Edit 4 40 992 656",
                                        "move StatusBar 746 4 250 32"}));
    EXPECT_TRUE(logHas(host, "setMenuItem 81 enabled"));
}

// The screen is 640 wide: a staff of 496 fits and New sets no range, while 656 and 880 do not fit
// and the range across grows to 8 and 11. The range down stays 5.
TEST_F(MainWindowTest, ANewMelodyWiderThanTheScreenScrollsAcross) {
    struct Row {
        std::int16_t width;
        std::optional<std::string> rangeSet;
    };
    const Row rows[] = {
        {496, std::nullopt},
        {656, "setScrollRange Edit 8 5"},
        {880, "setScrollRange Edit 11 5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.width);
        // Gives the rows the same range to start from. The log is cleared afterwards, so that this
        // call is not taken for one made by New.
        host.windows().setScrollRange(Window::Edit, {1, 5});
        host.clearLog();
        host.queueDialogResult(row.width);
        window.CmNew();
        const auto set = std::find_if(host.log().begin(), host.log().end(), [](const auto& line) {
            return line.starts_with("setScrollRange");
        });
        // Holds the first range that was set, or nothing, so one comparison covers both kinds of
        // row.
        EXPECT_EQ(set == host.log().end() ? std::nullopt : std::optional(*set), row.rangeSet);
        EXPECT_EQ(melody.staffWidth(), row.width);
    }
}

TEST_F(MainWindowTest, NewAndOpenShowTheMelodyFromItsTopLeftCorner) {
    const std::string tune = copyData("every-kind.SRN", "tune.SRN");
    struct Row {
        const char* name;
        std::function<void()> command;
        ScrollUnits after;
    };
    const Row rows[] = {
        {"New",
         [&] {
             host.queueDialogResult(496);
             window.CmNew();
         },
         {0, 0}},
        {"New cancelled",
         [&] {
             // An empty dialog result cancels New just as a width of 0 does.
             host.queueDialogResult(std::nullopt);
             window.CmNew();
         },
         {3, 7}},
        {"Open",
         [&] {
             host.queueFile(tune);
             window.CmOpen();
         },
         {0, 0}},
        {"Open cancelled",
         [&] {
             host.queueFile(std::nullopt);
             window.CmOpen();
         },
         {3, 7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.queueFile(tune);
        window.CmOpen();
        // Three steps from 100 lead over 150 and 200 to 300, the zoom checked below.
        window.CmZoomIn();
        window.CmZoomIn();
        window.CmZoomIn();
        // The range is set first, so that the position 3 across and 7 down lies inside it. A
        // command that is cancelled has to leave exactly this position.
        host.windows().setScrollRange(Window::Edit, {20, 100});
        host.windows().setScrollPosition(Window::Edit, {3, 7});
        row.command();
        EXPECT_EQ(host.windows().scrollPosition(Window::Edit), row.after);
        // The zoom is the user's choice of view, kept for the next melody.
        EXPECT_EQ(window.editWindow().zoom().percent(), 300);
        // Back to 100, so that the three steps of the next row end at 300 again.
        window.CmActualSize();
    }
}

TEST_F(MainWindowTest, ALoadErrorShowsItsMessageAndLeavesNoMelody) {
    host.queueFile(copyData("every-kind.json", "bad.SRN"));
    window.CmOpen();
    // Compares the whole list: no melody was open before, so no discard question may come ahead of
    // this box.
    EXPECT_EQ(host.shownMessages(),
              (std::vector<Message>{{.owner = Window::Main,
                                     .text = "The file is not a valid SORVEN file.",
                                     .modality = Modality::System}}));
    // The index of the first such line; for a line that is not there it is the length of the log.
    const auto at = [&](std::string_view line) {
        return std::find(host.log().begin(), host.log().end(), line) - host.log().begin();
    };
    EXPECT_LT(at("setCursor Hourglass"), at("setCursor Arrow"));
    // The arrow has to be back before the box opens, or the user would face the question under an
    // hourglass.
    EXPECT_LT(at("setCursor Arrow"), at("messageBox \"The file is not a valid SORVEN file.\""));
    // The command ends with the cursor it started with.
    EXPECT_LT(at("messageBox \"The file is not a valid SORVEN file.\""), at("setCursor none"));
    EXPECT_TRUE(logHas(host, "invalidate Main erase"));
    EXPECT_FALSE(melody.melodyOpen());
}

TEST_F(MainWindowTest, SavingShowsTheHourglassAndPutsThePreviousCursorBack) {
    openModifiedOld();
    window.CmSave();
    // The whole log is these two lines, so saving to a known file opens no chooser and shows no
    // box.
    EXPECT_EQ(host.log(), (std::vector<std::string>{"setCursor Hourglass", "setCursor none"}));
}

TEST_F(MainWindowTest, FailuresNameTheFileAndTheReasonAndLoseNothing) {
    openModifiedOld();
    fs::create_directory(directory / "folder.SRN");
    struct Row {
        std::string name;
        Command command;
        std::function<void()> answers;
        std::string text;
    };
    // The two failures differ in kind: this target exists but cannot be replaced by a file, while
    // the other lies in a directory that does not exist.
    const std::string folder = directory / "folder.SRN";
    const std::string missing = directory / "missing/out";
    const std::vector<Row> rows{
        {"Save As onto a directory", Command::SaveAs,
         [&] {
             host.queueFile(folder);
             host.queueAnswer(Answer::Yes);
         },
         "The melody could not be saved to " + folder + ":\nIs a directory"},
        {"Create MIDI in a missing directory", Command::CreateMidi,
         [&] {
             host.queueFile(missing);
             // The overwrite question comes up for a path in a missing directory too, so this row
             // needs a Yes as well.
             host.queueAnswer(Answer::Yes);
         },
         "TMidi::CreateFile : unable to open file\n" + missing + ".MID: No such file or directory"},
    };
    const std::vector<std::uint8_t> before = written(melody);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.clearLog();
        shownBefore = host.shownMessages().size();
        row.answers();
        window.dispatch(row.command);
        ASSERT_FALSE(host.shownMessages().empty());
        // The last box is compared as a whole. In the second row its text names missing/out.MID,
        // the path with the extension added and not the name as typed.
        EXPECT_EQ(
            host.shownMessages().back(),
            (Message{
                .owner = Window::Main, .text = row.text, .caption = "ERROR", .icon = Icon::Stop}));
        EXPECT_TRUE(melody.modified());
        EXPECT_EQ(window.rememberedName(), "old");
        EXPECT_EQ(written(melody), before);
        EXPECT_FALSE(asked(host, discardQuestion, shownBefore));
    }
    // Neither failure may have changed where Save writes: without a chooser it makes old.SRN anew,
    // with the bytes from before the failures.
    fs::remove(directory / "old.SRN");
    window.CmSave();
    EXPECT_FALSE(melody.modified());
    EXPECT_EQ(fileBytes(directory / "old.SRN"), before);
}

TEST_F(MainWindowTest, OpenAsksBeforeItReadsSoThatSavingOverTheFileOpensWhatWasSaved) {
    openModifiedOld();
    // Makes the melody differ from the file on disk, so the bytes tell which of the two was opened
    // at the end.
    melody.setTempo(77);
    const std::vector<std::uint8_t> changed = written(melody);
    const std::string old = directory / "old.SRN";
    // In the order they are used: the file to open, Yes to saving, the name to save under, which
    // is the same file, and Yes to replacing it.
    host.queueFile(old);
    host.queueAnswer(Answer::Yes);
    host.queueFile(old);
    host.queueAnswer(Answer::Yes);

    window.CmOpen();

    EXPECT_TRUE(asked(host, discardQuestion));
    EXPECT_TRUE(asked(host, "File already exists. Overwrite?"));
    EXPECT_EQ(fileBytes(old), changed);
    ASSERT_TRUE(melody.melodyOpen());
    // Had the file been read before the question, the melody would now hold the old tempo, and the
    // Save below would write it over the changes just saved.
    EXPECT_EQ(written(melody), changed);
    EXPECT_FALSE(melody.modified());
    window.CmSave();
    EXPECT_EQ(fileBytes(old), changed);
}

TEST_F(MainWindowTest, OpenOfSomethingThatIsNotAScoreFileAsksFirstThenFindsItInvalid) {
    fs::create_directory(directory / "folder.SRN");
    // Opening a FIFO for reading waits for a writer, and there is none here. The editor has to
    // reject it without such an open, or the test would hang.
    ASSERT_EQ(::mkfifo((directory / "fifo.SRN").c_str(), 0600), 0);
    for (const char* name : {"folder.SRN", "fifo.SRN"}) {
        SCOPED_TRACE(name);
        openModifiedOld();
        shownBefore = host.shownMessages().size();
        host.queueFile(directory / name);
        host.queueAnswer(Answer::No);
        window.CmOpen();
        EXPECT_TRUE(asked(host, discardQuestion, shownBefore));
        EXPECT_EQ(host.shownMessages().back().text, "The file is not a valid SORVEN file.");
        // Exactly two boxes: the discard question, then the message about the file.
        EXPECT_EQ(host.shownMessages().size(), shownBefore + 2);
        EXPECT_FALSE(melody.melodyOpen());
        EXPECT_EQ(window.rememberedName(), fs::path(name).stem().string());
        // The next round copies old.SRN again, which would throw if it were still there.
        fs::remove(directory / "old.SRN");
    }
}

TEST_F(MainWindowTest, ExportMusicXmlWritesTheFileOrSaysWhyNot) {
    openModifiedOld();
    host.queueFile(directory / "tune");
    window.dispatch(Command::ExportMusicXml);
    EXPECT_TRUE(logHas(host, "chooseFileToSave \"Export MusicXML\" \"*.musicxml *.mxl\" \"old\""));
    const std::vector<std::uint8_t> file = fileBytes(directory / "tune.musicxml");
    // The minimum keeps the range inside a file shorter than five bytes, so the comparison fails
    // instead of reading past the end.
    EXPECT_EQ(std::string(file.begin(), file.begin() + std::min<std::size_t>(5, file.size())),
              "<?xml");
    EXPECT_TRUE(melody.modified()) << "an export changes nothing of the melody";

    // Typed with its extension, so the box shows the same path without a second one added.
    const std::string missing = directory / "missing/tune.musicxml";
    host.queueFile(missing);
    host.queueAnswer(Answer::Yes);
    window.dispatch(Command::ExportMusicXml);
    ASSERT_FALSE(host.shownMessages().empty());
    EXPECT_EQ(host.shownMessages().back().text,
              "The melody could not be exported to " + missing + ":\nNo such file or directory");
}

TEST_F(MainWindowTest, SaveAfterAFailedSaveTriesTheSameFileAgain) {
    fs::create_directory(directory / "scores");
    host.queueFile(copyData("every-kind.SRN", "scores/old.SRN"));
    window.CmOpen();
    melody.setModified(true);
    // Takes the file and its directory away while the melody is open, so the save has nowhere to
    // write.
    fs::remove_all(directory / "scores");
    window.CmSave();
    EXPECT_EQ(host.shownMessages().back().text, "The melody could not be saved to " +
                                                    (directory / "scores/old.SRN") +
                                                    ":\nNo such file or directory");
    EXPECT_TRUE(melody.modified());
    fs::create_directory(directory / "scores");
    // No file name is queued for either save: the failed one has to keep the path, so that this
    // one succeeds as soon as the directory is back.
    window.CmSave();
    EXPECT_FALSE(melody.modified());
    EXPECT_EQ(fileBytes(directory / "scores/old.SRN"), written(melody));
}

// In the first row the later click wins, so 1012 gives the pending value 12. OK without a click
// gives 0 and not the earlier 4, while Cancel leaves both the 4 and the pencil.
TEST_F(MainWindowTest, KeySignatureSwitchesToItsToolOnlyOnOk) {
    struct Row {
        std::string name;
        std::vector<int> clicks;
        EditingTool tool;
        std::int16_t pending;
    };
    const Row rows[] = {
        {"sharp 3, flat 2, OK", {1003, 1012, 1}, EditingTool::KeySignature, 12},
        {"OK without a click", {1}, EditingTool::KeySignature, 0},
        {"sharp 5, Cancel", {1005, 2}, EditingTool::Pencil, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set anew for each row, because the row before may have changed both the value and the
        // tool.
        window.editingState().chooseKeySignature(4);
        window.editingState().chooseTool(EditingTool::Pencil);
        // The clicks are made when the command runs the dialog, which happens within this round,
        // while the row they refer to is still valid.
        host.queueDialog([&](ScriptedDialog& dialog) {
            for (const int id : row.clicks)
                dialog.click(id);
        });
        window.CmKeySignature();
        EXPECT_EQ(window.editingState().currentTool(), row.tool);
        EXPECT_EQ(window.editingState().pendingKeySignature(), row.pending);
    }
}

TEST_F(MainWindowTest, PageLayoutRepaintsAndRescrollsWhateverItsOutcome) {
    host.queueFile(copyData("every-kind.SRN", "tune.SRN"));
    window.CmOpen();
    host.clearLog();
    // The dialog is cancelled, and the repainting and the new scroll range are still expected, in
    // this order.
    host.queueDialogResult(0);
    window.CmLayoutPage();
    EXPECT_EQ(host.log(),
              (std::vector<std::string>{"runModal D_LAYOUTPAGE", "invalidate Edit erase",
                                        "invalidate StatusBar erase", "setScrollRange Edit 6 6"}));
}

TEST_F(MainWindowTest, PaletteCommandsChooseThePaletteToolAndOpenThePaletteOnce) {
    host.queueDialogResult(496);
    window.CmNew();
    host.clearLog();
    window.CmNotes();
    EXPECT_EQ(window.editingState().currentTool(), EditingTool::PaletteTool);
    // Moves away from the palette tool, so the check after the two commands shows that they choose
    // it again.
    window.editingState().chooseTool(EditingTool::Eraser);
    window.dispatch(Command::Notes);
    window.dispatch(Command::Dynamics);
    EXPECT_EQ(window.editingState().currentTool(), EditingTool::PaletteTool);
    std::vector<std::string> windows;
    // Keeps just the lines about palette windows. The second Notes has to activate the open
    // palette instead of showing another.
    std::copy_if(host.log().begin(), host.log().end(), std::back_inserter(windows),
                 [](const std::string& line) {
                     return line.starts_with("showModeless") || line.starts_with("activate");
                 });
    EXPECT_EQ(windows, (std::vector<std::string>{"showModeless D_NOTES", "activate D_NOTES",
                                                 "showModeless D_DYNAMICS"}));
}

TEST_F(MainWindowTest, ThePaletteCursorFollowsTheZoomWithTheSetDrawnForIt) {
    host.queueDialogResult(496);
    window.CmNew();
    window.CmNotes();
    ASSERT_NE(host.modeless("D_NOTES"), nullptr);
    host.modeless("D_NOTES")->click(NotesPalette::FirstNoteButton + 4);
    // Refers to the masks inside the cursor itself, one set per scale: index 0 is drawn at 1x, 1
    // at 2x and 2 at 3x.
    const auto& drawn = static_cast<const ScriptedCursor*>(host.windowCursor(Window::Edit))->masks;
    ASSERT_GE(drawn.size(), 3u);
    struct Step {
        const char* name;
        Command command;
        int set;
    };
    const Step steps[] = {{"150 % from 2x", Command::ZoomIn, 2},
                          {"200 % as drawn at 2x", Command::ZoomIn, 2},
                          {"300 % as drawn at 3x", Command::ZoomIn, 3},
                          {"back at 100 %", Command::ActualSize, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        window.dispatch(step.command);
        const int percent = window.editWindow().zoom().percent();
        const std::optional<CursorMasks> shown = host.cursors().shownMasks(Window::Edit);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->scale, step.set);
        // At 150 % the width is 32 * 150 / 100 = 48, made from the 2x set, which is 64 wide.
        EXPECT_EQ(shown->width, 32 * percent / 100);
        // Where the zoom equals the scale of a set, the masks must be that set unchanged; at 150 %
        // they are resized, so the scale and the width are what is checked.
        if (percent == step.set * 100) {
            EXPECT_EQ(*shown, drawn[std::size_t(step.set - 1)]);
        }
    }
}

TEST_F(MainWindowTest, EditCommandsReachTheEditWindow) {
    host.queueDialogResult(496);
    window.CmNew();
    window.dispatch(Command::Paste);
    EXPECT_EQ(window.editingState().currentTool(), EditingTool::Paste);
    // Leaves the paste tool, so the last check shows that Copy chooses it too and does not find
    // what Paste left.
    window.editingState().chooseTool(EditingTool::Pencil);
    window.dispatch(Command::Copy);
    EXPECT_EQ(window.editingState().currentTool(), EditingTool::Paste);
}

TEST_F(MainWindowTest, WithoutPrintersPrintAndPrinterSetupDoNothing) {
    host.queueDialogResult(496);
    window.CmNew();
    host.clearLog();
    const std::vector<std::uint8_t> before = written(melody);
    window.dispatch(Command::Print);
    window.dispatch(Command::PrinterSetup);
    // An empty log means that neither command opened a dialog or started a document.
    EXPECT_TRUE(host.log().empty());
    EXPECT_EQ(written(melody), before);
    EXPECT_FALSE(melody.modified());
}

TEST_F(MainWindowTest, ReformatLeavesANewMelodyAsItIs) {
    host.queueDialogResult(496);
    window.CmNew();
    const std::vector<std::uint8_t> before = written(melody);
    window.dispatch(Command::Reformat);
    EXPECT_EQ(written(melody), before);
    EXPECT_FALSE(melody.modified());
    // A reformat that changes nothing must not leave a step to undo, nor mark the melody modified.
    EXPECT_FALSE(window.document().history().undoName());
}

TEST_F(MainWindowTest, ReformatRespacesTheNotesAndOneUndoGivesThemBack) {
    host.queueDialogResult(496);
    window.CmNew();
    // Notes clicked in close together, as a hasty user leaves them.
    window.document().history().record("Notes", [&] {
        // The notes are added inside one recorded step, so that Undo after the reformat has an
        // earlier step to stop at.
        MelodyBuilder build(melody);
        build.on(melody.parts().at(0)).staff().add(std::make_unique<Clef>(Clef::Treble, 0, 0));
        // Eight notes, placed from 40 to 110 in steps of 10.
        for (int i = 0; i < 8; ++i)
            build.add(std::make_unique<Note>(std::int16_t(40 + 10 * i), std::int16_t(12),
                                             std::int16_t(64), 0));
        melody.setModified(true);
    });
    const std::vector<std::uint8_t> before = written(melody);
    window.dispatch(Command::Reformat);
    EXPECT_NE(written(melody), before);
    EXPECT_TRUE(melody.modified());
    EXPECT_EQ(window.document().history().undoName(), "Reformat");
    window.dispatch(Command::Undo);
    EXPECT_EQ(written(melody), before);
    // One Undo takes back the whole reformat and no more: the notes are the next step to undo.
    EXPECT_EQ(window.document().history().undoName(), "Notes");
}

TEST_F(MainWindowTest, WithAPrinterPrintRunsAJobAndPrinterSetupItsDialog) {
    // Logs into the host's call log, so document lines and dialog lines can be read from the same
    // place. It is declared before the window that uses it, and so outlives it.
    ScriptedPrintHost printers(host.callLog());
    const PrinterName laser{"Laser", "LASER", "LPT1:"};
    printers.setPrinters({{"Laser", "LASER", {"LPT1:"}}});
    printers.setDefaultPrinter(laser);
    // A second window over the same melody and host, since the fixture's own has no printers.
    MainWindow printing(melody, host, {.printHost = &printers});
    host.queueDialogResult(496);
    printing.CmNew();
    host.clearLog();
    printing.dispatch(Command::Print);
    EXPECT_TRUE(logHas(host, "startDocument \"Sorven Print\""));
    EXPECT_TRUE(logHas(host, "endDocument"));
    host.clearLog();
    host.queueDialogResult(2);
    printing.dispatch(Command::PrinterSetup);
    // With a result of 2 the dialog is the command's only trace in the log: nothing is repainted
    // and no document is started.
    EXPECT_EQ(host.log(), std::vector<std::string>{"runModal PRINTERSETUP"});
}

TEST_F(MainWindowTest, ExitAsksTheWindowToCloseAndTheDialogCommandsRunTheirDialogs) {
    int closeRequests = 0;
    // Exit does not close anything itself; it calls the function given here, once.
    window.setCloseRequest([&] { ++closeRequests; });
    window.dispatch(Command::Exit);
    EXPECT_EQ(closeRequests, 1);
    host.queueDialogResult(496);
    window.CmNew();
    host.clearLog();
    for (const Command command : {Command::About, Command::LayoutParts, Command::MidiSetup}) {
        host.queueDialogResult(1);
        window.dispatch(command);
    }
    // Of the three dialogs just the one for the parts is followed by a repaint, that of the status
    // bar.
    EXPECT_EQ(host.log(),
              (std::vector<std::string>{"runModal D_ABOUT", "runModal D_LAYOUTPARTS",
                                        "invalidate StatusBar erase", "runModal D_MIDISETUP"}));
}
