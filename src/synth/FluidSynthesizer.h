#pragma once

#include "audio/Synthesizer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

/// The synthesizer of playback and of the WAV export: FluidSynth at 44.1 kHz, playing one
/// sound font that is loaded once.
class FluidSynthesizer final : public Synthesizer {
  public:
    static constexpr int SampleRate = 44'100;

    /// Renders on `threads` threads: more than one pays only where many voices sound at once
    /// and nothing waits for the sound, as in the WAV export.
    explicit FluidSynthesizer(int threads = 1);
    ~FluidSynthesizer() override;
    FluidSynthesizer(const FluidSynthesizer&) = delete;
    FluidSynthesizer& operator=(const FluidSynthesizer&) = delete;

    /// Loads the sound font that every channel plays from. Fails with a message that names the
    /// file and FluidSynth's reason; the synthesizer then stays silent.
    [[nodiscard]] std::optional<std::string> loadSoundFont(const std::filesystem::path& path);

    void play(const PlaybackEvent& event) override;
    void allNotesOff() override;
    /// Writes the sound over what the buffers held, reverb and chorus mixed in.
    void render(std::span<float> left, std::span<float> right) override;
    [[nodiscard]] int sampleRate() const override { return SampleRate; }

  private:
    /// FluidSynth's settings and synthesizer, whose types stay in the source.
    struct Fluid;

    std::unique_ptr<Fluid> m_fluid;
};
