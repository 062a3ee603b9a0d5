/*
 * Stores the mesh and the convex flag; setting the same mesh again still reports a change, setting
 * the same flag doesn't.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (_convex == convex) return;
    _convex = convex;
    ShapeChanged();
}

}  // namespace engine
