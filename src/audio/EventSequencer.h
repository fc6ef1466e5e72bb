#pragma once

#include "audio/PlaybackScore.h"

#include <cstddef>
#include <cstdint>
#include <span>

class Synthesizer;

/// Hands a synthesizer the events of a playback score as its sound is rendered: each event
/// goes out at the very frame of its time, also in the middle of a buffer. The WAV export and
/// the real-time player's audio callback both render through it.
class EventSequencer {
  public:
    /// Plays `score` on `synthesizer`, which must outlive the sequencer, from the start.
    EventSequencer(PlaybackScore score, Synthesizer& synthesizer);

    /// Goes on from `seconds`: the programs chosen before it are played at once, the notes
    /// that started before it are not.
    void seek(double seconds);
    /// The next left.size() frames, with the events due within them; left and right have the
    /// same size.
    void render(std::span<float> left, std::span<float> right);
    /// Silences every note; a later render goes on with the events after the position.
    void stop();

    /// The frame of the melody that the next render starts with.
    [[nodiscard]] std::int64_t frame() const { return m_frame; }
    /// The time of that frame in seconds from the melody's start.
    [[nodiscard]] double position() const;
    /// Every event has been played.
    [[nodiscard]] bool finished() const { return m_next == m_score.events.size(); }
    [[nodiscard]] const PlaybackScore& score() const { return m_score; }

  private:
    [[nodiscard]] std::int64_t frameOf(double seconds) const;

    PlaybackScore m_score;
    Synthesizer* m_synthesizer;
    std::size_t m_next = 0;
    std::int64_t m_frame = 0;
};
