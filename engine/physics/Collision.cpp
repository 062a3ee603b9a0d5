/*
 * Looks up the other side's object and transform through its collider on each call, giving null
 * when the collider is gone.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

GameObject* Collision::gameObject() const {
    Collider* c = _collider.Get();
    return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    Collider* c = _collider.Get();
    return c ? c->transform() : nullptr;
}

}  // namespace engine
