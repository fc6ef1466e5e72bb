/*
 * Runs the sorven program through the shell and checks what a WAV export leaves behind: exit
 * status, text on standard error and files. Each test writes into its own temporary directory, so
 * the file names there show whether an export left anything. Success is status 0 without text; the
 * failures tested give status 1, a line with the reason and no WAV file.
 */
#include "EnvironmentGuard.h"
#include "ShellCommand.h"
#include "TemporaryDirectory.h"
#include "WavSamples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string fixture = SORVEN_SCORE_TEST_DATA "/every-kind.SRN";

// Runs sorven -o with standard error as the output.
CommandOutput run(const std::string& arguments) {
    // The order of the redirections matters: standard error first joins the captured output, then
    // standard output alone goes to /dev/null. Swapped, both would be discarded and the text would
    // be empty.
    return runCommand(quoted(SORVEN_EXECUTABLE) + " -o " + arguments + " 2>&1 >/dev/null");
}

} // namespace

TEST(CommandLineWavTest, MakesAWavFileWithoutASoundDevice) {
    const TemporaryDirectory directory;
    const CommandOutput output = run(quoted(directory / "x.WAV") + " " + quoted(fixture));
    EXPECT_EQ(output.status, 0);
    EXPECT_EQ(output.text, "");
    const WavSamples wav = readWav(directory / "x.WAV");
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 44'100);
    EXPECT_GT(wav.energy(0, wav.left.size()), 0.0);
}

TEST(CommandLineWavTest, TheSoundFontComesFromTheOptionOrTheVariable) {
    const TemporaryDirectory directory;
    const std::string missing = directory / "missing.sf2";
    struct Case {
        const char* name;
        std::string options;
        std::optional<std::string> variable;
        int status;
        std::string text;
    };
    const std::string failed =
        "sorven: cannot load the sound font " + missing + ": No such file or directory\n";
    // The last row sets the variable to the missing file, so its status 0 shows that the option
    // wins; it needs that sound font installed at the path given.
    const Case cases[] = {
        {"the option", "--soundfont " + quoted(missing), std::nullopt, 1, failed},
        {"the option after the files", "__FILES__ --soundfont " + quoted(missing), std::nullopt, 1,
         failed},
        {"the variable", "", missing, 1, failed},
        {"the option over the variable", "--soundfont /usr/share/sounds/sf2/FluidR3_GM.sf2",
         missing, 0, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const EnvironmentGuard guard("SORVEN_SOUNDFONT", row.variable);
        const std::string files = quoted(directory / "x.wav") + " " + quoted(fixture);
        std::string arguments = row.options;
        // The placeholder, nine characters long, puts the files before the option in the second
        // row; the other rows get them at the end.
        if (const std::size_t at = arguments.find("__FILES__"); at != std::string::npos)
            arguments.replace(at, 9, files);
        else
            arguments += " " + files;
        const CommandOutput output = run(arguments);
        EXPECT_EQ(output.status, row.status);
        EXPECT_EQ(output.text, row.text);
        EXPECT_EQ(fileNames(directory.path()).size(), row.status == 0 ? 1u : 0u);
        // The next row counts files from an empty directory again; after a failed row there is
        // nothing to remove, which is no error.
        std::filesystem::remove(directory / "x.wav");
    }
}

TEST(CommandLineWavTest, ATargetThatCannotBeWrittenIsStatusOneWithTheReason) {
    const TemporaryDirectory directory;
    const std::string target = directory / "missing/x.wav";
    const CommandOutput output = run(quoted(target) + " " + quoted(fixture));
    EXPECT_EQ(output.status, 1);
    EXPECT_EQ(output.text, "sorven: " + target + ": No such file or directory\n");
    EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{});
}

TEST(CommandLineWavTest, AnInputThatIsNoScoreFileIsRefusedBeforeRendering) {
    const TemporaryDirectory directory;
    directory.write("bad.SRN", "not a score");
    const CommandOutput output =
        run(quoted(directory / "x.wav") + " " + quoted(directory / "bad.SRN"));
    EXPECT_EQ(output.status, 1);
    EXPECT_EQ(output.text,
              "sorven: " + (directory / "bad.SRN") + ": The file is not a valid SORVEN file.\n");
    EXPECT_EQ(fileNames(directory.path()), std::vector<std::string>{"bad.SRN"});
}
