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
    void Run(const std::shared_ptr<detail::RoutineTask>& task);
    void Finish(const std::shared_ptr<detail::RoutineTask>& task, bool notifyAtOnce);
    void Kill(const std::shared_ptr<detail::RoutineTask>& task);
    bool IsDue(const detail::RoutineTask& task, bool endOfFrame) const;
    void Compact();

    std::vector<std::shared_ptr<detail::RoutineTask>> _tasks;  // in start order; resumed in suspension order
    std::vector<std::shared_ptr<detail::RoutineTask>> PassOrder() const;

    int _passDepth = 0;
    uint64_t _suspendCounter = 0;
};

}  // namespace engine
