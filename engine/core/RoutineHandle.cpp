/*
 * Lets one routine wait for another by recording each in the other's task: the waiter holds the
 * awaited task, which lists the waiter weakly in return.
 */
#include "engine/core/RoutineHandle.h"

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineTask.h"

namespace engine {

bool RoutineHandle::IsDone() const { return !_task || _task->done; }

bool RoutineHandle::await_suspend(Routine::Handle h) const noexcept {
    detail::RoutineTask* waiter = h.promise().task;
    // Returning false resumes the caller at once, so no wait is recorded for a finished task.
    if (!_task || _task->done) return false;
    if (_task.get() == waiter) {
        Log::Error("[Engine] A routine cannot wait for itself; going on.");
        return false;
    }
    waiter->leaf = h;
    waiter->wait = detail::RoutineWait::Handle;
    waiter->awaited = _task;
    EngineState* s = EngineState::Current();
    waiter->waitFrame = s ? s->time.frameCount : 0;
    _task->waiters.push_back(waiter->weak_from_this());
    return true;
}

}  // namespace engine
