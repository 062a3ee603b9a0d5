#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

// Contacts closer than this count as touching for collisions (as a contact offset does).
constexpr float kContactOffset = 0.01f;
// Rays and casts look this much further than asked, so a hit at exactly the end is found.
constexpr float kEndSlop = 1e-3f;
// "Infinity" as a query length.
constexpr float kFarthest = 1e5f;
// A cast that touches at its very start began inside (or against) the collider.
constexpr btScalar kStartFraction = 1e-6f;
constexpr float kHullMargin = 0.01f;
constexpr float kQueryMargin = 1e-3f;

btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
btQuaternion Bt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Vector3 Ours(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
Quaternion Ours(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

enum Role { kStatic = 1, kProxy = 2, kBody = 3 };

struct BodyEntry;

struct ColliderEntry {
    Collider* collider = nullptr;
    int id = 0;
    BodyEntry* body = nullptr;
    int layer = -1;  // as of the last sync; also the Bullet object's filter group bit
    bool trigger = false;
    bool shapeDirty = true;
    bool attachDirty = true;
    bool inBullet = false;
    uint64_t stamp = ~uint64_t(0);
    uint64_t meshChange = ~uint64_t(0);
    Vector3 scale = Vector3(NAN, NAN, NAN);
    // Mesh data the shapes point into.
    std::vector<float> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    std::vector<btVector4> hullPlanes;  // n.x + w > 0 outside
    // World pose of the shape frame, and its frame relative to the body's.
    btTransform pose = btTransform::getIdentity();
    btTransform local = btTransform::getIdentity();
    int childIndex = -1;
    unsigned mark = 0;

    bool convexSolid() const {
        return shape && !trigger && shape->isConvex();
    }
};

struct BodyEntry {
    Rigidbody* rb = nullptr;
    int id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<ColliderEntry*> colliders;  // attached, by id
    std::vector<ColliderEntry*> solids;     // compound children, in child order
    // The one solid collider when the body's own Bullet object is its shape (no compound): that
    // object then stands for the collider in queries and triggers, with no proxy of its own.
    ColliderEntry* shared = nullptr;
    btVector3 com = btVector3(0, 0, 0);     // centre of mass in the body's frame
    bool rebuild = true;
    bool posesDirty = false;
    bool inBullet = false;
    bool kinematic = false;
    int layer = -1;
    uint64_t stamp = ~uint64_t(0);
    btTransform pose = btTransform::getIdentity();  // the body transform's pose (no centre of mass)
};

Role RoleOf(const btCollisionObject* o) { return static_cast<Role>(o->getUserIndex()); }
BodyEntry* BodyOf(const btCollisionObject* o) { return static_cast<BodyEntry*>(o->getUserPointer()); }
// The collider an object stands for in queries and triggers (nullptr for a body that stands for none).
ColliderEntry* ColliderOf(const btCollisionObject* o) {
    return RoleOf(o) == kBody ? BodyOf(o)->shared : static_cast<ColliderEntry*>(o->getUserPointer());
}

int LayerOf(const Component* c) { return c->gameObject() ? c->gameObject()->layer() : 0; }

btTransform ColliderPose(const Collider* c) {
    Transform* t = c->transform();
    Vector3 center;
    switch (c->kind()) {
        case Collider::Kind::Box: center = static_cast<const BoxCollider*>(c)->center(); break;
        case Collider::Kind::Sphere: center = static_cast<const SphereCollider*>(c)->center(); break;
        case Collider::Kind::Capsule: center = static_cast<const CapsuleCollider*>(c)->center(); break;
        case Collider::Kind::Mesh: break;
    }
    Vector3 at = c->kind() == Collider::Kind::Mesh ? t->position() : t->TransformPoint(center);
    return btTransform(Bt(t->rotation()), Bt(at));
}

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// ---- exact ray tests in a shape's own frame (ray o + t d, d unit) ----

bool RayBox(const btVector3& o, const btVector3& d, const btVector3& h, btScalar& t, btVector3& n) {
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar sign = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (o[i] < -h[i] || o[i] > h[i]) inside = false;
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i]) return false;
            continue;
        }
        btScalar t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        btScalar s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > enter) {
            enter = t1;
            axis = i;
            sign = s;
        }
        exit = std::min(exit, t2);
    }
    if (inside || axis < 0 || enter > exit || enter < 0) return false;
    t = enter;
    n = btVector3(0, 0, 0);
    n[axis] = sign;
    return true;
}

bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r, btScalar& t) {
    btVector3 m = o - c;
    btScalar b = m.dot(d), cc = m.length2() - r * r;
    if (cc < 0) return false;  // starts inside
    btScalar disc = b * b - cc;
    if (disc < 0) return false;
    btScalar hit = -b - std::sqrt(disc);
    if (hit < 0) return false;
    t = hit;
    return true;
}

// Capsule along `axis` with cap centres at +-hh.
bool RayCapsule(const btVector3& o, const btVector3& d, int axis, btScalar hh, btScalar r, btScalar& t,
                btVector3& n) {
    btVector3 a(0, 0, 0);
    a[axis] = 1;
    btScalar along = btClamped(o[axis], -hh, hh);
    if ((o - a * along).length2() < r * r) return false;  // starts inside
    bool found = false;
    btScalar best = BT_LARGE_FLOAT;
    // The side: |(o + t d) - axis part| = r.
    btVector3 op = o - a * o[axis], dp = d - a * d[axis];
    btScalar qa = dp.length2(), qb = op.dot(dp), qc = op.length2() - r * r;
    if (qa > 1e-12f) {
        btScalar disc = qb * qb - qa * qc;
        if (disc >= 0) {
            btScalar hit = (-qb - std::sqrt(disc)) / qa;
            btScalar y = o[axis] + hit * d[axis];
            if (hit >= 0 && y >= -hh && y <= hh) {
                best = hit;
                found = true;
                btVector3 p = o + d * hit;
                n = (p - a * y) / r;
            }
        }
    }
    for (btScalar s : {-hh, hh}) {
        btScalar hit;
        btVector3 c = a * s;
        if (RaySphere(o, d, c, r, hit) && hit < best) {
            btVector3 p = o + d * hit;
            if ((s < 0 && p[axis] <= c[axis]) || (s > 0 && p[axis] >= c[axis]) || hh == 0) {
                best = hit;
                found = true;
                n = (p - c) / r;
            }
        }
    }
    if (found) t = best;
    return found;
}

bool RayHull(const btVector3& o, const btVector3& d, const std::vector<btVector4>& planes, btScalar& t,
             btVector3& n) {
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    bool outside = false;
    btVector3 normal(0, 0, 0);
    for (const btVector4& p : planes) {
        btVector3 pn(p.x(), p.y(), p.z());
        btScalar dist = pn.dot(o) + p.w(), denom = pn.dot(d);
        if (dist > 0) outside = true;
        if (std::fabs(denom) < 1e-12f) {
            if (dist > 0) return false;
            continue;
        }
        btScalar hit = -dist / denom;
        if (denom < 0) {
            if (hit > enter) {
                enter = hit;
                normal = pn;
            }
        } else {
            exit = std::min(exit, hit);
        }
    }
    if (!outside || enter > exit || enter < 0) return false;
    t = enter;
    n = normal;
    return true;
}

