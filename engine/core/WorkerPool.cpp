#include "engine/core/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

namespace {

// About a tenth of a millisecond of waiting in place for the next job (or the last part) before
// sleeping: jobs that follow one another closely are taken at once.
constexpr int kSpins = 4096;

void Pause() {
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

thread_local bool tInsidePart = false;

// The processors this process may run on.
int Processors() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

// A job's parts are taken through `next`: the job's number in the high 32 bits, the next part in
// the low ones, so a thread still holding an earlier job's number can take none of a later one's.
// A job's function and count are published before its number.
struct WorkerPool::State {
    std::mutex run;  // held for the whole of a job
    std::mutex m;    // for sleeping and waking
    std::condition_variable wake, done;
    std::atomic<const std::function<void(int)>*> part{nullptr};
    std::atomic<int> parts{0};
    std::atomic<int> finished{0};
    std::atomic<uint32_t> job{0};
    std::atomic<uint64_t> next{0};
    bool stop = false;  // under m
    bool started = false;
    std::vector<std::thread> workers;

    // Runs parts of job `number` while any is left; how many it ran. `f` is called only for a
    // part taken, so a late thread never touches a finished job's function.
    int Take(uint32_t number, const std::function<void(int)>* f, int count) {
        int ran = 0;
        for (;;) {
            uint64_t v = next.load(std::memory_order_relaxed);
            for (;;) {
                if (static_cast<uint32_t>(v >> 32) != number || static_cast<int>(v & 0xFFFFFFFFu) >= count) return ran;
                if (next.compare_exchange_weak(v, v + 1, std::memory_order_acq_rel)) break;
            }
            (*f)(static_cast<int>(v & 0xFFFFFFFFu));
            ++ran;
        }
    }

    void Finish(int ran, int count) {
        if (ran == 0) return;
        if (finished.fetch_add(ran, std::memory_order_acq_rel) + ran == count) {
            std::lock_guard<std::mutex> lock(m);
            done.notify_all();
        }
    }

    void Work() {
        uint32_t seen = 0;
        for (;;) {
            uint32_t number = job.load(std::memory_order_acquire);
            for (int i = 0; i < kSpins && number == seen; ++i) {
                Pause();
                number = job.load(std::memory_order_acquire);
            }
            if (number == seen) {
                std::unique_lock<std::mutex> lock(m);
                wake.wait(lock, [&] { return stop || job.load(std::memory_order_acquire) != seen; });
                if (stop) return;
                number = job.load(std::memory_order_acquire);
            }
            seen = number;
            const std::function<void(int)>* f = part.load(std::memory_order_acquire);
            const int count = parts.load(std::memory_order_acquire);
            if (f) Finish(Take(number, f, count), count);
        }
    }
};

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(std::clamp(Processors(), 1, 8));
    return pool;
}

WorkerPool::WorkerPool(int threads) : _threads(std::max(1, threads)), _state(std::make_unique<State>()) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(_state->m);
        _state->stop = true;
    }
    _state->wake.notify_all();
    for (std::thread& t : _state->workers) t.join();
}

void WorkerPool::Start() {
    _state->started = true;
    for (int k = 1; k < _threads; ++k) {
        try {
            _state->workers.emplace_back([s = _state.get()] {
                tInsidePart = true;
                s->Work();
            });
        } catch (const std::system_error&) {
            break;  // fewer threads: the parts still all run
        }
    }
}

void WorkerPool::Run(int parts, const std::function<void(int)>& part) {
    if (parts <= 0) return;
    std::unique_lock<std::mutex> run(_state->run, std::defer_lock);
    if (parts == 1 || _threads == 1 || tInsidePart || !run.try_lock()) {
        for (int i = 0; i < parts; ++i) part(i);
        return;
    }
    State& s = *_state;
    if (!s.started) Start();
    const uint32_t number = s.job.load(std::memory_order_relaxed) + 1;
    s.part.store(&part, std::memory_order_relaxed);
    s.parts.store(parts, std::memory_order_relaxed);
    s.finished.store(0, std::memory_order_relaxed);
    s.next.store(static_cast<uint64_t>(number) << 32, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> lock(s.m);
        s.job.store(number, std::memory_order_release);
    }
    s.wake.notify_all();
    tInsidePart = true;
    const int ran = s.Take(number, &part, parts);
    tInsidePart = false;
    if (s.finished.fetch_add(ran, std::memory_order_acq_rel) + ran == parts) return;
    for (int i = 0; i < kSpins; ++i) {
        if (s.finished.load(std::memory_order_acquire) == parts) return;
        Pause();
    }
    std::unique_lock<std::mutex> lock(s.m);
    s.done.wait(lock, [&] { return s.finished.load(std::memory_order_acquire) == parts; });
}

}  // namespace engine
