/*
 * Each call reads the standard library afresh: a steady clock that never goes back, and a wall
 * clock that can be adjusted.
 */
#pragma once

#include "platform/Clock.h"

/// The system's own clocks.
class SystemClock final : public Clock {
  public:
    [[nodiscard]] std::chrono::steady_clock::time_point now() const override {
        return std::chrono::steady_clock::now();
    }
    [[nodiscard]] std::chrono::system_clock::time_point wallTime() const override {
        return std::chrono::system_clock::now();
    }
};