// Nearest front-face triangle hit of a concave mesh, as a fraction of the ray.
struct TriangleRay : btTriangleRaycastCallback {
    TriangleRay(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
    btVector3 normal;
    bool hit = false;
    btScalar reportHit(const btVector3& hitNormalLocal, btScalar hitFraction, int, int) override {
        normal = hitNormalLocal;
        hit = true;
        return hitFraction;
    }
};

// Collects the colliders on the mask's layers whose box the ray (or a swept box) crosses; bodies
// (filter group 0) never match.
struct BroadphaseRay : btBroadphaseRayCallback {
    BroadphaseRay(const btVector3& from, const btVector3& to, int mask, std::vector<const btCollisionObject*>& out)
        : mask(mask), found(out) {
        btVector3 dir = to - from;
        m_lambda_max = dir.length();
        if (m_lambda_max > 0) dir /= m_lambda_max;
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (proxy->m_collisionFilterGroup & mask) found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    int mask;
    std::vector<const btCollisionObject*>& found;
};

struct RawContact {
    btVector3 point;
    btVector3 normal;  // from b toward a
    btScalar separation;
    btScalar impulse;
};

// A pair touching in this step: its colliders (a the lower id) and its contacts in the step's list.
struct PairNow {
    int aId = 0, bId = 0;
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
    size_t first = 0, count = 0;
    bool operator<(const PairNow& o) const { return aId != o.aId ? aId < o.aId : bId < o.bId; }
};

// One side of a pair, remembered from step to step.
struct Side {
    int id = 0;
    Ref<Collider> collider;
    Ref<GameObject> object;
    Ref<Rigidbody> body;
    Ref<GameObject> bodyObject;
    std::string name;
    bool trigger = false;
};

struct PairState {
    Side a, b;
    // What each side is told in a collision call (0: a, 1: b), kept with the pair so that its
    // handles and contact list are filled again in place each step.
    Collision seen[2];
};

void FillSide(Side& s, ColliderEntry* e, bool named) {
    s.id = e->id;
    s.trigger = e->trigger;
    if (named) s.name = e->collider->name();
    Rigidbody* body = e->body ? e->body->rb : nullptr;
    if (s.collider.Get() != e->collider) {
        s.collider = e->collider;
        s.object = e->collider->gameObject();
    }
    if (s.body.Get() != body) {
        s.body = body;
        s.bodyObject = body ? body->gameObject() : nullptr;
    }
}

}  // namespace

// ---- the world ----

struct PhysicsWorld::Impl : btOverlapFilterCallback {
    explicit Impl(PhysicsWorld& owner)
        : owner(owner),
          dispatcher(&configuration),
          world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
        for (auto& row : ignore) row = 0;
    }

    ~Impl() override {
        for (auto& [id, e] : colliders) RemoveObject(*e);
        for (auto& [id, b] : bodies) RemoveBodyObject(*b);
    }

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    Vector3 gravity = Vector3(0, -9.81f, 0);
    uint32_t ignore[32];

    std::map<int, std::unique_ptr<ColliderEntry>> colliders;
    std::map<int, std::unique_ptr<BodyEntry>> bodies;
    std::vector<ColliderEntry*> meshEntries;
    bool dirty = false;
    bool wakeAll = false;
    bool refilter = false;
    uint64_t lastStamp = ~uint64_t(0);
    unsigned queryMark = 0;
    std::vector<PairState> triggerPairs;    // touching after the last step, by ids
    std::vector<PairState> collisionPairs;
    std::vector<const btCollisionObject*> candidates;

    bool Ignored(int l1, int l2) const { return (ignore[l1 & 31] >> (l2 & 31)) & 1u; }

