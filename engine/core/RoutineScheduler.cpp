/*
 * Runs routines as tasks: each is resumed until its next wait, filed in the list or heap that fits
 * that wait, and picked up again by the pass that finds it due. Every suspension gets a new number
 * from one counter, which sets the order of resuming and tells current entries from stale ones.
 * Stopping a routine therefore leaves its entries behind, to be skipped or swept later. A routine
 * can start, stop or finish others while it runs, so passes work on lists moved out of the
 * members.
 */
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

namespace {

// Tolerance for rounding in summed times: a wait due at 0.5 already counts as due at 0.4999995.
constexpr double kSlack = 1e-6;

// Min-heap order: earlier due first, then the one that suspended first.
bool Later(const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

// An entry is current only while its number matches the task's. A task resumed since then has a
// higher number, so the old entry is skipped rather than resuming it twice.
bool Valid(const RoutineTask& task, uint64_t order) { return !task.done && task.suspendOrder == order; }

}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

// The routine runs up to its first wait before this returns, so the handle may already be done.
// Both arguments are used unchecked: owner must be non-null and the routine valid.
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

void RoutineScheduler::Run(const TaskPtr& taskRef) {
    TaskPtr task = taskRef;  // the lists may change while it runs
    if (task->done || task->running) return;
    task->running = true;
    // Cleared before resuming, so that a routine suspending on something other than an engine wait
    // is filed nowhere instead of under its previous wait.
    task->wait = RoutineWait::None;
    task->predicate = nullptr;
    task->awaited.reset();
    std::coroutine_handle<> leaf = task->leaf;
    leaf.resume();
    task->running = false;
    // Numbered after the resume: routines started inside it have already suspended or ended, and
    // hold lower numbers.
    task->suspendOrder = ++_suspendCounter;
    // Faults come first because a root that threw has also reached its end, and would otherwise
    // count as a normal end and resume its waiters at once.
    if (task->faulted || task->stopRequested)
        Finish(task, false);
    else if (task->root.done())
        Finish(task, true);
    else
        File(task);
}

void RoutineScheduler::File(const TaskPtr& task) {
    switch (task->wait) {
        case RoutineWait::None: return;  // suspended on something that is not an engine wait
        case RoutineWait::EndOfFrame: _endOfFrame.push_back({task, task->suspendOrder}); return;
        case RoutineWait::Seconds:
        case RoutineWait::SecondsRealtime: {
            auto& heap = task->wait == RoutineWait::Seconds ? _timers : _realtimeTimers;
            heap.push_back({task->waitTarget, task->suspendOrder, task});
            std::push_heap(heap.begin(), heap.end(), [](const Timer& a, const Timer& b) { return Later(a, b); });
            task->timerQueued = true;
            return;
        }
        case RoutineWait::NextFrame:
        case RoutineWait::Until:
        case RoutineWait::While:
        // Waits on a handle are polled too, so the waiter of a stopped routine is found by the
        // next pass.
        case RoutineWait::Handle: _polled.push_back({task, task->suspendOrder}); return;
    }
}

void RoutineScheduler::Finish(const TaskPtr& taskRef, bool notifyAtOnce) {
    TaskPtr task = taskRef;
    if (task->done) return;
    // Set before anything is destroyed, so a destructor in the frame that stops this routine again
    // finds it done and returns.
    task->done = true;
    ++_finished;
    if (task->timerQueued) ++_staleTimers;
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
        // A waiter may have been stopped or have moved on in the meantime. Running it here gives
        // it a new number, so its entry in the polled list goes stale.
        if (waiter && !waiter->done && waiter->wait == RoutineWait::Handle && waiter->awaited == task) Run(waiter);
    }
}

void RoutineScheduler::Kill(const TaskPtr& task) {
    if (task->done) return;
    // Detached even while the task is running, so the owner's count drops at once; Finish then
    // sees no owner and does not count it down again.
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
    // A copy, because destroying a frame runs destructors that may start routines and so change
    // the list.
    auto tasks = _tasks;
    for (auto& task : tasks)
        if (task->owner == owner) Kill(task);
}

void RoutineScheduler::StopEverything() {
    auto tasks = std::move(_tasks);
    _tasks.clear();
    for (auto& task : tasks) Kill(task);
    _polled.clear();
    _endOfFrame.clear();
    _timers.clear();
    _realtimeTimers.clear();
    _staleTimers = 0;
    _finished = 0;
}

// A wait on time, a condition or the next frame begun in frame 10 is held until frame 11, even for
// zero seconds. EndOfFrame compares with >= instead, as its waitFrame already names the frame to
// resume in. Conditions are called from here and may throw.
bool RoutineScheduler::IsDue(const RoutineTask& task, bool endOfFrame) const {
    EngineState* s = EngineState::Current();
    if (!s) return false;
    const TimeState& t = s->time;
    bool later = t.frameCount > task.waitFrame;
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

void RoutineScheduler::PopDue(std::vector<Timer>& heap, double now, std::vector<Waiting>& out) {
    auto later = [](const Timer& a, const Timer& b) { return Later(a, b); };
    EngineState* s = EngineState::Current();
    const int64_t frame = s ? s->time.frameCount : 0;
    std::vector<Timer> notYet;  // due, but suspended in this frame: from the next pass on
    while (!heap.empty() && heap.front().due - kSlack <= now) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Timer timer = std::move(heap.back());
        heap.pop_back();
        RoutineTask& task = *timer.task;
        if (!Valid(task, timer.order)) {
            if (task.done && task.timerQueued) {
                task.timerQueued = false;
                --_staleTimers;
            }
            continue;
        }
        if (task.waitFrame >= frame) {
            // Put back only after the loop: pushed at once, it would come to the front again and
            // the loop would never end.
            notYet.push_back(std::move(timer));
            continue;
        }
        task.timerQueued = false;
        out.push_back({std::move(timer.task), timer.order});
    }
    for (auto& timer : notYet) {
        heap.push_back(std::move(timer));
        std::push_heap(heap.begin(), heap.end(), later);
    }
}

