/*
 * Runs File > Open and Save on a scripted editor against imported and damaged files, and checks
 * the melody, the document, the title, the recent files, the boxes and the locks afterwards. The
 * fixture saves a score file and then modifies the melody, so opening another file raises the
 * discard question, which open() answers No. File names and answers must be queued before the
 * command that uses them. The count in shownBefore marks where a test's own boxes begin: boxes()
 * reads from there, and the loops move it forward so that a row does not see the boxes of the row
 * before.
 */
#include "app/FileCommands.h"

#include "app/FileFormat.h"
#include "app/FileLock.h"
#include "app/MainWindow.h"
#include "app/RecentFiles.h"
#include "model/Melody.h"
#include "platform/testing/ScriptedProcesses.h"

#include "EditorRun.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path dataDir = SORVEN_SCORE_TEST_DATA;
constexpr std::string_view discardQuestion =
    "Current melody has been modified. Do you wish to save it?";

// Compares whole lines, so the quoted arguments in the expected line must match to the character.
bool logHas(const ScriptedHost& host, std::string_view line) {
    return std::find(host.log().begin(), host.log().end(), line) != host.log().end();
}

/// The melody that the format's reader makes of the file, as the command line reads it.
std::vector<std::uint8_t> readDirectly(const fs::path& path) {
    Melody melody;
    const FileFormat* format = fileFormatFor(path, fileFormats());
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one. The null check below therefore has to end the function
    // itself.
    EXPECT_NE(format, nullptr);
    // A format that can be written but not read has a null read; the empty result then means there
    // is nothing to compare with.
    if (format == nullptr || format->read == nullptr)
        return {};
    EXPECT_FALSE(format->read(path, melody).error);
    return melodyBytes(melody);
}

/// One editor on a machine of its own, with a modified score file open, as a user who opens
/// an imported file has one.
class FileCommandsTest : public ::testing::Test {
  protected:
    FileCommandsTest() {
        // The first edit gives Save As something to write, and the second makes the melody
        // modified again after the save. The log is cleared and the boxes are counted last, so
        // that nothing of this setup is taken for the work of a test.
        run.newMelody();
        run.edit(65);
        run.host.queueFile(score);
        run.window->CmSaveAs();
        run.edit(120);
        run.host.clearLog();
        shownBefore = run.host.shownMessages().size();
    }

    /// The file of the test data, copied under the name in the test's directory.
    fs::path copyData(std::string_view dataName, std::string_view name) const {
        const fs::path path = machine.directory / name;
        // Without options copy_file throws when the target exists, so the names used within one
        // test must differ, as small.mid and SMALL.MID do.
        fs::copy_file(dataDir / dataName, path);
        return path;
    }

    /// File > Open of the file, the discard question answered No.
    void open(const fs::path& path) {
        run.host.queueFile(path.string());
        // Meant for the discard question, so the melody has to be modified when this is called; a
        // test that reopened the score file edits it first.
        run.host.queueAnswer(Answer::No);
        run.window->CmOpen();
    }

    /// The boxes shown since the test's first command, the discard question left out.
    [[nodiscard]] std::vector<Message> boxes() const {
        // Works on a copy, so the erasing below leaves the host's own list and the indexes into it
        // as they are.
        std::vector<Message> shown(run.host.shownMessages().begin() + std::ptrdiff_t(shownBefore),
                                   run.host.shownMessages().end());
        std::erase_if(shown,
                      [](const Message& message) { return message.text == discardQuestion; });
        return shown;
    }

    // Members are built in this order: the run and the score's path both need the machine, which
    // in turn outlives them.
    EditorMachine machine;
    EditorRun run{machine, 7};
    const std::string score = machine.directory / "old.SRN";
    std::size_t shownBefore = 0;
};

} // namespace

TEST_F(FileCommandsTest, OpenChoosesAmongScoreFilesAndEveryFormatRead) {
    // An empty file name is a cancelled chooser; the test needs just the line that the chooser
    // logs.
    run.host.queueFile(std::nullopt);
    run.window->CmOpen();
    EXPECT_TRUE(
        logHas(run.host, "chooseFileToOpen \"Open\" \"*.SRN *.mid *.musicxml *.xml *.mxl\" \"\""));
}

