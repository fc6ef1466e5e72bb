#pragma once

#include "platform/BackgroundWorker.h"

#include <cstddef>
#include <deque>

/// Jobs that wait until the test runs them, so that it can look between a post and the job.
class ScriptedWorker final : public BackgroundWorker {
  public:
    void post(std::function<void()> job) override { m_jobs.push_back(std::move(job)); }
    /// Runs every job waiting, as the thread would.
    void finish() override;

    [[nodiscard]] std::size_t waiting() const { return m_jobs.size(); }

  private:
    std::deque<std::function<void()>> m_jobs;
};
