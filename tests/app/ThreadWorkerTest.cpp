/*
 * Checks that ThreadWorker runs 100 jobs in posting order on another thread, that finish() waits
 * for them, and that the destructor still runs a job posted afterwards.
 */
#include "platform/ThreadWorker.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

TEST(ThreadWorkerTest, JobsRunInTheirOrderOffTheCallersThreadAndFinishWaitsForThem) {
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    {
        ThreadWorker worker;
        for (int i = 0; i < 100; ++i) {
            worker.post([&, i] {
                const std::lock_guard lock(mutex);
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
        worker.finish();
        const std::lock_guard lock(mutex);
        ASSERT_EQ(order.size(), 100u);
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(order[std::size_t(i)], i);
        for (const std::thread::id id : threads)
            EXPECT_NE(id, std::this_thread::get_id());
        // Locals are destroyed in reverse order, so `lock` is released before the worker's
        // destructor waits for this job, which needs the mutex.
        worker.post([&] {
            const std::lock_guard pushing(mutex);
            order.push_back(100);
        });
    }
    // The destructor ran the job still waiting.
    EXPECT_EQ(order.size(), 101u);
}
