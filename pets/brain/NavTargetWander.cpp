/*
 * Keeps a pet strolling by a cycle between Update and one routine: the routine waits, then sets a
 * destination, and Update starts the next routine once the agent is within its stopping distance.
 */
#include "pets/brain/NavTargetWander.h"

#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "pets/live/PetController.h"

void NavTargetWander::Start() {
    // The collider is looked up before the first wander, since RandomPoint falls back to this
    // object's own position without it.
    _region = GetComponent<engine::BoxCollider>();
    StartWander();
}

void NavTargetWander::Update() {
    if (!Character) return;
    engine::NavMeshAgent* agent = Character->NavMeshAgent.Get();
    if (agent != nullptr && agent->remainingDistance() < agent->stoppingDistance()) StartWander();
}

void NavTargetWander::StartWander() {
    // Update asks again on every frame the pet stands at its goal, so a routine still waiting must
    // block a second one.
    if (_routine.IsRunning() || !gameObject()->activeInHierarchy()) return;
    _routine = StartRoutine(Wander());
}

engine::Vector3 NavTargetWander::RandomPoint() const {
    if (!_region) return transform()->position();
    const engine::Bounds box = _region->bounds();
    const engine::Vector3 lo = box.Min(), hi = box.Max();
    return engine::Vector3(engine::Random::Range(lo.x, hi.x), engine::Random::Range(lo.y, hi.y),
                           engine::Random::Range(lo.z, hi.z));
}

engine::Routine NavTargetWander::Wander() {
    co_await engine::WaitSeconds(engine::Random::Range(WaitRange.x, WaitRange.y));
    const engine::Vector3 point = RandomPoint();
    if (!Character) co_return;
    Character->SetNavigationEnabled(true);
    Character->SetDestination(point, 1.5f, {});
}
