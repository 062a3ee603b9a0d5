#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EngineState.h"
#include "engine/core/Log.h"

namespace engine {

using detail::RoutineTask;
using detail::RoutineWait;

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto task = std::make_shared<RoutineTask>();
    task->owner = owner;
    task->root = routine.Release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    ++owner->_routineCount;
    _tasks.push_back(task);
    Run(task);
    if (_passDepth == 0) Compact();
    return RoutineHandle(task);
}

void RoutineScheduler::Run(const std::shared_ptr<RoutineTask>& taskRef) {
    std::shared_ptr<RoutineTask> task = taskRef;  // the list may change while it runs
    if (task->done || task->running) return;
    task->running = true;
    task->wait = RoutineWait::None;
    task->predicate = nullptr;
    task->awaited.reset();
    std::coroutine_handle<> leaf = task->leaf;
    leaf.resume();
    task->running = false;
    task->suspendOrder = ++_suspendCounter;
    if (task->faulted || task->stopRequested)
        Finish(task, false);
    else if (task->root.done())
        Finish(task, true);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineTask>& taskRef, bool notifyAtOnce) {
    std::shared_ptr<RoutineTask> task = taskRef;
    if (task->done) return;
    task->done = true;
    if (task->owner) {
        --task->owner->_routineCount;
        task->owner = nullptr;
    }
    task->predicate = nullptr;
    task->awaited.reset();
    task->leaf = {};
    if (task->root) {
        Routine::Handle root = task->root;
        task->root = {};
        root.destroy();  // destroys the sub-routine frames it holds too
    }
    auto waiters = std::move(task->waiters);
    task->waiters.clear();
    if (!notifyAtOnce) return;  // waiters of a stopped routine go on in the next pass
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (waiter && !waiter->done && waiter->wait == RoutineWait::Handle && waiter->awaited == task) Run(waiter);
    }
}

void RoutineScheduler::Kill(const std::shared_ptr<RoutineTask>& task) {
    if (task->done) return;
    if (task->owner) {
        --task->owner->_routineCount;
        task->owner = nullptr;
    }
    if (task->running)
        task->stopRequested = true;  // ended by Run once it reaches its next wait
    else
        Finish(task, false);
}

void RoutineScheduler::Stop(Component* owner, const RoutineHandle& handle) {
    if (handle._task && handle._task->owner == owner) Kill(handle._task);
}

void RoutineScheduler::StopAll(Component* owner) {
    auto tasks = _tasks;
    for (auto& task : tasks)
        if (task->owner == owner) Kill(task);
}

void RoutineScheduler::StopEverything() {
    auto tasks = std::move(_tasks);
    _tasks.clear();
    for (auto& task : tasks) Kill(task);
}

bool RoutineScheduler::IsDue(const RoutineTask& task, bool endOfFrame) const {
    EngineState* s = EngineState::Current();
    if (!s) return false;
    const TimeState& t = s->time;
    bool later = t.frameCount > task.waitFrame;
    constexpr double kSlack = 1e-6;
    switch (task.wait) {
        case RoutineWait::None: return false;
        case RoutineWait::EndOfFrame: return endOfFrame && t.frameCount >= task.waitFrame;
        case RoutineWait::NextFrame: return !endOfFrame && later;
        case RoutineWait::Seconds: return !endOfFrame && later && t.time >= task.waitTarget - kSlack;
        case RoutineWait::SecondsRealtime: return !endOfFrame && later && t.realtime >= task.waitTarget - kSlack;
        case RoutineWait::Until: return !endOfFrame && later && task.predicate && (*task.predicate)();
        case RoutineWait::While: return !endOfFrame && later && task.predicate && !(*task.predicate)();
        case RoutineWait::Handle: return !endOfFrame && (!task.awaited || task.awaited->done);
    }
    return false;
}

// The routines waiting when a pass begins, in the order they suspended: a routine that starts
// others and then waits goes on after them, as the routines it started waited first.
std::vector<std::shared_ptr<RoutineTask>> RoutineScheduler::PassOrder() const {
    auto tasks = _tasks;
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const auto& a, const auto& b) { return a->suspendOrder < b->suspendOrder; });
    return tasks;
}

void RoutineScheduler::ResumePass() {
    ++_passDepth;
    for (const std::shared_ptr<RoutineTask>& task : PassOrder()) {
        if (task->done || task->running) continue;
        bool due = false;
        // Marked running while its condition is checked: a condition that stops the routine
        // (e.g. by destroying its owner) must not free the frame the condition lives in.
        task->running = true;
        try {
            due = IsDue(*task, false);
        } catch (const std::exception& e) {
            Log::Error(std::string("[Engine] A routine's wait condition threw: ") + e.what() + "; the routine ends.");
            Kill(task);
        } catch (...) {
            Log::Error("[Engine] A routine's wait condition threw; the routine ends.");
            Kill(task);
        }
        task->running = false;
        if (task->stopRequested) {
            Finish(task, false);
            continue;
        }
        if (due && !task->done) Run(task);
    }
    --_passDepth;
    Compact();
}

void RoutineScheduler::EndOfFramePass() {
    ++_passDepth;
    for (const std::shared_ptr<RoutineTask>& task : PassOrder()) {
        if (task->done || task->running) continue;
        if (IsDue(*task, true)) Run(task);
    }
    --_passDepth;
    Compact();
}

int RoutineScheduler::runningCount() const {
    return static_cast<int>(std::count_if(_tasks.begin(), _tasks.end(), [](auto& t) { return !t->done; }));
}

void RoutineScheduler::Compact() {
    if (_passDepth > 0) return;
    _tasks.erase(std::remove_if(_tasks.begin(), _tasks.end(), [](auto& t) { return t->done; }), _tasks.end());
}

}  // namespace engine
