#pragma once
// Physics: the static surface of the running engine's 3D physics world (one per engine, over
// Bullet): settings, the layer collision matrix and the scene queries.
//
// Queries see the enabled colliders of active objects whose layer is in `layerMask` (default:
// every layer but 2, "Ignore Raycast"); triggers as `trigger` says. Colliders moved since the last
// query or step are brought up to date first. A ray or single cast that starts inside a collider
// does not report it; a hit at exactly the maximum distance counts. Equal distances go by
// collider instance id, so results never depend on memory layout.
//
// The world steps once per fixed step, after FixedUpdate; then the bodies' poses are written to
// their Transforms and the contact calls go out: OnTriggerEnter/Stay/Exit and
// OnCollisionEnter/Stay/Exit reach every component of both objects (and of the body's object
// when a collider sits below its Rigidbody), pair by pair in collider instance-id order. A pair
// needs a Rigidbody on one side (a dynamic one for collisions); two colliders of one body never
// pair. A pair that ends because a side was disabled, deactivated or destroyed gets its exit in
// the next step; a destroyed side reads as null there.

#include <limits>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries see triggers under QueryTriggerInteraction::UseGlobal. Default true.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Whether contacts are logged (--log-physics); false while the world is not made.
    static bool logsContacts();

    // Colliders on layers a and b (0..31) no longer push or touch each other (or do again).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The nearest hit along the ray within maxDistance.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
    // Every collider the ray hits, nearest first (one hit per collider).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);

    // The first collider a box of `halfExtents`, turned by `orientation`, meets when swept from
    // `center` along `direction`.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                        const Quaternion& orientation = Quaternion::Identity(), float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside the sphere / box, in collider creation (instance-id) order.
    static std::vector<Ref<Collider>> OverlapSphere(const Vector3& position, float radius,
                                                    int layerMask = DefaultRaycastLayers,
                                                    QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
    // The first results.size() of them at most, into `results`; returns how many were written.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                     int layerMask = DefaultRaycastLayers,
                                     QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
    static std::vector<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                 const Quaternion& orientation = Quaternion::Identity(),
                                                 int layerMask = DefaultRaycastLayers,
                                                 QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction trigger = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
