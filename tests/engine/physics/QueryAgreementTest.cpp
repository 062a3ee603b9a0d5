// The engine's queries on the query benchmark's world (bench/engine/physics/physics_queries.cpp)
// against the closed form and against the bare Bullet calls the benchmark makes.
//
// Where they differed, the engine was right: Bullet's default ray test (sub-simplex, "approximate"
// in its own words) reported a ray passing 1.5 mm below a box, and Bullet's casts report a box
// that begins the cast touching or inside a collider at distance 0, which the engine's casts (and
// rays) leave out by design. The benchmark's bare calls (bench/engine/physics/QueryWorld.h, read
// here too) use Bullet's GJK ray test and leave out hits at the start.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

#include "bench/engine/physics/QueryWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physicstest {
namespace {

using namespace queryworld;

struct AgreeOverlap : btCollisionWorld::ContactResultCallback {
    AgreeOverlap() { m_collisionFilterGroup = -1; }
    std::vector<const btCollisionObject*> all;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* other, int, int) override {
        const btCollisionObject* o = other->getCollisionObject();
        if (std::find(all.begin(), all.end(), o) == all.end()) all.push_back(o);
        return 0;
    }
};

// A box in double precision: centre, axes and half sizes.
struct AgreeBox {
    double c[3], axis[3][3], half[3];
};

AgreeBox AgreeBoxOf(const Vector3& at, const Quaternion& turn, const Vector3& half) {
    AgreeBox b{};
    const Vector3 units[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int i = 0; i < 3; ++i) {
        Vector3 a = turn * units[i];
        b.axis[i][0] = a.x, b.axis[i][1] = a.y, b.axis[i][2] = a.z;
    }
    b.c[0] = at.x, b.c[1] = at.y, b.c[2] = at.z;
    b.half[0] = half.x, b.half[1] = half.y, b.half[2] = half.z;
    return b;
}

double AgreeDot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The slab test: the distance at which the ray enters the box, or -1 when it misses it or
// starts inside it.
double AgreeRayBox(const AgreeBox& b, const Vector3& origin, const Vector3& direction) {
    double o[3] = {origin.x - b.c[0], origin.y - b.c[1], origin.z - b.c[2]};
    double d[3] = {direction.x, direction.y, direction.z};
    double enter = -1e300, exit = 1e300;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        double oi = AgreeDot(o, b.axis[i]), di = AgreeDot(d, b.axis[i]);
        if (std::fabs(oi) > b.half[i]) inside = false;
        if (std::fabs(di) < 1e-15) {
            if (std::fabs(oi) > b.half[i]) return -1;
            continue;
        }
        double t1 = (-b.half[i] - oi) / di, t2 = (b.half[i] - oi) / di;
        enter = std::max(enter, std::min(t1, t2));
        exit = std::min(exit, std::max(t1, t2));
    }
    if (inside || enter > exit || enter < 0) return -1;
    return enter;
}

// How far apart two boxes are along the axis that separates them most (negative: they overlap).
double AgreeSeparation(const AgreeBox& a, const AgreeBox& b) {
    std::vector<std::array<double, 3>> axes;
    for (int i = 0; i < 3; ++i) {
        axes.push_back({a.axis[i][0], a.axis[i][1], a.axis[i][2]});
        axes.push_back({b.axis[i][0], b.axis[i][1], b.axis[i][2]});
        for (int j = 0; j < 3; ++j) {
            const double *u = a.axis[i], *v = b.axis[j];
            std::array<double, 3> n = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            if (len > 1e-9) axes.push_back({n[0] / len, n[1] / len, n[2] / len});
        }
    }
    double t[3] = {b.c[0] - a.c[0], b.c[1] - a.c[1], b.c[2] - a.c[2]};
    double most = -1e300;
    for (const auto& l : axes) {
        double ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::fabs(AgreeDot(a.axis[i], l.data()));
            rb += b.half[i] * std::fabs(AgreeDot(b.axis[i], l.data()));
        }
        most = std::max(most, std::fabs(AgreeDot(t, l.data())) - ra - rb);
    }
    return most;
}

