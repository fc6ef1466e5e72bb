#pragma once

#include <chrono>

/// The two times the editor reads: a steady one to measure delays by, which no change of the
/// system's clock moves, and the wall-clock time that a user reads.
class Clock {
  public:
    virtual ~Clock() = default;

    [[nodiscard]] virtual std::chrono::steady_clock::time_point now() const = 0;
    [[nodiscard]] virtual std::chrono::system_clock::time_point wallTime() const = 0;
};
