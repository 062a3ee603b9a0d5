#pragma once
// Walks a pet around inside the box collider of its own object, without a brain: wait, walk to
// a random point of the box, and again on arrival.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
}
class PetController;

class NavTargetWander : public engine::Component {
public:
    // Scene data.
    engine::Ref<PetController> Character;
    engine::Vector2 WaitRange = engine::Vector2(1.0f, 3.0f);

    // Starts a wander routine unless one is running.
    void StartWander();
    bool IsWandering() const { return _routine.IsRunning(); }
    // A random point of the region (each coordinate uniform between its bounds).
    engine::Vector3 RandomPoint() const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Wander();

    engine::Ref<engine::BoxCollider> _region;
    engine::RoutineHandle _routine;
};
