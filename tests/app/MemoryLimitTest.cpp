// Every format of the command line under an address-space limit (prlimit): a melody that
// fits makes its file, one that needs more ends with the program's own message, status 1 and
// the old file whole, never with an uncaught std::bad_alloc.
#include "ScoreFileBytes.h"
#include "ShellCommand.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace ScoreFileBytes;

/// Room for every program of the command line, the window program's Qt and the audio
/// program's synthesizer too, with a small melody; a melody of millions of notes needs more.
constexpr long Limit = 256L * 1024 * 1024;
const Bytes oldBytes{'o', 'l', 'd'};

/// A score file of one part at `tempo` whose staves are filled by `fill`.
template <typename Fill> Bytes scoreFile(int tempo, int staves, Fill fill) {
    Bytes bytes = ScoreFileBytes::start(tempo);
    for (int staff = 0; staff < staves; ++staff) {
        putStaff(bytes, 65 + 65 * staff);
        fill(bytes);
    }
    return bytes;
}

/// `notes` quarter notes on each of `staves` staves: nine bytes a note in the file, several
/// times that in memory.
Bytes manyNotes(int staves, int notes) {
    return scoreFile(120, staves, [notes](Bytes& bytes) {
        for (int note = 0; note < notes; ++note)
            putNote(bytes, 10 + 20 * (note % 24), 3 * (note % 9));
    });
}

CommandOutput exportUnderLimit(const fs::path& output, const fs::path& input) {
    return runCommand("prlimit --as=" + std::to_string(Limit) + " " + quoted(SORVEN_EXECUTABLE) +
                      " -o " + quoted(output) + " " + quoted(input) + " 2>&1 >/dev/null");
}

} // namespace

TEST(MemoryLimitTest, EveryFormatFitsASmallMelodyAndRefusesAHugeOneWithItsName) {
    const TemporaryDirectory inputs;
    const fs::path small = inputs / "small.SRN";
    const fs::path huge = inputs / "huge.SRN";
    writeBytes(small, manyNotes(2, 10));
    // 8 million notes, 72 MB: far more than the limit once read.
    writeBytes(huge, manyNotes(100, 80'000));
    for (const std::string extension : {".srn", ".mid", ".musicxml", ".pdf", ".png", ".wav"}) {
        SCOPED_TRACE(extension);
        const TemporaryDirectory directory;
        const fs::path output = directory / ("out" + extension);

        const CommandOutput fits = exportUnderLimit(output, small);
        EXPECT_EQ(fits.status, 0);
        EXPECT_EQ(fits.text, "");
        EXPECT_GT(fileBytes(output).size(), oldBytes.size());

        writeBytes(output, oldBytes);
        const CommandOutput needsMore = exportUnderLimit(output, huge);
        EXPECT_EQ(needsMore.status, 1);
        EXPECT_EQ(needsMore.text, "sorven: " + huge.string() + ": Cannot allocate memory\n");
        EXPECT_EQ(fileBytes(output), oldBytes);
        EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{"out" + extension});
    }
}

// Tempo 3 plays at 16.777215 s a quarter: a rest of 32 quarters between two notes makes a
// sound of more than nine minutes, 100 MB of WAV. Made in memory at 12 bytes a frame, it
// needed 300 MB and more than the limit; rendered in blocks it fits.
TEST(MemoryLimitTest, ALongWavFitsWhereAShortOneDoes) {
    const TemporaryDirectory directory;
    const fs::path input = directory / "slow.SRN";
    writeBytes(input, scoreFile(3, 1, [](Bytes& bytes) {
                   putNote(bytes, 20, 12);
                   bytes.push_back(6);
                   putShort(bytes, 40);
                   putShort(bytes, 64 * 32);
                   putShort(bytes, 0);
                   putNote(bytes, 60, 12);
               }));
    const fs::path output = directory / "slow.wav";
    const CommandOutput result = exportUnderLimit(output, input);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.text, "");
    // Nine minutes of 44.1 kHz frames of four bytes, and the header.
    EXPECT_GT(fs::file_size(output), 9U * 60 * 44'100 * 4 + 44);
}
