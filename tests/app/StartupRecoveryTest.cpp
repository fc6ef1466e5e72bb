/*
 * Plays editors that are killed and then started again, and checks what the next start does with
 * the recovery files left behind. EditorMachine holds what outlives a run, such as the recovery
 * directory, the clock and the worker; an EditorRun is one process on it. crash() leaves a
 * recovery file, a second run calls offerRecovery(), and the test then reads the shown messages,
 * the open melody and the store. Answers have to be queued before offerRecovery(), which uses them
 * up while it runs. The last test checks the record's text format by itself.
 */
#include "app/StartupRecovery.h"

#include "app/Autosave.h"
#include "app/RecoveryStore.h"
#include "model/Melody.h"

#include "EditorRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

/// The question's text for the record, as the user reads it.
std::string questionFor(const std::string& name, std::int64_t time) {
    // `name` is the bare file name, or "an untitled melody" where there is no path. The time goes
    // through the program's own recoveryTimeText, so the tests check which time is shown, not how
    // it is written.
    return "SORVEN did not close normally. Recover the changes to " + name + " made at " +
           recoveryTimeText(time) +
           "?\n\nNo deletes these changes; Cancel keeps them for the next start.";
}

class StartupRecoveryTest : public ::testing::Test {
  protected:
    /// A run as process `processId` that opens or makes its melody, edits it, is autosaved and
    /// is killed; answers the melody it had.
    std::vector<std::uint8_t> crash(int processId, const std::string& file, std::int16_t top) {
        auto run = std::make_unique<EditorRun>(machine(), processId);
        if (file.empty()) {
            run->newMelody();
        } else {
            // The queued name is what CmOpen gets where a user would pick a file, so it has to be
            // waiting before the command runs.
            run->host.queueFile(file);
            run->window->CmOpen();
        }
        run->edit(top);
        run->autosave();
        // The bytes are read before `run` is destroyed on return. Unlike savedFile(), this does
        // not call endSession(), which is what makes the run count as killed.
        return run->bytes();
    }

    /// A file of the user's, saved by an earlier run.
    std::string savedFile(const std::string& name) {
        EditorRun run(machine(), 90);
        run.newMelody();
        run.edit(300);
        const std::string path = machine().directory / name;
        run.host.queueFile(path);
        run.window->CmSaveAs();
        // A normal end leaves nothing to recover, so the next start asks only about runs made by
        // crash().
        run.window->endSession();
        return path;
    }

    [[nodiscard]] RecoveryStore store() const {
        return RecoveryStore(m_machine->recoveryDirectory);
    }
    [[nodiscard]] EditorMachine& machine() { return *m_machine; }
    /// A machine of its own for the next row of a table.
    void freshMachine() { m_machine = std::make_unique<EditorMachine>(); }

  private:
    // Replacing the machine destroys the old one, so no EditorRun may outlive its row: the table
    // loops declare `next` inside the loop body.
    std::unique_ptr<EditorMachine> m_machine = std::make_unique<EditorMachine>();
};

} // namespace