    // Which objects Bullet may pair (see PhysicsWorld.h for the roles).
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        Role r0 = RoleOf(o0), r1 = RoleOf(o1);
        if (r0 == kBody && r1 == kBody) {
            BodyEntry *b0 = BodyOf(o0), *b1 = BodyOf(o1);
            return b0 != b1 && !b0->solids.empty() && !b1->solids.empty() && (!b0->kinematic || !b1->kinematic) &&
                   !Ignored(LayerOf(b0->rb), LayerOf(b1->rb));
        }
        if (r0 == kBody || r1 == kBody) {
            const btCollisionObject* bo = r0 == kBody ? o0 : o1;
            const btCollisionObject* co = r0 == kBody ? o1 : o0;
            BodyEntry* b = BodyOf(bo);
            ColliderEntry* c = ColliderOf(co);
            if (c->trigger) {  // a trigger and the body's one collider
                return b->shared && c->body != b && !Ignored(LayerOf(b->shared->collider), LayerOf(c->collider));
            }
            if (RoleOf(co) != kStatic) return false;
            return !b->solids.empty() && !b->kinematic && c->shape && !Ignored(LayerOf(b->rb), LayerOf(c->collider));
        }
        if (r0 == kStatic && r1 == kStatic) return false;
        ColliderEntry *c0 = ColliderOf(o0), *c1 = ColliderOf(o1);
        if (!c0->trigger && !c1->trigger) return false;
        if (c0->body && c0->body == c1->body) return false;
        return !Ignored(LayerOf(c0->collider), LayerOf(c1->collider));
    }

    // ---- Bullet objects ----

    void RemoveObject(ColliderEntry& e) {
        if (e.inBullet) world.removeCollisionObject(e.object.get());
        e.inBullet = false;
    }

    void RemoveBodyObject(BodyEntry& b) {
        if (b.inBullet) world.removeRigidBody(b.body.get());
        b.inBullet = false;
    }

    void AddObject(ColliderEntry& e) {
        RemoveObject(e);
        if (!e.shape || (e.body && e.body->shared == &e)) return;
        if (!e.object) e.object = std::make_unique<btCollisionObject>();
        btCollisionObject* o = e.object.get();
        o->setCollisionShape(e.shape.get());
        o->setUserPointer(&e);
        o->setUserIndex(e.body ? kProxy : kStatic);
        o->setWorldTransform(e.pose);
        o->setInterpolationWorldTransform(e.pose);
        int flags = 0;
        if (e.body) {
            flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
            o->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            flags = btCollisionObject::CF_STATIC_OBJECT;
            if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            o->forceActivationState(ISLAND_SLEEPING);
        }
        o->setCollisionFlags(flags);
        // The group is the layer bit, for plain Bullet queries on this world (benchmarks).
        world.addCollisionObject(o, static_cast<int>(1u << (e.layer & 31)), -1);
        e.inBullet = true;
    }

    void PlaceObject(ColliderEntry& e) {
        if (!e.inBullet) return;
        e.object->setWorldTransform(e.pose);
        e.object->setInterpolationWorldTransform(e.pose);
        world.updateSingleAabb(e.object.get());
    }

    // ---- shapes ----

    void BuildShape(ColliderEntry& e) {
        e.shapeDirty = false;
        e.trigger = e.collider->isTrigger();
        bool wasIn = e.inBullet;
        RemoveObject(e);
        e.shape.reset();
        e.meshArray.reset();
        e.hullPlanes.clear();
        const Vector3& s = e.scale;
        switch (e.collider->kind()) {
            case Collider::Kind::Box: {
                auto* box = static_cast<BoxCollider*>(e.collider);
                btVector3 h(std::fabs(box->size().x * s.x) * 0.5f, std::fabs(box->size().y * s.y) * 0.5f,
                            std::fabs(box->size().z * s.z) * 0.5f);
                btVector3 safe = h;
                safe.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
                auto shape = std::make_unique<btBoxShape>(safe);
                shape->setMargin(std::min(0.04f, 0.25f * safe[safe.minAxis()]));
                e.shape = std::move(shape);
                break;
            }
            case Collider::Kind::Sphere: {
                auto* sphere = static_cast<SphereCollider*>(e.collider);
                float r = std::fabs(sphere->radius()) * std::max(MaxAbs(s.x, s.y), std::fabs(s.z));
                e.shape = std::make_unique<btSphereShape>(std::max(r, 1e-4f));
                break;
            }
            case Collider::Kind::Capsule: {
                auto* capsule = static_cast<CapsuleCollider*>(e.collider);
                int axis = capsule->direction();
                float axisScale = std::fabs(s[axis]);
                float sideScale = axis == 0 ? MaxAbs(s.y, s.z) : axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y);
                float r = std::max(std::fabs(capsule->radius()) * sideScale, 1e-4f);
                float straight = std::max(0.0f, std::fabs(capsule->height()) * axisScale - 2.0f * r);
                if (axis == 0)
                    e.shape = std::make_unique<btCapsuleShapeX>(r, straight);
                else if (axis == 2)
                    e.shape = std::make_unique<btCapsuleShapeZ>(r, straight);
                else
                    e.shape = std::make_unique<btCapsuleShape>(r, straight);
                break;
            }
            case Collider::Kind::Mesh: BuildMesh(e); break;
        }
        if (wasIn || e.shape) dirty = true;
    }

    void BuildMesh(ColliderEntry& e) {
        auto* mc = static_cast<MeshCollider*>(e.collider);
        const std::shared_ptr<Mesh>& mesh = mc->sharedMesh();
        e.meshChange = mesh ? mesh->changeCount() : 0;
        if (!mesh || mesh->vertexCount() == 0) {
            Log::Warning("[Physics] MeshCollider on '" + mc->name() + "' has no mesh to collide with.");
            return;
        }
        const Vector3& s = e.scale;
        if (mc->convex()) {
            std::vector<float> points;
            points.reserve(static_cast<size_t>(mesh->vertexCount()) * 3);
            for (const Vector3& v : mesh->vertices()) {
                points.push_back(v.x * s.x);
                points.push_back(v.y * s.y);
                points.push_back(v.z * s.z);
            }
            btConvexHullComputer hull;
            hull.compute(points.data(), 3 * sizeof(float), mesh->vertexCount(), 0, 0);
            if (hull.vertices.size() < 4 || hull.faces.size() < 4) {
                Log::Warning("[Physics] MeshCollider on '" + mc->name() + "' is too flat for a convex shape.");
                return;
            }
            btVector3 centroid(0, 0, 0);
            for (int i = 0; i < hull.vertices.size(); ++i) centroid += hull.vertices[i];
            centroid /= btScalar(hull.vertices.size());
            for (int f = 0; f < hull.faces.size(); ++f) {
                const btConvexHullComputer::Edge* edge = &hull.edges[hull.faces[f]];
                btVector3 a = hull.vertices[edge->getSourceVertex()];
                edge = edge->getNextEdgeOfFace();
                btVector3 b = hull.vertices[edge->getSourceVertex()];
                edge = edge->getNextEdgeOfFace();
                btVector3 c = hull.vertices[edge->getSourceVertex()];
                btVector3 n = (b - a).cross(c - a);
                if (n.length2() < 1e-20f) continue;
                n.normalize();
                if (n.dot(centroid - a) > 0) n = -n;
                e.hullPlanes.emplace_back(n.x(), n.y(), n.z(), -n.dot(a));
            }
            auto shape = std::make_unique<btConvexHullShape>();
            for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i], false);
            shape->setMargin(kHullMargin);
            shape->recalcLocalAabb();
            e.shape = std::move(shape);
            return;
        }
        std::vector<int> triangles = mesh->triangles();
        if (triangles.size() < 3) {
            Log::Warning("[Physics] MeshCollider on '" + mc->name() + "' has no triangles to collide with.");
            return;
        }
        e.meshVertices.clear();
        for (const Vector3& v : mesh->vertices()) {
            e.meshVertices.push_back(v.x * s.x);
            e.meshVertices.push_back(v.y * s.y);
            e.meshVertices.push_back(v.z * s.z);
        }
        e.meshIndices = std::move(triangles);
        e.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(e.meshIndices.size() / 3), e.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
            mesh->vertexCount(), e.meshVertices.data(), static_cast<int>(3 * sizeof(float)));
        e.shape = std::make_unique<btBvhTriangleMeshShape>(e.meshArray.get(), true);
    }

    // ---- attachment ----

    BodyEntry* FindBody(Collider* c) {
        for (Transform* t = c->transform(); t; t = t->parent()) {
            for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>()) {
                if (!rb->_inWorld) continue;
                auto it = bodies.find(rb->GetInstanceID());
                if (it != bodies.end()) return it->second.get();
            }
        }
        return nullptr;
    }

    void Detach(ColliderEntry& e) {
        if (!e.body) return;
        if (e.body->shared == &e) e.body->shared = nullptr;
        auto& list = e.body->colliders;
        list.erase(std::remove(list.begin(), list.end(), &e), list.end());
        e.body->rebuild = true;
        e.body = nullptr;
        e.childIndex = -1;
    }

    void Attach(ColliderEntry& e, BodyEntry* b) {
        e.body = b;
        auto& list = b->colliders;
        auto at = std::lower_bound(list.begin(), list.end(), &e,
                                   [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
        list.insert(at, &e);
        b->rebuild = true;
    }

    // ---- bringing poses up to date ----

    void Sync() {
        for (ColliderEntry* e : meshEntries) {
            auto* mc = static_cast<MeshCollider*>(e->collider);
            uint64_t change = mc->sharedMesh() ? mc->sharedMesh()->changeCount() : 0;
            if (change != e->meshChange) {
                e->shapeDirty = true;
                dirty = true;
            }
        }
        // Only the colliders' and bodies' transforms (and their ancestors) matter.
        if (!dirty && Transform::WatchedChangeStamp() == lastStamp) return;
        dirty = false;
        if (refilter) Refilter();
        for (auto& [id, e] : colliders) SyncCollider(*e);
        for (auto& [id, b] : bodies) SyncBody(*b);
        if (wakeAll) {
            wakeAll = false;
            for (auto& [id, b] : bodies)
                if (b->inBullet && !b->kinematic) b->body->activate(true);
        }
        lastStamp = Transform::WatchedChangeStamp();
    }

    void SyncCollider(ColliderEntry& e) {
        Transform* t = e.collider->transform();
        uint64_t stamp = t->worldChangeStamp();
        bool moved = stamp != e.stamp;
        if (!moved && !e.shapeDirty && !e.attachDirty) return;
        e.stamp = stamp;
        bool readd = false;
        if (moved || e.attachDirty) {
            e.attachDirty = false;
            BodyEntry* b = FindBody(e.collider);
            if (b != e.body) {
                Detach(e);
                if (b) Attach(e, b);
                readd = true;
            }
        }
        int layer = LayerOf(e.collider);
        if (layer != e.layer) {
            e.layer = layer;
            readd = true;
            if (e.body) e.body->rebuild = true;
        }
        Vector3 scale = t->lossyScale();
        if (!(scale.x == e.scale.x && scale.y == e.scale.y && scale.z == e.scale.z)) {
            e.scale = scale;
            e.shapeDirty = true;
        }
        if (e.shapeDirty) {
            BuildShape(e);
            if (e.body) e.body->rebuild = true;
            readd = true;
        }
        e.pose = ColliderPose(e.collider);
        if (e.body) e.body->posesDirty = true;
        if (!e.body) wakeAll = true;
        if (readd || (!e.inBullet && e.shape))
            AddObject(e);
        else
            PlaceObject(e);
    }

    void SyncBody(BodyEntry& b) {
        Transform* t = b.rb->transform();
        uint64_t stamp = t->worldChangeStamp();
        bool moved = stamp != b.stamp;
        if (!moved && !b.rebuild && !b.posesDirty) return;
        b.stamp = stamp;
        b.pose = btTransform(Bt(t->rotation()), Bt(t->position()));
        int layer = LayerOf(b.rb);
        if (layer != b.layer) {
            b.layer = layer;
            b.rebuild = true;
        }
        if (b.rebuild) {
            Rebuild(b);
        } else {
            bool shapeMoved = false;
            btTransform inverse = b.pose.inverse();
            for (ColliderEntry* e : b.colliders) {
                btTransform local = inverse * e->pose;
                if (!(local.getOrigin() - e->local.getOrigin()).fuzzyZero() ||
                    std::fabs(local.getRotation().dot(e->local.getRotation())) < 1 - 1e-7f) {
                    e->local = local;
                    if (e->childIndex >= 0) shapeMoved = true;
                }
            }
            if (shapeMoved)
                Rebuild(b);
            else if (moved && b.inBullet)
                Teleport(b);
        }
        b.posesDirty = false;
    }

    btTransform CentreOfMass(const BodyEntry& b) const { return b.pose * btTransform(btQuaternion::getIdentity(), b.com); }

    void Teleport(BodyEntry& b) {
        btTransform at = CentreOfMass(b);
        b.body->setWorldTransform(at);
        b.body->setInterpolationWorldTransform(at);
        world.updateSingleAabb(b.body.get());
        if (!b.kinematic) b.body->activate(true);
    }

    static btScalar Volume(const btCollisionShape* s) {
        btVector3 lo, hi;
        s->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 d = hi - lo;
        return std::max(d.x() * d.y() * d.z(), btScalar(1e-9f));
    }

    // Remakes the body's compound, mass and Bullet object from its colliders.
    void Rebuild(BodyEntry& b) {
        b.rebuild = false;
        Rigidbody* rb = b.rb;
        btVector3 v = Bt(rb->_velocity), w = Bt(rb->_angularVelocity);
        RemoveBodyObject(b);
        btTransform inverse = b.pose.inverse();
        b.solids.clear();
        for (ColliderEntry* e : b.colliders) {
            e->local = inverse * e->pose;
            e->childIndex = -1;
            if (e->convexSolid()) b.solids.push_back(e);
        }
        // Centre of mass: the solids' centres weighted by their volumes.
        btScalar total = 0;
        btVector3 com(0, 0, 0);
        for (ColliderEntry* e : b.solids) {
            btScalar vol = Volume(e->shape.get());
            total += vol;
            com += e->local.getOrigin() * vol;
        }
        b.com = total > 0 ? com / total : btVector3(0, 0, 0);
        btTransform toCom(btQuaternion::getIdentity(), -b.com);
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        btVector3 inertia(0, 0, 0);
        btScalar mass = rb->_mass;
        for (size_t i = 0; i < b.solids.size(); ++i) {
            ColliderEntry* e = b.solids[i];
            btTransform child = toCom * e->local;
            b.compound->addChildShape(child, e->shape.get());
            e->childIndex = static_cast<int>(i);
            btScalar m = mass * Volume(e->shape.get()) / total;
            btVector3 own;
            e->shape->calculateLocalInertia(m, own);
            btMatrix3x3 r = child.getBasis();
            btMatrix3x3 rotated = r.scaled(own) * r.transpose();
            btVector3 d = child.getOrigin();
            for (int k = 0; k < 3; ++k) inertia[k] += rotated[k][k] + m * (d.length2() - d[k] * d[k]);
        }
        if (b.solids.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);
        btCollisionShape* shape = b.solids.empty() ? static_cast<btCollisionShape*>(&b.empty) : b.compound.get();
        // One collider centred on the body and turned with it needs no compound around it.
        b.shared = nullptr;
        if (b.solids.size() == 1) {
            btTransform child = toCom * b.solids[0]->local;
            if (child.getOrigin().fuzzyZero() && std::fabs(child.getRotation().w()) > 1 - 1e-7f) {
                shape = b.solids[0]->shape.get();
                b.shared = b.solids[0];
            }
        }
        b.kinematic = rb->_isKinematic;
        if (!b.body) {
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
            b.body = std::make_unique<btRigidBody>(info);
            b.body->setSleepingThresholds(0.05f, 0.05f);
        }
        btRigidBody* body = b.body.get();
        body->setCollisionShape(shape);
        body->setUserPointer(&b);
        body->setUserIndex(kBody);
        int flags = body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        if (!rb->_useGravity) flags |= BT_DISABLE_WORLD_GRAVITY;
        body->setFlags(flags);
        if (b.kinematic) {
            body->setMassProps(0, btVector3(0, 0, 0));
            body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
            body->forceActivationState(DISABLE_DEACTIVATION);
            v = w = btVector3(0, 0, 0);
        } else {
            body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setMassProps(mass, inertia);
            body->forceActivationState(ACTIVE_TAG);
            body->setDeactivationTime(0);
        }
        ApplyConstraints(b);
        body->updateInertiaTensor();
        btTransform at = CentreOfMass(b);
        body->setWorldTransform(at);
        body->setInterpolationWorldTransform(at);
        body->setLinearVelocity(v);
        body->setAngularVelocity(w);
        body->setInterpolationLinearVelocity(v);
        body->setInterpolationAngularVelocity(w);
        body->clearForces();
        // Filter group: the shared collider's layer bit for queries, else none.
        world.addRigidBody(body, b.shared ? static_cast<int>(1u << (b.shared->layer & 31)) : 0, -1);
        if (!b.kinematic) body->setGravity(rb->_useGravity ? Bt(gravity) : btVector3(0, 0, 0));
        b.inBullet = true;
        // Proxies change role when a body comes or goes; the shared collider needs none.
        for (ColliderEntry* e : b.colliders) {
            if (e == b.shared)
                RemoveObject(*e);
            else if (!e->inBullet || RoleOf(e->object.get()) != kProxy)
                AddObject(*e);
        }
        wakeAll = true;
    }

    void ApplyConstraints(BodyEntry& b) {
        RigidbodyConstraints c = b.rb->_constraints;
        using RC = RigidbodyConstraints;
        btVector3 lin(HasConstraint(c, RC::FreezePositionX) ? 0 : 1, HasConstraint(c, RC::FreezePositionY) ? 0 : 1,
                      HasConstraint(c, RC::FreezePositionZ) ? 0 : 1);
        btVector3 ang(HasConstraint(c, RC::FreezeRotationX) ? 0 : 1, HasConstraint(c, RC::FreezeRotationY) ? 0 : 1,
                      HasConstraint(c, RC::FreezeRotationZ) ? 0 : 1);
        b.body->setLinearFactor(lin);
        b.body->setAngularFactor(ang);
    }

    // After a matrix change every pair is found again under the new rules.
    void Refilter() {
        refilter = false;
        for (auto& [id, e] : colliders)
            if (e->inBullet) AddObject(*e);
        for (auto& [id, b] : bodies) b->rebuild = true;
    }

    // ---- stepping ----

    void PreStep(BodyEntry& b, float dt) {
        Rigidbody* rb = b.rb;
        btRigidBody* body = b.body.get();
        if (b.kinematic) {
            if (rb->_movePosition || rb->_moveRotation) {
                btTransform from = b.pose;
                btTransform to = from;
                if (rb->_movePosition) to.setOrigin(Bt(*rb->_movePosition));
                if (rb->_moveRotation) to.setRotation(Bt(*rb->_moveRotation));
                btVector3 v = (to.getOrigin() - from.getOrigin()) / dt;
                btQuaternion dq = to.getRotation() * from.getRotation().inverse();
                btVector3 w = dq.getAxis() * (dq.getAngleShortestPath() / dt);
                if (dq.w() < 0) w = -w;
                b.pose = to;
                btTransform at = CentreOfMass(b);
                body->setInterpolationWorldTransform(body->getWorldTransform());
                body->setWorldTransform(at);
                body->setLinearVelocity(v);
                body->setAngularVelocity(dq.getAngle() < 1e-7f ? btVector3(0, 0, 0) : w);
                world.updateSingleAabb(body);
            } else {
                body->setLinearVelocity(btVector3(0, 0, 0));
                body->setAngularVelocity(btVector3(0, 0, 0));
            }
            return;
        }
        if (rb->_movePosition || rb->_moveRotation) {
            if (rb->_movePosition) b.pose.setOrigin(Bt(*rb->_movePosition));
            if (rb->_moveRotation) b.pose.setRotation(Bt(*rb->_moveRotation));
            Teleport(b);
        }
        bool wake = false;
        if (rb->_velocitySet) {
            body->setLinearVelocity(Bt(rb->_velocity) * body->getLinearFactor());
            body->setAngularVelocity(Bt(rb->_angularVelocity) * body->getAngularFactor());
            wake = true;
        }
        btScalar mass = rb->_mass;
        btVector3 force = Bt(rb->_force + rb->_acceleration * mass);
        if (!force.fuzzyZero()) {
            body->applyCentralForce(force);
            wake = true;
        }
        btVector3 dv = Bt(rb->_impulse / mass + rb->_velocityChange);
        if (!dv.fuzzyZero()) {
            body->setLinearVelocity(body->getLinearVelocity() + dv * body->getLinearFactor());
            wake = true;
        }
        btVector3 torque = Bt(rb->_torque);
        if (!torque.fuzzyZero()) {
            body->applyTorque(torque);
            wake = true;
        }
        if (!Bt(rb->_torqueImpulse).fuzzyZero()) {
            body->applyTorqueImpulse(Bt(rb->_torqueImpulse));
            wake = true;
        }
        btVector3 dw = Bt(rb->_angularAcceleration * dt + rb->_angularVelocityChange);
        if (!dw.fuzzyZero()) {
            body->setAngularVelocity(body->getAngularVelocity() + dw * body->getAngularFactor());
            wake = true;
        }
        if (wake) body->activate(true);
    }

    static void ClearPending(Rigidbody* rb) {
        rb->_force = rb->_acceleration = rb->_impulse = rb->_velocityChange = Vector3::Zero();
        rb->_torque = rb->_angularAcceleration = rb->_torqueImpulse = rb->_angularVelocityChange = Vector3::Zero();
        rb->_movePosition.reset();
        rb->_moveRotation.reset();
        rb->_velocitySet = false;
    }

    // Writes one body's pose to its transform and moves its proxies along.
    void WriteBack(BodyEntry& b, float dt) {
        Rigidbody* rb = b.rb;
        btRigidBody* body = b.body.get();
        if (!b.kinematic) {
            btVector3 v = body->getLinearVelocity() * std::max(0.0f, 1.0f - rb->_drag * dt);
            btVector3 w = body->getAngularVelocity() * std::max(0.0f, 1.0f - rb->_angularDrag * dt);
            body->setLinearVelocity(v);
            body->setAngularVelocity(w);
            rb->_velocity = Ours(v);
            rb->_angularVelocity = Ours(w);
            if (!body->isActive()) return;
            b.pose = body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -b.com);
        }
        Transform* t = rb->transform();
        t->SetPosition(Ours(b.pose.getOrigin()));
        t->SetRotation(Ours(b.pose.getRotation()));
        b.stamp = t->worldChangeStamp();
        for (ColliderEntry* e : b.colliders) {
            e->pose = b.pose * e->local;
            e->stamp = e->collider->transform()->worldChangeStamp();
            PlaceObject(*e);
        }
    }

    void Step(float dt) {
        if (!(dt > 0)) return;
        Sync();
        for (auto& [id, b] : bodies) {
            if (b->inBullet) PreStep(*b, dt);
        }
        world.stepSimulation(dt, 0, dt);
        for (auto& [id, b] : bodies) {
            bool moved = b->inBullet && (!b->kinematic || b->rb->_movePosition || b->rb->_moveRotation);
            if (moved) WriteBack(*b, dt);
            ClearPending(b->rb);
        }
        lastStamp = Transform::WatchedChangeStamp();
        Contacts();
    }

    // ---- contacts ----

    ColliderEntry* SideOf(const btCollisionObject* o, int index) {
        if (RoleOf(o) != kBody) return ColliderOf(o);
        BodyEntry* b = BodyOf(o);
        if (index >= 0 && index < static_cast<int>(b->solids.size())) return b->solids[static_cast<size_t>(index)];
        return b->solids.size() == 1 ? b->solids[0] : nullptr;
    }

    // Contact records of this step in the order Bullet gave them, and a key per record
    // (pair ids, then that order) that is sorted to group them into pairs.
    struct KeyedContact {
        int aId, bId;
        ColliderEntry* a;
        ColliderEntry* b;
        RawContact contact;
    };
    struct ContactKey {
        uint64_t pair;  // lower id, higher id
        uint32_t record;
        bool operator<(const ContactKey& o) const { return pair != o.pair ? pair < o.pair : record < o.record; }
    };
    std::vector<KeyedContact> keyed[2];   // 0 triggers, 1 collisions
    std::vector<ContactKey> keys;
    std::vector<RawContact> stepContacts; // the collisions' contacts, pair by pair
    std::vector<PairNow> now[2];

    void Contacts() {
        keyed[0].clear();
        keyed[1].clear();
        int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* o0 = m->getBody0();
            const btCollisionObject* o1 = m->getBody1();
            for (int p = 0; p < m->getNumContacts(); ++p) {
                const btManifoldPoint& pt = m->getContactPoint(p);
                ColliderEntry* e0 = SideOf(o0, pt.m_index0);
                ColliderEntry* e1 = SideOf(o1, pt.m_index1);
                if (!e0 || !e1 || e0 == e1) continue;
                bool bodies = !e0->trigger && !e1->trigger;
                btScalar d = pt.getDistance();
                if (bodies ? d >= kContactOffset : d > 0) continue;
                bool swap = e1->id < e0->id;
                ColliderEntry* a = swap ? e1 : e0;
                ColliderEntry* b = swap ? e0 : e1;
                btVector3 normal = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
                auto& list = keyed[bodies ? 1 : 0];
                list.push_back({a->id, b->id, a, b,
                                {(pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f, normal, d,
                                 pt.getAppliedImpulse()}});
                if (!bodies) break;  // a trigger pair needs no points
            }
        }
        stepContacts.clear();
        for (int k = 0; k < 2; ++k) {
            const auto& list = keyed[k];
            keys.resize(list.size());
            for (size_t i = 0; i < list.size(); ++i)
                keys[i] = {static_cast<uint64_t>(static_cast<uint32_t>(list[i].aId)) << 32 | static_cast<uint32_t>(list[i].bId),
                           static_cast<uint32_t>(i)};
            std::sort(keys.begin(), keys.end());
            now[k].clear();
            for (const ContactKey& key : keys) {
                const KeyedContact& c = list[key.record];
                if (now[k].empty() || now[k].back().aId != c.aId || now[k].back().bId != c.bId)
                    now[k].push_back({c.aId, c.bId, c.a, c.b, stepContacts.size(), 0});
                if (k == 1) {
                    stepContacts.push_back(c.contact);
                    ++now[k].back().count;
                }
            }
        }
        Dispatch(now[0], triggerPairs, true);
        Dispatch(now[1], collisionPairs, false);
    }

    template <class F>
    void Deliver(const Side& to, const char* method, F&& call) {
        const Ref<GameObject>* targets[2] = {&to.object, &to.bodyObject};
        if (to.bodyObject == to.object) targets[1] = nullptr;
        for (const Ref<GameObject>* target : targets) {
            if (!target) continue;
            // By index with the object checked after every call: a call may destroy it.
            for (size_t i = 0;; ++i) {
                GameObject* go = target->Get();
                if (!go || i >= go->components().size()) break;
                Component* c = go->components()[i].get();
                if (c->_isTransform || c->_destroying) continue;
                EngineState::Guarded(
                    method,
                    [target, i, c]() -> const Object* {
                        GameObject* g = target->Get();
                        return g && i < g->components().size() && g->components()[i].get() == c ? c : nullptr;
                    },
                    [&] { call(c); });
            }
        }
    }

    void LogPair(const char* what, const PairState& p, bool trigger) {
        if (!owner.logContacts) return;
        const Side& first = trigger && !p.a.trigger && p.b.trigger ? p.b : p.a;
        const Side& second = &first == &p.a ? p.b : p.a;
        Log::Info(std::string("[Physics] ") + (trigger ? "trigger " : "collision ") + what + " " + first.name + " " +
                  second.name);
    }

    // Fills `k` in place: handles only when they change, the contact list cleared first.
    void FillCollision(Collision& k, const Side& self, const Side& other, const PairNow* pair, bool selfIsA) const {
        if (k._collider != other.collider) k._collider = other.collider;
        if (k._rigidbody != other.body) k._rigidbody = other.body;
        k._impulse = Vector3::Zero();
        k._relativeVelocity = Vector3::Zero();
        if (!pair) {
            k._contacts.clear();
            return;
        }
        // The list keeps its points from the last step: a pair's colliders stay the same, so
        // their handles are only copied into new points.
        k._contacts.resize(pair->count);
        btVector3 impulse(0, 0, 0);
        for (size_t i = 0; i < pair->count; ++i) {
            const RawContact& c = stepContacts[pair->first + i];
            ContactPoint& cp = k._contacts[i];
            cp.point = Ours(c.point);
            cp.normal = Ours(selfIsA ? c.normal : -c.normal);
            cp.separation = c.separation;
            if (cp.thisCollider != self.collider) cp.thisCollider = self.collider;
            if (cp.otherCollider != other.collider) cp.otherCollider = other.collider;
            impulse += (selfIsA ? c.normal : -c.normal) * c.impulse;
        }
        k._impulse = Ours(impulse);
        Vector3 vs = self.body ? self.body->velocity() : Vector3::Zero();
        Vector3 vo = other.body ? other.body->velocity() : Vector3::Zero();
        k._relativeVelocity = vo - vs;
    }

    enum class Phase { Enter, Stay, Exit };

    void Send(Phase phase, PairState& p, const PairNow* pair, bool trigger) {
        if (phase == Phase::Enter) LogPair("enter", p, trigger);
        if (phase == Phase::Exit) LogPair("exit", p, trigger);
        for (int side = 0; side < 2; ++side) {
            const Side& self = side == 0 ? p.a : p.b;
            const Side& other = side == 0 ? p.b : p.a;
            if (!self.object) continue;
            if (trigger) {
                Collider* o = other.collider.Get();
                switch (phase) {
                    case Phase::Enter:
                        Deliver(self, "OnTriggerEnter", [o](Component* c) { PhysicsWorld::CallTriggerEnter(c, o); });
                        break;
                    case Phase::Stay:
                        Deliver(self, "OnTriggerStay", [o](Component* c) { PhysicsWorld::CallTriggerStay(c, o); });
                        break;
                    case Phase::Exit:
                        Deliver(self, "OnTriggerExit", [o](Component* c) { PhysicsWorld::CallTriggerExit(c, o); });
                        break;
                }
            } else {
                Collision& k = p.seen[side];
                FillCollision(k, self, other, pair, side == 0);
                switch (phase) {
                    case Phase::Enter:
                        Deliver(self, "OnCollisionEnter", [&k](Component* c) { PhysicsWorld::CallCollisionEnter(c, k); });
                        break;
                    case Phase::Stay:
                        Deliver(self, "OnCollisionStay", [&k](Component* c) { PhysicsWorld::CallCollisionStay(c, k); });
                        break;
                    case Phase::Exit:
                        Deliver(self, "OnCollisionExit", [&k](Component* c) { PhysicsWorld::CallCollisionExit(c, k); });
                        break;
                }
            }
        }
    }

    // Compares the pairs touching now with those of the last step and sends the calls, in
    // (lower id, higher id) order. A continuing pair keeps its remembered sides.
    struct Event {
        Phase phase;
        size_t index;  // into next (enter, stay) or previous (exit)
        const PairNow* pair;
    };
    std::vector<Event> dispatchEvents;
    std::vector<PairState> spareStates[2];

    void Dispatch(const std::vector<PairNow>& pairs, std::vector<PairState>& previous, bool trigger) {
        bool named = owner.logContacts;
        // Kept between steps: the list of this step's calls and the spare list of pair states
        // (a slot's old sides are overwritten whole by FillSide).
        std::vector<Event>& events = dispatchEvents;
        events.clear();
        std::vector<PairState>& next = spareStates[trigger ? 0 : 1];
        next.resize(pairs.size());
        size_t i = 0, j = 0;
        while (i < pairs.size() || j < previous.size()) {
            int cmp = 0;
            if (i == pairs.size()) cmp = 1;
            else if (j == previous.size()) cmp = -1;
            else {
                auto x = std::make_pair(pairs[i].aId, pairs[i].bId);
                auto y = std::make_pair(previous[j].a.id, previous[j].b.id);
                cmp = x < y ? -1 : (y < x ? 1 : 0);
            }
            if (cmp <= 0) {
                PairState& s = next[i];
                if (cmp == 0) s = std::move(previous[j++]);
                FillSide(s.a, pairs[i].a, named);
                FillSide(s.b, pairs[i].b, named);
                events.push_back({cmp == 0 ? Phase::Stay : Phase::Enter, i, &pairs[i]});
                ++i;
            } else {
                events.push_back({Phase::Exit, j++, nullptr});
            }
        }
        for (const Event& e : events)
            Send(e.phase, e.phase == Phase::Exit ? previous[e.index] : next[e.index], e.pair, trigger);
        std::swap(previous, next);
    }

    // ---- queries ----

    // Layers were checked on the Bullet object's filter group.
    static bool Accepts(const ColliderEntry& e, bool hitTriggers) { return e.shape && (!e.trigger || hitTriggers); }

    bool HitTriggers(QueryTriggerInteraction q) const {
        return q == QueryTriggerInteraction::Collide ||
               (q == QueryTriggerInteraction::UseGlobal && owner.queriesHitTriggers());
    }

    // The ray against one collider's exact shape; t along the unit direction.
    bool RayShape(const ColliderEntry& e, const btVector3& origin, const btVector3& dir, btScalar length,
                  btScalar& t, btVector3& normal) const {
        const btMatrix3x3& basis = e.pose.getBasis();
        btVector3 o = e.pose.invXform(origin);
        btVector3 d = basis.transpose() * dir;
        btVector3 n;
        bool hit = false;
        switch (e.collider->kind()) {
            case Collider::Kind::Box: {
                auto* box = static_cast<const btBoxShape*>(e.shape.get());
                hit = RayBox(o, d, box->getHalfExtentsWithMargin(), t, n);
                break;
            }
            case Collider::Kind::Sphere: {
                auto* sphere = static_cast<const btSphereShape*>(e.shape.get());
                hit = RaySphere(o, d, btVector3(0, 0, 0), sphere->getRadius(), t);
                if (hit) n = (o + d * t) / sphere->getRadius();
                break;
            }
            case Collider::Kind::Capsule: {
                auto* capsule = static_cast<const btCapsuleShape*>(e.shape.get());
                hit = RayCapsule(o, d, capsule->getUpAxis(), capsule->getHalfHeight(), capsule->getRadius(), t, n);
                break;
            }
            case Collider::Kind::Mesh: {
                if (!e.hullPlanes.empty()) {
                    hit = RayHull(o, d, e.hullPlanes, t, n);
                } else {
                    btVector3 to = o + d * length;
                    TriangleRay cb(o, to);
                    static_cast<btBvhTriangleMeshShape*>(e.shape.get())->performRaycast(&cb, o, to);
                    if (cb.hit) {
                        hit = true;
                        t = cb.m_hitFraction * length;
                        n = cb.normal.normalized();
                    }
                }
                break;
            }
        }
        if (hit) normal = basis * n;
        return hit;
    }

    struct RayHit {
        btScalar t;
        ColliderEntry* e;
        btVector3 normal;
    };

    void RayHits(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction q, bool nearestOnly, std::vector<RayHit>& out) {
        Sync();
        btVector3 dir = Bt(direction);
        if (dir.length2() < 1e-20f || !(maxDistance >= 0)) return;
        dir.normalize();
        btScalar limit = std::min(maxDistance, kFarthest);
        btScalar length = limit + kEndSlop;
        btVector3 from = Bt(origin), to = from + dir * length;
        bool triggers = HitTriggers(q);
        candidates.clear();
        BroadphaseRay ray(from, to, layerMask, candidates);
        broadphase.rayTest(from, to, ray);
        for (const btCollisionObject* o : candidates) {
            ColliderEntry* e = ColliderOf(o);
            if (!Accepts(*e, triggers)) continue;
            btScalar t;
            btVector3 n;
            if (!RayShape(*e, from, dir, length, t, n) || t > limit) continue;
            if (nearestOnly && !out.empty()) {
                RayHit& best = out.front();
                if (t < best.t || (t == best.t && e->id < best.e->id)) best = {t, e, n};
            } else {
                out.push_back({t, e, n});
            }
        }
        std::sort(out.begin(), out.end(), [](const RayHit& x, const RayHit& y) {
            return x.t != y.t ? x.t < y.t : x.e->id < y.e->id;
        });
    }

    static RaycastHit MakeHit(const ColliderEntry& e, const btVector3& point, const btVector3& normal, btScalar t) {
        RaycastHit h;
        h.point = Ours(point);
        h.normal = Ours(normal);
        h.distance = t;
        h.collider = e.collider;
        if (e.body) h.rigidbody = e.body->rb;
        return h;
    }

    std::unique_ptr<btConvexShape> QueryShape(const CastInput& c) const {
        if (c.shape == CastShape::Sphere) return std::make_unique<btSphereShape>(std::max(std::fabs(c.radius), 1e-4f));
        btVector3 h(std::fabs(c.halfExtents.x), std::fabs(c.halfExtents.y), std::fabs(c.halfExtents.z));
        h.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
        auto box = std::make_unique<btBoxShape>(h);
        // A thin margin keeps the cast box's edges sharp.
        box->setMargin(std::min(kQueryMargin, 0.25f * h[h.minAxis()]));
        return box;
    }

    bool Cast(const CastInput& c, const Vector3& direction, float maxDistance, int layerMask,
              QueryTriggerInteraction q, RaycastHit* hit) {
        Sync();
        btVector3 dir = Bt(direction);
        if (dir.length2() < 1e-20f || !(maxDistance >= 0)) return false;
        dir.normalize();
        btScalar limit = std::min(maxDistance, kFarthest);
        btScalar length = limit + kEndSlop;
        std::unique_ptr<btConvexShape> shape = QueryShape(c);
        btTransform from(Bt(c.orientation).normalized(), Bt(c.center));
        btTransform to(from.getRotation(), from.getOrigin() + dir * length);
        btTransform rotation(from.getRotation());
        btVector3 lo, hi;
        shape->getAabb(rotation, lo, hi);
        bool triggers = HitTriggers(q);
        candidates.clear();
        BroadphaseRay sweep(from.getOrigin(), to.getOrigin(), layerMask, candidates);
        broadphase.rayTest(from.getOrigin(), to.getOrigin(), sweep, lo, hi);
        ColliderEntry* best = nullptr;
        btScalar bestT = 0;
        btVector3 bestPoint, bestNormal;
        for (const btCollisionObject* o : candidates) {
            ColliderEntry* e = ColliderOf(o);
            if (!Accepts(*e, triggers)) continue;
            btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
            btCollisionObjectWrapper wrap(nullptr, o->getCollisionShape(), o, o->getWorldTransform(), -1, -1);
            btCollisionWorld::objectQuerySingleInternal(shape.get(), from, to, &wrap, result, 0);
            if (!result.hasHit() || result.m_closestHitFraction <= kStartFraction) continue;
            btScalar t = result.m_closestHitFraction * length;
            if (t > limit) continue;
            if (!best || t < bestT || (t == bestT && e->id < best->id)) {
                best = e;
                bestT = t;
                bestPoint = result.m_hitPointWorld;
                bestNormal = result.m_hitNormalWorld.normalized();
                if (bestNormal.dot(dir) > 0) bestNormal = -bestNormal;
            }
        }
        if (!best) return false;
        if (hit) *hit = MakeHit(*best, bestPoint, bestNormal, bestT);
        return true;
    }

    struct OverlapCollector : btCollisionWorld::ContactResultCallback {
        OverlapCollector(const btCollisionObject* probe, bool triggers, unsigned mark,
                         std::vector<ColliderEntry*>& found)
            : probe(probe), triggers(triggers), mark(mark), found(found) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask)) return false;
            ColliderEntry* e = ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return e->mark != mark && Accepts(*e, triggers);
        }
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            const btCollisionObject* o = w1->getCollisionObject();
            if (o == probe) o = w0->getCollisionObject();
            ColliderEntry* e = ColliderOf(o);
            if (e->mark != mark) {
                e->mark = mark;
                found.push_back(e);
            }
            return 0;
        }
        const btCollisionObject* probe;
        bool triggers;
        unsigned mark;
        std::vector<ColliderEntry*>& found;
    };

    std::vector<ColliderEntry*> overlapFound;
    std::vector<Collider*> overlapOut;

    const std::vector<Collider*>& Overlap(const CastInput& c, int layerMask, QueryTriggerInteraction q, int limit) {
        Sync();
        overlapOut.clear();
        overlapFound.clear();
        if (limit == 0) return overlapOut;
        btSphereShape sphere(std::max(std::fabs(c.radius), 1e-4f));
        btVector3 h(std::fabs(c.halfExtents.x), std::fabs(c.halfExtents.y), std::fabs(c.halfExtents.z));
        h.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
        btBoxShape box(h);
        box.setMargin(std::min(kQueryMargin, 0.25f * h[h.minAxis()]));
        btCollisionObject probe;
        probe.setCollisionShape(c.shape == CastShape::Sphere ? static_cast<btCollisionShape*>(&sphere) : &box);
        probe.setWorldTransform(btTransform(Bt(c.orientation).normalized(), Bt(c.center)));
        OverlapCollector collector(&probe, HitTriggers(q), ++queryMark, overlapFound);
        collector.m_collisionFilterGroup = -1;
        collector.m_collisionFilterMask = layerMask;
        world.contactTest(&probe, collector);
        std::sort(overlapFound.begin(), overlapFound.end(),
                  [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
        size_t n = limit < 0 ? overlapFound.size() : std::min(overlapFound.size(), static_cast<size_t>(limit));
        for (size_t i = 0; i < n; ++i) overlapOut.push_back(overlapFound[i]->collider);
        return overlapOut;
    }
};

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>(*this)) {
    _stage = StageHook(FrameStage::FixedStep, "Physics", 0, [this] { Step(static_cast<float>(Time::fixedDeltaTime())); });
}

