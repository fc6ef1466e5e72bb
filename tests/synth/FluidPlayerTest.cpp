#include "synth/FluidPlayer.h"

#include "EnvironmentGuard.h"
#include "TemporaryDirectory.h"
#include "synth/SoundFont.h"

#include <gtest/gtest.h>

namespace {

PlaybackScore oneNote() {
    PlaybackScore score;
    score.events = {{0.0, PlaybackEvent::Kind::NoteOn, 0, 60, 64},
                    {0.5, PlaybackEvent::Kind::NoteOff, 0, 60, 64}};
    score.endSeconds = 0.5;
    return score;
}

// No sound server and no ALSA device, also on a machine that has them: the PulseAudio
// client is sent to a socket that does not exist and ALSA reads a configuration without
// devices.
struct NoAudioDevice {
    TemporaryDirectory directory;
    EnvironmentGuard pulse{"PULSE_SERVER", "unix:" + (directory / "no-server")};
    EnvironmentGuard alsa{"ALSA_CONFIG_PATH", writeEmptyConfiguration(directory)};

    static std::string writeEmptyConfiguration(const TemporaryDirectory& in) {
        in.write("asound.conf", "");
        return in / "asound.conf";
    }
};

} // namespace

TEST(FluidPlayerTest, WithoutAnAudioDeviceStartFailsWithTheReasonAndNothingPlays) {
    const NoAudioDevice none;
    const std::unique_ptr<Player> player = makeFluidPlayer(DefaultSoundFont);
    ASSERT_NE(player, nullptr);
    const std::optional<std::string> reason = player->start(oneNote(), 0);
    ASSERT_TRUE(reason);
    EXPECT_TRUE(reason->starts_with("no audio output: ")) << *reason;
    EXPECT_GT(reason->size(), std::string("no audio output: ").size());
    EXPECT_FALSE(player->isPlaying());
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    // A second try fails the same way: the sound font stays loaded, the device still missing.
    EXPECT_TRUE(player->start(oneNote(), 0));
}

TEST(FluidPlayerTest, ASoundFontThatCannotBeLoadedFailsStartWithTheFile) {
    const TemporaryDirectory directory;
    directory.write("not-a-font.sf2", "RIFF but no sound font");
    struct Case {
        const char* name;
        std::filesystem::path soundFont;
        std::string reason;
    };
    const Case cases[] = {
        {"missing", directory.path() / "missing.sf2", "No such file or directory"},
        {"not a sound font", directory.path() / "not-a-font.sf2", ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<Player> player = makeFluidPlayer(row.soundFont);
        const std::optional<std::string> reason = player->start(oneNote(), 0);
        ASSERT_TRUE(reason);
        EXPECT_TRUE(
            reason->starts_with("cannot load the sound font " + row.soundFont.string() + ": "))
            << *reason;
        EXPECT_NE(reason->find(row.reason), std::string::npos) << *reason;
        EXPECT_FALSE(player->isPlaying());
    }
}
