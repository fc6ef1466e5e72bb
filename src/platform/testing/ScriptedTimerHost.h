#pragma once

#include "platform/TimerHost.h"

class CallLog;

/// A timer whose ticks come when the test says time has passed.
class ScriptedTimerHost final : public TimerHost {
  public:
    explicit ScriptedTimerHost(CallLog& log) : m_log(log) {}

    /// One interval passes: the tick is called once when the timer is running.
    void elapse();
    /// The interval of the running timer; 0 when it is not running.
    [[nodiscard]] std::chrono::milliseconds interval() const;

    /// "startTimer 40".
    void start(std::chrono::milliseconds interval, std::function<void()> tick) override;
    /// "stopTimer", also when not running, as the caller asked it.
    void stop() override;
    [[nodiscard]] bool isRunning() const override { return m_running; }

  private:
    CallLog& m_log;
    std::function<void()> m_tick;
    std::chrono::milliseconds m_interval{0};
    bool m_running = false;
};
