#pragma once
// Internal: the Bullet shape of each kind of collider, at its transform's scale: a box with a
// margin inside it, a sphere, a capsule along its axis, a convex hull with its face planes, or a
// triangle mesh over the collider's own copy of the mesh.

#include <LinearMath/btScalar.h>

class btCollisionShape;

namespace engine {

namespace physics {
struct ColliderEntry;
}

class PhysicsShapes {
public:
    // Makes e.shape (and e.hullPlanes, e.meshArray) from the collider and e.scale; leaves no
    // shape, with a warning, for a mesh collider that has nothing to collide with.
    static void Build(physics::ColliderEntry& e);
    // The volume of the shape's box (at least a tiny one), for mass and centre of mass.
    static btScalar Volume(const btCollisionShape* shape);

private:
    static void BuildMesh(physics::ColliderEntry& e);
};

}  // namespace engine
