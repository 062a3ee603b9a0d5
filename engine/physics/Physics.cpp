/*
 * Forwards static physics calls to the running engine's PhysicsWorld and keeps no state of its
 * own. Ray queries pass their origin and direction straight on; sphere and box queries are first
 * packed into a CastInput, which goes to the world's Cast with a direction or to its Overlap
 * without one. The forms taking a Ray unpack it and end in the same world calls as the others.
 * Results come back as a bool, with or without a hit, as a vector, or in the caller's own span.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

PhysicsWorld& World() { return PhysicsWorld::Get(); }

// Half extents and orientation keep CastInput's defaults, since a sphere query sets only shape,
// center and radius.
PhysicsWorld::CastInput Sphere(const Vector3& at, float radius) {
    PhysicsWorld::CastInput c;
    c.shape = PhysicsWorld::CastShape::Sphere;
    c.center = at;
    c.radius = radius;
    return c;
}

// Takes half lengths, unlike BoxCollider's full size: a cube of side 2 is passed as 1, 1, 1.
PhysicsWorld::CastInput Box(const Vector3& at, const Vector3& halfExtents, const Quaternion& orientation) {
    PhysicsWorld::CastInput c;
    c.shape = PhysicsWorld::CastShape::Box;
    c.center = at;
    c.halfExtents = halfExtents;
    c.orientation = orientation;
    return c;
}

}  // namespace

Vector3 Physics::gravity() { return World().gravity(); }
void Physics::SetGravity(const Vector3& gravity) { World().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { World().SetQueriesHitTriggers(hit); }

bool Physics::logsContacts() {
    // Find instead of Get: with no world the answer is simply false.
    const PhysicsWorld* w = PhysicsWorld::Find();
    return w && w->logContacts;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return World().GetIgnoreLayerCollision(layer1, layer2); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction trigger) {
    // The null hit tells the world that the caller only wants a yes or no.
    return World().Raycast(origin, direction, maxDistance, layerMask, trigger, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction trigger) {
    return World().Raycast(origin, direction, maxDistance, layerMask, trigger, &hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction trigger) {
    return World().Raycast(ray.origin, ray.direction, maxDistance, layerMask, trigger, nullptr);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction trigger) {
    return World().Raycast(ray.origin, ray.direction, maxDistance, layerMask, trigger, &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction trigger) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, trigger);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction trigger) {
    // A fresh vector per call, so an empty result means no hits. The order is the one the world
    // filled in, as nothing is sorted here.
    std::vector<RaycastHit> hits;
    World().RaycastAll(origin, direction, maxDistance, layerMask, trigger, hits);
    return hits;
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                      const Quaternion& orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction trigger) {
    return World().Cast(Box(center, halfExtents, orientation), direction, maxDistance, layerMask, trigger, &hit);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction trigger) {
    return World().Cast(Sphere(origin, radius), direction, maxDistance, layerMask, trigger, &hit);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction trigger) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, trigger);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                                  QueryTriggerInteraction trigger) {
    // The -1 stands for no limit, where OverlapSphereNonAlloc passes its span's size. The result
    // is copied, so the caller's list stays as it is through later queries.
    const auto& found = World().Overlap(Sphere(position, radius), layerMask, trigger, -1);
    return std::vector<Ref<Collider>>(found.begin(), found.end());
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                   int layerMask, QueryTriggerInteraction trigger) {
    // The span's size is the limit, and the copy below relies on it, writing found.size() entries.
    // With a span of 8 and 3 colliders found, slots 0 to 2 are written, 3 is returned and slots 3
    // to 7 keep their old content.
    const auto& found = World().Overlap(Sphere(position, radius), layerMask, trigger, static_cast<int>(results.size()));
    for (size_t i = 0; i < found.size(); ++i) results[i] = found[i];
    return static_cast<int>(found.size());
}

std::vector<Ref<Collider>> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                               const Quaternion& orientation, int layerMask,
                                               QueryTriggerInteraction trigger) {
    const auto& found = World().Overlap(Box(center, halfExtents, orientation), layerMask, trigger, -1);
    return std::vector<Ref<Collider>>(found.begin(), found.end());
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask, QueryTriggerInteraction trigger) {
    // A limit of 1 is enough, since it only matters whether something overlaps, not how many.
    return !World().Overlap(Sphere(position, radius), layerMask, trigger, 1).empty();
}

}  // namespace engine