PhysicsWorld::~PhysicsWorld() {
    _stage.Reset();
    for (auto& [id, e] : _impl->colliders) e->collider->_inWorld = false;
    for (auto& [id, b] : _impl->bodies) b->rb->_inWorld = false;
}

PhysicsWorld& PhysicsWorld::Get() { return Services::Get<PhysicsWorld>(); }
PhysicsWorld* PhysicsWorld::Find() { return Services::Find<PhysicsWorld>(); }

Vector3 PhysicsWorld::gravity() const { return _impl->gravity; }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _impl->gravity = gravity;
    _impl->world.setGravity(Bt(gravity));
    for (auto& [id, b] : _impl->bodies) {
        if (!b->inBullet || b->kinematic) continue;
        b->body->setGravity(b->rb->_useGravity ? Bt(gravity) : btVector3(0, 0, 0));
        b->body->activate(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("[Physics] IgnoreLayerCollision needs layers 0..31, got " + std::to_string(layer1) + " and " +
                   std::to_string(layer2) + ".");
        return;
    }
    uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
    if (ignore) {
        _impl->ignore[layer1] |= bit2;
        _impl->ignore[layer2] |= bit1;
    } else {
        _impl->ignore[layer1] &= ~bit2;
        _impl->ignore[layer2] &= ~bit1;
    }
    _impl->refilter = true;
    _impl->dirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return _impl->Ignored(layer1, layer2);
}

