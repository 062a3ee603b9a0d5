/*
 * Keeps a Box2D world in step with the components and their transforms. A change reported by a
 * component marks its entry dirty, and Sync() then updates first the bodies and after them the
 * collider fixtures, returning at once when nothing changed. Step() syncs, hands over requested
 * velocities and moves, advances Box2D, writes the poses back and then sends trigger enters and
 * exits, found by comparing the pairs that overlap now with those of the step before. Ray casts
 * and bounds sync first as well, so they see the current transforms. The entries live in maps
 * ordered by instance id, which also fixes the order they are visited in.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kRadToDeg = 57.29577951308232f;
// Spans shorter than this make no edge fixture; boxes thinner than this no polygon (Box2D
// welds closer points and refuses such shapes).
constexpr float kShortestSpan = 1e-5f;
constexpr float kThinnestBox = 2.0f * b2_linearSlop;

b2BodyType B2Type(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    // Reached just for a value outside the enum.
    return b2_staticBody;
}

// Keeps the layer within 0 to 31, so the shifts by it stay defined.
int LayerOf(const Component* c) { return c->gameObject()->layer() & 31; }

// The layer's bit (layers 16..31 share the bits of 0..15) as the fixtures' category, for plain
// Box2D queries on this world (benchmarks). The mask stays all bits, so it filters no contact.
uint16 CategoryOf(int layer) { return static_cast<uint16>(1u << (layer & 15)); }

// The rotation about z of a transform, in radians.
float AngleOf(const Transform* t) {
    // Turns the x axis with the transform and measures where it points in the plane. A quarter
    // turn about z takes (1, 0, 0) to (0, 1, 0), and atan2(1, 0) is half of pi. The result lies
    // between -pi and pi, however often a body has turned.
    Vector3 x = t->rotation() * Vector3(1, 0, 0);
    return std::atan2(x.y, x.x);
}

}  // namespace

struct BodyEntry2D;

// The world's record of one collider. Its fixtures carry its address as user data, so it must not
// move or die before they do. A new entry has a stamp of all ones and both dirty flags set, so the
// first SyncCollider() attaches it and builds its shape.
struct ColliderEntry2D {
    Collider2D* collider = nullptr;
    int id = 0;
    BodyEntry2D* body = nullptr;  // nullptr: on the static body
    b2Body* owner = nullptr;      // the b2Body the fixtures are on
    std::vector<b2Fixture*> fixtures;
    std::vector<b2Vec2> points;   // in the owner's coordinates, as last built
    uint64_t stamp = ~uint64_t(0);
    int layer = 0;
    bool trigger = false;
    bool shapeDirty = true;
    bool attachDirty = true;
};

// The world's record of one Rigidbody2D. The collider list holds plain pointers to entries owned
// elsewhere, so an entry must be detached before it is erased.
struct BodyEntry2D {
    Rigidbody2D* rb = nullptr;
    int id = 0;
    b2Body* body = nullptr;
    uint64_t stamp = ~uint64_t(0);
    std::vector<ColliderEntry2D*> colliders;  // by id
    bool rebuild = true;
};

// ---- the world ----

struct Physics2DWorld::Impl {
    explicit Impl(Physics2DWorld& owner) : owner(owner), world(b2Vec2(0, -9.81f)) {
        b2BodyDef def;
        def.type = b2_staticBody;
        // The shared static body for colliders without a Rigidbody2D. It stays at the origin
        // without rotation, so world coordinates are also its local ones.
        ground = world.CreateBody(&def);
    }

    // One side of a touching pair, remembered from step to step.
    struct Side {
        // A side keeps an id and weak references instead of an entry pointer, because the collider
        // may be destroyed before its exit is sent.
        int id = 0;
        Ref<Collider2D> collider;
        Ref<GameObject> object;
        Ref<GameObject> bodyObject;  // when the body sits on another object
        std::string name;
        bool trigger = false;
    };
    struct Pair {
        Side a, b;  // a the lower id
    };
    struct PairKey {
        // These pointers are good just while the entries live, so keys are gathered and used up
        // within one step, before any component is called. They are ordered by id, not by address,
        // which would vary between runs.
        ColliderEntry2D* a;
        ColliderEntry2D* b;
        bool operator<(const PairKey& o) const { return a->id != o.a->id ? a->id < o.a->id : b->id < o.b->id; }
        bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
    };

    Physics2DWorld& owner;
    b2World world;
    b2Body* ground = nullptr;
    std::map<int, std::unique_ptr<ColliderEntry2D>> colliders;
    std::map<int, std::unique_ptr<BodyEntry2D>> bodies;
    // Raised for changes the transform stamp does not show, such as a new size or a removed body.
    bool dirty = false;
    // Asks the next Sync() to wake the dynamic bodies because a shape on the static body came or
    // went; a sleeping body would not react to new ground by itself.
    bool wakeAll = false;
    uint64_t lastStamp = ~uint64_t(0);
    std::vector<Pair> touching;  // after the last step, by ids
    // This list and the keys are members so that later steps can reuse their storage.
    std::vector<Pair> nextTouching;
    std::vector<PairKey> keys;

    static ColliderEntry2D* EntryOf(b2Fixture* f) {
        // Reads back the address BuildFixtures() stored in the fixture.
        return reinterpret_cast<ColliderEntry2D*>(f->GetUserData().pointer);
    }

    // ---- fixtures ----

    void DestroyFixtures(ColliderEntry2D& e) {
        // The owner is null when nothing was built yet or when the body has already taken its
        // fixtures with it.
        if (e.owner)
            for (b2Fixture* f : e.fixtures) e.owner->DestroyFixture(f);
        e.fixtures.clear();
        e.owner = nullptr;
        e.points.clear();
    }

    // The shape's points in the world (an edge's points, a box's four corners).
    static void WorldPoints(const Collider2D* c, std::vector<b2Vec2>& out) {
        out.clear();
        Transform* t = c->transform();
        Vector2 off = c->offset();
        auto put = [&](float x, float y) {
            Vector3 w = t->TransformPoint(Vector3(x + off.x, y + off.y, 0));
            out.emplace_back(w.x, w.y);
        };
        if (c->kind() == Collider2D::Kind::Edge) {
            for (const Vector2& p : static_cast<const EdgeCollider2D*>(c)->points()) put(p.x, p.y);
        } else {
            Vector2 h = static_cast<const BoxCollider2D*>(c)->size() * 0.5f;
            // Corners run counterclockwise from the lower left, before the transform: size (2, 1)
            // with offset (3, 0) gives (2, -0.5), (4, -0.5), (4, 0.5), (2, 0.5). BuildFixtures()
            // measures the width from corner 0 to 1 and the height from corner 0 to 3.
            put(-h.x, -h.y);
            put(h.x, -h.y);
            put(h.x, h.y);
            put(-h.x, h.y);
        }
    }

    void BuildFixtures(ColliderEntry2D& e, b2Body* on, const std::vector<b2Vec2>& points) {
        DestroyFixtures(e);
        // Owner and points are recorded before the shape is checked. A box too thin for a fixture
        // therefore counts as built, and SyncCollider() does not try again and log the warning on
        // each sync.
        e.owner = on;
        e.points = points;
        e.shapeDirty = false;
        b2FixtureDef def;
        def.isSensor = e.trigger;
        // Sensors get no density, so a trigger adds no mass to its body.
        def.density = e.trigger ? 0.0f : 1.0f;
        def.friction = 0.4f;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
        def.filter.categoryBits = CategoryOf(e.layer);
        if (e.collider->kind() == Collider2D::Kind::Edge) {
            b2EdgeShape edge;
            def.shape = &edge;
            // One fixture per span that is long enough: (0, 0), (0, 0), (1, 0) skips the first
            // span and makes one fixture. Writing i + 1 on the left keeps an empty list from
            // wrapping around.
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                if (b2DistanceSquared(points[i], points[i + 1]) < kShortestSpan * kShortestSpan) continue;
                edge.SetTwoSided(points[i], points[i + 1]);
                e.fixtures.push_back(on->CreateFixture(&def));
            }
        } else {
            if (b2Distance(points[0], points[1]) < kThinnestBox || b2Distance(points[0], points[3]) < kThinnestBox) {
                Log::Warning("[Physics2D] " + e.collider->name() + ": a box thinner than " +
                             std::to_string(kThinnestBox) + " has no shape.");
                return;
            }
            b2PolygonShape box;
            // Set() builds a convex hull, so corners that a mirroring scale has turned clockwise
            // are accepted too.
            box.Set(points.data(), 4);
            def.shape = &box;
            e.fixtures.push_back(on->CreateFixture(&def));
        }
    }

    // ---- attachment ----

    BodyEntry2D* FindBody(Collider2D* c) {
        // Starts at the collider's own object and climbs, so the nearest body wins.
        for (Transform* t = c->transform(); t; t = t->parent()) {
            for (Rigidbody2D* rb : t->gameObject()->GetComponents<Rigidbody2D>()) {
                // A body that is not in the world is passed over, and the collider goes to the
                // next one above it.
                if (!rb->_inWorld) continue;
                auto it = bodies.find(rb->GetInstanceID());
                if (it != bodies.end()) return it->second.get();
            }
        }
        return nullptr;
    }

    void Detach(ColliderEntry2D& e) {
        if (!e.body) return;
        auto& list = e.body->colliders;
        list.erase(std::remove(list.begin(), list.end(), &e), list.end());
        e.body = nullptr;
    }

    void Attach(ColliderEntry2D& e, BodyEntry2D* b) {
        e.body = b;
        auto& list = b->colliders;
        // Inserts at the sorted place, so the list order depends on the ids and not on when
        // colliders were attached.
        auto at = std::lower_bound(list.begin(), list.end(), &e,
                                   [](const ColliderEntry2D* x, const ColliderEntry2D* y) { return x->id < y->id; });
        list.insert(at, &e);
    }

    // ---- bringing poses up to date ----

    void Sync() {
        // The usual case costs one comparison. Both tests are needed, because a flag such as
        // shapeDirty can change while no transform does.
        if (!dirty && Transform::WatchedChangeStamp() == lastStamp) return;
        dirty = false;
        // Bodies go first: SyncCollider() converts points into its body's coordinates and needs
        // the body's new pose for that.
        for (auto& [id, b] : bodies) SyncBody(*b);
        for (auto& [id, e] : colliders) SyncCollider(*e);
        // Checked after the colliders, since building a shape on the static body raises the flag
        // during the loop above.
        if (wakeAll) {
            wakeAll = false;
            for (auto& [id, b] : bodies)
                if (b->body->GetType() == b2_dynamicBody) b->body->SetAwake(true);
        }
        lastStamp = Transform::WatchedChangeStamp();
    }

    void SyncBody(BodyEntry2D& b) {
        Transform* t = b.rb->transform();
        uint64_t stamp = t->worldChangeStamp();
        // The rebuild flag covers settings, the stamp covers the pose.
        if (stamp == b.stamp && !b.rebuild) return;
        b.stamp = stamp;
        Rigidbody2D* rb = b.rb;
        if (b.rebuild) {
            b.rebuild = false;
            // Setters are called just for real differences, because changing a body's type or
            // enabled state makes Box2D drop its contacts.
            if (b.body->GetType() != B2Type(rb->_bodyType)) b.body->SetType(B2Type(rb->_bodyType));
            b.body->SetGravityScale(rb->_gravityScale);
            if (b.body->IsEnabled() != rb->_simulated) b.body->SetEnabled(rb->_simulated);
        }
        Vector3 p = t->position();
        float angle = AngleOf(t);
        const b2Vec2& at = b.body->GetPosition();
        // Setting the same pose again would disturb a resting body for nothing; a real move wakes
        // a dynamic one, which SetTransform() alone does not do.
        if (at.x != p.x || at.y != p.y || b.body->GetAngle() != angle) {
            b.body->SetTransform(b2Vec2(p.x, p.y), angle);
            if (b.body->GetType() == b2_dynamicBody) b.body->SetAwake(true);
        }
    }

    void SyncCollider(ColliderEntry2D& e) {
        Transform* t = e.collider->transform();
        uint64_t stamp = t->worldChangeStamp();
        bool moved = stamp != e.stamp;
        if (!moved && !e.shapeDirty && !e.attachDirty) return;
        e.stamp = stamp;
        // A collider that moved looks for its body again, as its chain of parents may be another
        // one now.
        if (moved || e.attachDirty) {
            e.attachDirty = false;
            BodyEntry2D* b = FindBody(e.collider);
            if (b != e.body) {
                Detach(e);
                if (b) Attach(e, b);
                // The stored points are in the old owner's coordinates, so the fixtures have to be
                // made again on the new one.
                e.shapeDirty = true;
            }
        }
        int layer = LayerOf(e.collider);
        if (layer != e.layer) {
            e.layer = layer;  // queries read it from the entry
            for (b2Fixture* f : e.fixtures) {
                b2Filter filter = f->GetFilterData();
                filter.categoryBits = CategoryOf(layer);
                f->SetFilterData(filter);
            }
        }
        // Whether a fixture is a sensor also decides its density, so a switch goes through a full
        // rebuild.
        if (e.trigger != e.collider->isTrigger()) {
            e.trigger = e.collider->isTrigger();
            e.shapeDirty = true;
        }
        std::vector<b2Vec2> points;
        WorldPoints(e.collider, points);
        b2Body* on = e.body ? e.body->body : ground;
        // Points on a body are stored relative to it, so its motion in a step leaves them valid.
        // With the body at (5, 0) and not rotated, a world point (6, 1) is stored as (1, 1).
        if (e.body) {
            const b2Transform& xf = on->GetTransform();
            for (b2Vec2& p : points) p = b2MulT(xf, p);
        }
        // When owner and points are unchanged the fixtures stay, and with them the contacts Box2D
        // keeps for them.
        bool same = !e.shapeDirty && on == e.owner && points.size() == e.points.size() &&
                    std::equal(points.begin(), points.end(), e.points.begin(),
                               [](const b2Vec2& x, const b2Vec2& y) { return x.x == y.x && x.y == y.y; });
        if (same) return;
        BuildFixtures(e, on, points);
        if (!e.body) wakeAll = true;
    }

    // ---- stepping ----

    void Step(float dt) {
        // Refuses zero, negative and NaN steps; dt is a divisor further down.
        if (!(dt > 0)) return;
        Sync();
        struct Restore {
            BodyEntry2D* b;
            b2Vec2 velocity;
        };
        std::vector<Restore> restore;
        for (auto& [id, b] : bodies) {
            Rigidbody2D* rb = b->rb;
            b2Body* body = b->body;
            // Handed over once per request. Without the wake-up a sleeping body might not start to
            // move.
            if (rb->_velocitySet) {
                rb->_velocitySet = false;
                body->SetLinearVelocity(b2Vec2(rb->_velocity.x, rb->_velocity.y));
                body->SetAwake(true);
            }
            if (rb->_movePosition) {
                b2Vec2 target(rb->_movePosition->x, rb->_movePosition->y);
                rb->_movePosition.reset();
                // Box2D moves a body at most b2_maxTranslation a step: a longer move is a placing.
                bool sweep = b2Distance(target, body->GetPosition()) < 0.99f * b2_maxTranslation;
                // An enabled kinematic body within reach is driven there by velocity, so it pushes
                // what it meets on the way. Any other case is a jump to the target that keeps the
                // angle.
                if (body->GetType() == b2_kinematicBody && body->IsEnabled() && sweep) {
                    restore.push_back({b.get(), body->GetLinearVelocity()});
                    // The velocity that covers the gap in exactly one step: a target 0.1 away with
                    // dt 0.02 gives a speed of 5.
                    body->SetLinearVelocity((1.0f / dt) * (target - body->GetPosition()));
                } else {
                    body->SetTransform(target, body->GetAngle());
                    body->SetAwake(true);
                }
            }
        }
        world.Step(dt, kVelocityIterations, kPositionIterations);
        // Must come before the write-back, or the speed made up for the move would show as the
        // body's velocity and carry it on in the next step.
        for (const Restore& r : restore) r.b->body->SetLinearVelocity(r.velocity);
        for (auto& [id, b] : bodies) WriteBack(*b);
        // Taken after the write-back, so the poses written here do not cause a full sync, and
        // before Triggers(), so that whatever a component moves in its call is still noticed.
        lastStamp = Transform::WatchedChangeStamp();
        Triggers();
    }

    void WriteBack(BodyEntry2D& b) {
        b2Body* body = b.body;
        Rigidbody2D* rb = b.rb;
        // Such bodies are not moved by Box2D; their Transform stays in charge.
        if (body->GetType() == b2_staticBody || !body->IsEnabled()) return;
        b2Vec2 v = body->GetLinearVelocity();
        rb->_velocity = Vector2(v.x, v.y);
        Transform* t = rb->transform();
        Vector3 p = t->position();
        const b2Vec2& at = body->GetPosition();
        // Writes just on a difference, to leave the change stamps alone for a body at rest. The
        // object keeps its own z.
        if (p.x != at.x || p.y != at.y) t->SetPosition(Vector3(at.x, at.y, p.z));
        float angle = body->GetAngle();
        // The rotation becomes a pure turn about z, so a tilt about x or y is lost when it is
        // written.
        if (angle != AngleOf(t)) t->SetRotation(Quaternion::Euler(0, 0, angle * kRadToDeg));
        // Marks the pose as known; otherwise the next SyncBody() would take the body's own motion
        // for a move from outside.
        b.stamp = t->worldChangeStamp();
    }

    // ---- trigger pairs ----

    static bool Overlap(const b2Fixture* fa, int ca, const b2Fixture* fb, int cb) {
        return b2TestOverlap(fa->GetShape(), ca, fb->GetShape(), cb, fa->GetBody()->GetTransform(),
                             fb->GetBody()->GetTransform());
    }

    void AddKey(ColliderEntry2D* x, ColliderEntry2D* y) {
        if (x == y) return;
        // The lower id goes first, so a pair found from both sides gives the same key: ids 7 and 3
        // become (3, 7) either way.
        if (y->id < x->id) std::swap(x, y);
        keys.push_back({x, y});
    }

    // Every pair with a trigger whose shapes overlap now: the world's sensor contacts (a dynamic
    // body on one side), then each kinematic body against what it meets without one.
    void GatherPairs() {
        keys.clear();
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            b2Fixture* fa = c->GetFixtureA();
            b2Fixture* fb = c->GetFixtureB();
            if (!fa->IsSensor() && !fb->IsSensor()) continue;
            // Box2D lists a contact as soon as the bounding boxes meet, so the shapes themselves
            // are tested here.
            if (!Overlap(fa, c->GetChildIndexA(), fb, c->GetChildIndexB())) continue;
            AddKey(EntryOf(fa), EntryOf(fb));
        }
        struct Query : b2QueryCallback {
            Impl* impl;
            b2Fixture* self;
            bool ReportFixture(b2Fixture* other) override {
                b2Body* ob = other->GetBody();
                // Pairs with a dynamic body are already in the contact list. Box2D makes no
                // contacts between kinematic and static bodies, which is why this query exists.
                // Returning true goes on with the search.
                if (ob == self->GetBody() || ob->GetType() == b2_dynamicBody) return true;
                if (!self->IsSensor() && !other->IsSensor()) return true;
                // Child index 0 is enough, as edge and polygon shapes have a single child.
                if (Overlap(self, 0, other, 0)) impl->AddKey(EntryOf(self), EntryOf(other));
                return true;
            }
        } query;
        query.impl = this;
        for (auto& [id, b] : bodies) {
            if (b->body->GetType() != b2_kinematicBody || !b->body->IsEnabled()) continue;
            for (ColliderEntry2D* e : b->colliders) {
                for (b2Fixture* f : e->fixtures) {
                    query.self = f;
                    world.QueryAABB(&query, f->GetAABB(0));
                }
            }
        }
        std::sort(keys.begin(), keys.end());
        // Several spans of one edge can touch the same collider, and two kinematic bodies find
        // each other twice; each pair is kept once. unique() needs the sorted order for this.
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    }

    static void FillSide(Side& s, ColliderEntry2D* e, bool named) {
        s.id = e->id;
        s.trigger = e->trigger;
        // The name is copied just while contacts are logged, and it is kept in the pair so that an
        // exit can still print it after the collider is gone.
        if (named) s.name = e->collider->name();
        if (s.collider.Get() != e->collider) {
            s.collider = e->collider;
            s.object = e->collider->gameObject();
        }
        GameObject* bodyObject = e->body ? e->body->rb->gameObject() : nullptr;
        // When the body sits on the collider's own object the second target stays empty, so that
        // object's components are not called twice.
        if (bodyObject == s.object.Get()) bodyObject = nullptr;
        if (s.bodyObject.Get() != bodyObject) s.bodyObject = bodyObject;
    }

    // Calls the components of the collider's object first, then those of the body's object. A
    // target that is empty or destroyed ends its loop at once.
    template <class F>
    static void Deliver(const Side& to, const char* method, F&& call) {
        const Ref<GameObject>* targets[2] = {&to.object, &to.bodyObject};
        for (const Ref<GameObject>* target : targets) {
            // By index with the object checked after every call: a call may destroy it.
            for (size_t i = 0;; ++i) {
                GameObject* go = target->Get();
                if (!go || i >= go->components().size()) break;
                Component* c = go->components()[i].get();
                if (!Deliverable(c)) continue;
                EngineState::Guarded(
                    method,
                    [target, i, c]() -> const Object* {
                        // Gives the component back just while its object lives and still holds it
                        // at index i. The old pointer is compared and not followed, since a call
                        // may have removed the component.
                        GameObject* g = target->Get();
                        return g && i < g->components().size() && g->components()[i].get() == c ? c : nullptr;
                    },
                    [&] { call(c); });
            }
        }
    }

    bool Logging() const { return Physics::logsContacts(); }

    void Send(bool enter, const Pair& p) {
        if (Logging()) {
            // The log names the trigger first: the order is swapped when b is the trigger and a is
            // not, and with two triggers the lower id leads.
            const Side& first = !p.a.trigger && p.b.trigger ? p.b : p.a;
            const Side& second = &first == &p.a ? p.b : p.a;
            Log::Info(std::string("[Physics2D] trigger ") + (enter ? "enter " : "exit ") + first.name + " " +
                      second.name);
        }
        for (int side = 0; side < 2; ++side) {
            const Side& self = side == 0 ? p.a : p.b;
            const Side& other = side == 0 ? p.b : p.a;
            if (!self.collider) continue;  // destroyed: never called
            // Null when the other collider has been destroyed; the exit is delivered all the same.
            Collider2D* o = other.collider.Get();
            if (enter)
                Deliver(self, "OnTriggerEnter2D", [o](Component* c) { CallTriggerEnter(c, o); });
            else
                Deliver(self, "OnTriggerExit2D", [o](Component* c) { CallTriggerExit(c, o); });
        }
    }

    void Triggers() {
        GatherPairs();
        bool named = Logging();
        nextTouching.clear();
        nextTouching.resize(keys.size());
        struct Event {
            bool enter;
            size_t index;  // into nextTouching (enter) or touching (exit)
        };
        std::vector<Event> events;
        size_t i = 0, j = 0;
        // Merges two lists sorted by id pair. With (1, 4), (2, 3) now and (1, 4), (1, 5) before,
        // (1, 4) is in both and sends nothing, (1, 5) is behind and becomes an exit, and (2, 3) is
        // left over and becomes an enter. Both lists must be sorted, or lasting pairs would be
        // reported as exit and enter.
        while (i < keys.size() || j < touching.size()) {
            int cmp;
            if (i == keys.size()) cmp = 1;
            else if (j == touching.size()) cmp = -1;
            else {
                auto x = std::make_pair(keys[i].a->id, keys[i].b->id);
                auto y = std::make_pair(touching[j].a.id, touching[j].b.id);
                cmp = x < y ? -1 : (y < x ? 1 : 0);
            }
            if (cmp <= 0) {
                Pair& s = nextTouching[i];
                // A lasting pair moves over with its references. The emptied slot is never read
                // again, as exits refer to slots that were not moved.
                if (cmp == 0) s = std::move(touching[j++]);
                FillSide(s.a, keys[i].a, named);
                FillSide(s.b, keys[i].b, named);
                // Events are collected first and sent after the loop, since a component's call may
                // remove the entries the keys point to.
                if (cmp < 0) events.push_back({true, i});
                ++i;
            } else {
                events.push_back({false, j++});
            }
        }
        std::vector<Pair> previous;
        previous.swap(touching);
        touching.swap(nextTouching);
        // The calls may add, remove or destroy colliders: they see the new touching list, and
        // each call reads its pair from a list no call changes.
        for (const Event& e : events) Send(e.enter, e.enter ? touching[e.index] : previous[e.index]);
        nextTouching.swap(previous);
    }

    // ---- queries ----

    struct RayHit {
        float fraction;
        int id;
        ColliderEntry2D* e;
        b2Vec2 point, normal;
    };

    struct RayCollector : b2RayCastCallback {
        int mask = 0;
        bool hitTriggers = true;
        bool firstOnly = false;
        std::vector<RayHit>* hits = nullptr;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            ColliderEntry2D* e = EntryOf(f);
            // The layer is read from the entry because the fixture category has 16 bits for 32
            // layers: layers 2 and 18 share a bit there but not in this mask. Returning -1 tells
            // Box2D to ignore the fixture and go on.
            if (!((mask >> e->layer) & 1) || (e->trigger && !hitTriggers)) return -1.0f;
            hits->push_back({fraction, e->id, e, point, normal});
            // Returning the fraction shortens the ray to this hit, so farther fixtures can be
            // skipped; 1 keeps its full length to collect them all. Hits do not arrive in order of
            // distance.
            return firstOnly ? fraction : 1.0f;
        }
    };
    std::vector<RayHit> rayHits;
};

// ---- Physics2DWorld ----

Physics2DWorld::Physics2DWorld() : _impl(std::make_unique<Impl>(*this)) {
    // After the 3D world (order 0) in each fixed step.
    _stage = StageHook(FrameStage::FixedStep, "Physics2D", 10, [this] { Step(static_cast<float>(Time::fixedDeltaTime())); });
}

Physics2DWorld::~Physics2DWorld() {
    // The hook goes first, so no step can start on a world that is being taken down.
    _stage.Reset();
    // Components may outlive the world; with the flag cleared, their destructors and setters no
    // longer turn to it.
    for (auto& [id, e] : _impl->colliders) e->collider->_inWorld = false;
    for (auto& [id, b] : _impl->bodies) b->rb->_inWorld = false;
}

Physics2DWorld& Physics2DWorld::Get() { return Services::Get<Physics2DWorld>(); }
Physics2DWorld* Physics2DWorld::Find() { return Services::Find<Physics2DWorld>(); }

void Physics2DWorld::SetGravity(const Vector2& gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
        Log::Error("[Physics2D] gravity must be finite; kept the last one.");
        return;
    }
    _gravity = gravity;
    _impl->world.SetGravity(b2Vec2(gravity.x, gravity.y));
    // A sleeping body would not feel the new gravity.
    for (auto& [id, b] : _impl->bodies)
        if (b->body->GetType() == b2_dynamicBody) b->body->SetAwake(true);
}

void Physics2DWorld::AddCollider(Collider2D* collider) {
    auto entry = std::make_unique<ColliderEntry2D>();
    entry->collider = collider;
    entry->id = collider->GetInstanceID();
    entry->layer = LayerOf(collider);
    entry->trigger = collider->isTrigger();
    // Sync() relies on the watched change stamp to notice moves, so the transform is registered
    // along with the collider.
    collider->transform()->WatchChanges();
    _impl->colliders[entry->id] = std::move(entry);
    collider->_inWorld = true;
    // No fixture is made here; the next Sync() attaches the collider and builds it, so several
    // changes in a row cost one build.
    _impl->dirty = true;
}

void Physics2DWorld::RemoveCollider(Collider2D* collider) {
    collider->_inWorld = false;
    auto it = _impl->colliders.find(collider->GetInstanceID());
    if (it == _impl->colliders.end()) return;
    ColliderEntry2D& e = *it->second;
    // Must be read before Detach(), which clears the body. Bodies that rested on this static shape
    // have to wake up.
    if (!e.body) _impl->wakeAll = true;
    // Fixtures go before the entry, because their user data points at it. Pairs in the touching
    // list stay, and the next step finds them missing and sends their exits.
    _impl->DestroyFixtures(e);
    _impl->Detach(e);
    _impl->colliders.erase(it);
    _impl->dirty = true;
}

void Physics2DWorld::ColliderChanged(Collider2D* collider) {
    auto it = _impl->colliders.find(collider->GetInstanceID());
    if (it == _impl->colliders.end()) return;
    it->second->shapeDirty = true;
    _impl->dirty = true;
}

void Physics2DWorld::AddBody(Rigidbody2D* rb) {
    auto entry = std::make_unique<BodyEntry2D>();
    entry->rb = rb;
    entry->id = rb->GetInstanceID();
    Transform* t = rb->transform();
    t->WatchChanges();
    b2BodyDef def;
    def.type = B2Type(rb->_bodyType);
    Vector3 p = t->position();
    def.position.Set(p.x, p.y);
    def.angle = AngleOf(t);
    def.linearVelocity.Set(rb->_velocity.x, rb->_velocity.y);
    def.gravityScale = rb->_gravityScale;
    def.enabled = rb->_simulated;
    // Made at once with the current pose and settings, so the entry starts with its rebuild flag
    // down and its stamp up to date.
    entry->body = _impl->world.CreateBody(&def);
    entry->rebuild = false;
    entry->stamp = t->worldChangeStamp();
    _impl->bodies[entry->id] = std::move(entry);
    rb->_inWorld = true;
    // The new body may be nearer to some colliders than the one they have now, so all of them
    // search again.
    for (auto& [id, e] : _impl->colliders) e->attachDirty = true;
    _impl->dirty = true;
}

void Physics2DWorld::RemoveBody(Rigidbody2D* rb) {
    rb->_inWorld = false;
    auto it = _impl->bodies.find(rb->GetInstanceID());
    if (it == _impl->bodies.end()) return;
    BodyEntry2D& b = *it->second;
    for (ColliderEntry2D* e : b.colliders) {
        // DestroyBody() frees the fixtures too, so the pointers are dropped here to keep
        // DestroyFixtures() from freeing them a second time.
        e->fixtures.clear();  // destroyed with the body
        e->owner = nullptr;
        e->points.clear();
        e->body = nullptr;
        e->shapeDirty = true;
    }
    _impl->world.DestroyBody(b.body);
    _impl->bodies.erase(it);
    // Orphaned colliders move to a body further up or to the static body in the next Sync().
    for (auto& [id, e] : _impl->colliders) e->attachDirty = true;
    _impl->dirty = true;
}

void Physics2DWorld::BodyChanged(Rigidbody2D* rb) {
    auto it = _impl->bodies.find(rb->GetInstanceID());
    if (it == _impl->bodies.end()) return;
    it->second->rebuild = true;
    _impl->dirty = true;
}

Bounds Physics2DWorld::ColliderBounds(const Collider2D* collider) {
    auto it = _impl->colliders.find(collider->GetInstanceID());
    if (it == _impl->colliders.end()) return Bounds();
    // Syncing adds and erases no entries, so the iterator found above stays valid.
    _impl->Sync();
    const ColliderEntry2D& e = *it->second;
    // A collider without fixtures still has points recorded, but no box is reported for it.
    if (e.fixtures.empty()) return Bounds();
    const b2Transform& xf = e.owner->GetTransform();
    // Starts inside out, so the first point sets both corners.
    b2Vec2 lo(b2_maxFloat, b2_maxFloat), hi(-b2_maxFloat, -b2_maxFloat);
    for (const b2Vec2& p : e.points) {
        b2Vec2 w = b2Mul(xf, p);
        lo = b2Min(lo, w);
        hi = b2Max(hi, w);
    }
    Bounds b;
    b.SetMinMax(Vector3(lo.x, lo.y, 0), Vector3(hi.x, hi.y, 0));
    return b;
}

Rigidbody2D* Physics2DWorld::AttachedBody(const Collider2D* collider) {
    auto it = _impl->colliders.find(collider->GetInstanceID());
    if (it == _impl->colliders.end()) return nullptr;
    // Synced first, since the attachment may have changed after a move or a new body.
    _impl->Sync();
    return it->second->body ? it->second->body->rb : nullptr;
}

int Physics2DWorld::TouchingCount(const Collider2D* collider) const {
    int id = collider->GetInstanceID();
    int n = 0;
    // Reads the stored pairs without syncing, so moves since the last step do not count yet.
    for (const Impl::Pair& p : _impl->touching)
        if (p.a.id == id || p.b.id == id) ++n;
    return n;
}

void Physics2DWorld::Sync() { _impl->Sync(); }

void Physics2DWorld::Step(float dt) { _impl->Step(dt); }

void Physics2DWorld::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                             QueryTriggerInteraction trigger, bool firstOnly, std::vector<RaycastHit2D>& out) {
    float length = direction.Magnitude();
    // The negated tests also catch NaN. An infinite distance passes and is cut to the maximum cast
    // below, while an infinite direction cannot be made unit length.
    if (!(distance > 0) || !(length > 0) || !std::isfinite(length) || !std::isfinite(origin.x) ||
        !std::isfinite(origin.y) || std::isnan(distance))
        return;
    _impl->Sync();
    float reach = std::min(distance, Physics2D::MaxCastDistance);
    // Cast a little further so that a hit at exactly `reach` is not lost to rounding.
    float cast = reach + reach * 1e-5f + 1e-5f;
    // For a reach of 100 the ray is about 100.00101 long and the tolerance about 0.0002. A hit
    // computed at 100.0001 is kept and reported as 100, one at 100.0005 is dropped.
    float tolerance = reach * 2e-6f + 2e-6f;
    b2Vec2 dir(direction.x / length, direction.y / length);
    b2Vec2 p1(origin.x, origin.y);
    b2Vec2 p2 = p1 + cast * dir;
    auto& hits = _impl->rayHits;
    hits.clear();
    Impl::RayCollector collector;
    collector.mask = layerMask;
    collector.hitTriggers = trigger == QueryTriggerInteraction::Collide ||
                            (trigger == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
    collector.firstOnly = firstOnly;
    collector.hits = &hits;
    _impl->world.RayCast(&collector, p1, p2);
    auto nearest = [](const Impl::RayHit& x, const Impl::RayHit& y) {
        return x.fraction != y.fraction ? x.fraction < y.fraction : x.id < y.id;
    };
    if (firstOnly) {
        // The collector may have stored several hits before the ray was shortened to the nearest;
        // equal fractions go to the lower id.
        auto best = std::min_element(hits.begin(), hits.end(), nearest);
        if (best == hits.end()) return;
        // Copied out first, because assign() overwrites the list the iterator points into.
        Impl::RayHit h = *best;
        hits.assign(1, h);
    } else {
        // Each collider's nearest hit (an edge meets a ray at a vertex twice), nearest first.
        std::sort(hits.begin(), hits.end(), [](const Impl::RayHit& x, const Impl::RayHit& y) {
            // Sorting by id and then by fraction puts each collider's nearest hit first in its
            // group, which is the one unique() keeps.
            return x.id != y.id ? x.id < y.id : x.fraction < y.fraction;
        });
        hits.erase(std::unique(hits.begin(), hits.end(),
                               [](const Impl::RayHit& x, const Impl::RayHit& y) { return x.id == y.id; }),
                   hits.end());
        std::sort(hits.begin(), hits.end(), nearest);
    }
    out.reserve(out.size() + hits.size());
    for (const Impl::RayHit& h : hits) {
        // Fractions refer to the lengthened ray, so they are multiplied by its length and not by
        // the reach.
        float d = h.fraction * cast;
        // The hits are sorted by distance, so the rest are too far as well.
        if (d > reach + tolerance) break;
        d = std::min(d, reach);
        RaycastHit2D& r = out.emplace_back();
        r.collider = h.e->collider;
        r.point = Vector2(h.point.x, h.point.y);
        r.normal = Vector2(h.normal.x, h.normal.y);
        r.distance = d;
        r.fraction = d / reach;
        if (h.e->body) r.rigidbody = h.e->body->rb;
    }
}

b2World* Physics2DWorld::box2dWorld() {
    // Callers that query Box2D directly get a world that matches the transforms at this moment;
    // later moves need another call.
    _impl->Sync();
    return &_impl->world;
}

}  // namespace engine
