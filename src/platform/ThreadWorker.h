#pragma once

#include "platform/BackgroundWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

/// The jobs on one thread of their own, which runs from the first post to the destruction;
/// the destructor runs the jobs still waiting before it returns.
class ThreadWorker final : public BackgroundWorker {
  public:
    ThreadWorker() = default;
    ~ThreadWorker() override;
    ThreadWorker(const ThreadWorker&) = delete;
    ThreadWorker& operator=(const ThreadWorker&) = delete;

    void post(std::function<void()> job) override;
    void finish() override;

  private:
    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_running = false;
    bool m_stopping = false;
    std::thread m_thread;
};
