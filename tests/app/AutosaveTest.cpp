/*
 * Tests when the editor's autosave writes its recovery file, what the file holds and when it goes.
 * The clock, the timer and the worker are driven by the test: an edit sets the timer, its firing
 * takes the melody's bytes, and the write waits until the worker is told to finish. The results
 * are read back through the recovery store of the window's autosave.
 */
#include "app/Autosave.h"

#include "app/RecoveryStore.h"
#include "model/Melody.h"

#include "EditorRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class AutosaveTest : public ::testing::Test {
  protected:
    AutosaveTest() { run.newMelody(); }

    [[nodiscard]] const RecoveryStore& store() { return run.window->autosave()->store(); }
    [[nodiscard]] const std::string& id() { return run.window->autosave()->id(); }
    [[nodiscard]] bool kept() { return fs::exists(store().melodyPath(id())); }

    // Must stand before run, which is built from it: members are initialised in the order of their
    // declaration.
    EditorMachine machine;
    EditorRun run{machine, 100};
};

} // namespace

TEST_F(AutosaveTest, TheWriteIsDueFiveSecondsAfterTheLastChangeAndAtMostThirtyAfterTheFirst) {
    struct Step {
        const char* name;
        std::chrono::milliseconds before;
        std::chrono::milliseconds interval;
    };
    // A change every 4 s: each moves the write 5 s on, until the first change 30 s ago holds it.
    const Step steps[] = {
        {"first change", 0ms, 5000ms}, {"4 s later", 4000ms, 5000ms}, {"8 s", 4000ms, 5000ms},
        {"24 s", 16000ms, 5000ms},     {"26 s", 2000ms, 4000ms},      {"29.5 s", 3500ms, 500ms},
    };
    // The interval is the smaller of 5 s and what is left of the 30 s. At 24 s there are 6 s left,
    // so it stays 5 s; at 26 s it is 4 s, and at 29.5 s it is 0.5 s.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        machine.clock.advance(step.before);
        run.edit(static_cast<std::int16_t>(65 + 20 * run.melody.parts().at(0).staves().count()));
        EXPECT_EQ(run.timer.interval(), step.interval);
        // Advancing the clock does not fire the timer, so even the 16 s gap leaves no file.
        EXPECT_FALSE(kept());
    }
    run.autosave();
    ASSERT_TRUE(kept());
    EXPECT_FALSE(run.timer.isRunning());
    // The next change starts a new 30 s.
    machine.clock.advance(1000ms);
    // This change comes 30.5 s after the first one of the table. Counted from there no time would
    // be left, so a full 5 s shows that the count began anew.
    run.edit(400);
    EXPECT_EQ(run.timer.interval(), 5000ms);
}

TEST_F(AutosaveTest, TheRecoveryFileHoldsTheMelodyAsItWasWhenTheTimerFired) {
    run.edit(65);
    run.timer.elapse();
    const std::vector<std::uint8_t> taken = run.bytes();
    // An edit after the bytes were taken and before the write ran is not in this file.
    run.edit(130);
    // One write is waiting, the one from the timer; the second edit has queued none of its own.
    EXPECT_EQ(machine.worker.waiting(), 1u);
    machine.worker.finish();
    EXPECT_EQ(fileBytes(store().melodyPath(id())), taken);
    const std::vector<RecoveryListing> listed = store().list();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].files, RecoveryFiles::Whole);
    EXPECT_EQ(
        listed[0].record,
        (RecoveryRecord{.id = id(), .originalPath = "", .time = 1714564800, .processId = 100}));
    // The id begins with the process id that the fixture gave to the run.
    EXPECT_TRUE(id().starts_with("100-"));
}

TEST_F(AutosaveTest, TheUsersOwnFileIsNeverWritten) {
    const std::string path = machine.directory / "tune.SRN";
    run.edit(65);
    run.host.queueFile(path);
    run.window->CmSaveAs();
    const std::vector<std::uint8_t> saved = fileBytes(path);
    ASSERT_FALSE(saved.empty());
    run.edit(130);
    // The melody now has a file of its own, yet the new edit must reach only the recovery file,
    // whose record names that file as the original.
    run.autosave();
    EXPECT_EQ(fileBytes(path), saved);
    ASSERT_TRUE(kept());
    EXPECT_EQ(fileBytes(store().melodyPath(id())), run.bytes());
    EXPECT_EQ(store().list().at(0).record.originalPath, path);
}

// Save, a discard the user chose and a normal exit remove the recovery file; a discard that
// the user cancelled keeps it.
TEST_F(AutosaveTest, TheRecoveryFileGoesWhenItsChangesAreSavedOrGivenUp) {
    struct Row {
        const char* name;
        std::function<void(EditorRun&)> act;
        bool keptAfter;
    };
    const Row rows[] = {
        {"Save As",
         [this](EditorRun& editor) {
             // The captured machine is the fixture's, not the row's, so these files lie in a
             // directory that outlasts each row.
             editor.host.queueFile(machine.directory / "saved");
             editor.window->CmSaveAs();
         },
         false},
        {"New answered No",
         [](EditorRun& editor) {
             editor.host.queueAnswer(Answer::No);
             editor.newMelody();
         },
         false},
        {"New answered Cancel",
         [](EditorRun& editor) {
             editor.host.queueAnswer(Answer::Cancel);
             editor.window->CmNew();
         },
         true},
        {"Open answered No",
         [this](EditorRun& editor) {
             const std::string other = machine.directory / "other.SRN";
             writeBytes(other, editor.bytes());
             editor.host.queueFile(other);
             editor.host.queueAnswer(Answer::No);
             editor.window->CmOpen();
         },
         false},
        {"a normal exit", [](EditorRun& editor) { editor.window->endSession(); }, false},
        {"undone back to the file", [](EditorRun& editor) { editor.window->CmUndo(); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A machine for each row, so that the count of listed files starts at zero and no earlier
        // row's file is found.
        EditorMachine rowMachine;
        EditorRun rowRun(rowMachine, 200);
        rowRun.newMelody();
        rowRun.edit(65);
        rowRun.autosave();
        const RecoveryStore& store = rowRun.window->autosave()->store();
        // Without a file here, the rows that expect none afterwards would pass whatever the action
        // did.
        ASSERT_EQ(store.list().size(), 1u);
        row.act(rowRun);
        // Runs what the action left waiting, so that a late write or removal is counted before the
        // folder is looked at.
        rowMachine.worker.finish();
        EXPECT_EQ(store.list().size(), row.keptAfter ? 1u : 0u);
        EXPECT_EQ(fs::exists(store.melodyPath(rowRun.window->autosave()->id())), row.keptAfter);
    }
}

TEST_F(AutosaveTest, AMelodyThatIsNotModifiedWritesNothing) {
    run.timer.elapse();
    run.window->autosave()->save();
    EXPECT_EQ(machine.worker.waiting(), 0u);
    // Not even the folder is made: neither the timer nor a direct save gets as far as the disk.
    EXPECT_FALSE(fs::exists(machine.recoveryDirectory));
}

TEST_F(AutosaveTest, TheRecoveryFolderIsTheUsersAlone) {
    run.edit(65);
    run.autosave();
    // Compared for equality, so a single permission bit for the group or for others fails the
    // test.
    EXPECT_EQ(fs::status(machine.recoveryDirectory).permissions(), fs::perms::owner_all);
}
