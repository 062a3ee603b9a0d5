#pragma once
// The handle of a started routine: tells whether it is still running and can be awaited by
// another routine (co_await handle). A default-constructed handle is done.

#include <coroutine>
#include <memory>

#include "engine/core/Routine.h"

namespace engine {

class RoutineHandle {
public:
    RoutineHandle() = default;

    // Done: ended, stopped, or never started.
    bool IsDone() const;
    bool IsRunning() const { return !IsDone(); }

    bool operator==(const RoutineHandle& other) const { return _task == other._task; }

    bool await_ready() const noexcept { return IsDone(); }
    bool await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineTask> task) : _task(std::move(task)) {}
    std::shared_ptr<detail::RoutineTask> _task;
};

}  // namespace engine
