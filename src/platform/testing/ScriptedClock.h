#pragma once

#include "platform/Clock.h"

/// Time that passes only when the test says so; both clocks move together.
class ScriptedClock final : public Clock {
  public:
    /// The wall clock starts at `wallStart`, the steady one at its epoch.
    explicit ScriptedClock(std::chrono::system_clock::time_point wallStart = {})
        : m_wall(wallStart) {}

    void advance(std::chrono::milliseconds time) {
        m_steady += time;
        m_wall += time;
    }

    [[nodiscard]] std::chrono::steady_clock::time_point now() const override { return m_steady; }
    [[nodiscard]] std::chrono::system_clock::time_point wallTime() const override { return m_wall; }

  private:
    std::chrono::steady_clock::time_point m_steady{};
    std::chrono::system_clock::time_point m_wall;
};
