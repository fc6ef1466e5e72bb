#include "synth/FluidPlayer.h"

#include "audio/EventSequencer.h"
#include "synth/FluidLog.h"
#include "synth/FluidSynthesizer.h"

#include <fluidsynth.h>

#include <array>
#include <atomic>
#include <span>

namespace {

// PipeWire serves PulseAudio's clients, and Debian's FluidSynth has no driver of its own for
// it; ALSA is there when no sound server runs.
constexpr std::array<const char*, 2> audioDrivers{"pulseaudio", "alsa"};

/// The audio thread renders through the sequencer; the GUI thread starts and stops. The
/// sequencer is the audio thread's alone while a driver runs: start() makes it before the
/// driver, and stop() deletes the driver, which waits for its thread, before it touches it.
/// What the GUI thread reads while playing is atomic.
class FluidPlayer final : public Player {
  public:
    explicit FluidPlayer(std::filesystem::path soundFont) : m_soundFont(std::move(soundFont)) {}
    ~FluidPlayer() override { stop(); }
    FluidPlayer(const FluidPlayer&) = delete;
    FluidPlayer& operator=(const FluidPlayer&) = delete;

    std::optional<std::string> start(const PlaybackScore& score, double fromSeconds) override;
    void stop() override;
    bool isPlaying() const override { return m_driver != nullptr && m_position.load() < m_end; }
    double position() const override { return m_position.load(); }

  private:
    static int renderCallback(void* data, int length, int effectCount, float* effects[],
                              int outputCount, float* outputs[]);
    [[nodiscard]] std::optional<std::string> openDriver();

    std::filesystem::path m_soundFont;
    std::unique_ptr<FluidSynthesizer> m_synthesizer;
    std::unique_ptr<EventSequencer> m_sequencer;
    fluid_settings_t* m_driverSettings = nullptr;
    fluid_audio_driver_t* m_driver = nullptr;
    std::atomic<double> m_position = 0;
    double m_end = 0;
};

std::optional<std::string> FluidPlayer::start(const PlaybackScore& score, double fromSeconds) {
    stop();
    if (!m_synthesizer) {
        auto synthesizer = std::make_unique<FluidSynthesizer>();
        if (std::optional<std::string> error = synthesizer->loadSoundFont(m_soundFont))
            return error;
        m_synthesizer = std::move(synthesizer);
    }
    m_sequencer = std::make_unique<EventSequencer>(score, *m_synthesizer);
    m_sequencer->seek(fromSeconds);
    m_position = m_sequencer->position();
    m_end = score.soundingSeconds();
    if (std::optional<std::string> error = openDriver()) {
        m_sequencer.reset();
        return error;
    }
    return std::nullopt;
}

void FluidPlayer::stop() {
    if (!m_driver)
        return;
    delete_fluid_audio_driver(m_driver);
    delete_fluid_settings(m_driverSettings);
    m_driver = nullptr;
    m_driverSettings = nullptr;
    m_sequencer->stop();
    m_sequencer.reset();
}

std::optional<std::string> FluidPlayer::openDriver() {
    const FluidLog log;
    for (const char* name : audioDrivers) {
        fluid_settings_t* settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", FluidSynthesizer::SampleRate);
        fluid_settings_setstr(settings, "audio.driver", name);
        m_driver = new_fluid_audio_driver2(settings, &FluidPlayer::renderCallback, this);
        if (m_driver) {
            m_driverSettings = settings;
            return std::nullopt;
        }
        delete_fluid_settings(settings);
    }
    const std::string reason = log.firstError();
    return "no audio output: " + (reason.empty() ? std::string("no audio driver started") : reason);
}

int FluidPlayer::renderCallback(void* data, int length, int, float*[], int outputCount,
                                float* outputs[]) {
    if (outputCount < 2)
        return FLUID_FAILED;
    auto* player = static_cast<FluidPlayer*>(data);
    const auto frames = static_cast<std::size_t>(length);
    player->m_sequencer->render(std::span(outputs[0], frames), std::span(outputs[1], frames));
    player->m_position = player->m_sequencer->position();
    return FLUID_OK;
}

} // namespace

std::unique_ptr<Player> makeFluidPlayer(const std::filesystem::path& soundFont) {
    return std::make_unique<FluidPlayer>(soundFont);
}
