// The worker pool: every part of every job runs once and has run when Run returns, whatever the
// number of parts against threads; a job started from inside a part, or from a second thread
// while one is going, still runs whole (on its own thread) instead of waiting for itself.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/WorkerPool.h"

namespace {

using engine::WorkerPool;

TEST(WorkerPool, EveryPartOfEveryJobRunsOnceBeforeRunReturns) {
    for (int threads : {1, 2, 4}) {
        WorkerPool pool(threads);
        EXPECT_EQ(pool.threads(), threads);
        for (int parts : {0, 1, 3, 4, 17, 64}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, " + std::to_string(parts) + " parts");
            // Many jobs back to back: a thread still at an earlier job must take none of a later one.
            for (int job = 0; job < 200; ++job) {
                std::vector<std::atomic<int>> ran(static_cast<size_t>(parts));
                pool.Run(parts, [&](int i) { ran[static_cast<size_t>(i)].fetch_add(1); });
                int wrong = 0;
                for (auto& r : ran) wrong += r.load() == 1 ? 0 : 1;
                ASSERT_EQ(wrong, 0) << "job " << job;
            }
        }
    }
}

TEST(WorkerPool, AJobFromInsideAPartOrFromASecondThreadRunsWhole) {
    WorkerPool pool(4);
    std::atomic<int> inner{0};
    pool.Run(4, [&](int) { pool.Run(5, [&](int) { inner.fetch_add(1); }); });
    EXPECT_EQ(inner.load(), 20);

    std::atomic<int> a{0}, b{0};
    std::thread other([&] {
        for (int job = 0; job < 100; ++job) pool.Run(8, [&](int) { b.fetch_add(1); });
    });
    for (int job = 0; job < 100; ++job) pool.Run(8, [&](int) { a.fetch_add(1); });
    other.join();
    EXPECT_EQ(a.load(), 800);
    EXPECT_EQ(b.load(), 800);
}

}  // namespace
