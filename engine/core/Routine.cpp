/*
 * Connects coroutines to the RoutineTask that the scheduler drives. Awaiting a Routine passes the
 * caller's task down and jumps straight into the sub-routine, while awaiting a timed or
 * conditional wait records the suspended frame and the wait in the task. The scheduler later
 * resumes that innermost frame.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineTask.h"

namespace engine {
namespace {

// Stores the innermost frame, since that one and not the root must be resumed, and the frame
// number, so that passes can hold the wait back until a later frame.
void Suspend(Routine::Handle h, detail::RoutineWait wait) {
    detail::RoutineTask* task = h.promise().task;
    task->leaf = h;
    task->wait = wait;
    EngineState* s = EngineState::Current();
    task->waitFrame = s ? s->time.frameCount : 0;
}

}  // namespace

Routine Routine::promise_type::get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A faulted task must not go on in the caller as if the sub-routine had ended normally.
    // Control goes back to the resumer instead, which then finishes the whole task.
    if (p.continuation && !(p.task && p.task->faulted)) return p.continuation;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("[Engine] A routine stopped on an exception: " + what);
    if (task) task->faulted = true;
}

Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    promise_type& p = _handle.promise();
    p.task = caller.promise().task;
    p.continuation = caller;
    return _handle;
}

Routine Routine::Call(std::function<Routine()> fn) {
    if (fn) co_await fn();
}

Routine::Handle Routine::Release() noexcept { return std::exchange(_handle, {}); }

void NextFrame::await_suspend(Routine::Handle h) const noexcept { Suspend(h, detail::RoutineWait::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, detail::RoutineWait::EndOfFrame);
    EngineState* s = EngineState::Current();
    if (!s) return;
    // Awaited before the pass of frame 10 this gives 10, so that same pass takes it; awaited
    // during the pass or between frames it gives 11.
    bool beforeEndOfFramePass = s->inFrame && s->phase < FramePhase::EndOfFrame;
    h.promise().task->waitFrame = s->time.frameCount + (beforeEndOfFramePass ? 0 : 1);
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, detail::RoutineWait::Seconds);
    h.promise().task->waitTarget = Time::timeAsDouble() + static_cast<double>(seconds);
}

void WaitSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, detail::RoutineWait::SecondsRealtime);
    h.promise().task->waitTarget = Time::realtimeSinceStartupAsDouble() + static_cast<double>(seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, detail::RoutineWait::Until);
    // Only the address is kept: the awaiter lives in the suspended coroutine frame, so the pointer
    // holds until that frame is resumed or destroyed.
    h.promise().task->predicate = &predicate;
}

void WaitWhile::await_suspend(Routine::Handle h) const noexcept {
    Suspend(h, detail::RoutineWait::While);
    h.promise().task->predicate = &predicate;
}

}  // namespace engine