void PhysicsWorld::AddCollider(Collider* collider) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = collider;
    entry->id = collider->GetInstanceID();
    collider->transform()->WatchChanges();
    if (collider->kind() == Collider::Kind::Mesh) _impl->meshEntries.push_back(entry.get());
    _impl->colliders[entry->id] = std::move(entry);
    collider->_inWorld = true;
    _impl->dirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    collider->_inWorld = false;
    auto it = _impl->colliders.find(collider->GetInstanceID());
    if (it == _impl->colliders.end()) return;
    ColliderEntry& e = *it->second;
    _impl->RemoveObject(e);
    _impl->Detach(e);
    if (!e.body) _impl->wakeAll = true;
    auto& meshes = _impl->meshEntries;
    meshes.erase(std::remove(meshes.begin(), meshes.end(), &e), meshes.end());
    _impl->colliders.erase(it);
    _impl->dirty = true;
}

void PhysicsWorld::ColliderChanged(Collider* collider) {
    auto it = _impl->colliders.find(collider->GetInstanceID());
    if (it == _impl->colliders.end()) return;
    it->second->shapeDirty = true;
    _impl->dirty = true;
}

void PhysicsWorld::AddBody(Rigidbody* body) {
    auto entry = std::make_unique<BodyEntry>();
    entry->rb = body;
    entry->id = body->GetInstanceID();
    body->transform()->WatchChanges();
    _impl->bodies[entry->id] = std::move(entry);
    body->_inWorld = true;
    for (auto& [id, e] : _impl->colliders) e->attachDirty = true;
    _impl->dirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* body) {
    body->_inWorld = false;
    auto it = _impl->bodies.find(body->GetInstanceID());
    if (it == _impl->bodies.end()) return;
    BodyEntry& b = *it->second;
    _impl->RemoveBodyObject(b);
    b.shared = nullptr;
    for (ColliderEntry* e : b.colliders) {
        e->body = nullptr;
        e->childIndex = -1;
        _impl->RemoveObject(*e);
    }
    _impl->bodies.erase(it);
    for (auto& [id, e] : _impl->colliders) e->attachDirty = true;
    _impl->wakeAll = true;
    _impl->dirty = true;
}

