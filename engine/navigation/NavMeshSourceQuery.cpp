/*
 * Tells whether an object belongs to a build.
 */
#include "engine/navigation/NavMeshSourceQuery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

bool NavMeshSourceQuery::Accepts(const GameObject* object) const {
    if (!object) return false;
    // Mask 5 (bits 0 and 2) lets layers 0 and 2 through and no others.
    if (((static_cast<unsigned int>(layerMask) >> object->layer()) & 1u) == 0) return false;
    if (collect == CollectObjects::Children) return root && object->transform()->IsChildOf(root);
    return true;
}

}  // namespace engine
