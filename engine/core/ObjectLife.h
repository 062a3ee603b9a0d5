#pragma once
// The liveness record shared between an object and the weak handles (Ref, targeted listeners)
// that point at it; cleared when the object is freed.

namespace engine::detail {

struct ObjectLife {
    bool alive = true;
    int instanceId = 0;  // kept for ordering after the object is gone
};

}  // namespace engine::detail