TEST_F(StartupRecoveryTest, TheQuestionsThreeOutcomes) {
    struct Row {
        const char* name;
        Answer answer;
        bool opened;
        bool keptAfter;
    };
    const Row rows[] = {
        {"Yes opens the recovered melody", Answer::Yes, true, true},
        {"No deletes the recovery file", Answer::No, false, false},
        {"Cancel keeps it for the next start", Answer::Cancel, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        freshMachine();
        const std::string file = savedFile("tune.SRN");
        const std::vector<std::uint8_t> onDisk = fileBytes(file);
        const std::vector<std::uint8_t> recovered = crash(101, file, 65);
        ASSERT_NE(recovered, onDisk);

        EditorRun next(machine(), 102);
        next.host.queueAnswer(row.answer);
        next.window->offerRecovery();
        ASSERT_EQ(next.host.shownMessages().size(), 1u);
        const Message& question = next.host.shownMessages()[0];
        EXPECT_EQ(question.text, questionFor("tune.SRN", 1714564800));
        EXPECT_EQ(question.buttons, Buttons::YesNoCancel);
        EXPECT_EQ(next.melody.melodyOpen(), row.opened);
        // Work on the recovery files can still be queued here; finishing it first settles the
        // count below.
        machine().worker.finish();
        EXPECT_EQ(store().list().size(), row.keptAfter ? 1u : 0u);
        // No answer writes to the user's own file. Yes only loads the changes, and the file gets
        // them at CmSave below.
        EXPECT_EQ(fileBytes(file), onDisk);
        if (!row.opened)
            continue;
        EXPECT_EQ(next.bytes(), recovered);
        EXPECT_TRUE(next.melody.modified());
        EXPECT_EQ(next.window->document().path(), file);
        EXPECT_EQ(next.host.title(Window::Main), "SORVEN tune");
        // The recovery file is this run's now, which no other editor offers.
        EXPECT_EQ(store().list().at(0).record.processId, 102);
        // The recovered melody has its old path back, so CmSave needs no queued name. Once the
        // changes are in the user's file, the recovery file goes too.
        next.window->CmSave();
        machine().worker.finish();
        EXPECT_EQ(fileBytes(file), recovered);
        EXPECT_TRUE(store().list().empty());
    }
}

// The first crash is at 1714564800 and the second 3 minutes, or 180 seconds, later, which fixes
// the order of the questions. No deletes the untitled melody's file and the asking goes on; Yes
// opens song.SRN, whose recovery file is the one left.
TEST_F(StartupRecoveryTest, TwoRecoveryFilesAreAskedOneAtATimeOldestFirst) {
    const std::vector<std::uint8_t> untitled = crash(201, "", 65);
    machine().clock.advance(std::chrono::minutes(3));
    const std::string file = savedFile("song.SRN");
    const std::vector<std::uint8_t> song = crash(202, file, 130);

    EditorRun next(machine(), 203);
    next.host.queueAnswer(Answer::No);
    next.host.queueAnswer(Answer::Yes);
    next.window->offerRecovery();
    ASSERT_EQ(next.host.shownMessages().size(), 2u);
    EXPECT_EQ(next.host.shownMessages()[0].text, questionFor("an untitled melody", 1714564800));
    EXPECT_EQ(next.host.shownMessages()[1].text, questionFor("song.SRN", 1714564800 + 180));
    EXPECT_EQ(next.bytes(), song);
    machine().worker.finish();
    const std::vector<RecoveryListing> left = store().list();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].record.originalPath, file);
}

// Yes ends the asking after one message. Two files remain: the opened one and the one not asked
// about. The clock stands still between the crashes, so the test does not say which of the two is
// offered.
TEST_F(StartupRecoveryTest, YesToTheFirstLeavesTheOthersForTheNextStart) {
    static_cast<void>(crash(301, "", 65));
    static_cast<void>(crash(302, "", 130));
    EditorRun next(machine(), 303);
    next.host.queueAnswer(Answer::Yes);
    next.window->offerRecovery();
    EXPECT_EQ(next.host.shownMessages().size(), 1u);
    machine().worker.finish();
    EXPECT_EQ(store().list().size(), 2u);
}

TEST_F(StartupRecoveryTest, AnUntitledMelodyIsRecoveredUntitledAndSaveAsksForAName) {
    const std::vector<std::uint8_t> recovered = crash(401, "", 65);
    EditorRun next(machine(), 402);
    next.host.queueAnswer(Answer::Yes);
    next.window->offerRecovery();
    EXPECT_EQ(next.bytes(), recovered);
    EXPECT_TRUE(next.window->document().path().empty());
    EXPECT_EQ(next.host.title(Window::Main), "SORVEN ");
    const std::string path = machine().directory / "named";
    // With an empty path CmSave takes a name as Save as would, and adds .SRN to one that has no
    // extension.
    next.host.queueFile(path);
    next.window->CmSave();
    EXPECT_EQ(fileBytes(path + ".SRN"), recovered);
}

