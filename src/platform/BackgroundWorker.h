#pragma once

#include <functional>

/// Runs jobs off the window's thread, one after another in the order they were posted, so
/// that a slow disk never holds the window up. A job touches no window and nothing the window
/// changes: it is handed everything it needs.
class BackgroundWorker {
  public:
    virtual ~BackgroundWorker() = default;

    /// Runs the job after those posted before it.
    virtual void post(std::function<void()> job) = 0;
    /// Returns once every job posted so far has run.
    virtual void finish() = 0;
};
