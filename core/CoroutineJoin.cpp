/*
 * Runs several routines side by side on one component and lets a caller wait for them all. A
 * subtask owns one slot in a shared list of flags and sets it when done, while the waiting routine
 * looks through the list once a frame. The routines share ownership of that list, so it outlives
 * the join object while they run.
 */
#include "core/CoroutineJoin.h"

#include <string>

#include "engine/core/Log.h"

CoroutineJoin::CoroutineJoin(engine::Component* owningComponent)
    : m_subTasks(std::make_shared<std::vector<bool>>()), m_owningComponent(owningComponent) {}

bool CoroutineJoin::OwnerAlive(const char* operation) const {
    if (m_owningComponent) return true;
    engine::Log::Error(std::string("[CoroutineJoin] ") + operation + ": the owning component is gone.");
    return false;
}

void CoroutineJoin::StartSubtask(engine::Routine routine) {
    if (!OwnerAlive("StartSubtask")) return;
    const size_t index = m_subTasks->size();
    m_subTasks->push_back(false);
    m_owningComponent->StartRoutine(RunSubtask(m_owningComponent, std::move(routine), m_subTasks, index));
}

engine::RoutineHandle CoroutineJoin::WaitForAll() {
    if (!OwnerAlive("WaitForAll")) return {};
    return m_owningComponent->StartRoutine(WaitAll(m_subTasks));
}

engine::Routine CoroutineJoin::RunSubtask(engine::Ref<engine::Component> owner, engine::Routine routine, Flags flags,
                                          size_t index) {
    if (!owner) co_return;
    co_await owner->StartRoutine(std::move(routine));
    (*flags)[index] = true;
}

engine::Routine CoroutineJoin::WaitAll(Flags flags) {
    for (;;) {
        bool allDone = true;
        // The size is read anew on every pass, so subtasks added during the wait count too; an
        // empty list ends it at once.
        for (size_t i = 0; i < flags->size(); ++i) {
            if (!(*flags)[i]) {
                allDone = false;
                break;
            }
        }
        if (allDone) co_return;
        co_await engine::NextFrame();
    }
}
