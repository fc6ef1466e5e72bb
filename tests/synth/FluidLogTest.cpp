#include "synth/FluidLog.h"

#include "EnvironmentGuard.h"
#include "OrdinaryUser.h"
#include "ShellCommand.h"
#include "TemporaryDirectory.h"
#include "synth/FluidPlayer.h"
#include "synth/SoundFont.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

/// Standard error goes into a file of its own while the capture lives.
class CapturedStandardError {
  public:
    CapturedStandardError() : m_file(std::tmpfile()), m_saved(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        ::dup2(::fileno(m_file), STDERR_FILENO);
    }
    ~CapturedStandardError() {
        restore();
        std::fclose(m_file);
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    /// What was written so far; the capture ends.
    [[nodiscard]] std::string text() {
        restore();
        std::rewind(m_file);
        std::string text;
        for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file))
            text.push_back(static_cast<char>(c));
        return text;
    }

  private:
    void restore() {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    std::FILE* m_file;
    int m_saved;
};

PlaybackScore oneNote() {
    PlaybackScore score;
    score.events = {{0.0, PlaybackEvent::Kind::NoteOn, 0, 60, 64},
                    {0.5, PlaybackEvent::Kind::NoteOff, 0, 60, 64}};
    score.endSeconds = 0.5;
    return score;
}

} // namespace

TEST(FluidLogTest, OnlyFluidSynthsErrorsReachTheTerminal) {
    struct Case {
        const char* name;
        int level;
        std::string written;
    };
    const Case cases[] = {
        {"an error", FLUID_ERR, "sorven: the error\n"},
        {"a panic", FLUID_PANIC, "sorven: the error\n"},
        {"a warning", FLUID_WARN, ""},
        {"information", FLUID_INFO, ""},
        {"a debugging note", FLUID_DBG, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CapturedStandardError err;
        fluid_log(row.level, "%s", "the error");
        EXPECT_EQ(err.text(), row.written);
    }
}

TEST(FluidLogTest, ACollectionKeepsTheFirstErrorOffTheTerminalUntilItEnds) {
    CapturedStandardError err;
    {
        const FluidLog log;
        fluid_log(FLUID_WARN, "a warning first");
        fluid_log(FLUID_ERR, "the cause");
        fluid_log(FLUID_ERR, "what failed");
        EXPECT_EQ(log.firstError(), "the cause");
    }
    fluid_log(FLUID_ERR, "after");
    EXPECT_EQ(err.text(), "sorven: after\n");
}

TEST(FluidLogTest, AlsasOwnLinesGoNowhere) {
    CapturedStandardError err;
    snd_pcm_t* pcm = nullptr;
    EXPECT_LT(snd_pcm_open(&pcm, "sorven-no-such-device", SND_PCM_STREAM_PLAYBACK, 0), 0);
    EXPECT_EQ(err.text(), "");
}

// No sound server and no ALSA device, also on a machine that has them: playing fails with its
// reason, which the editor shows in its own box, and writes nothing on the terminal.
TEST(FluidLogTest, PlayingWithoutAnAudioDeviceWritesNothing) {
    const TemporaryDirectory directory;
    directory.write("asound.conf", "");
    const EnvironmentGuard pulse{"PULSE_SERVER", "unix:" + (directory / "no-server")};
    const EnvironmentGuard alsa{"ALSA_CONFIG_PATH", directory / "asound.conf"};
    const std::unique_ptr<Player> player = makeFluidPlayer(DefaultSoundFont);
    CapturedStandardError err;

    EXPECT_TRUE(player->start(oneNote(), 0));

    EXPECT_EQ(err.text(), "");
}

// An ordinary user may not raise the synthesizer's threads to high priority; FluidSynth warns
// of each, and nothing can be done about it.
TEST(FluidLogTest, AWavExportByAnOrdinaryUserWritesNothing) {
    ASSERT_NE(::geteuid(), 0U) << "runs as an ordinary user";
    const TemporaryDirectory directory;
    const CommandOutput output = runCommand(
        quoted(programBesideTest("sorven").string()) + " -o " + quoted(directory / "x.wav") + " " +
        quoted(SORVEN_SCORE_TEST_DATA "/every-kind.SRN") + " 2>&1 >/dev/null");
    EXPECT_EQ(output.status, 0);
    EXPECT_EQ(output.text, "");
}
