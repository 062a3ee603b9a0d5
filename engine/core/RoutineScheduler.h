#pragma once
// Internal: runs the started routines of one engine. Components reach it through StartRoutine.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/RoutineTask.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(Component* owner, Routine routine);

    // Stops the handle's routine if `owner` started it.
    void Stop(Component* owner, const RoutineHandle& handle);
    void StopAll(Component* owner);
    void StopEverything();

    // The routine pass after Update: every wait other than EndOfFrame that is due.
    void ResumePass();
    // The end-of-frame pass.
    void EndOfFramePass();

    int runningCount() const;

private:
    using TaskPtr = std::shared_ptr<detail::RoutineTask>;
    // A suspended routine as it was when it suspended; stale once it suspends again or ends.
    struct Waiting {
        TaskPtr task;
        uint64_t order = 0;  // its suspendOrder then
    };
    struct Timer {
        double due = 0.0;
        uint64_t order = 0;
        TaskPtr task;
    };

    void Run(const TaskPtr& task);
    // Files a routine that has just suspended under its wait.
    void File(const TaskPtr& task);
    void Finish(const TaskPtr& task, bool notifyAtOnce);
    void Kill(const TaskPtr& task);
    bool IsDue(const detail::RoutineTask& task, bool endOfFrame) const;
    // Moves the valid timers due by `now` (suspended before this frame) to `out`.
    void PopDue(std::vector<Timer>& heap, double now, std::vector<Waiting>& out);
    void DropStaleTimers();
    void Compact();

    // Every started routine in start order (for StopAll); ended ones are dropped now and then.
    std::vector<TaskPtr> _tasks;
    size_t _finished = 0;
    // Routines that wait on NextFrame, a condition or a handle, in suspension order: each pass
    // looks at all of them. Timed waits sit in heaps by due time and are touched only once due;
    // EndOfFrame waits have their own list.
    std::vector<Waiting> _polled;
    std::vector<Waiting> _endOfFrame;
    std::vector<Timer> _timers;          // game time
    std::vector<Timer> _realtimeTimers;  // unscaled real time
    size_t _staleTimers = 0;

    int _passDepth = 0;
    uint64_t _suspendCounter = 0;
};

}  // namespace engine