// The rows share one editor. Each import ends as a modified melody without a path, so the next
// row's open raises the discard question again.
TEST_F(FileCommandsTest, OpenImportsEachFormatIntoAnUntitledModifiedMelody) {
    struct Row {
        std::string name;
        /// Makes the file to open.
        std::function<fs::path()> file;
        /// The box's line after "PATH: ", empty when no box is shown.
        std::string warning;
    };
    // The files are made inside the loop, not while this table is built. That matters for the last
    // row, which exports whatever melody the row before it left open.
    const std::vector<Row> rows{
        {"MusicXML", [&] { return copyData("import/small.musicxml", "small.musicxml"); },
         "1 slur, 1 part name shortened"},
        {"MusicXML named .xml", [&] { return copyData("import/small.musicxml", "small.xml"); },
         "1 slur, 1 part name shortened"},
        {"MIDI", [&] { return copyData("import/small.mid", "small.mid"); }, ""},
        {"MIDI as Create MIDI names it", [&] { return copyData("import/small.mid", "SMALL.MID"); },
         ""},
        {"compressed MusicXML from Export MusicXML",
         [&] {
             const fs::path path = machine.directory / "exported.mxl";
             run.host.queueFile(path.string());
             run.window->dispatch(Command::ExportMusicXml);
             // Drops the export's own log lines and boxes, so that the checks after open() see the
             // import alone.
             run.host.clearLog();
             shownBefore = run.host.shownMessages().size();
             return path;
         },
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path path = row.file();
        // Taken before the open, to compare at the end of the row: an import must leave its source
        // file as it was.
        const std::vector<std::uint8_t> before = fileBytes(path);
        // The compressed reader is the editor's own: the command line's table has none.
        const std::vector<std::uint8_t> expected =
            lowerExtension(path) == ".mxl" ? std::vector<std::uint8_t>() : readDirectly(path);

        open(path);

        ASSERT_TRUE(run.melody.melodyOpen());
        EXPECT_GT(run.melody.parts().count(), 0);
        // For .mxl there are no expected bytes, so its content is checked by the part count alone.
        if (!expected.empty()) {
            EXPECT_EQ(melodyBytes(run.melody), expected);
        }
        EXPECT_TRUE(run.window->document().modified());
        EXPECT_EQ(run.window->document().path(), "");
        // An import keeps its extension in the title, as in "SORVEN small.mid", while a score file
        // shows its bare name, as in "SORVEN old".
        EXPECT_EQ(run.host.title(Window::Main), "SORVEN " + path.filename().string());
        EXPECT_EQ(run.window->recentFiles()->files().front(), path.string());
        // Never written, so never locked: another editor opens it without a question.
        ScriptedProcesses others(8);
        // The editor under test is process 7. A lock counts as held only while its owner runs, so
        // without this call a lock left by process 7 would look free and the two checks below
        // would prove nothing.
        others.start(7);
        EXPECT_EQ(FileLock(machine.lockDirectory, others).holder(path.string()), std::nullopt);
        // The score file's lock has to be gone too, since the import took that file's place in the
        // editor.
        EXPECT_EQ(FileLock(machine.lockDirectory, others).holder(score), std::nullopt);
        const std::vector<Message> shown = boxes();
        if (row.warning.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], (Message{.owner = Window::Main,
                                         .text = path.string() + ": " + row.warning,
                                         .caption = "Warning",
                                         .icon = Icon::Exclamation}));
        }
        EXPECT_EQ(fileBytes(path), before);
        shownBefore = run.host.shownMessages().size();
    }
}