class QueryAgreementTest : public PhysicsTest {
protected:
    void SetUp() override {
        Queries q = Build();
        boxes = std::move(q.boxes);
        origins = std::move(q.origins);
        directions = std::move(q.directions);
        turns = std::move(q.turns);
        bullet = PhysicsWorld::Get().bulletWorld();
        // Bullet's objects by the box they stand for (a static box's pose is its transform's).
        std::map<std::array<float, 3>, GameObject*> byPosition;
        for (GameObject* go : boxes) {
            Vector3 p = go->transform()->position();
            byPosition[{p.x, p.y, p.z}] = go;
        }
        const auto& objects = bullet->getCollisionObjectArray();
        for (int k = 0; k < objects.size(); ++k) {
            const btVector3& o = objects[k]->getWorldTransform().getOrigin();
            auto it = byPosition.find({o.x(), o.y(), o.z()});
            if (it != byPosition.end()) owners[objects[k]] = it->second;
        }
        ASSERT_EQ(owners.size(), boxes.size());
    }

    GameObject* OwnerOf(const btCollisionObject* o) const {
        auto it = owners.find(o);
        return it == owners.end() ? nullptr : it->second;
    }
    static AgreeBox BoxOf(GameObject* go) {
        return AgreeBoxOf(go->transform()->position(), go->transform()->rotation(),
                          go->GetComponent<BoxCollider>()->size() * 0.5f);
    }

    std::vector<GameObject*> boxes;
    std::vector<Vector3> origins, directions;
    std::vector<Quaternion> turns;
    btDiscreteDynamicsWorld* bullet = nullptr;
    std::map<const btCollisionObject*, GameObject*> owners;
};

// Every ray against the slab test of every box on its layer: the same box, the same distance.
TEST_F(QueryAgreementTest, RaysMeetTheBoxesWhereTheClosedFormDoes) {
    int hits = 0;
    for (int i = 0; i < kQueries; ++i) {
        GameObject* nearest = nullptr;
        double best = kRayLength;
        for (GameObject* go : boxes) {
            if (!((1 << go->layer()) & kRayMask)) continue;
            double t = AgreeRayBox(BoxOf(go), origins[i], directions[i]);
            if (t >= 0 && t <= best) best = t, nearest = go;
        }
        RaycastHit hit;
        bool ours = Physics::Raycast(origins[i], directions[i], hit, kRayLength, kRayMask);
        ASSERT_EQ(ours, nearest != nullptr) << "ray " << i << (nearest ? " should hit " + nearest->name() : "");
        if (!ours) continue;
        ++hits;
        EXPECT_EQ(hit.collider->gameObject(), nearest) << "ray " << i;
        EXPECT_NEAR(hit.distance, best, 1e-3) << "ray " << i;
    }
    EXPECT_GT(hits, 0);
}

// The rays and casts where Bullet's plain calls found more than the engine: a ray passing just
// below a box, and box casts that begin touching a box.
TEST_F(QueryAgreementTest, TheDifferingRayAndCastsAgainstTheClosedForm) {
    // Bullet's default ray test reports this one 25.1 units on, 1.5 mm below the box's bottom face.
    GameObject* grazed = GameObject::Find("Box40");
    ASSERT_NE(grazed, nullptr);
    EXPECT_LT(AgreeRayBox(BoxOf(grazed), origins[648], directions[648]), 0.0);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(origins[648], directions[648], hit, kRayLength, kRayMask));
    NearestRay ray(Bt(origins[648]), Bt(origins[648] + directions[648] * kRayLength));
    ray.m_collisionFilterMask = kRayMask;
    bullet->rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    EXPECT_FALSE(ray.hasHit());

    // The plain casts report these boxes at distance 0: the cast box begins touching them.
    const std::pair<int, const char*> starts[] = {{101, "Box205"}, {273, "Box255"}, {439, "Box475"}};
    for (const auto& [i, name] : starts) {
        GameObject* touched = GameObject::Find(name);
        ASSERT_NE(touched, nullptr);
        AgreeBox cast = AgreeBoxOf(origins[i], turns[i], Vector3(0.5f, 0.5f, 0.5f));
        EXPECT_LT(AgreeSeparation(cast, BoxOf(touched)), 2e-3) << "cast " << i;
        bool ours = Physics::BoxCast(origins[i], Vector3(0.5f, 0.5f, 0.5f), Vector3::Down(), hit, turns[i],
                                     kCastLength, kCastMask);
        EXPECT_TRUE(!ours || hit.collider->gameObject() != touched) << "cast " << i;
    }
}

