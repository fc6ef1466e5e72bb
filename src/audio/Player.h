#pragma once

#include "audio/PlaybackScore.h"

#include <optional>
#include <string>

/// Plays a playback score in real time on the desktop's sound output, on its own audio thread.
/// Called from the GUI thread only.
class Player {
  public:
    virtual ~Player() = default;

    /// Starts playing the score's events from `fromSeconds` on (an earlier start stops first).
    /// Fails with the reason when there is no usable audio output; nothing plays then.
    [[nodiscard]] virtual std::optional<std::string> start(const PlaybackScore& score,
                                                           double fromSeconds) = 0;
    /// Stops at once and silences every note; nothing when not playing.
    virtual void stop() = 0;
    /// Playing, and not yet past the score's end and the release of its last notes
    /// (PlaybackScore::soundingSeconds); false after a failed start.
    [[nodiscard]] virtual bool isPlaying() const = 0;
    /// The melody's time now sounding, in seconds from the melody's start: the frames rendered
    /// so far, ahead of what is heard by the sound output's buffer. Kept after a stop.
    [[nodiscard]] virtual double position() const = 0;
};
