#pragma once
// Internal: the world's queries. Rays are found in Bullet's broad phase and then met exactly:
// boxes, spheres, capsules and convex hulls in closed form, triangle meshes by Bullet's triangle
// ray test. Casts sweep a box or sphere with Bullet's convex cast against each broad-phase
// candidate; overlaps use Bullet's contact test. Layers are matched on each Bullet object's filter
// group (its layer bit). Ties between equal distances go to the lower instance id. The world is
// brought up to date before each query by its caller.

#include <LinearMath/btVector3.h>

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionWorld;
class btConvexShape;
class btDbvtBroadphase;
class btCollisionObject;

namespace engine {

class Collider;

namespace physics {
struct ColliderEntry;
}

class PhysicsQueries {
public:
    PhysicsQueries(PhysicsWorld& owner, btDbvtBroadphase& broadphase, btCollisionWorld& world);
    PhysicsQueries(const PhysicsQueries&) = delete;
    PhysicsQueries& operator=(const PhysicsQueries&) = delete;

    struct RayHit {
        btScalar t;  // along the unit direction
        physics::ColliderEntry* e;
        btVector3 normal;
    };

    // The ray's hits by distance (then id); only the nearest with `nearestOnly`.
    void RayHits(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction q, bool nearestOnly, std::vector<RayHit>& out);
    bool Cast(const PhysicsWorld::CastInput& c, const Vector3& direction, float maxDistance, int layerMask,
              QueryTriggerInteraction q, RaycastHit* hit);
    const std::vector<Collider*>& Overlap(const PhysicsWorld::CastInput& c, int layerMask, QueryTriggerInteraction q,
                                          int limit);
    static RaycastHit MakeHit(const physics::ColliderEntry& e, const btVector3& point, const btVector3& normal,
                              btScalar t);

private:
    bool HitTriggers(QueryTriggerInteraction q) const;
    bool RayShape(const physics::ColliderEntry& e, const btVector3& origin, const btVector3& dir, btScalar length,
                  btScalar& t, btVector3& normal) const;
    std::unique_ptr<btConvexShape> QueryShape(const PhysicsWorld::CastInput& c) const;

    PhysicsWorld& _owner;
    btDbvtBroadphase& _broadphase;
    btCollisionWorld& _world;
    unsigned _queryMark = 0;
    std::vector<const btCollisionObject*> _candidates;
    std::vector<physics::ColliderEntry*> _overlapFound;
    std::vector<Collider*> _overlapOut;
};

}  // namespace engine
