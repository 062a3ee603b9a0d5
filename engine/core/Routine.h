#pragma once
// Resumable routines on C++20 coroutines.
//
//     Routine Blink() {
//         for (int i = 0; i < 3; ++i) {
//             gameObject()->SetActive(...);      // (on another object)
//             co_await WaitSeconds(0.5f);
//         }
//         co_await FadeOut();                    // a sub-routine runs at once inside this one
//     }
//     StartRoutine(Blink());
//
// Waits (all resume in the engine's routine passes, see Engine.cpp for the frame order):
//  - NextFrame(): the next frame, after Update.
//  - EndOfFrame(): this frame's end-of-frame pass (after LateUpdate), or the next frame's when
//    awaited during that pass or between frames.
//  - WaitSeconds(s): game time (scaled), at least one frame even for s <= 0.
//  - WaitSecondsRealtime(s): unscaled real time, at least one frame.
//  - WaitUntil(pred) / WaitWhile(pred): a condition already met does not wait at all; otherwise
//    checked once per frame from the next frame on.
//  - co_await SubRoutine(): runs the sub-routine at once; when it ends the caller goes on at
//    once, in the same frame, so a sub-routine that never waits costs no frame. The sub-routine
//    is part of the awaiting routine and stops with it.
//  - co_await handle (a RoutineHandle from StartRoutine): waits until that routine is done. When
//    it ends normally the waiter goes on at once; when it is stopped the waiter goes on in the
//    next routine pass.
// A Routine only runs when started with Component::StartRoutine or awaited by another routine;
// a Routine that is dropped unstarted is destroyed without running.
//
// g++ 12 destroys a lambda (or other aggregate) created inside a co_await expression twice. A
// condition that captures anything with a destructor (a std::string, a shared_ptr) must be named
// first:  auto ready = [name] { return Loaded(name); };  co_await WaitUntil(ready);
// Captures of pointers, `this` or references are safe inline.

#include <coroutine>
#include <functional>

namespace engine {

namespace detail {
struct RoutineTask;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;     // the started routine this frame belongs to
        std::coroutine_handle<> continuation;   // the routine awaiting this one as a sub-routine

        Routine get_return_object() noexcept;
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default-constructed or moved-from Routine.
    bool Valid() const { return static_cast<bool>(_handle); }

    // Awaiting a Routine runs it as a sub-routine.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

    // A routine that calls `fn` and awaits what it returns, keeping `fn` (and a lambda's
    // captures) alive in its own frame: the safe way to run a lambda coroutine.
    static Routine Call(std::function<Routine()> fn);

    // Takes the coroutine out (used by the scheduler).
    Handle Release() noexcept;

private:
    explicit Routine(Handle handle) noexcept : _handle(handle) {}
    Handle _handle;
};

// Waits for the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits for the end-of-frame pass.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time.
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits `seconds` of unscaled real time (Time::realtimeSinceStartup).
struct WaitSecondsRealtime {
    explicit WaitSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the predicate is true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits while the predicate is true.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || !predicate(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
