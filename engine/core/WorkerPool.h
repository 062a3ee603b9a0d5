#pragma once
// WorkerPool: a few threads that run the parts of one job side by side, the calling thread taking
// its share. Run returns when every part has run; the parts must touch disjoint data and give the
// same result whichever thread runs them and in whatever order, so that what a job makes never
// depends on the threads. One job runs at a time: a Run from another thread while one is going,
// or from inside a part, runs its parts on its own thread, one after another.

#include <functional>
#include <memory>

namespace engine {

class WorkerPool {
public:
    // The process's pool: as many threads as the processors it may run on, at most 8 with the
    // caller (none beside it on one processor), started on the first job of more than one part.
    static WorkerPool& Shared();

    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Threads that can run parts at once, the caller among them.
    int threads() const { return _threads; }
    // Runs part(0) .. part(parts - 1).
    void Run(int parts, const std::function<void(int)>& part);

private:
    struct State;
    void Start();
    int _threads;
    std::unique_ptr<State> _state;
};

}  // namespace engine
