/*
 * Runs the command line inside the test process, with string streams for its output, and checks
 * the status, both texts and the files left on disk. Status 0 is success, 1 a file or stream that
 * failed, and 2 wrong usage; no status at all means that the words are meant for the editor. The
 * inputs come from the test data folder and outputs go to temporary directories, so that the tests
 * can check that a failed run leaves nothing behind. Some tests replace the output stream, the
 * table of formats or the state folder to bring about a failure or a known state.
 */
#include "app/CommandLine.h"

#include "EnvironmentGuard.h"
#include "TemporaryDirectory.h"
#include "app/RecoveryStore.h"
#include "model/Melody.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Must come before the two paths below, which are built from it: strings of one source file are
// initialised from top to bottom.
const std::string dataDir = SORVEN_SCORE_TEST_DATA;
const std::string fixture = dataDir + "/every-kind.SRN";
// The expected dump of the fixture, which also serves as an input that exists but is no score.
const std::string notAScoreFile = dataDir + "/every-kind.json";
const std::string invalidMessage = "The file is not a valid SORVEN file.";

// The file's bytes as a string, so that they compare directly with the text of a stream.
std::string contents(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = fileBytes(path);
    return {bytes.begin(), bytes.end()};
}

// What one run left: the status, empty when the editor should start, and the text of each stream.
struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

Outcome run(const std::vector<std::string>& arguments) {
    // The views point into the strings of `arguments`, which live until the call returns.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = runCommandLine(views, fileFormats(), out, err);
    return {status, out.str(), err.str()};
}

/// Standard output redirected to a full disk: every write fails as the system's would.
class FullDiskBuffer final : public std::streambuf {
  protected:
    // The buffer has no room of its own, so the first character already comes here. The
    // end-of-file result makes the stream bad, and errno holds the reason for the message.
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
};

} // namespace

TEST(CommandLineTest, DumpPrintsTheMelodyAsJson) {
    const Outcome result = run({"--dump", fixture});
    EXPECT_EQ(result.status, 0);
    // Compared as whole text, so a change of spacing or of the order of fields fails as well.
    EXPECT_EQ(result.out, contents(dataDir + "/every-kind.json"));
    EXPECT_EQ(result.err, "");
}

TEST(CommandLineTest, ConvertingToSrnWritesTheSameBytes) {
    const TemporaryDirectory directory;
    // The second name shows that the extension is matched without regard to case.
    for (const std::string name : {"copy.srn", "COPY.SRN"}) {
        SCOPED_TRACE(name);
        const Outcome result = run({"-o", directory / name, fixture});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(contents(directory / name), contents(fixture));
    }
}

