/*
 * Runs waiting jobs in posting order, including those a job posts meanwhile.
 */
#include "platform/testing/ScriptedWorker.h"

#include <utility>

void ScriptedWorker::finish() {
    while (!m_jobs.empty()) {
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        job();
    }
}
