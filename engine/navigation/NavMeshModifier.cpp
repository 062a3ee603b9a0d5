/*
 * Checks the area a modifier gives and finds which modifier governs an object.
 */
#include "engine/navigation/NavMeshModifier.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

void NavMeshModifier::SetArea(int area) {
    if (area < 0 || area >= NavMesh::AreaCount) {
        Log::Error("[Nav] " + name() + ": no area " + std::to_string(area));
        return;
    }
    _area = area;
}

NavMeshModifier* NavMeshModifier::Find(const GameObject* object) {
    // The walk starts at the object itself, so its own modifier beats a parent's; a disabled one
    // is passed over.
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        for (NavMeshModifier* m : t->gameObject()->GetComponents<NavMeshModifier>())
            if (m->enabled()) return m;
    return nullptr;
}

}  // namespace engine
