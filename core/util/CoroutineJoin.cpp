/*
 * Wraps each sub-routine in RunSubtask, which records its end in a shared list that WaitAll polls.
 * The routines share ownership of the list, so it outlives the join if they still need it.
 */
#include "core/util/CoroutineJoin.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

CoroutineJoin::CoroutineJoin(engine::Component* owningComponent)
    : m_subTasks(std::make_shared<std::vector<SubTask>>()), m_owningComponent(owningComponent) {}

bool CoroutineJoin::OwnerAlive(const char* operation) const {
    if (m_owningComponent) return true;
    engine::Log::Error(std::string("[CoroutineJoin] ") + operation + ": the owning component is gone.");
    return false;
}

void CoroutineJoin::StartSubtask(engine::Routine routine) {
    if (!OwnerAlive("StartSubtask")) return;
    const size_t index = m_subTasks->size();
    // The entry must exist before the start, because a routine that never waits writes its flag at
    // once. The index stays valid as the list grows, where a reference might not.
    m_subTasks->push_back(SubTask{});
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
    (*flags)[index] = SubTask{true, engine::Time::frameCount()};
}

engine::Routine CoroutineJoin::WaitAll(Flags flags) {
    // The first walk takes every finished sub-routine; later walks stand for the check at
    // the start of their frame, so an end in the current frame is seen in the next one.
    for (bool first = true;; first = false) {
        const int64_t frame = engine::Time::frameCount();
        bool allDone = true;
        // The size is read anew on each walk, so sub-routines added while waiting count too.
        for (size_t i = 0; i < flags->size(); ++i) {
            const SubTask& task = (*flags)[i];
            // An end in frame 10 is accepted on a later walk only from frame 11 on.
            if (!task.Done || (!first && task.DoneFrame >= frame)) {
                allDone = false;
                break;
            }
        }
        if (allDone) co_return;
        co_await engine::NextFrame();
    }
}
