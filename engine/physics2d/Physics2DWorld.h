#pragma once
// Internal: the 2D physics world of one engine (a Service): one b2World with the colliders and
// bodies in it, the settings and the trigger pairs touching after the last step. Physics2D,
// Collider2D and Rigidbody2D go through it; Box2D's own types stay in the physics2d sources
// (box2dWorld() is for benchmarks that call Box2D directly on the same world).
//
// Box2D objects: a collider without a body is fixtures on the world's one static body, placed in
// world coordinates; a collider of a body is fixtures on that body's b2Body in its local
// coordinates. An edge collider is one two-sided edge fixture per span; a box one polygon. A
// fixture's user data points at its collider's entry; its category bits are 1 << (layer mod 16).
//
// A step: poses brought up to date, one b2World::Step (8 velocity, 3 position iterations), the
// moved poses written back, then the touching trigger pairs gathered (the world's touching
// sensor contacts, which Box2D makes only with a dynamic body, and our own broad-phase pass
// from each kinematic body for the pairs without one), compared with the last step's and their
// enter and exit calls sent in pair order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/core/StageHook.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics2d/RaycastHit2D.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

class Physics2DWorld : public Service {
public:
    Physics2DWorld();
    ~Physics2DWorld() override;

    // The running engine's world (made on first use) / nullptr when it has none yet.
    static Physics2DWorld& Get();
    static Physics2DWorld* Find();

    Vector2 gravity() const { return _gravity; }
    void SetGravity(const Vector2& gravity);
    bool queriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    // Membership, from the components' OnEnable/OnDisable and setters.
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void ColliderChanged(Collider2D* collider);
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void BodyChanged(Rigidbody2D* body);
    Bounds ColliderBounds(const Collider2D* collider);
    Rigidbody2D* AttachedBody(const Collider2D* collider);
    int TouchingCount(const Collider2D* collider) const;

    // Brings the world up to date with the transforms (nothing when no watched transform changed).
    void Sync();
    // One step of `dt` seconds, poses written back, trigger calls sent.
    void Step(float dt);

    // Hits within `distance` along `direction`, one per collider, nearest first (all of them, or
    // only the first when `firstOnly`), appended to `out`.
    void Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                 QueryTriggerInteraction trigger, bool firstOnly, std::vector<RaycastHit2D>& out);

    b2World* box2dWorld();

private:
    struct Impl;
    friend struct Impl;

    static void CallTriggerEnter(Component* c, Collider2D* other) { c->OnTriggerEnter2D(other); }
    static void CallTriggerExit(Component* c, Collider2D* other) { c->OnTriggerExit2D(other); }
    static bool Deliverable(const Component* c) { return !c->_isTransform && !c->_destroying; }

    std::unique_ptr<Impl> _impl;
    Vector2 _gravity = Vector2(0, -9.81f);
    bool _queriesHitTriggers = true;
    StageHook _stage;
};

}  // namespace engine