TEST_F(FileCommandsTest, SaveOfAnImportedMelodyAsksForAScoreFileAndLeavesTheFileRead) {
    const fs::path midi = copyData("import/small.mid", "tune.mid");
    const std::vector<std::uint8_t> before = fileBytes(midi);
    open(midi);
    ASSERT_TRUE(run.melody.melodyOpen());

    run.host.queueFile(std::nullopt);
    // The cancelled chooser must leave the melody modified and still titled after the MIDI file,
    // so that the second Save asks again.
    run.window->CmSave();
    EXPECT_TRUE(logHas(run.host, "chooseFileToSave \"Save As\" \"*.SRN\" \"\""));
    EXPECT_TRUE(run.window->document().modified());
    EXPECT_EQ(run.host.title(Window::Main), "SORVEN tune.mid");

    run.host.queueFile(machine.directory / "tune");
    run.window->CmSave();
    // The name was typed without an extension; the save adds .SRN.
    const std::string saved = machine.directory / "tune.SRN";
    EXPECT_EQ(fileBytes(saved), melodyBytes(run.melody));
    EXPECT_EQ(fileBytes(midi), before);
    EXPECT_FALSE(run.window->document().modified());
    EXPECT_EQ(run.window->document().path(), saved);
    EXPECT_EQ(run.host.title(Window::Main), "SORVEN tune");

    // From now on the melody is the score file's: Save writes there without asking.
    run.edit(200);
    // The log still holds the chooser lines of the two earlier saves, which the check below would
    // find.
    run.host.clearLog();
    run.window->CmSave();
    EXPECT_FALSE(logHas(run.host, "chooseFileToSave \"Save As\" \"*.SRN\" \"\""));
    EXPECT_EQ(fileBytes(saved), melodyBytes(run.melody));
    EXPECT_EQ(fileBytes(midi), before);
}

TEST_F(FileCommandsTest, ADamagedFileIsToldByNameAndLeavesNoMelody) {
    struct Row {
        std::string name;
        std::string fileName;
        std::vector<std::uint8_t> bytes;
        /// The reader's reason, which the box gives below the file's name.
        std::string reason;
    };
    std::vector<std::uint8_t> cut = fileBytes(dataDir / "import/small.mid");
    // A MIDI header chunk takes 14 bytes and a track's header 8, so 40 bytes reach past both and
    // the reader fails in the track, as the expected reason says.
    cut.resize(40);
    const std::vector<Row> rows{
        {"MIDI cut short", "cut.mid", cut,
         "The file is not a valid MIDI file: a track is cut short."},
        {"not MIDI", "text.mid", {'h', 'e', 'l', 'l', 'o'}, "The file is not a valid MIDI file"},
        {"not XML",
         "text.musicxml",
         {'h', 'e', 'l', 'l', 'o'},
         "The file is not a valid MusicXML file"},
        {"a zip cut short", "cut.mxl", {'P', 'K', 3, 4, 0, 0}, "The file is not a valid"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path path = machine.directory / row.fileName;
        writeBytes(path, row.bytes);
        // From the second row on, the score file was just reopened and is unmodified; the edit
        // brings back the discard question that open() answers.
        run.edit(120);
        shownBefore = run.host.shownMessages().size();

        open(path);

        EXPECT_FALSE(run.melody.melodyOpen());
        EXPECT_EQ(run.melody.parts().count(), 0);
        EXPECT_EQ(run.window->document().path(), "");
        EXPECT_EQ(run.host.title(Window::Main), "SORVEN ");
        const std::vector<Message> shown = boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, "ERROR");
        // Compares the beginning only, so a row may give the part of the reason that matters to
        // it.
        EXPECT_TRUE(shown[0].text.starts_with("Cannot read " + path.string() + ":\n" + row.reason))
            << shown[0].text;
        // A file that could not be read must not go to the front of the recent files.
        EXPECT_NE(run.window->recentFiles()->files().front(), path.string());

        // The editor goes on: the score file opens again under its own name.
        run.host.queueFile(score);
        // No answer is queued, because no discard question is expected while no melody is open.
        run.window->CmOpen();
        ASSERT_TRUE(run.melody.melodyOpen());
        EXPECT_EQ(run.host.title(Window::Main), "SORVEN old");
    }
}
