#pragma once
// Internal: the state of one started routine, shared by the scheduler and its handles.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

namespace detail {

enum class RoutineWait { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until, While, Handle };

struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost suspended frame, resumed next
    RoutineWait wait = RoutineWait::None;
    int64_t waitFrame = 0;         // frame in which the wait began (or, for EndOfFrame, is due)
    double waitTarget = 0.0;       // due time for the timed waits
    const std::function<bool()>* predicate = nullptr;  // lives in the awaiting frame
    std::shared_ptr<RoutineTask> awaited;              // for a handle wait
    std::vector<std::weak_ptr<RoutineTask>> waiters;   // tasks waiting on this one
    uint64_t suspendOrder = 0;     // when the routine last suspended; passes resume in this order
    bool timerQueued = false;      // has an entry in one of the scheduler's timer heaps
    bool running = false;
    bool done = false;
    bool stopRequested = false;
    bool faulted = false;
};

}  // namespace detail
}  // namespace engine
