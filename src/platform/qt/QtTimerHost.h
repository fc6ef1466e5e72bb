#pragma once

#include "platform/TimerHost.h"

#include <QTimer>

/// The timer as a QTimer of the GUI thread's event loop.
class QtTimerHost final : public TimerHost {
  public:
    QtTimerHost();

    void start(std::chrono::milliseconds interval, std::function<void()> tick) override;
    void stop() override;
    [[nodiscard]] bool isRunning() const override { return m_timer.isActive(); }

  private:
    QTimer m_timer;
    std::function<void()> m_tick;
};
