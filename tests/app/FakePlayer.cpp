/*
 * Logs each start and stop before acting on it, so a refused start still shows in the call log.
 */
#include "FakePlayer.h"

#include "platform/testing/CallLog.h"

std::optional<std::string> FakePlayer::start(const PlaybackScore& score, double fromSeconds) {
    m_log.add(callLine("startPlayer", fromSeconds));
    if (m_failure)
        return m_failure;
    m_playing = true;
    m_position = fromSeconds;
    m_events = score.events.size();
    return std::nullopt;
}

void FakePlayer::stop() {
    m_log.add("stopPlayer");
    m_playing = false;
}