void RoutineScheduler::DropStaleTimers() {
    // With 300 stale of 500 queued timers the sweep runs, with 300 of 700 it waits, so its cost is
    // spread over many stops.
    if (_staleTimers < 256 || _staleTimers * 2 < _timers.size() + _realtimeTimers.size()) return;
    for (auto* heap : {&_timers, &_realtimeTimers}) {
        heap->erase(std::remove_if(heap->begin(), heap->end(),
                                   [](const Timer& t) {
                                       if (!t.task->done) return false;
                                       t.task->timerQueued = false;
                                       return true;
                                   }),
                    heap->end());
        std::make_heap(heap->begin(), heap->end(), [](const Timer& a, const Timer& b) { return Later(a, b); });
    }
    _staleTimers = 0;
}

// The routines waiting when a pass begins go on in the order they suspended: a routine that
// starts others and then waits goes on after them, as the routines it started waited first.
// Only the polled waits and the timers that are due are looked at.
void RoutineScheduler::ResumePass() {
    EngineState* s = EngineState::Current();
    if (!s) return;
    ++_passDepth;
    // Emptied first, so routines that suspend during the pass land in a fresh list and are not
    // visited until the next one.
    std::vector<Waiting> polled = std::move(_polled);
    _polled.clear();
    std::vector<Waiting> timed;
    PopDue(_timers, s->time.time, timed);
    PopDue(_realtimeTimers, s->time.realtime, timed);
    std::sort(timed.begin(), timed.end(), [](const Waiting& a, const Waiting& b) { return a.order < b.order; });
    std::vector<Waiting> pass;
    pass.reserve(polled.size() + timed.size());
    // Merging needs both inputs sorted. The polled list is, since kept entries go ahead of newer
    // ones and the numbers only grow.
    std::merge(std::make_move_iterator(polled.begin()), std::make_move_iterator(polled.end()),
               std::make_move_iterator(timed.begin()), std::make_move_iterator(timed.end()), std::back_inserter(pass),
               [](const Waiting& a, const Waiting& b) { return a.order < b.order; });

    std::vector<Waiting> kept;  // still waiting: ahead of everything that suspends during the pass
    for (Waiting& entry : pass) {
        const TaskPtr& task = entry.task;
        if (!Valid(*task, entry.order) || task->running) continue;
        bool due = false;
        // Marked running while its condition is checked: a condition that stops the routine
        // (e.g. by destroying its owner) must not free the frame the condition lives in.
        task->running = true;
        try {
            due = IsDue(*task, false);
        } catch (const std::exception& e) {
            Log::Error(std::string("[Engine] A routine's wait condition threw: ") + e.what() + "; the routine ends.");
            // The task is marked running, so this only requests the stop; Finish follows below
            // once the flag is cleared.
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
        if (task->done) continue;
        if (due) {
            Run(task);
        } else if (task->wait == RoutineWait::Seconds || task->wait == RoutineWait::SecondsRealtime) {
            File(task);  // not due after all: back into its heap
        } else {
            kept.push_back(std::move(entry));
        }
    }
    kept.insert(kept.end(), std::make_move_iterator(_polled.begin()), std::make_move_iterator(_polled.end()));
    _polled = std::move(kept);
    --_passDepth;
    DropStaleTimers();
    Compact();
}

void RoutineScheduler::EndOfFramePass() {
    ++_passDepth;
    std::vector<Waiting> pass = std::move(_endOfFrame);
    _endOfFrame.clear();
    std::vector<Waiting> kept;
    for (Waiting& entry : pass) {
        const TaskPtr& task = entry.task;
        if (!Valid(*task, entry.order) || task->running) continue;
        // An entry whose waitFrame is the next frame stays queued.
        if (IsDue(*task, true))
            Run(task);
        else
            kept.push_back(std::move(entry));
    }
    kept.insert(kept.end(), std::make_move_iterator(_endOfFrame.begin()), std::make_move_iterator(_endOfFrame.end()));
    _endOfFrame = std::move(kept);
    --_passDepth;
    Compact();
}

int RoutineScheduler::runningCount() const {
    return static_cast<int>(std::count_if(_tasks.begin(), _tasks.end(), [](auto& t) { return !t->done; }));
}

// Ended routines leave the start-order list once they are a good part of it, so starting and
// ending routines costs no walk over all of them.
void RoutineScheduler::Compact() {
    // With 100 ended of 300 the list stays as it is; with 150 of 300 it is rebuilt. Fewer than 64
    // ended are left alone however short the list.
    if (_passDepth > 0 || _finished < 64 || _finished * 2 < _tasks.size()) return;
    _tasks.erase(std::remove_if(_tasks.begin(), _tasks.end(), [](auto& t) { return t->done; }), _tasks.end());
    _finished = 0;
}

}  // namespace engine
