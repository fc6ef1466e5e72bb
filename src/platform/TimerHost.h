#pragma once

#include <chrono>
#include <functional>

/// A repeating timer on the GUI thread, between two messages of the window system: what the
/// playback marker moves by while the sound comes from its own thread.
class TimerHost {
  public:
    virtual ~TimerHost() = default;

    /// Calls `tick` every `interval` from now on until stop; a timer already running is
    /// replaced. The tick may stop the timer.
    virtual void start(std::chrono::milliseconds interval, std::function<void()> tick) = 0;
    /// Nothing more is called; nothing happens when the timer is not running.
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isRunning() const = 0;
};
