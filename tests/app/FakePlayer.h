#pragma once

#include "audio/Player.h"

#include <optional>
#include <string>

class CallLog;

/// A player that plays nothing: it logs its starts and stops into the test's call log, fails
/// its starts with the reason the test gave, and sounds where the test puts it.
class FakePlayer final : public Player {
  public:
    explicit FakePlayer(CallLog& log) : m_log(log) {}

    /// The next starts fail with `reason`; none lets them play.
    void failStarts(std::optional<std::string> reason) { m_failure = std::move(reason); }
    void setPosition(double seconds) { m_position = seconds; }
    /// The score has played to its end.
    void finish() { m_playing = false; }
    /// The number of events of the score last started.
    [[nodiscard]] std::size_t startedEvents() const { return m_events; }

    /// "startPlayer 1.5", the time it starts from.
    [[nodiscard]] std::optional<std::string> start(const PlaybackScore& score,
                                                   double fromSeconds) override;
    /// "stopPlayer".
    void stop() override;
    [[nodiscard]] bool isPlaying() const override { return m_playing; }
    [[nodiscard]] double position() const override { return m_position; }

  private:
    CallLog& m_log;
    std::optional<std::string> m_failure;
    double m_position = 0;
    bool m_playing = false;
    std::size_t m_events = 0;
};
