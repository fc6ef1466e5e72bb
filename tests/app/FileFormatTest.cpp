// The table of file formats drives the File menu's writes and the command line alike: for each
// row, the chooser's title and filter, the question before replacing a file, the box of a
// failure, and the real `sorven`'s status for a file it can and one it cannot make. The
// expected texts are written out here by hand, so a row that changes its words fails.
#include "app/FileFormat.h"
#include "app/MainWindow.h"
#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "platform/AtomicFile.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/testing/ScriptedProgressHost.h"

#include "ShellCommand.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path fixture = fs::path(SORVEN_SCORE_TEST_DATA) / "every-kind.SRN";
const std::string missingReason = "No such file or directory";

/// What the File menu does for a format.
struct MenuExpectation {
    Command command;
    /// The chooser's line in the host's log, for the melody opened from old.SRN.
    std::string chooser;
    /// The name typed into the chooser, and the file it makes.
    std::string typed;
    std::string made;
    /// The progress dialog's line; none for a write that shows no progress.
    std::optional<std::string> progress;
    /// The box of a failure to make `path`.
    std::function<std::string(const std::string& path)> failureBox;
    /// The first bytes of the file made.
    std::string starts;
    /// Whether a box with the caption "Warning" follows a write: what the format could not
    /// hold of every-kind.SRN.
    bool warns = false;
};

struct FormatExpectation {
    std::string extension;
    /// Whether the table gives the format a chooser of its own.
    bool ownChooser;
    std::optional<MenuExpectation> menu;
    /// The command line's status and line when it cannot make `path`.
    int failureStatus;
    std::function<std::string(const std::string& path)> failureLine;
};

std::string plainLine(const std::string& path) {
    return path + ": " + missingReason;
}

std::string exportBox(const std::string& path) {
    return "The melody could not be exported to " + path + ":\n" + missingReason;
}

std::string contents(const fs::path& path) {
    const std::vector<std::uint8_t> bytes = fileBytes(path);
    return {bytes.begin(), bytes.end()};
}

/// The first bytes of the score file, which Save As and the scripted WAV export write.
std::string scoreStart() {
    return contents(fixture).substr(0, 16);
}

const std::vector<FormatExpectation>& expectations() {
    static const std::vector<FormatExpectation> rows{
        {".srn", true,
         MenuExpectation{Command::SaveAs, R"(chooseFileToSave "Save As" "*.SRN" "")", "tune",
                         "tune.SRN", std::nullopt,
                         [](const std::string& path) {
                             return "The melody could not be saved to " + path + ":\n" +
                                    missingReason;
                         },
                         scoreStart()},
         1, plainLine},
        {".mid", true,
         MenuExpectation{Command::CreateMidi, R"(chooseFileToSave "Create MIDI" "*.mid" "old")",
                         "tune", "tune.MID", "progress \"Create MIDI\" \"Writing {}\" NoCancel",
                         [](const std::string& path) {
                             return "TMidi::CreateFile : unable to open file\n" + path + ": " +
                                    missingReason;
                         },
                         "MThd"},
         255,
         [](const std::string& path) {
             return "TMidi::CreateFile : unable to open file\n" + path + ": " + missingReason;
         }},
        {".musicxml", true,
         MenuExpectation{Command::ExportMusicXml,
                         R"(chooseFileToSave "Export MusicXML" "*.musicxml *.mxl" "old")", "tune",
                         "tune.musicxml", "progress \"Export MusicXML\" \"Writing {}\" NoCancel",
                         exportBox, "<?xml", true},
         1, plainLine},
        {".xml", false, std::nullopt, 1, plainLine},
        // Typed into the MusicXML chooser, the name's extension picks the compressed file.
        {".mxl", false,
         MenuExpectation{Command::ExportMusicXml,
                         R"(chooseFileToSave "Export MusicXML" "*.musicxml *.mxl" "old")",
                         "tune.mxl", "tune.mxl",
                         "progress \"Export MusicXML\" \"Writing {}\" NoCancel", exportBox,
                         "PK\x03\x04", true},
         1, plainLine},
        {".png", false, std::nullopt, 1, plainLine},
        {".pdf", false, std::nullopt, 1, plainLine},
        {".wav", true,
         MenuExpectation{Command::CreateWav, R"(chooseFileToSave "Create WAV" "*.wav" "old.wav")",
                         "tune", "tune.wav", "progress \"Create WAV\" \"Rendering {}\" Cancel",
                         [](const std::string& path) {
                             return "The melody could not be exported to " + path + ":\n" + path +
                                    ": " + missingReason;
                         },
                         scoreStart()},
         1, [](const std::string& path) { return "sorven: " + path + ": " + missingReason; }},
    };
    return rows;
}

const FormatExpectation* expectationFor(std::string_view extension) {
    const auto found =
        std::find_if(expectations().begin(), expectations().end(),
                     [&](const FormatExpectation& row) { return row.extension == extension; });
    return found == expectations().end() ? nullptr : &*found;
}

std::string withPath(std::string line, const std::string& path) {
    const std::size_t at = line.find("{}");
    return at == std::string::npos ? line : line.replace(at, 2, path);
}

bool logHas(const ScriptedHost& host, std::string_view line) {
    return std::find(host.log().begin(), host.log().end(), line) != host.log().end();
}

