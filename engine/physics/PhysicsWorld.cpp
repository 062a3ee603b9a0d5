/*
 * Keeps a Bullet dynamics world in step with the engine's colliders and rigidbodies, and steps it.
 * Components register through PhysicsWorld, which makes entries and marks them as changed; Sync
 * then rebuilds shapes, attaches colliders and places Bullet objects, colliders before bodies,
 * since a body is built from its colliders' poses. Step syncs, hands over pending forces and
 * moves, simulates, writes poses back to the transforms and runs the contacts. A collider is
 * static, or a proxy following its body, or shared, when the body's own object stands for it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformWatchLog.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsContacts.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsShapes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

using namespace physics;

namespace {

// World pose of the shape's frame. The centre goes through the whole transform, scale included,
// but the pose itself keeps only rotation and position. A mesh has no centre of its own, so it
// sits at the transform's position.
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

}  // namespace

// ---- the world ----

struct PhysicsWorld::Impl : btOverlapFilterCallback {
    explicit Impl(PhysicsWorld& owner)
        : owner(owner),
          dispatcher(&configuration),
          world(&dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet now refreshes only the boxes of active objects at a step. A static object that is
        // moved must have its box updated by hand, as PlaceObject does.
        world.setForceUpdateAllAabbs(false);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
        for (auto& row : ignore) row = 0;
        watchReader = TransformWatchLog::Open();
    }

    // Members are destroyed in reverse order, so the entries go before the world. Their objects
    // have to leave it here, or it would be left holding freed pointers.
    ~Impl() override {
        TransformWatchLog::Close(watchReader);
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
    // One row for each layer, with a bit set for each layer it ignores. The rows are kept
    // symmetric, so Ignored gives the same answer for either order of its arguments.
    uint32_t ignore[32];

    // Ordered by id, so that full sweeps run in the same order whatever the order of registration.
    // The unique_ptr keeps each entry at a fixed address, which the Bullet user pointers and the
    // raw pointers between entries rely on.
    std::map<int, std::unique_ptr<ColliderEntry>> colliders;
    std::map<int, std::unique_ptr<BodyEntry>> bodies;
    // Sync compares each of these with its mesh's change count, which is how an edit to a shared
    // mesh is noticed.
    std::vector<ColliderEntry*> meshEntries;
    // What the next sync looks at: everything (`dirty`), or only the pending colliders and
    // bodies (by id) and those on the objects whose transforms the watch log names.
    bool dirty = false;
    // Set when a static collider moves, a collider or body is removed, or a body is rebuilt: a
    // sleeping body may have been resting on it.
    bool wakeAll = false;
    // The layer matrix has changed, so the pairs Bullet already holds may be wrong.
    bool refilter = false;
    int watchReader = -1;
    std::vector<int> pendingColliders;
    std::vector<int> pendingBodies;
    std::vector<int> changedObjects;
    struct ObjectEntries {
        std::vector<int> colliders;
        std::vector<int> bodies;
    };
    std::unordered_map<int, ObjectEntries> byObject;  // by GameObject instance id
    // Counts the changes of a collider's body or trigger flag (what a contact pair's sides hold).
    uint64_t sideChanges = 0;
    PhysicsContacts contacts{owner};
    // Takes references to the broad phase and the world, so it must stay declared after both.
    PhysicsQueries queries{owner, broadphase, world};

    bool Ignored(int l1, int l2) const { return (ignore[l1 & 31] >> (l2 & 31)) & 1u; }

    // Which objects Bullet may pair (see PhysicsWorld.h for the roles).
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        Role r0 = RoleOf(o0), r1 = RoleOf(o1);
        // A body with no solids has nothing to collide with, and two kinematic bodies cannot push
        // each other, so at least one side must be dynamic.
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
            // A proxy is turned away because the solids of its body are already in that body's own
            // object, which meets this one as a pair of bodies. Accepting the proxy too would
            // count the contact twice.
            if (RoleOf(co) != kStatic) return false;
            return !b->solids.empty() && !b->kinematic && c->shape && !Ignored(LayerOf(b->rb), LayerOf(c->collider));
        }
        if (r0 == kStatic && r1 == kStatic) return false;
        ColliderEntry *c0 = ColliderOf(o0), *c1 = ColliderOf(o1);
        // No body object is involved from here on, so only a trigger makes the pair worth having.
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

    // Puts the collider's own object into the world, static or as a proxy. Bullet fixes an
    // object's group and finds its pairs when it is added, so taking it out first is what brings a
    // new layer, role or shape into force.
    void AddObject(ColliderEntry& e) {
        RemoveObject(e);
        // A collider with no usable shape stays out of the world, and so does a shared one, which
        // would otherwise be found twice.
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
            // A proxy only reports touches: it takes its place from us and not from the solver,
            // and pushes nothing. It is kept from sleeping so that its contacts stay up to date.
            flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
            o->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            flags = btCollisionObject::CF_STATIC_OBJECT;
            if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            // Marked as asleep, so Bullet can skip a pair whose other side is not active either.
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
        // The trigger flag is read only here, so a change of it has to mark the shape dirty, as
        // ColliderChanged does.
        e.shapeDirty = false;
        e.trigger = e.collider->isTrigger();
        ++sideChanges;
        // The object points at the shape that Build is about to free, so it leaves the world
        // first; SyncCollider adds it again.
        RemoveObject(e);
        PhysicsShapes::Build(e);
    }

    // ---- attachment ----

    BodyEntry* FindBody(Collider* c) {
        // The nearest body wins, starting at the collider's own object. A rigidbody that is not in
        // the world is passed over and the search goes on upwards.
        for (Transform* t = c->transform(); t; t = t->parent()) {
            for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>()) {
                if (!rb->_inWorld) continue;
                auto it = bodies.find(rb->GetInstanceID());
                if (it != bodies.end()) return it->second.get();
            }
        }
        return nullptr;
    }

    // Only marks the body for rebuilding. The caller must also put it on pendingBodies, or have a
    // full sweep coming, for SyncBody to reach it.
    void Detach(ColliderEntry& e) {
        if (!e.body) return;
        if (e.body->shared == &e) e.body->shared = nullptr;
        auto& list = e.body->colliders;
        list.erase(std::remove(list.begin(), list.end(), &e), list.end());
        e.body->rebuild = true;
        e.body = nullptr;
        e.childIndex = -1;
        ++sideChanges;
    }

    void Attach(ColliderEntry& e, BodyEntry* b) {
        e.body = b;
        ++sideChanges;
        auto& list = b->colliders;
        // Kept in id order whatever the order of joining, so that the compound's children and the
        // sums in Rebuild always come out in the same order.
        auto at = std::lower_bound(list.begin(), list.end(), &e,
                                   [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
        list.insert(at, &e);
        b->rebuild = true;
    }

    // ---- bringing poses up to date ----

    static void Track(std::vector<int>& list, int id, bool add) {
        if (add) {
            list.push_back(id);
        } else {
            list.erase(std::remove(list.begin(), list.end(), id), list.end());
        }
    }

    void TrackCollider(const ColliderEntry& e, bool add) {
        Track(byObject[e.objectId].colliders, e.id, add);
        if (!add) Forget(e.objectId);
    }

    void TrackBody(const BodyEntry& b, bool add) {
        Track(byObject[b.objectId].bodies, b.id, add);
        if (!add) Forget(b.objectId);
    }

    // Drops the record once both lists are empty, so the map does not fill up with objects that
    // have gone.
    void Forget(int object) {
        auto it = byObject.find(object);
        if (it != byObject.end() && it->second.colliders.empty() && it->second.bodies.empty()) byObject.erase(it);
    }

    // The same id can be pending several times, say from ColliderChanged and from the watch log;
    // this way it is handled once.
    static void SortUnique(std::vector<int>& ids) {
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    }

    // Brings the world up to date. Only the colliders and bodies that may have changed are
    // looked at, in id order, as a sweep over all of them would (the others have nothing to do).
    void Sync() {
        for (ColliderEntry* e : meshEntries) {
            auto* mc = static_cast<MeshCollider*>(e->collider);
            uint64_t change = mc->sharedMesh() ? mc->sharedMesh()->changeCount() : 0;
            if (change != e->meshChange) {
                e->shapeDirty = true;
                pendingColliders.push_back(e->id);
            }
        }
        // Only the colliders' and bodies' transforms (and their ancestors) matter.
        changedObjects.clear();
        // A false result means the list of changed objects cannot be relied on, so everything is
        // looked at.
        if (!TransformWatchLog::Read(watchReader, changedObjects)) dirty = true;
        if (!dirty && changedObjects.empty() && pendingColliders.empty() && pendingBodies.empty() && !wakeAll &&
            !refilter)
            return;
        if (refilter) {
            Refilter();
            // Refilter marks all the bodies for rebuilding without listing them as pending, so
            // only a full sweep reaches them.
            dirty = true;
        }
        if (dirty) {
            dirty = false;
            // The sweep covers the pending ids too. Colliders must go first, since SyncBody works
            // from their new poses and attachments.
            pendingColliders.clear();
            pendingBodies.clear();
            for (auto& [id, e] : colliders) SyncCollider(*e);
            for (auto& [id, b] : bodies) SyncBody(*b);
        } else {
            for (int object : changedObjects) {
                auto it = byObject.find(object);
                if (it == byObject.end()) continue;
                pendingColliders.insert(pendingColliders.end(), it->second.colliders.begin(), it->second.colliders.end());
                pendingBodies.insert(pendingBodies.end(), it->second.bodies.begin(), it->second.bodies.end());
            }
            SortUnique(pendingColliders);
            for (int id : pendingColliders) {
                auto it = colliders.find(id);
                // The collider may have been removed after its id was noted.
                if (it == colliders.end()) continue;
                ColliderEntry& e = *it->second;
                // The bodies it leaves or joins are rebuilt or moved in the body pass.
                if (e.body) pendingBodies.push_back(e.body->id);
                SyncCollider(e);
                if (e.body) pendingBodies.push_back(e.body->id);
            }
            pendingColliders.clear();
            SortUnique(pendingBodies);
            for (int id : pendingBodies) {
                auto it = bodies.find(id);
                if (it != bodies.end()) SyncBody(*it->second);
            }
            pendingBodies.clear();
        }
        // This comes last because both passes above can set the flag.
        if (wakeAll) {
            wakeAll = false;
            for (auto& [id, b] : bodies)
                if (b->inBullet && !b->kinematic) b->body->activate(true);
        }
    }

    void SyncCollider(ColliderEntry& e) {
        Transform* t = e.collider->transform();
        uint64_t stamp = t->worldChangeStamp();
        bool moved = stamp != e.stamp;
        // A new entry has both flags set, so it goes through every step below whatever its stamp.
        if (!moved && !e.shapeDirty && !e.attachDirty) return;
        e.stamp = stamp;
        bool readd = false;
        // The body it belongs to can only change with the hierarchy (a new parent, a body
        // component added or enabled) or the world's bodies (attachDirty).
        if (e.attachDirty || (moved && Transform::HierarchyStamp() != e.hierarchyStamp)) {
            e.attachDirty = false;
            e.hierarchyStamp = Transform::HierarchyStamp();
            BodyEntry* b = FindBody(e.collider);
            if (b != e.body) {
                Detach(e);
                if (b) Attach(e, b);
                // A change of body changes the object's role and flags, which only AddObject sets.
                readd = true;
            }
        }
        int layer = LayerOf(e.collider);
        if (layer != e.layer) {
            e.layer = layer;
            readd = true;
            // The body's filter group may be this collider's layer bit, and it is set only in
            // Rebuild.
            if (e.body) e.body->rebuild = true;
        }
        Vector3 scale = t->lossyScale();
        // Written as a negated equality so that the NaN scale of a new entry, which equals
        // nothing, counts as a change.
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
        // Makes SyncBody check whether the collider has shifted within the body's frame.
        if (e.body) e.body->posesDirty = true;
        if (!e.body) wakeAll = true;
        // A shared collider is not in Bullet itself and so comes this way each time; AddObject
        // then leaves it out.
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
            // When a body's whole hierarchy moves, its colliders keep their place in the body's
            // frame and a Teleport is enough. Only a solid that has shifted within that frame
            // calls for a Rebuild.
            btTransform inverse = b.pose.inverse();
            for (ColliderEntry* e : b.colliders) {
                btTransform local = inverse * e->pose;
                // q and -q are the same rotation, so the absolute dot product is near 1 when
                // nothing has turned. The tolerances keep rounding from forcing a rebuild at every
                // move.
                if (!(local.getOrigin() - e->local.getOrigin()).fuzzyZero() ||
                    std::fabs(local.getRotation().dot(e->local.getRotation())) < 1 - 1e-7f) {
                    e->local = local;
                    // Triggers and concave meshes have childIndex -1, as they are not part of the
                    // compound; for them the new local frame is all that is needed.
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

    // Bullet puts a body's origin at its centre of mass, while our pose is the transform's. An
    // unturned pose at (5,0,0) with com (0,1,0) gives (5,1,0); WriteBack undoes this.
    btTransform CentreOfMass(const BodyEntry& b) const { return b.pose * btTransform(btQuaternion::getIdentity(), b.com); }

    // Jumps to the current pose without adding velocity. The interpolation transform is set as
    // well, so the jump does not look like travel, and a dynamic body is woken to react to its new
    // surroundings.
    void Teleport(BodyEntry& b) {
        btTransform at = CentreOfMass(b);
        b.body->setWorldTransform(at);
        b.body->setInterpolationWorldTransform(at);
        world.updateSingleAabb(b.body.get());
        if (!b.kinematic) b.body->activate(true);
    }

    // Remakes the body's compound, mass and Bullet object from its colliders.
    void Rebuild(BodyEntry& b) {
        b.rebuild = false;
        Rigidbody* rb = b.rb;
        // The velocities come from the component and are put back below, so a rebuild in
        // mid-flight does not stop the body.
        btVector3 v = Bt(rb->_velocity), w = Bt(rb->_angularVelocity);
        // Out of the world first: the group, the shape's box and the pairs are taken afresh when
        // the body is added again.
        RemoveBodyObject(b);
        btTransform inverse = b.pose.inverse();
        b.solids.clear();
        for (ColliderEntry* e : b.colliders) {
            e->local = inverse * e->pose;
            e->childIndex = -1;
            // Triggers and concave meshes stay on the body's list but add neither shape nor mass.
            if (e->convexSolid()) b.solids.push_back(e);
        }
        // Centre of mass: the solids' centres weighted by their volumes.
        btScalar total = 0;
        btVector3 com(0, 0, 0);
        // Solids of volume 1 at x = 0 and volume 3 at x = 4 give a centre at x = 3.
        for (ColliderEntry* e : b.solids) {
            btScalar vol = PhysicsShapes::Volume(e->shape.get());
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
            // The mass is shared out by volume: with mass 8, volumes of 1 and 3 get 2 and 6.
            // Volume is never zero, so neither is the total here.
            btScalar m = mass * PhysicsShapes::Volume(e->shape.get()) / total;
            btVector3 own;
            e->shape->calculateLocalInertia(m, own);
            btMatrix3x3 r = child.getBasis();
            // Turns the child's own inertia into the body's axes; the loop below then adds the
            // parallel axis term. A part of mass 2 at (3,0,0) adds nothing about x and 18 about y
            // and z. Only the diagonal is kept, which is what Bullet takes.
            btMatrix3x3 rotated = r.scaled(own) * r.transpose();
            btVector3 d = child.getOrigin();
            for (int k = 0; k < 3; ++k) inertia[k] += rotated[k][k] + m * (d.length2() - d[k] * d[k]);
        }
        // Without solids there is no shape to work from, but a zero inertia would keep the body
        // from turning at all. Mass 10 gets 1 about each axis.
        if (b.solids.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);
        btCollisionShape* shape = b.solids.empty() ? static_cast<btCollisionShape*>(&b.empty) : b.compound.get();
        // One collider centred on the body and turned with it needs no compound around it.
        b.shared = nullptr;
        if (b.solids.size() == 1) {
            btTransform child = toCom * b.solids[0]->local;
            // A rotation whose w is close to 1 or -1 turns by almost nothing.
            if (child.getOrigin().fuzzyZero() && std::fabs(child.getRotation().w()) > 1 - 1e-7f) {
                shape = b.solids[0]->shape.get();
                b.shared = b.solids[0];
            }
        }
        b.kinematic = rb->_isKinematic;
        // The Bullet body is made once and then reused by later rebuilds, which set its shape and
        // mass again below.
        if (!b.body) {
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
            b.body = std::make_unique<btRigidBody>(info);
            b.body->setSleepingThresholds(0.05f, 0.05f);
        }
        btRigidBody* body = b.body.get();
        body->setCollisionShape(shape);
        body->setUserPointer(&b);
        body->setUserIndex(kBody);
        // Without this flag Bullet would give the body the world's gravity, both when it is added
        // and when the world's gravity changes.
        int flags = body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
        if (!rb->_useGravity) flags |= BT_DISABLE_WORLD_GRAVITY;
        body->setFlags(flags);
        if (b.kinematic) {
            // A zero mass keeps forces from moving the body, but setMassProps then also marks it
            // static. That flag has to be cleared afterwards, since a kinematic body does move.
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
        // Must follow addRigidBody, which can set the body's gravity itself.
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
        // A factor of 0 cancels the motion along or about that axis and 1 leaves it free.
        btVector3 lin(HasConstraint(c, RC::FreezePositionX) ? 0 : 1, HasConstraint(c, RC::FreezePositionY) ? 0 : 1,
                      HasConstraint(c, RC::FreezePositionZ) ? 0 : 1);
        btVector3 ang(HasConstraint(c, RC::FreezeRotationX) ? 0 : 1, HasConstraint(c, RC::FreezeRotationY) ? 0 : 1,
                      HasConstraint(c, RC::FreezeRotationZ) ? 0 : 1);
        b.body->setLinearFactor(lin);
        b.body->setAngularFactor(ang);
    }

    // After a matrix change every pair is found again under the new rules.
    void Refilter() {
        // Adding an object again drops its old pairs. The bodies get the same from the rebuild
        // that the full sweep gives them.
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
            // The body is put at the requested pose at once, and Bullet is told the velocity that
            // leads there, so that it can push and carry what it touches. Going from x = 0 to x =
            // 1 in 0.02 s is a speed of 50.
            if (rb->_movePosition || rb->_moveRotation) {
                btTransform from = b.pose;
                btTransform to = from;
                if (rb->_movePosition) to.setOrigin(Bt(*rb->_movePosition));
                if (rb->_moveRotation) to.setRotation(Bt(*rb->_moveRotation));
                btVector3 v = (to.getOrigin() - from.getOrigin()) / dt;
                btQuaternion dq = to.getRotation() * from.getRotation().inverse();
                btVector3 w = dq.getAxis() * (dq.getAngleShortestPath() / dt);
                // The angle is the short way round, but the axis belongs to the quaternion as
                // stored. With w below zero they disagree, so the axis is turned: 350 degrees
                // about y becomes 10 about -y.
                if (dq.w() < 0) w = -w;
                b.pose = to;
                btTransform at = CentreOfMass(b);
                // Bullet works out a kinematic body's velocity from its interpolation transform to
                // its world transform, so the old placement has to be saved there before the new
                // one is set.
                body->setInterpolationWorldTransform(body->getWorldTransform());
                body->setWorldTransform(at);
                body->setLinearVelocity(v);
                // With hardly any turn the axis has no meaning, so the spin is set to zero.
                body->setAngularVelocity(dq.getAngle() < 1e-7f ? btVector3(0, 0, 0) : w);
                world.updateSingleAabb(body);
            } else {
                // Without a request the body stands still; the speed of the last move must not
                // linger, or it would go on dragging things along.
                body->setLinearVelocity(btVector3(0, 0, 0));
                body->setAngularVelocity(btVector3(0, 0, 0));
            }
            return;
        }
        if (rb->_movePosition || rb->_moveRotation) {
            if (rb->_movePosition) b.pose.setOrigin(Bt(*rb->_movePosition));
            if (rb->_moveRotation) b.pose.setRotation(Bt(*rb->_moveRotation));
            // A dynamic body jumps to the requested pose and keeps its velocity.
            Teleport(b);
        }
        bool wake = false;
        // Velocities that were set come first, so that the impulses and velocity changes below add
        // to them and are not overwritten. The factors are applied by hand here, because setting a
        // velocity does not go through them.
        if (rb->_velocitySet) {
            body->setLinearVelocity(Bt(rb->_velocity) * body->getLinearFactor());
            body->setAngularVelocity(Bt(rb->_angularVelocity) * body->getAngularFactor());
            wake = true;
        }
        btScalar mass = rb->_mass;
        // An acceleration becomes a force by way of the mass, so 3 on a mass of 2 is a force of 6.
        // It acts over the step.
        btVector3 force = Bt(rb->_force + rb->_acceleration * mass);
        if (!force.fuzzyZero()) {
            body->applyCentralForce(force);
            wake = true;
        }
        // Impulses act at once and are not scaled by dt: 10 on a mass of 2 changes the speed by 5.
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
        // Goes straight into the angular velocity, so the body's inertia plays no part, unlike
        // with the torques above.
        btVector3 dw = Bt(rb->_angularAcceleration * dt + rb->_angularVelocityChange);
        if (!dw.fuzzyZero()) {
            body->setAngularVelocity(body->getAngularVelocity() + dw * body->getAngularFactor());
            wake = true;
        }
        // A sleeping body would not respond to what was applied. It is woken only when there was
        // something, or it could never stay at rest.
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
            // Drag is applied after the step, and the factor stops at 0 so that strong drag halts
            // the body and does not reverse it: drag 60 at 0.02 s would give -0.2.
            btVector3 v = body->getLinearVelocity() * std::max(0.0f, 1.0f - rb->_drag * dt);
            btVector3 w = body->getAngularVelocity() * std::max(0.0f, 1.0f - rb->_angularDrag * dt);
            body->setLinearVelocity(v);
            body->setAngularVelocity(w);
            rb->_velocity = Ours(v);
            rb->_angularVelocity = Ours(w);
            // A sleeping body has not moved, so its transform is left alone and counts as
            // unchanged.
            if (!body->isActive()) return;
            // Back from the centre of mass to the transform's pose, the inverse of CentreOfMass.
            b.pose = body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), -b.com);
        }
        Transform* t = rb->transform();
        t->SetPosition(Ours(b.pose.getOrigin()));
        t->SetRotation(Ours(b.pose.getRotation()));
        // Must be read after both setters; an earlier stamp would make the next sync take this
        // write for a move from outside.
        b.stamp = t->worldChangeStamp();
        for (ColliderEntry* e : b.colliders) {
            // The colliders follow by their stored local frames, so nothing is read back from
            // their transforms and no rounding creeps into those frames.
            e->pose = b.pose * e->local;
            e->stamp = e->collider->transform()->worldChangeStamp();
            PlaceObject(*e);
        }
    }

    void Step(float dt) {
        // Turns away a zero, negative or NaN step; PreStep divides by dt.
        if (!(dt > 0)) return;
        Sync();
        for (auto& [id, b] : bodies) {
            if (b->inBullet) PreStep(*b, dt);
        }
        // With 0 as the number of substeps, Bullet takes one step of exactly dt and carries no
        // time over.
        world.stepSimulation(dt, 0, dt);
        for (auto& [id, b] : bodies) {
            // A kinematic body is written back only if a move was requested. Otherwise its
            // transform is in charge of it, not the simulation.
            bool moved = b->inBullet && (!b->kinematic || b->rb->_movePosition || b->rb->_moveRotation);
            if (moved) WriteBack(*b, dt);
            // Requests last for one step, and bodies outside the Bullet world lose theirs as well.
            // This has to follow the test above, which still reads the move requests.
            ClearPending(b->rb);
        }
        // The poses written back are read again at the next sync: those already placed have
        // nothing to do; a body under a moved body follows it.
        contacts.Run(dispatcher, sideChanges);
    }
};

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>(*this)) {
    _stage = StageHook(FrameStage::FixedStep, "Physics", 0, [this] { Step(static_cast<float>(Time::fixedDeltaTime())); });
}

PhysicsWorld::~PhysicsWorld() {
    // The hook calls into this object, so it goes first. The components may outlive the world, and
    // they are then told that they are no longer in it.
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
    // Each Bullet body holds its own gravity, and the call above passes over sleeping ones. They
    // are set and woken here, so that a body at rest starts to fall the new way.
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
    // Leaves early when nothing changes, because a refilter adds all the objects again and
    // rebuilds all the bodies.
    if (GetIgnoreLayerCollision(layer1, layer2) == ignore) return;
    if (ignore) {
        // Both rows are set to keep the matrix symmetric: for layers 3 and 5, bit 5 in row 3 and
        // bit 3 in row 5.
        _impl->ignore[layer1] |= bit2;
        _impl->ignore[layer2] |= bit1;
    } else {
        _impl->ignore[layer1] &= ~bit2;
        _impl->ignore[layer2] &= ~bit1;
    }
    // Takes effect at the next sync, so several changes in a row cost one refilter.
    _impl->refilter = true;
    _impl->dirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // A layer out of range counts as not ignored.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return _impl->Ignored(layer1, layer2);
}

void PhysicsWorld::AddCollider(Collider* collider) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = collider;
    entry->id = collider->GetInstanceID();
    entry->objectId = collider->gameObject()->GetInstanceID();
    collider->transform()->WatchChanges();
    if (collider->kind() == Collider::Kind::Mesh) _impl->meshEntries.push_back(entry.get());
    _impl->TrackCollider(*entry, true);
    // The shape is not built and the body not looked for until the next sync.
    _impl->pendingColliders.push_back(entry->id);
    _impl->colliders[entry->id] = std::move(entry);
    collider->_inWorld = true;
}

void PhysicsWorld::RemoveCollider(Collider* collider) {
    collider->_inWorld = false;
    auto it = _impl->colliders.find(collider->GetInstanceID());
    if (it == _impl->colliders.end()) return;
    ColliderEntry& e = *it->second;
    _impl->RemoveObject(e);
    // Has to be noted before Detach, which clears e.body.
    if (e.body) _impl->pendingBodies.push_back(e.body->id);
    _impl->Detach(e);
    if (!e.body) _impl->wakeAll = true;
    auto& meshes = _impl->meshEntries;
    // The list holds plain pointers, so the entry must leave it before it is destroyed.
    meshes.erase(std::remove(meshes.begin(), meshes.end(), &e), meshes.end());
    _impl->TrackCollider(e, false);
    _impl->colliders.erase(it);
}

void PhysicsWorld::ColliderChanged(Collider* collider) {
    auto it = _impl->colliders.find(collider->GetInstanceID());
    if (it == _impl->colliders.end()) return;
    // Only a mark: however many settings change before the next sync, the shape is built once.
    it->second->shapeDirty = true;
    _impl->pendingColliders.push_back(it->second->id);
}

void PhysicsWorld::AddBody(Rigidbody* body) {
    auto entry = std::make_unique<BodyEntry>();
    entry->rb = body;
    entry->id = body->GetInstanceID();
    entry->objectId = body->gameObject()->GetInstanceID();
    body->transform()->WatchChanges();
    _impl->TrackBody(*entry, true);
    _impl->bodies[entry->id] = std::move(entry);
    body->_inWorld = true;
    // Any collider on this object or below it may now belong to the new body, so all of them look
    // for their body again, in a full sweep.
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
    // The colliders are cut loose here without Detach, which would change the list being walked.
    // Their objects still have the proxy role, so they leave the world, and the next sync adds
    // them again as static or under another body.
    for (ColliderEntry* e : b.colliders) {
        e->body = nullptr;
        e->childIndex = -1;
        ++_impl->sideChanges;
        _impl->RemoveObject(*e);
    }
    _impl->TrackBody(b, false);
    _impl->bodies.erase(it);
    for (auto& [id, e] : _impl->colliders) e->attachDirty = true;
    _impl->wakeAll = true;
    _impl->dirty = true;
}

void PhysicsWorld::BodyChanged(Rigidbody* body) {
    auto it = _impl->bodies.find(body->GetInstanceID());
    if (it == _impl->bodies.end()) return;
    // Settings such as mass, constraints and the kinematic flag reach Bullet only through Rebuild,
    // so a change to them asks for one.
    it->second->rebuild = true;
    _impl->pendingBodies.push_back(it->second->id);
}

Bounds PhysicsWorld::ColliderBounds(const Collider* collider) {
    auto it = _impl->colliders.find(collider->GetInstanceID());
    if (it == _impl->colliders.end()) return Bounds();
    // The iterator stays good across the sync, which neither adds nor removes entries.
    _impl->Sync();
    const ColliderEntry& e = *it->second;
    if (!e.shape) return Bounds();
    btVector3 lo, hi;
    if (!e.hullPlanes.empty()) {
        // The hull's own points: Bullet's box would add the collision margin.
        auto* hull = static_cast<const btConvexHullShape*>(e.shape.get());
        // Starts as an inside-out box, so the first point sets both corners.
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
    // Attachments are worked out only in a sync, so a new parent shows up here only after one.
    _impl->Sync();
    return it->second->body ? it->second->body->rb : nullptr;
}

void PhysicsWorld::Sync() { _impl->Sync(); }

void PhysicsWorld::Step(float dt) { _impl->Step(dt); }

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           QueryTriggerInteraction trigger, RaycastHit* hit) {
    std::vector<PhysicsQueries::RayHit> hits;
    _impl->Sync();
    _impl->queries.RayHits(origin, direction, maxDistance, layerMask, trigger, true, hits);
    if (hits.empty()) return false;
    if (hit) {
        // RayHits rejects a near-zero direction, so there is one to normalize once a hit exists.
        // h.t is a distance along this unit vector.
        btVector3 dir = Bt(direction).normalized();
        const PhysicsQueries::RayHit& h = hits.front();
        *hit = PhysicsQueries::MakeHit(*h.e, Bt(origin) + dir * h.t, h.normal, h.t);
    }
    return true;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction trigger, std::vector<RaycastHit>& out) {
    std::vector<PhysicsQueries::RayHit> hits;
    _impl->Sync();
    _impl->queries.RayHits(origin, direction, maxDistance, layerMask, trigger, false, hits);
    btVector3 dir = Bt(direction).normalized();
    // Hits are added after what the list already holds; each call's own hits are in order.
    out.reserve(out.size() + hits.size());
    for (const PhysicsQueries::RayHit& h : hits) out.push_back(PhysicsQueries::MakeHit(*h.e, Bt(origin) + dir * h.t, h.normal, h.t));
}

bool PhysicsWorld::Cast(const CastInput& cast, const Vector3& direction, float maxDistance, int layerMask,
                        QueryTriggerInteraction trigger, RaycastHit* hit) {
    _impl->Sync();
    return _impl->queries.Cast(cast, direction, maxDistance, layerMask, trigger, hit);
}

const std::vector<Collider*>& PhysicsWorld::Overlap(const CastInput& shape, int layerMask,
                                                   QueryTriggerInteraction trigger, int limit) {
    _impl->Sync();
    return _impl->queries.Overlap(shape, layerMask, trigger, limit);
}

// Synced when handed out; transforms changed after that reach the Bullet world only at the next
// sync.
btDiscreteDynamicsWorld* PhysicsWorld::bulletWorld() {
    _impl->Sync();
    return &_impl->world;
}

}  // namespace engine
