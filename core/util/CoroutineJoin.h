#pragma once
// Starts several routines side by side on one component and gives one routine that
// waits until all of them have finished:
//
//     CoroutineJoin join(this);
//     join.StartSubtask(LoadSprites());
//     join.StartSubtask(LoadSounds());
//     co_await join.WaitForAll();
//
// One join serves one batch; it is never reset. Every routine of a join runs on the
// owning component and stops with it (destroyed or deactivated). A sub-routine that
// never finishes keeps WaitForAll waiting for ever.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

class CoroutineJoin {
public:
    explicit CoroutineJoin(engine::Component* owningComponent);

    // Starts the routine now (it runs at once up to its first wait) and tracks its end.
    void StartSubtask(engine::Routine routine);

    // A running routine that ends once every sub-routine started so far or later has
    // finished: in the frame it starts when none is pending, otherwise checked once a
    // frame, so it ends one frame after the last sub-routine finished at the earliest.
    // Await it, or poll the handle.
    engine::RoutineHandle WaitForAll();

private:
    // One sub-routine's done flag and the frame it was set in.
    struct SubTask {
        bool Done = false;
        int64_t DoneFrame = 0;
    };
    using Flags = std::shared_ptr<std::vector<SubTask>>;

    static engine::Routine RunSubtask(engine::Ref<engine::Component> owner, engine::Routine routine, Flags flags,
                                      size_t index);
    static engine::Routine WaitAll(Flags flags);
    bool OwnerAlive(const char* operation) const;

    // Done flags, one per started sub-routine in start order; shared with the routines.
    Flags m_subTasks;
    engine::Ref<engine::Component> m_owningComponent;
};