TEST_F(StartupRecoveryTest, ADamagedRecoveryFileIsToldAndKeptAsideUnasked) {
    // A null `melody` or `record` leaves that file as the crash wrote it; "-" as the record means
    // that the record file is removed.
    struct Row {
        const char* name;
        const char* melody;
        const char* record;
    };
    const Row rows[] = {
        {"a melody that is not a score file", "not a score", nullptr},
        {"a record that is not one", nullptr, "SORVEN recovery\nprocess many\n"},
        {"a melody without its record", nullptr, "-"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        freshMachine();
        static_cast<void>(crash(501, "", 65));
        // The id has to be read while the record is still whole, because both paths are built from
        // it.
        const RecoveryRecord record = store().list().at(0).record;
        const fs::path melodyPath = store().melodyPath(record.id);
        // The 11 is the length of "not a score", so the two have to change together.
        if (row.melody != nullptr)
            writeBytes(melodyPath, std::vector<std::uint8_t>(row.melody, row.melody + 11));
        if (row.record != nullptr && std::string_view(row.record) == "-")
            fs::remove(store().recordPath(record.id));
        else if (row.record != nullptr)
            writeBytes(store().recordPath(record.id),
                       std::vector<std::uint8_t>(row.record, row.record + std::strlen(row.record)));
        // Read after the damage: in the first row these are the bad bytes, in the other two the
        // intact melody, and both must reach the set-aside file unchanged.
        const std::vector<std::uint8_t> damaged = fileBytes(melodyPath);

        EditorRun next(machine(), 502);
        next.window->offerRecovery();
        ASSERT_EQ(next.host.shownMessages().size(), 1u);
        const Message& told = next.host.shownMessages()[0];
        const fs::path aside = machine().recoveryDirectory / (record.id + ".damaged.srn");
        EXPECT_EQ(told.text, "The changes kept in " + melodyPath.string() +
                                 " cannot be read. They are kept as " + aside.string() + ".");
        EXPECT_EQ(told.buttons, Buttons::Ok);
        EXPECT_FALSE(next.melody.melodyOpen());
        EXPECT_EQ(fileBytes(aside), damaged);
        EXPECT_FALSE(fs::exists(melodyPath));
        // The set-aside file lies in the recovery directory too, but is not listed as something to
        // recover.
        EXPECT_TRUE(store().list().empty());
    }
}

TEST_F(StartupRecoveryTest, ARecoveryOfARunningEditorIsNotOffered) {
    auto running = std::make_unique<EditorRun>(machine(), 601);
    running->newMelody();
    running->edit(65);
    running->autosave();
    EditorRun next(machine(), 602);
    // Marks process 601 as alive for the next run. The other tests do not do this for their killed
    // runs, and it is what holds the question back.
    next.processes.start(601);
    next.window->offerRecovery();
    EXPECT_TRUE(next.host.shownMessages().empty());
    EXPECT_EQ(store().list().size(), 1u);
}

TEST_F(StartupRecoveryTest, ARecordLeftWithoutItsMelodyIsClearedQuietly) {
    ASSERT_FALSE(store().writeRecord({.id = "700-1", .time = 5, .processId = 700}));
    EditorRun next(machine(), 701);
    next.window->offerRecovery();
    EXPECT_TRUE(next.host.shownMessages().empty());
    EXPECT_FALSE(fs::exists(store().recordPath("700-1")));
}

TEST(RecoveryRecordTest, ARecordReadsBackAsItWasWritten) {
    // The rows cover an empty path, a zero and a negative time, a backslash and a line break
    // inside a path, and bytes beyond ASCII. The text has one entry per line, so a raw line break
    // in a path would split it.
    const RecoveryRecord rows[] = {
        {.id = "1-2", .originalPath = "", .time = 0, .processId = 1},
        {.id = "3-4", .originalPath = "/home/u/a b\\c\nd.SRN", .time = -5, .processId = 99999},
        {.id = "5-6",
         .originalPath = "/home/u/\xc3\xa9t\xc3\xa9.SRN",
         .time = 1714564800,
         .processId = 42},
    };
    for (const RecoveryRecord& record : rows) {
        SCOPED_TRACE(record.originalPath);
        EXPECT_EQ(parseRecord(record.id, recordText(record)), record);
    }
    // These lack lines, have a time that is no number, a backslash before q, a line called colour
    // or another first line. The answer is nullopt, not a partly filled record.
    const char* refused[] = {"",
                             "SORVEN recovery\n",
                             "SORVEN recovery\nprocess 1\n",
                             "SORVEN recovery\nprocess 1\ntime x\n",
                             "SORVEN recovery\nprocess 1\ntime 2\nfile a\\q\n",
                             "SORVEN recovery\nprocess 1\ntime 2\ncolour red\n",
                             "other\nprocess 1\ntime 2\n"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseRecord("1", text), std::nullopt);
    }
}