void PhysicsWorld::BodyChanged(Rigidbody* body) {
    auto it = _impl->bodies.find(body->GetInstanceID());
    if (it == _impl->bodies.end()) return;
    it->second->rebuild = true;
    _impl->dirty = true;
}

Bounds PhysicsWorld::ColliderBounds(const Collider* collider) {
    auto it = _impl->colliders.find(collider->GetInstanceID());
    if (it == _impl->colliders.end()) return Bounds();
    _impl->Sync();
    const ColliderEntry& e = *it->second;
    if (!e.shape) return Bounds();
    btVector3 lo, hi;
    if (!e.hullPlanes.empty()) {
        // The hull's own points: Bullet's box would add the collision margin.
        auto* hull = static_cast<const btConvexHullShape*>(e.shape.get());
        lo = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        hi = -lo;
        for (int i = 0; i < hull->getNumPoints(); ++i) {
            btVector3 p = e.pose * hull->getUnscaledPoints()[i];
            lo.setMin(p);
            hi.setMax(p);
        }
    } else {
        e.shape->getAabb(e.pose, lo, hi);
    }
    Bounds b;
    b.SetMinMax(Ours(lo), Ours(hi));
    return b;
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider* collider) {
    auto it = _impl->colliders.find(collider->GetInstanceID());
    if (it == _impl->colliders.end()) return nullptr;
    _impl->Sync();
    return it->second->body ? it->second->body->rb : nullptr;
}

