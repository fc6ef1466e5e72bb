/*
 * Holds one tick and runs it when the test calls elapse, with no real clock involved.
 */
#include "platform/testing/ScriptedTimerHost.h"

#include "platform/testing/CallLog.h"

#include <utility>

void ScriptedTimerHost::elapse() {
    if (!m_running)
        return;
    // The tick may stop or restart the timer: it runs on a copy.
    const std::function<void()> tick = m_tick;
    tick();
}

std::chrono::milliseconds ScriptedTimerHost::interval() const {
    return m_running ? m_interval : std::chrono::milliseconds{0};
}

void ScriptedTimerHost::start(std::chrono::milliseconds interval, std::function<void()> tick) {
    m_log.add(callLine("startTimer", interval.count()));
    m_tick = std::move(tick);
    m_interval = interval;
    m_running = true;
}

void ScriptedTimerHost::stop() {
    m_log.add("stopTimer");
    // The tick stays stored, but elapse skips it until start sets a new one and marks the timer
    // running.
    m_running = false;
}
