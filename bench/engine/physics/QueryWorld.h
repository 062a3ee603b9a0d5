#pragma once
// The world of the query benchmark and the bare Bullet calls it times, shared with the test that
// checks both find the same hits (tests/engine/physics/QueryAgreementTest.cpp): 500 static boxes
// on layers 8 to 17 and 1,000 query origins, directions and turns from one fixed stream.
//
// The bare calls do the engine's work: the ray uses Bullet's GJK ray test (exact on boxes; the
// default sub-simplex one reports a ray that passes 1.5 mm below a box here), and neither a ray
// nor a cast reports what it begins inside or touching (the engine's rule).

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"

namespace queryworld {

constexpr int kQueries = 1000;
constexpr int kRayMask = 1 << 8;
constexpr int kCastMask = 1 << 13;
constexpr int kOverlapMask = 768;
constexpr float kRayLength = 150;
constexpr float kCastLength = 20;
// A hit at this fraction or nearer began at the start: left out, as the engine does.
constexpr btScalar kStartFraction = 1e-6f;

// A small fixed random stream (no library state involved).
struct Stream {
    uint32_t s = 12345;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

struct Queries {
    std::vector<engine::GameObject*> boxes;
    std::vector<engine::Vector3> origins, directions;
    std::vector<engine::Quaternion> turns;
};

// Builds the boxes in the running engine and draws the queries.
inline Queries Build() {
    using namespace engine;
    Queries q;
    Stream r;
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::Create("Box" + std::to_string(i));
        go->SetLayer(8 + i % 10);
        go->transform()->SetPosition(Vector3(r.Range(-60, 60), r.Range(0, 10), r.Range(-60, 60)));
        go->transform()->SetRotation(Quaternion::Euler(0, r.Range(0, 360), 0));
        go->AddComponent<BoxCollider>()->SetSize(Vector3(r.Range(1, 5), r.Range(1, 4), r.Range(1, 5)));
        q.boxes.push_back(go);
    }
    for (int i = 0; i < kQueries; ++i) {
        q.origins.push_back(Vector3(r.Range(-70, 70), r.Range(2, 20), r.Range(-70, 70)));
        q.directions.push_back(Vector3(r.Range(-1, 1), r.Range(-1, 0.2f), r.Range(-1, 1)).Normalized());
        q.turns.push_back(Quaternion::Euler(0, r.Range(0, 360), 0));
    }
    return q;
}

inline btVector3 Bt(const engine::Vector3& v) { return btVector3(v.x, v.y, v.z); }

// The nearest hit of a ray that does not begin at the start, by the GJK ray test.
struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
    NearestRay(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_collisionFilterGroup = -1;
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        if (r.m_hitFraction <= kStartFraction) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
};

// The nearest hit of a cast that does not begin at the start.
struct NearestCast : btCollisionWorld::ClosestConvexResultCallback {
    NearestCast(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {
        m_collisionFilterGroup = -1;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitFraction <= kStartFraction) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
};

}  // namespace queryworld
