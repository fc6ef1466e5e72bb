/*
 * Queues jobs under one mutex and runs them in posting order on a single thread. post wakes that
 * thread through m_wake, and finish waits on m_idle until the queue is empty and no job is
 * running.
 */
#include "platform/ThreadWorker.h"

#include <utility>

ThreadWorker::~ThreadWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ThreadWorker::post(std::function<void()> job) {
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // The thread starts with the first job: an editor that never autosaves has none.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { work(); });
    }
    m_wake.notify_one();
}

// Must not be called from a job: m_running stays true until that job returns, so the wait would
// never end.
void ThreadWorker::finish() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_running; });
}

void ThreadWorker::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty()) {
            if (m_stopping)
                return;
            continue;
        }
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_running = true;
        // Unlocked so that a job may itself post, and so that posting does not wait for a running
        // job.
        lock.unlock();
        job();
        lock.lock();
        m_running = false;
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}
