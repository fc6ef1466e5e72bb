/*
 * Checks who holds the lock of a file, first with two FileLock objects over one lock directory,
 * then with whole editors on one machine. Each ScriptedProcesses is one process's view of the
 * system: its own number, and the others it takes for running after start() and for ended after
 * end(). A lock counts as held only while the asking side sees its owner running, so start() must
 * come before a holder is expected.
 */
#include "app/FileLock.h"

#include "model/Melody.h"
#include "platform/testing/ScriptedProcesses.h"

#include "EditorRun.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The number is that of the editor called holder in the test that asks, and the file is named
// without its directory.
constexpr std::string_view Question =
    "tune.SRN is open in another SORVEN window (process 11). Open it anyway?";

class FileLockTest : public ::testing::Test {
  protected:
    FileLockTest() { writeBytes(score, {}); }

    TemporaryDirectory directory;
    fs::path locks = directory.path() / "locks";
    std::string score = directory / "tune.SRN";
    ScriptedProcesses first{11};
    ScriptedProcesses second{22};
};

} // namespace

TEST_F(FileLockTest, TwoEditorsSeeEachOthersLockAndNotTheirOwn) {
    FileLock a(locks, first);
    FileLock b(locks, second);
    first.start(22);
    second.start(11);
    EXPECT_EQ(b.holder(score), std::nullopt);
    a.acquire(score);
    // One's own lock is not reported, so an editor is not warned about itself.
    EXPECT_EQ(a.holder(score), std::nullopt);
    EXPECT_EQ(b.holder(score), 11);
    // The same file by another name is the same file.
    EXPECT_EQ(b.holder((directory.path() / "." / "tune.SRN").string()), 11);
    EXPECT_EQ(b.holder(directory / "other.SRN"), std::nullopt);
    a.release();
    EXPECT_EQ(b.holder(score), std::nullopt);
    // The directory is not made by the fixture, and is_empty throws for a missing path, so this
    // also shows that locking created it and releasing left it there.
    EXPECT_TRUE(fs::is_empty(locks));
}

TEST_F(FileLockTest, ALockWhoseEditorHasEndedIsFree) {
    FileLock a(locks, first);
    a.acquire(score);
    FileLock b(locks, second);
    second.start(11);
    EXPECT_EQ(b.holder(score), 11);
    // Killed: the lock file stays behind, but no editor holds it.
    second.end(11);
    EXPECT_EQ(b.holder(score), std::nullopt);
    b.acquire(score);
    // From here on the first process sees 22 running; the lock it once took itself now names the
    // editor that took it over.
    first.start(22);
    EXPECT_EQ(a.holder(score), 22);
}

TEST_F(FileLockTest, ReleasingLeavesALockThatAnotherEditorTookOver) {
    first.start(22);
    second.start(11);
    FileLock a(locks, first);
    FileLock b(locks, second);
    a.acquire(score);
    // Acquiring does not refuse a lock that is held: the last to take it owns it. The release by
    // the first must then leave the lock file, which names 22.
    b.acquire(score);
    a.release();
    EXPECT_EQ(a.holder(score), 22);
}

TEST_F(FileLockTest, OpeningAFileOfAnotherEditorAsksFirst) {
    struct Row {
        const char* name;
        Answer answer;
        bool opened;
    };
    const Row rows[] = {
        {"Yes opens it", Answer::Yes, true},
        {"No leaves the melody", Answer::No, false},
        {"Cancel leaves the melody", Answer::Cancel, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorMachine machine;
        const std::string file = machine.directory / "tune.SRN";
        {
            // The block ends this editor before the next one opens the file, so it leaves just the
            // score file to the others.
            EditorRun maker(machine, 5);
            maker.newMelody();
            maker.edit(65);
            maker.host.queueFile(file);
            maker.window->CmSaveAs();
        }
        EditorRun holder(machine, 11);
        holder.host.queueFile(file);
        holder.window->CmOpen();
        ASSERT_TRUE(holder.melody.melodyOpen());

        EditorRun other(machine, 22);
        // Without this the second editor would take process 11 for ended and open the file without
        // asking.
        other.processes.start(11);
        other.host.queueAnswer(row.answer);
        other.host.queueFile(file);
        other.window->CmOpen();
        ASSERT_EQ(other.host.shownMessages().size(), 1u);
        EXPECT_EQ(other.host.shownMessages()[0].text, Question);
        EXPECT_EQ(other.melody.melodyOpen(), row.opened);
        EXPECT_EQ(other.window->document().path(), row.opened ? file : "");
    }
}

TEST_F(FileLockTest, AFileWhoseEditorWasKilledOpensWithoutAQuestion) {
    EditorMachine machine;
    const std::string file = machine.directory / "tune.SRN";
    const fs::path left = machine.directory.path() / "left";
    {
        EditorRun killed(machine, 5);
        killed.newMelody();
        killed.edit(65);
        killed.host.queueFile(file);
        killed.window->CmSaveAs();
        // What a kill leaves: the lock as it was while the editor had the file open.
        fs::copy(machine.lockDirectory, left);
    }
    // The editor above ended in the ordinary way, after its lock was copied; putting the copy back
    // gives the state of a kill. Process 6 is never told that 5 runs.
    fs::copy(left, machine.lockDirectory,
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    // With no lock file there, the test would pass without testing a left lock.
    ASSERT_FALSE(fs::is_empty(machine.lockDirectory));
    EditorRun next(machine, 6);
    next.host.queueFile(file);
    next.window->CmOpen();
    EXPECT_TRUE(next.host.shownMessages().empty());
    EXPECT_TRUE(next.melody.melodyOpen());
    // The lock is the new editor's now.
    ScriptedProcesses third(7);
    third.start(6);
    EXPECT_EQ(FileLock(machine.lockDirectory, third).holder(file), 6);
}
