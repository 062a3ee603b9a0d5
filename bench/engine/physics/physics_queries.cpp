// Scene queries against 500 static boxes on ten layers, each beside the bare Bullet call with the
// same filter on the same world: 1,000 rays of 150 units on one layer, 1,000 rotated box casts of
// 20 units, 1,000 overlap spheres of radius 9 into 15 slots (triggers ignored).
//
// The world and the bare ray and cast calls are in QueryWorld.h, which the agreement test reads
// too: both sides find the same hits (tests/engine/physics/QueryAgreementTest.cpp). The engine's side also looks the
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

#include "bench/engine/physics/QueryWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

using namespace queryworld;

struct Scene {
    Engine engine;
    std::vector<Vector3> origins, directions;
    std::vector<Quaternion> turns;
    btDiscreteDynamicsWorld* bullet = nullptr;

    Scene() {
        Queries q = Build();
        origins = std::move(q.origins);
        directions = std::move(q.directions);
        turns = std::move(q.turns);
        bullet = PhysicsWorld::Get().bulletWorld();
    }
};

Scene& World() {
    static Scene scene;
    return scene;
}

void BM_Raycast_Engine(benchmark::State& state) {
    Scene& s = World();
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int i = 0; i < kQueries; ++i) {
            RaycastHit hit;
            hits += Physics::Raycast(s.origins[i], s.directions[i], hit, kRayLength, kRayMask);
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
            btVector3 from = Bt(s.origins[i]), to = from + Bt(s.directions[i]) * kRayLength;
            NearestRay cb(from, to);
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
            hits += Physics::BoxCast(s.origins[i], Vector3(0.5f, 0.5f, 0.5f), Vector3::Down(), hit, s.turns[i], kCastLength,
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
            btTransform from(q, Bt(s.origins[i])), to(q, Bt(s.origins[i]) + btVector3(0, -kCastLength, 0));
            NearestCast cb(from.getOrigin(), to.getOrigin());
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
