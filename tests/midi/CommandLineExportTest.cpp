/*
 * Runs the sorven executable through the shell on score files written to a temporary directory,
 * and checks its exit status, its standard error and the MIDI file it leaves. One test compares a
 * successful export byte for byte with stored data; the other walks through failures and their
 * messages.
 */
#include "HexBytes.h"
#include "MelodyBuilder.h"
#include "ShellCommand.h"
#include "TemporaryDirectory.h"
#include "WorkedExample.h"
#include "model/ByteBuffer.h"
#include "symbols/NotesAndRests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The worked example as a score file in the directory, named worked.srn.
void writeScore(const TemporaryDirectory& directory, const char* name, const Melody& melody) {
    // Serves any melody under the name the caller passes, worked.srn and long.srn here. Binary
    // mode keeps the bytes from being translated on the way out.
    ByteBuffer buffer;
    melody.write(buffer);
    std::ofstream out((directory / name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(buffer.bytes().data()),
              static_cast<std::streamsize>(buffer.size()));
}

void writeWorkedExampleScore(const TemporaryDirectory& directory) {
    Melody melody;
    buildWorkedExample(melody);
    writeScore(directory, "worked.srn", melody);
}

// A melody of 5462 of the longest rests before a note, named long.srn: the note's delta would
// need five bytes.
void writeLongScore(const TemporaryDirectory& directory) {
    Melody melody;
    Staff& staff = MelodyBuilder(melody).part().staff().currentStaff();
    // Each rest gets its own x, since symbols at one x form a chord that takes only the time of
    // its longest member. At 3/2 ticks per length unit a rest takes about 49150 ticks; 5461 of
    // them still fit the four-byte limit of 268435455, and 5462 pass it.
    for (std::int16_t x = 0; x < 5462; ++x)
        staff.pointObjects().append(
            std::make_unique<Rest>(x, std::int16_t{32767}, std::int16_t{0}));
    staff.pointObjects().append(std::make_unique<Note>(std::int16_t{5462}, std::int16_t{12},
                                                       std::int16_t{64}, std::int16_t{0}));
    writeScore(directory, "long.srn", melody);
}

// Runs sorven -o with standard error as the output.
CommandOutput exportScore(const std::string& output, const std::string& input) {
    // The order of the redirections matters: standard error is first joined to the captured
    // output, then standard output alone is dropped. The other way round both would be lost.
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
    // Compared as text so that a failure shows the differing bytes. An unreadable data file gives
    // no bytes, which cannot equal an export that has some.
    EXPECT_EQ(toHex(directory.bytes("out.MID")), toHex(hexFile("worked-example.hex")));
}

TEST(CommandLineExportTest, FailureEndsWithTheMessageAndTheStatusOfTheExport) {
    const TemporaryDirectory directory;
    writeWorkedExampleScore(directory);
    // Writing to /dev/full fails with a full disk on Linux, and the link gives that device a name
    // ending in .mid.
    std::filesystem::create_symlink("/dev/full", (directory / "full.mid"));
    writeLongScore(directory);
    struct Row {
        const char* name;
        std::string output;
        int status;
        std::string message;
        const char* input = "worked.srn";
    };
    const Row rows[] = {
        {"file cannot be opened", (directory / "missing/out.mid"), 255,
         "TMidi::CreateFile : unable to open file\n" + (directory / "missing/out.mid") +
             ": No such file or directory\n"},
        {"disk full", (directory / "full.mid"), 1,
         "error writing: " + (directory / "full.mid") + ": No space left on device\n"},
        {"melody too long", (directory / "long.mid"), 1,
         (directory / "long.mid") + ": The melody is too long for a MIDI file.\n", "long.srn"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandOutput output = exportScore(row.output, (directory / row.input));
        EXPECT_EQ(output.status, row.status);
        EXPECT_EQ(output.text, row.message);
        // A melody that is too long must leave no file behind; in the rows before it this holds
        // trivially.
        EXPECT_FALSE(std::filesystem::exists(directory / "long.mid"));
    }
}
