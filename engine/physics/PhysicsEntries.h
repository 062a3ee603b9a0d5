#pragma once
// Internal: the world's records of its colliders and bodies, and the conversions between our
// types and Bullet's. Only the physics sources include it (it brings in Bullet's headers).

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

inline btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion Bt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vector3 Ours(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline Quaternion Ours(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }

// What a Bullet object is (its user index; see PhysicsWorld.h).
enum Role { kStatic = 1, kProxy = 2, kBody = 3 };

struct BodyEntry;

struct ColliderEntry {
    Collider* collider = nullptr;
    int id = 0;
    int objectId = 0;  // its GameObject's instance id
    BodyEntry* body = nullptr;
    int layer = -1;  // as of the last sync; also the Bullet object's filter group bit
    bool trigger = false;
    bool shapeDirty = true;
    bool attachDirty = true;
    bool inBullet = false;
    uint64_t stamp = ~uint64_t(0);
    uint64_t hierarchyStamp = ~uint64_t(0);  // Transform::HierarchyStamp() at its last body look-up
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
    int objectId = 0;  // its GameObject's instance id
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

inline Role RoleOf(const btCollisionObject* o) { return static_cast<Role>(o->getUserIndex()); }
inline BodyEntry* BodyOf(const btCollisionObject* o) { return static_cast<BodyEntry*>(o->getUserPointer()); }
// The collider an object stands for in queries and triggers (nullptr for a body that stands for none).
inline ColliderEntry* ColliderOf(const btCollisionObject* o) {
    return RoleOf(o) == kBody ? BodyOf(o)->shared : static_cast<ColliderEntry*>(o->getUserPointer());
}

inline int LayerOf(const Component* c) { return c->gameObject() ? c->gameObject()->layer() : 0; }

}  // namespace engine::physics
