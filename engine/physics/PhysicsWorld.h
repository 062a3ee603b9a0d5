#pragma once
// Internal: the physics world of one engine (a Service): Bullet's world with the colliders and
// bodies in it, the settings, the layer collision matrix and the contact pairs of the last step.
// Physics, Collider and Rigidbody go through it; Bullet's own types stay in the physics sources
// (bulletWorld() is for benchmarks that call Bullet directly on the same world). The collider
// shapes are made in PhysicsShapes, the contact calls sent by PhysicsContacts and the queries
// answered by PhysicsQueries.
//
// Bullet objects: a collider without a body is a static object; a collider with a body is a
// "proxy" that follows the body (queries and triggers); a body is one Bullet rigid body whose
// compound shape holds its non-trigger convex colliders (dynamics and collisions). A body made of
// one centred collider uses that collider's shape itself and stands for it in queries and
// triggers, with no proxy.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Collision;
class Rigidbody;

class PhysicsWorld : public Service {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The running engine's world (made on first use) / nullptr when it has none yet.
    static PhysicsWorld& Get();
    static PhysicsWorld* Find();

    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);
    bool queriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // "--log-physics": a log line per trigger and collision enter and exit.
    bool logContacts = false;

    // Membership, from the components' OnEnable/OnDisable and setters.
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void ColliderChanged(Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void BodyChanged(Rigidbody* body);
    Bounds ColliderBounds(const Collider* collider);
    Rigidbody* AttachedBody(const Collider* collider);

    // Brings the world up to date with the transforms (nothing when no transform changed).
    void Sync();
    // One step of `dt` seconds, poses written back, contact calls sent.
    void Step(float dt);

    enum class CastShape { Box, Sphere };
    struct CastInput {
        CastShape shape = CastShape::Sphere;
        Vector3 center;
        Vector3 halfExtents;  // box
        float radius = 0.0f;  // sphere
        Quaternion orientation;
    };

    // `direction` need not be unit length (zero gives nothing).
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction trigger, RaycastHit* hit);
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction trigger, std::vector<RaycastHit>& out);
    bool Cast(const CastInput& cast, const Vector3& direction, float maxDistance, int layerMask,
              QueryTriggerInteraction trigger, RaycastHit* hit);
    // Colliders overlapping the shape (at cast.center), by instance id; at most `limit` (-1: all).
    // The list is the world's own and lasts until the next overlap query.
    const std::vector<Collider*>& Overlap(const CastInput& shape, int layerMask, QueryTriggerInteraction trigger,
                                          int limit);

    btDiscreteDynamicsWorld* bulletWorld();

private:
    struct Impl;
    friend struct Impl;
    friend class PhysicsContacts;

    // Calls into the components' contact virtuals (Component befriends this class).
    static void CallTriggerEnter(Component* c, Collider* other) { c->OnTriggerEnter(other); }
    static void CallTriggerStay(Component* c, Collider* other) { c->OnTriggerStay(other); }
    static void CallTriggerExit(Component* c, Collider* other) { c->OnTriggerExit(other); }
    static void CallCollisionEnter(Component* c, const Collision& k) { c->OnCollisionEnter(k); }
    static void CallCollisionStay(Component* c, const Collision& k) { c->OnCollisionStay(k); }
    static void CallCollisionExit(Component* c, const Collision& k) { c->OnCollisionExit(k); }

    std::unique_ptr<Impl> _impl;
    bool _queriesHitTriggers = true;
    StageHook _stage;
};

}  // namespace engine
