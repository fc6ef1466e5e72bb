#pragma once

#include "audio/Synthesizer.h"

#include <cstdint>
#include <vector>

/// A synthesizer for tests: logs what it is asked, each call at the frame it was asked at, and
/// renders a constant level while any note sounds, silence otherwise.
class RecordingSynthesizer final : public Synthesizer {
  public:
    struct Call {
        enum class Kind : std::uint8_t { Play, AllNotesOff };

        Kind kind;
        /// The frames rendered before the call.
        std::int64_t frame;
        /// The event played; unset for AllNotesOff.
        PlaybackEvent event{};

        /// The call's time in seconds at the synthesizer's rate.
        [[nodiscard]] double seconds(int sampleRate) const {
            return static_cast<double>(frame) / sampleRate;
        }
    };

    static constexpr float SoundingLevel = 0.5F;

    explicit RecordingSynthesizer(int sampleRate = 44'100) : m_sampleRate(sampleRate) {}

    void play(const PlaybackEvent& event) override;
    void allNotesOff() override;
    void render(std::span<float> left, std::span<float> right) override;
    [[nodiscard]] int sampleRate() const override { return m_sampleRate; }

    [[nodiscard]] const std::vector<Call>& calls() const { return m_calls; }
    /// The events played, with their seconds replaced by the time they were played at.
    [[nodiscard]] std::vector<PlaybackEvent> playedEvents() const;
    [[nodiscard]] std::int64_t framesRendered() const { return m_frames; }

  private:
    int m_sampleRate;
    std::vector<Call> m_calls;
    std::int64_t m_frames = 0;
    int m_sounding = 0;
};
