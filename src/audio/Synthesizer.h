#pragma once

#include "audio/PlaybackScore.h"

#include <cstdint>
#include <span>

/// Makes sound from playback events: the software synthesizer behind playback and the WAV
/// export, or a test's recording double.
class Synthesizer {
  public:
    virtual ~Synthesizer() = default;

    virtual void play(const PlaybackEvent& event) = 0;
    /// Ends every sounding note on every channel.
    virtual void allNotesOff() = 0;
    /// The next left.size() frames of sound; left and right have the same size.
    virtual void render(std::span<float> left, std::span<float> right) = 0;
    [[nodiscard]] virtual int sampleRate() const = 0;
};
