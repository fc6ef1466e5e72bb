/*
 * Runs the built program as a separate process and checks what a user of the command line gets:
 * the file, the exit status and the text on standard error. Each test works in its own temporary
 * directory on a score written there first.
 */
#include "HexBytes.h"
#include "MelodyBuilder.h"
#include "ShellCommand.h"
#include "TemporaryDirectory.h"
#include "WorkedExample.h"
#include "model/ByteBuffer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The worked example as a score file in the directory, named worked.srn.
void writeWorkedExampleScore(const TemporaryDirectory& directory) {
    Melody melody;
    buildWorkedExample(melody);
    ByteBuffer buffer;
    melody.write(buffer);
    // The stream closes when the function returns, so the score is complete on disk before the
    // program reads it.
    std::ofstream out((directory / "worked.srn"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(buffer.bytes().data()),
              static_cast<std::streamsize>(buffer.size()));
}

// Runs sorven -o with standard error as the output.
CommandOutput exportScore(const std::string& output, const std::string& input) {
    // The order of the redirections matters: standard error first takes the place of the captured
    // output, then standard output is thrown away. Reversed, both would be lost.
    return runCommand(quoted(SORVEN_EXECUTABLE) + " -o " + quoted(output) + " " + quoted(input) +
                      " 2>&1 >/dev/null");
}

} // namespace

TEST(CommandLineExportTest, ExportsAScoreFileAsMidi) {
    const TemporaryDirectory directory;
    writeWorkedExampleScore(directory);
    const CommandOutput output = exportScore((directory / "out.MID"), (directory / "worked.srn"));
    EXPECT_EQ(output.status, 0);
    EXPECT_EQ(output.text, "");
    // Compared as text, so a mismatch shows the differing bytes.
    EXPECT_EQ(toHex(directory.bytes("out.MID")), toHex(hexFile("worked-example.hex")));
}

TEST(CommandLineExportTest, FailureEndsWithTheMessageAndTheStatusOfTheExport) {
    const TemporaryDirectory directory;
    writeWorkedExampleScore(directory);
    // On Linux /dev/full can be opened but refuses each write for lack of space, which separates a
    // failed write from a failed open.
    std::filesystem::create_symlink("/dev/full", (directory / "full.mid"));
    struct Row {
        const char* name;
        std::string output;
        int status;
        std::string message;
    };
    const Row rows[] = {
        {"file cannot be opened", (directory / "missing/out.mid"), 255,
         "TMidi::CreateFile : unable to open file\n" + (directory / "missing/out.mid") +
             ": No such file or directory\n"},
        {"disk full", (directory / "full.mid"), 1,
         "error writing: " + (directory / "full.mid") + ": No space left on device\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandOutput output = exportScore(row.output, (directory / "worked.srn"));
        EXPECT_EQ(output.status, row.status);
        EXPECT_EQ(output.text, row.message);
    }
}