// The benchmark's queries through the engine and through Bullet as the benchmark calls it: the
// same hits, the same colliders.
TEST_F(QueryAgreementTest, TheBenchmarkWorldsQueriesFindTheSameHitsAsBullet) {
    int rays = 0, casts = 0, overlaps = 0;
    for (int i = 0; i < kQueries; ++i) {
        RaycastHit hit;
        bool ours = Physics::Raycast(origins[i], directions[i], hit, kRayLength, kRayMask);
        NearestRay ray(Bt(origins[i]), Bt(origins[i] + directions[i] * kRayLength));
        ray.m_collisionFilterMask = kRayMask;
        bullet->rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
        ASSERT_EQ(ours, ray.hasHit()) << "ray " << i;
        if (ours) {
            ++rays;
            EXPECT_EQ(hit.collider->gameObject(), OwnerOf(ray.m_collisionObject)) << "ray " << i;
            // Bullet's GJK ray stops within its tolerance of the surface (up to about a centimetre
            // here); the engine's distance is checked against the closed form above.
            EXPECT_NEAR(hit.distance, ray.m_closestHitFraction * kRayLength, 2e-2f) << "ray " << i;
        }

        ours = Physics::BoxCast(origins[i], Vector3(0.5f, 0.5f, 0.5f), Vector3::Down(), hit, turns[i],
                                kCastLength, kCastMask);
        btBoxShape box(btVector3(0.5f, 0.5f, 0.5f));
        box.setMargin(1e-3f);
        btQuaternion q(turns[i].x, turns[i].y, turns[i].z, turns[i].w);
        btTransform from(q, Bt(origins[i])), to(q, Bt(origins[i]) + btVector3(0, -kCastLength, 0));
        NearestCast cast(from.getOrigin(), to.getOrigin());
        cast.m_collisionFilterMask = kCastMask;
        bullet->convexSweepTest(&box, from, to, cast);
        ASSERT_EQ(ours, cast.hasHit()) << "cast " << i;
        if (ours) {
            ++casts;
            EXPECT_EQ(hit.collider->gameObject(), OwnerOf(cast.m_hitCollisionObject)) << "cast " << i;
            EXPECT_NEAR(hit.distance, cast.m_closestHitFraction * kCastLength, 2e-3f) << "cast " << i;
        }

        std::array<Ref<Collider>, 15> slots;
        int found = Physics::OverlapSphereNonAlloc(origins[i], 9, slots, kOverlapMask,
                                                   QueryTriggerInteraction::Ignore);
        btSphereShape sphere(9);
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(origins[i])));
        AgreeOverlap overlap;
        overlap.m_collisionFilterMask = kOverlapMask;
        bullet->contactTest(&probe, overlap);
        EXPECT_EQ(found, std::min<int>(15, static_cast<int>(overlap.all.size()))) << "overlap " << i;
        overlaps += found;
    }
    EXPECT_GT(rays, 0);
    EXPECT_GT(casts, 0);
    EXPECT_GT(overlaps, 0);
}

}  // namespace
}  // namespace physicstest