void PhysicsWorld::Sync() { _impl->Sync(); }

void PhysicsWorld::Step(float dt) { _impl->Step(dt); }

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction trigger, RaycastHit* hit) {
    std::vector<Impl::RayHit> hits;
    _impl->RayHits(origin, direction, maxDistance, layerMask, trigger, true, hits);
    if (hits.empty()) return false;
    if (hit) {
        btVector3 dir = Bt(direction).normalized();
        const Impl::RayHit& h = hits.front();
        *hit = Impl::MakeHit(*h.e, Bt(origin) + dir * h.t, h.normal, h.t);
    }
    return true;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction trigger, std::vector<RaycastHit>& out) {
    std::vector<Impl::RayHit> hits;
    _impl->RayHits(origin, direction, maxDistance, layerMask, trigger, false, hits);
    btVector3 dir = Bt(direction).normalized();
    out.reserve(out.size() + hits.size());
    for (const Impl::RayHit& h : hits) out.push_back(Impl::MakeHit(*h.e, Bt(origin) + dir * h.t, h.normal, h.t));
}

bool PhysicsWorld::Cast(const CastInput& cast, const Vector3& direction, float maxDistance, int layerMask,
                        QueryTriggerInteraction trigger, RaycastHit* hit) {
    return _impl->Cast(cast, direction, maxDistance, layerMask, trigger, hit);
}

const std::vector<Collider*>& PhysicsWorld::Overlap(const CastInput& shape, int layerMask,
                                                   QueryTriggerInteraction trigger, int limit) {
    return _impl->Overlap(shape, layerMask, trigger, limit);
}

btDiscreteDynamicsWorld* PhysicsWorld::bulletWorld() {
    _impl->Sync();
    return &_impl->world;
}

}  // namespace engine
