/*
 * Resolves the weak collider once, so a destroyed one yields null.
 */
#include "engine/physics2d/RaycastHit2D.h"

#include "engine/physics2d/Collider2D.h"

namespace engine {

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.Get();
    return c ? c->transform() : nullptr;
}

}  // namespace engine
