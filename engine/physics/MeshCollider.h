#pragma once
// A mesh collider over a shared Mesh: its triangles as they are, or (convex) the convex hull of
// its vertices. Rebuilt whenever the mesh's changeCount() moves on. Only convex mesh colliders
// move with a body's dynamics; a non-convex one on a body still follows it for queries and
// triggers. Without a mesh, or with one that has no usable triangles, it has no shape (logged).

#include <cstdint>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider() : Collider(Kind::Mesh) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    bool convex() const { return _convex; }
    void SetConvex(bool convex);

private:
    std::shared_ptr<Mesh> _mesh;
    bool _convex = false;
};

}  // namespace engine