TEST(CommandLineTest, AnInvalidOrMissingInputEndsWithStatus1AndMakesNoOutput) {
    const TemporaryDirectory directory;
    // Nobody writes to this FIFO, so a plain blocking open for reading would wait forever and the
    // test would hang.
    ASSERT_EQ(::mkfifo((directory / "fifo.SRN").c_str(), 0600), 0);
    // Sparse: one byte more than any score file read, at no cost in disk.
    writeBytes(directory / "huge.SRN", {0});
    std::filesystem::resize_file(directory / "huge.SRN", Melody::MaxFileSize + 1);
    // A part whose text has a sixteenth character where its NUL belongs, then a second part.
    std::vector<std::uint8_t> unterminated{0,  0xF0, 1,  120, 0,    1, 'A', 0, 0, 0,  0,
                                           0,  0,    0,  0,   0,    0, 1,   0, 0, 0,  2,
                                           32, 0,    65, 0,   0xF0, 1, 12,  5, 0, 30, 0};
    for (const char c : std::string_view("ABCDEFGHIJKLMNOP"))
        unterminated.push_back(static_cast<std::uint8_t>(c));
    unterminated.insert(unterminated.end(), {0, 1, 'B', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
    writeBytes(directory / "unterminated.SRN", unterminated);
    struct Row {
        std::string name;
        std::vector<std::string> arguments;
        std::string err;
    };
    // The input is the last argument of each row, since the expected message is built from it.
    // /dev/zero never ends, so a reader that waited for its end would not return.
    const std::vector<Row> rows{
        {"dump of an invalid file", {"--dump", notAScoreFile}, invalidMessage},
        {"convert an invalid file", {"-o", directory / "out.srn", notAScoreFile}, invalidMessage},
        {"dump of a missing file", {"--dump", directory / "missing.SRN"}, "File does not exist."},
        {"convert a missing file",
         {"-o", directory / "out.srn", directory / "missing.SRN"},
         "File does not exist."},
        {"dump of a file under a file", {"--dump", fixture + "/inside.SRN"}, "Not a directory"},
        {"dump of a directory", {"--dump", directory / ""}, invalidMessage},
        {"dump of a FIFO", {"--dump", directory / "fifo.SRN"}, invalidMessage},
        {"dump of a device", {"--dump", "/dev/zero"}, invalidMessage},
        {"dump of a file too large", {"--dump", directory / "huge.SRN"}, invalidMessage},
        {"dump of a text without its NUL",
         {"--dump", directory / "unterminated.SRN"},
         invalidMessage},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome result = run(row.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "sorven: " + row.arguments.back() + ": " + row.err + "\n");
        // Checked after the dumps too, though only the conversions name this file.
        EXPECT_FALSE(std::filesystem::exists(directory / "out.srn"));
    }
}

TEST(CommandLineTest, AnOutputThatCannotBeWrittenEndsWithStatus1) {
    const TemporaryDirectory directory;
    const std::string output = directory / "no-such-directory/out.srn";
    const Outcome result = run({"-o", output, fixture});
    EXPECT_EQ(result.status, 1);
    // The message begins with the output's path, not with the program's name and the input as in
    // the test above.
    EXPECT_EQ(result.err, output + ": No such file or directory\n");
}

TEST(CommandLineTest, UsageErrorsEndWithStatus2) {
    const TemporaryDirectory directory;
    // Each row breaks one rule: an option without its value, a missing or second input, an unknown
    // extension or option, or a scale out of range. The scale 12 shows that the whole number is
    // read and not just its first digit, since 1 is accepted.
    const std::vector<std::vector<std::string>> rows{
        {"--dump"},
        {"--dump", fixture, fixture},
        {"-o", directory / "out.srn"},
        {"-o", directory / "out.xyz", fixture},
        {"-o", directory / "out", fixture},
        {"--frobnicate"},
        {"--help", "more"},
        {fixture, fixture},
        {"-o", directory / "out.srn", "--scale", "0", fixture},
        {"-o", directory / "out.srn", "--scale", "5", fixture},
        {"-o", directory / "out.srn", "--scale", "12", fixture},
        {"-o", directory / "out.srn", fixture, "--scale"},
        {"-o", directory / "out.srn", fixture, "--soundfont"},
        {"-o", directory / "out.srn", "--scale", "2"},
        // The full score is a printout: a .pdf only.
        {"-o", directory / "out.srn", "--score", fixture},
        {"-o", directory / "out.mid", fixture, "--score"},
    };
    for (const std::vector<std::string>& arguments : rows) {
        // Most rows start with the same option, so the number of arguments is added to tell them
        // apart.
        SCOPED_TRACE(arguments[0] + " with " + std::to_string(arguments.size()) + " arguments");
        const Outcome result = run(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("Usage: sorven"), std::string::npos);
        // An extension that no format has must be refused before the output is created.
        EXPECT_FALSE(std::filesystem::exists(directory / "out.xyz"));
    }
}

TEST(CommandLineTest, OutputOptionsStandAnywhereAfterTheOutput) {
    const TemporaryDirectory directory;
    // The options stand before and after the input. No any.sf2 is made here, so a conversion to
    // .srn has to succeed without reading the sound font.
    const std::vector<std::vector<std::string>> rows{
        {"-o", directory / "out.srn", "--scale", "4", fixture},
        {"-o", directory / "out.srn", fixture, "--scale", "1"},
        {"-o", directory / "out.srn", "--soundfont", "any.sf2", fixture},
    };
    for (const std::vector<std::string>& arguments : rows) {
        SCOPED_TRACE(arguments[2] + " " + arguments[3]);
        const Outcome result = run(arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(contents(directory / "out.srn"), contents(fixture));
        // Otherwise the next row could pass on the file that this one wrote.
        std::filesystem::remove(directory / "out.srn");
    }
}

TEST(CommandLineTest, HelpAndVersionGoToStandardOutput) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    // A search from the end that may only match at position 0, which asks whether the text starts
    // with the words.
    EXPECT_EQ(help.out.rfind("Usage: sorven", 0), 0u);
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("sorven ", 0), 0u);
    EXPECT_EQ(version.err, "");
}

TEST(CommandLineTest, HelpSaysThatInMayBeAnyFormatRead) {
    const std::string help = run({"--help"}).out;
    // The space after IN belongs to the search: a placeholder with an extension, such as IN.SRN,
    // would not match.
    EXPECT_NE(help.find("sorven --dump IN "), std::string::npos) << help;
    const std::string inputs =
        "IN                       a score file (.SRN), or a file to import:\n"
        "                                  .mid, .musicxml, .xml, .mxl\n";
    EXPECT_NE(help.find(inputs), std::string::npos) << help;
    // No line may end in .SRN, as a usage line that took only score files would.
    EXPECT_EQ(help.find(".SRN\n"), std::string::npos) << help;
}

TEST(CommandLineTest, AStandardOutputThatCannotBeWrittenEndsWithStatus1) {
    // Each of these writes its result to standard output, so each has to notice that the write
    // failed.
    const std::vector<std::vector<std::string>> rows{
        {"--dump", fixture}, {"--help"}, {"--version"}};
    for (const std::vector<std::string>& arguments : rows) {
        SCOPED_TRACE(arguments[0]);
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        FullDiskBuffer fullDisk;
        std::ostream out(&fullDisk);
        std::ostringstream err;
        // The stream only records the failure; unless the program asks it after writing, the
        // status would be 0 with nothing printed.
        EXPECT_EQ(runCommandLine(views, fileFormats(), out, err), 1);
        EXPECT_EQ(err.str(), "standard output: No space left on device\n");
    }
}

TEST(CommandLineTest, NoOptionAsksForTheEditor) {
    // No status is different from status 0: the caller has to go on and open the editor.
    EXPECT_EQ(run({}).status, std::nullopt);
    EXPECT_EQ(run({fixture}).status, std::nullopt);
}

TEST(CommandLineTest, TheEditorTakesOneFileAndASoundFontInAnyOrder) {
    struct Row {
        std::string name;
        std::vector<std::string_view> arguments;
        // Empty when the words are not ones that the editor takes.
        std::optional<EditorArguments> editor;
    };
    const std::vector<Row> rows{
        {"nothing", {}, EditorArguments{}},
        {"a file", {"a.SRN"}, EditorArguments{"a.SRN", std::nullopt}},
        {"a sound font", {"--soundfont", "g.sf2"}, EditorArguments{std::nullopt, "g.sf2"}},
        {"sound font first", {"--soundfont", "g.sf2", "a.SRN"}, EditorArguments{"a.SRN", "g.sf2"}},
        {"file first", {"a.SRN", "--soundfont", "g.sf2"}, EditorArguments{"a.SRN", "g.sf2"}},
        {"two files", {"a.SRN", "b.SRN"}, std::nullopt},
        {"two sound fonts", {"--soundfont", "g.sf2", "--soundfont", "h.sf2"}, std::nullopt},
        {"a sound font without its file", {"a.SRN", "--soundfont"}, std::nullopt},
        {"another option", {"--scale", "2"}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<EditorArguments> editor = editorArguments(row.arguments);
        // Stops the test on a mismatch, so that row.editor is known to hold a value where it is
        // read below.
        ASSERT_EQ(editor.has_value(), row.editor.has_value());
        if (editor) {
            EXPECT_EQ(editor->file, row.editor->file);
            EXPECT_EQ(editor->soundFont, row.editor->soundFont);
        }
        std::vector<std::string> arguments(row.arguments.begin(), row.arguments.end());
        // Ties the two functions together: words that the editor takes give no status, and words
        // that it refuses end with one, so no list of words is claimed by both or by neither.
        EXPECT_EQ(run(arguments).status.has_value(), !row.editor.has_value());
    }
}

namespace {

/// An export that runs out of memory halfway through its file.
WriteOutcome exhaustingExport(Melody&, const std::filesystem::path& path, const OutputOptions&,
                              Progress&) {
    // The exception destroys this object before the file is complete, which must leave the old
    // file in place.
    AtomicFile file;
    // Both calls return something true when they fail. The export then reports success, so the
    // test fails instead of passing without ever having reached the exception.
    if (file.open(path.string()) || file.append(std::vector<std::uint8_t>{'n', 'e', 'w'}))
        return WriteOutcome::written();
    throw std::bad_alloc();
}

} // namespace

TEST(CommandLineTest, AnExportThatRunsOutOfMemoryNamesItsFileAndKeepsTheOldOne) {
    const TemporaryDirectory directory;
    const std::string output = directory / "out.big";
    writeBytes(output, {'o', 'l', 'd'});
    // A table with this one format stands in for fileFormats(), so the extension .big leads to the
    // failing export.
    const FileFormat formats[] = {{".big", Maker::Command, std::nullopt, &exhaustingExport}};
    const std::vector<std::string> arguments{"-o", output, fixture};
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    // The exception must not leave runCommandLine: it becomes status 1 and the system's text for a
    // lack of memory.
    EXPECT_EQ(runCommandLine(views, formats, out, err), 1);
    EXPECT_EQ(err.str(), "sorven: " + output + ": Cannot allocate memory\n");
    EXPECT_EQ(contents(output), "old");
    // The old file is the only name in the directory, so the half-written new one has left no
    // temporary file.
    EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{"out.big"});
}

// The listing asks nothing and changes nothing: what it lists is still there afterwards.
TEST(CommandLineTest, RecoverListsTheRecoveryFilesOfTheStateFolder) {
    TemporaryDirectory state;
    // Set before the first run, so that the listing looks into the scratch folder and not into the
    // user's own state folder.
    const EnvironmentGuard scratch("XDG_STATE_HOME", state.path().string());
    const std::filesystem::path folder = state.path() / "sorven" / "recovery";
    // Nothing has made the recovery folder yet; that counts as an empty list and not as an error.
    const Outcome none = run({"--recover"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "No melody is kept for recovery in " + folder.string() + ".\n");

    const RecoveryStore store(folder);
    // The test's own process is certain to be running. The other id used below, 999999999, is
    // above the largest that Linux gives out, so it counts as ended.
    const int running = static_cast<int>(::getpid());
    const std::vector<std::uint8_t> melody = fileBytes(fixture);
    ASSERT_FALSE(store.writeRecord({.id = "1-1", .time = 100, .processId = 999999999}));
    ASSERT_FALSE(store.writeMelody("1-1", melody));
    ASSERT_FALSE(store.writeRecord(
        {.id = "2-2", .originalPath = "/m/tune.SRN", .time = 200, .processId = running}));
    ASSERT_FALSE(store.writeMelody("2-2", melody));
    // A melody without a record, which the listing has to show as damaged instead of leaving it
    // out.
    ASSERT_FALSE(store.writeMelody("3-3", melody));
    const Outcome listed = run({"--recover"});
    EXPECT_EQ(listed.status, 0);
    // The expected order is neither that of the ids nor that of the writes: the melody without a
    // record comes first, then the others from the older to the newer, time 100 before time 200.
    EXPECT_EQ(listed.out, store.melodyPath("3-3").string() +
                              "\n    damaged: its record cannot be read\n" +
                              store.melodyPath("1-1").string() +
                              "\n    an untitled melody, kept at " + recoveryTimeText(100) +
                              " by process 999999999, ended\n" + store.melodyPath("2-2").string() +
                              "\n    /m/tune.SRN, kept at " + recoveryTimeText(200) +
                              " by process " + std::to_string(running) + ", still running\n");
    EXPECT_EQ(store.list().size(), 3u);
    EXPECT_NE(run({"--help"}).out.find("sorven --recover"), std::string::npos);
    // The option stands alone; another word after it is wrong usage.
    EXPECT_EQ(run({"--recover", "more"}).status, 2);
}
