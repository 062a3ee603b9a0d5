// Scene queries against 500 static boxes on ten layers, each beside the bare Bullet call with the
// same filter on the same world: 1,000 rays of 150 units on one layer, 1,000 rotated box casts of
// 20 units, 1,000 overlap spheres of radius 9 into 15 slots (triggers ignored).
//
// The bare calls do the engine's work: the ray uses Bullet's GJK ray test (exact on boxes; the
// default sub-simplex one reports a ray that passes 1.5 mm below a box here), and neither a ray
// nor a cast reports what it begins inside or touching (the engine's rule). Both sides find the
// same hits (tests/engine/physics/QueryAgreementTest.cpp). The engine's side also looks the
// colliders up, builds RaycastHit records and keeps the lower id on equal distances; the bare side
// stops at Bullet's result.

#include <benchmark/benchmark.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

constexpr int kQueries = 1000;
constexpr int kRayMask = 1 << 8;
constexpr int kCastMask = 1 << 13;
constexpr int kOverlapMask = 768;

// A small fixed random stream (no library state involved).
struct Stream {
    uint32_t s = 12345;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

struct Scene {
    Engine engine;
    std::vector<Vector3> origins, directions;
    std::vector<Quaternion> turns;
    btDiscreteDynamicsWorld* bullet = nullptr;

    Scene() {
        Stream r;
        for (int i = 0; i < 500; ++i) {
            GameObject* go = GameObject::Create("Box" + std::to_string(i));
            go->SetLayer(8 + i % 10);
            go->transform()->SetPosition(Vector3(r.Range(-60, 60), r.Range(0, 10), r.Range(-60, 60)));
            go->transform()->SetRotation(Quaternion::Euler(0, r.Range(0, 360), 0));
            go->AddComponent<BoxCollider>()->SetSize(Vector3(r.Range(1, 5), r.Range(1, 4), r.Range(1, 5)));
        }
        for (int i = 0; i < kQueries; ++i) {
            origins.push_back(Vector3(r.Range(-70, 70), r.Range(2, 20), r.Range(-70, 70)));
            directions.push_back(Vector3(r.Range(-1, 1), r.Range(-1, 0.2f), r.Range(-1, 1)).Normalized());
            turns.push_back(Quaternion::Euler(0, r.Range(0, 360), 0));
        }
        bullet = PhysicsWorld::Get().bulletWorld();
    }
};

Scene& World() {
    static Scene scene;
    return scene;
}

btVector3 Bt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }

// A hit at this fraction or nearer began at the start: left out, as the engine does.
constexpr btScalar kStartFraction = 1e-6f;

struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
    NearestRay(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        if (r.m_hitFraction <= kStartFraction) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
};

struct NearestCast : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        if (r.m_hitFraction <= kStartFraction) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
};

void BM_Raycast_Engine(benchmark::State& state) {
    Scene& s = World();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int i = 0; i < kQueries; ++i) {
            RaycastHit hit;
            hits += Physics::Raycast(s.origins[i], s.directions[i], hit, 150, kRayMask);
        }
    }
    state.counters["results"] = hits;
}

void BM_Raycast_Bullet(benchmark::State& state) {
    Scene& s = World();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int i = 0; i < kQueries; ++i) {
            btVector3 from = Bt(s.origins[i]), to = from + Bt(s.directions[i]) * 150;
            NearestRay cb(from, to);
            cb.m_collisionFilterGroup = -1;
            cb.m_collisionFilterMask = kRayMask;
            s.bullet->rayTest(from, to, cb);
            hits += cb.hasHit();
        }
    }
    state.counters["results"] = hits;
}

void BM_BoxCast_Engine(benchmark::State& state) {
    Scene& s = World();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int i = 0; i < kQueries; ++i) {
            RaycastHit hit;
            hits += Physics::BoxCast(s.origins[i], Vector3(0.5f, 0.5f, 0.5f), Vector3::Down(), hit, s.turns[i], 20,
                                     kCastMask);
        }
    }
    state.counters["results"] = hits;
}

void BM_BoxCast_Bullet(benchmark::State& state) {
    Scene& s = World();
    btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
    box.setMargin(1e-3f);
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int i = 0; i < kQueries; ++i) {
            btQuaternion q(s.turns[i].x, s.turns[i].y, s.turns[i].z, s.turns[i].w);
            btTransform from(q, Bt(s.origins[i])), to(q, Bt(s.origins[i]) + btVector3(0, -20, 0));
            NearestCast cb(from.getOrigin(), to.getOrigin());
            cb.m_collisionFilterGroup = -1;
            cb.m_collisionFilterMask = kCastMask;
            s.bullet->convexSweepTest(&box, from, to, cb);
            hits += cb.hasHit();
        }
    }
    state.counters["results"] = hits;
}

void BM_OverlapSphere_Engine(benchmark::State& state) {
    Scene& s = World();
    std::array<Ref<Collider>, 15> slots;
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int i = 0; i < kQueries; ++i)
            found += Physics::OverlapSphereNonAlloc(s.origins[i], 9, slots, kOverlapMask,
                                                    QueryTriggerInteraction::Ignore);
    }
    state.counters["results"] = found;
}

// The bare form: every distinct object touching the sphere, the first 15 kept.
struct Collect : btCollisionWorld::ContactResultCallback {
    std::array<const btCollisionObject*, 15> slots{};
    int count = 0;
    int seen = 0;
    std::vector<const btCollisionObject*> all;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* other, int, int) override {
        const btCollisionObject* o = other->getCollisionObject();
        for (const btCollisionObject* a : all)
            if (a == o) return 0;
        all.push_back(o);
        if (count < 15) slots[static_cast<size_t>(count++)] = o;
        return 0;
    }
};

void BM_OverlapSphere_Bullet(benchmark::State& state) {
    Scene& s = World();
    btSphereShape sphere(9);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int i = 0; i < kQueries; ++i) {
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(s.origins[i])));
            Collect cb;
            cb.m_collisionFilterGroup = -1;
            cb.m_collisionFilterMask = kOverlapMask;
            s.bullet->contactTest(&probe, cb);
            found += cb.count;
        }
    }
    state.counters["results"] = found;
}

BENCHMARK(BM_Raycast_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raycast_Bullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoxCast_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoxCast_Bullet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapSphere_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapSphere_Bullet)->Unit(benchmark::kMicrosecond);

}  // namespace