/// The main window on the scripted host with the melody of old.SRN open; its WAV export writes
/// the score file's bytes through the safe path, as the synthesizer's would fail on a path.
struct Editor {
    Editor() {
        fs::copy_file(fixture, directory / "old.SRN");
        host.queueFile(directory / "old.SRN");
        window.CmOpen();
        host.clearLog();
    }

    /// Runs the command with the file chosen and, when one is given, the answer to the
    /// overwrite question; answers the boxes it showed.
    std::vector<Message> write(Command command, const std::string& path,
                               std::optional<Answer> overwrite = std::nullopt) {
        const std::size_t before = host.shownMessages().size();
        host.queueFile(path);
        if (overwrite)
            host.queueAnswer(*overwrite);
        window.dispatch(command);
        return {host.shownMessages().begin() + static_cast<std::ptrdiff_t>(before),
                host.shownMessages().end()};
    }

    TemporaryDirectory directory;
    Melody melody;
    ScriptedHost host;
    ScriptedProgressHost progress{host.callLog()};
    MainWindow window{melody,
                      host,
                      {.screenWidth = 640,
                       .exportWav =
                           [](const Melody& written, const std::string& path, Progress&) {
                               ByteBuffer buffer;
                               written.write(buffer);
                               if (const std::optional<FileError> error =
                                       writeFileAtomically(path, buffer.bytes()))
                                   return ExportOutcome::failed(error->text());
                               return ExportOutcome::written();
                           },
                       .progressHost = &progress}};
};

/// The captions of the boxes, in the order shown.
std::vector<std::string> captions(const std::vector<Message>& boxes) {
    std::vector<std::string> result;
    for (const Message& box : boxes)
        result.push_back(box.caption.value_or(""));
    return result;
}

void checkMenu(const MenuExpectation& menu) {
    Editor editor;
    const std::vector<std::string> warning =
        menu.warns ? std::vector<std::string>{"Warning"} : std::vector<std::string>{};
    const std::string made = editor.directory / menu.made;
    EXPECT_EQ(captions(editor.write(menu.command, editor.directory / menu.typed)), warning);
    EXPECT_TRUE(logHas(editor.host, menu.chooser)) << editor.host.log().front();
    if (menu.progress) {
        EXPECT_TRUE(logHas(editor.host, withPath(*menu.progress, made)));
    }
    ASSERT_TRUE(fs::exists(made));
    EXPECT_TRUE(contents(made).starts_with(menu.starts));

    // The same name again: the question, and No keeps the file as it is; Yes replaces it.
    writeBytes(made, {'o', 'l', 'd'});
    const std::vector<Message> asked = editor.write(menu.command, made, Answer::No);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "File already exists. Overwrite?");
    EXPECT_EQ(contents(made), "old");
    const std::vector<Message> replaced = editor.write(menu.command, made, Answer::Yes);
    ASSERT_FALSE(replaced.empty());
    EXPECT_EQ(replaced[0].text, "File already exists. Overwrite?");
    EXPECT_TRUE(contents(made).starts_with(menu.starts));

    // A file in a directory that is not there, which the question cannot tell from a file
    // that is: after Yes, the box says why, and the editor goes on.
    const std::string missing = editor.directory / ("missing/" + menu.made);
    const std::vector<Message> failed = editor.write(menu.command, missing, Answer::Yes);
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[1].text, menu.failureBox(missing));
    EXPECT_EQ(failed[1].caption, "ERROR");
    EXPECT_TRUE(editor.melody.melodyOpen());
}

void checkCommandLine(const FormatExpectation& row) {
    const TemporaryDirectory directory;
    const std::string made = directory / ("out" + row.extension);
    const std::string sorven = std::string("QT_QPA_PLATFORM=offscreen ") + SORVEN_EXECUTABLE;
    const CommandOutput written =
        runCommand(sorven + " -o " + quoted(made) + " " + quoted(fixture) + " 2>&1");
    EXPECT_EQ(written.status, 0) << written.text;
    EXPECT_GT(fs::file_size(made), 0u);

    const std::string missing = directory / ("missing/out" + row.extension);
    const CommandOutput failed =
        runCommand(sorven + " -o " + quoted(missing) + " " + quoted(fixture) + " 2>&1 >/dev/null");
    EXPECT_EQ(failed.status, row.failureStatus);
    EXPECT_EQ(failed.text, row.failureLine(missing) + "\n");
}

} // namespace

TEST(FileFormatTest, EveryFormatOfTheTableWritesFromTheMenuAndTheCommandLine) {
    for (const FileFormat& format : fileFormats()) {
        const std::string extension(format.extension);
        SCOPED_TRACE(extension);
        const FormatExpectation* row = expectationFor(extension);
        ASSERT_NE(row, nullptr) << "no expectation for a format of the table";
        EXPECT_EQ(format.chooser.has_value(), row->ownChooser);
        if (row->menu)
            checkMenu(*row->menu);
        checkCommandLine(*row);
    }
    EXPECT_EQ(fileFormats().size(), expectations().size());
}

TEST(FileFormatTest, TheUsageListsTheTableInItsOrder) {
    const CommandOutput usage = runCommand(std::string(SORVEN_EXECUTABLE) + " --help");
    EXPECT_EQ(usage.status, 0);
    std::string listed = "convert IN to ";
    for (const FormatExpectation& row : expectations())
        listed += row.extension + (&row == &expectations().back() ? "\n" : ", ");
    EXPECT_NE(usage.text.find(listed), std::string::npos) << usage.text;
}
