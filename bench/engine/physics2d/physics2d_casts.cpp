// The cave race's 2D physics on a track of 8 sections, each of 6 edge colliders of 120 points on
// "SceneFloor" (layer 11), with 200 box triggers on layers 12..14 along it:
//  - the cart's two downward casts at 1,000 points along the track (all hits over 2,000 units
//    from 500 above, and the first hit over 1,000), beside bare b2World::RayCast with the same
//    collect-and-sort callback on the same world;
//  - one step with a kinematic box crossing the triggers (enter and exit calls to a component),
//    beside bare b2World::Step plus the same overlap pass (the box's fixture against the broad
//    phase, b2TestOverlap, pairs sorted and compared with the last step's).
//
// The bare side filters on the fixtures' category bits (the layer's bit), keeps each fixture
// owner's nearest hit (the fixtures' user data) and sorts by fraction; the engine's side also
// brings the world up to date, looks the colliders up and builds RaycastHit2D records. The
// counter "count" is the hits of one pass of casts, or the pair changes (enters and exits) of
// all the steps run.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr int kFloorLayer = 11;
constexpr int kFloorMask = 1 << kFloorLayer;
constexpr int kSections = 8;
constexpr int kEdgesPerSection = 6;
constexpr int kPointsPerEdge = 120;
constexpr float kSectionWidth = 100.0f;
constexpr float kTrackLength = kSections * kSectionWidth;
constexpr int kTriggers = 200;
constexpr int kCasts = 1000;
constexpr float kStep = 0.02f;
constexpr float kMoverSpeed = 60.0f;

// A small fixed random stream (no library state involved).
struct Stream {
    uint32_t s = 777;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

struct Counter : Component {
    int enters = 0, exits = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++enters; }
    void OnTriggerExit2D(Collider2D*) override { ++exits; }
};

struct Track {
    Engine engine;
    GameObject* mover = nullptr;
    Counter* counter = nullptr;
    b2World* box2d = nullptr;
    b2Body* moverBody = nullptr;

    Track() {
        Stream r;
        for (int s = 0; s < kSections; ++s) {
            for (int e = 0; e < kEdgesPerSection; ++e) {
                GameObject* go = GameObject::Create("Rail" + std::to_string(s) + "_" + std::to_string(e));
                go->SetLayer(kFloorLayer);
                go->transform()->SetPosition(Vector3(s * kSectionWidth, 0, 0));
                std::vector<Vector2> points;
                float base = 20.0f * e, phase = r.Range(0, 6.28f);
                for (int i = 0; i < kPointsPerEdge; ++i) {
                    float x = kSectionWidth * i / (kPointsPerEdge - 1);
                    points.emplace_back(x, base + 4.0f * std::sin(phase + x * 0.1f));
                }
                go->AddComponent<EdgeCollider2D>()->SetPoints(points);
            }
        }
        for (int i = 0; i < kTriggers; ++i) {
            GameObject* go = GameObject::Create("Trigger" + std::to_string(i));
            go->SetLayer(12 + i % 3);
            go->transform()->SetPosition(Vector3(r.Range(0, kTrackLength), r.Range(-10, 10), 0));
            auto* box = go->AddComponent<BoxCollider2D>();
            box->SetSize(Vector2(2, 4));
            box->SetIsTrigger(true);
        }
        mover = GameObject::Create("Mover");
        mover->transform()->SetPosition(Vector3(0, 0, 0));
        mover->AddComponent<BoxCollider2D>()->SetSize(Vector2(1, 1));
        auto* body = mover->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        body->SetVelocity(Vector2(kMoverSpeed, 0));
        counter = mover->AddComponent<Counter>();
        box2d = Physics2DWorld::Get().box2dWorld();
        for (b2Body* b = box2d->GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_kinematicBody) moverBody = b;
    }
};

Track& World() {
    static Track track;
    return track;
}

float CastX(int i) { return kTrackLength * (static_cast<float>(i) + 0.37f) / kCasts; }

// ---- the bare side ----

struct BareHit {
    float fraction;
    uintptr_t owner;
    b2Vec2 point, normal;
};

struct BareCollector : b2RayCastCallback {
    uint16 category = 0;
    bool firstOnly = false;
    std::vector<BareHit> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!(f->GetFilterData().categoryBits & category)) return -1.0f;
        hits.push_back({fraction, f->GetUserData().pointer, point, normal});
        return firstOnly ? fraction : 1.0f;
    }
    void Sort() {
        auto nearest = [](const BareHit& x, const BareHit& y) {
            return x.fraction != y.fraction ? x.fraction < y.fraction : x.owner < y.owner;
        };
        if (firstOnly) {
            auto best = std::min_element(hits.begin(), hits.end(), nearest);
            if (best != hits.end()) hits.assign(1, *best);
            return;
        }
        std::sort(hits.begin(), hits.end(), [](const BareHit& x, const BareHit& y) {
            return x.owner != y.owner ? x.owner < y.owner : x.fraction < y.fraction;
        });
        hits.erase(std::unique(hits.begin(), hits.end(), [](const BareHit& x, const BareHit& y) { return x.owner == y.owner; }),
                   hits.end());
        std::sort(hits.begin(), hits.end(), nearest);
    }
};

void BM_CartCasts_Engine(benchmark::State& state) {
    Track& t = World();
    size_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCasts; ++i) {
            Vector2 origin(CastX(i), 500);
            std::vector<RaycastHit2D> all = Physics2D::RaycastAll(origin, Vector2::Down(), 2000, kFloorMask);
            RaycastHit2D first = Physics2D::Raycast(origin, Vector2::Down(), 1000, kFloorMask);
            found += all.size() + (first ? 1 : 0);
        }
        benchmark::DoNotOptimize(found);
    }
    (void)t;
    state.counters["count"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void BM_CartCasts_Box2D(benchmark::State& state) {
    Track& t = World();
    size_t found = 0;
    BareCollector all, first;
    all.category = first.category = static_cast<uint16>(1u << (kFloorLayer & 15));
    first.firstOnly = true;
    for (auto _ : state) {
        for (int i = 0; i < kCasts; ++i) {
            b2Vec2 origin(CastX(i), 500);
            all.hits.clear();
            t.box2d->RayCast(&all, origin, origin + b2Vec2(0, -2000));
            all.Sort();
            first.hits.clear();
            t.box2d->RayCast(&first, origin, origin + b2Vec2(0, -1000));
            first.Sort();
            found += all.hits.size() + first.hits.size();
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["count"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void BM_MoverStep_Engine(benchmark::State& state) {
    Track& t = World();
    Physics2DWorld& world = Physics2DWorld::Get();
    int calls = t.counter->enters + t.counter->exits;
    for (auto _ : state) {
        if (t.mover->transform()->position().x > kTrackLength) t.mover->transform()->SetPosition(Vector3(0, 0, 0));
        world.Step(kStep);
    }
    state.counters["count"] = t.counter->enters + t.counter->exits - calls;
}

void BM_MoverStep_Box2D(benchmark::State& state) {
    Track& t = World();
    struct Query : b2QueryCallback {
        b2Fixture* self = nullptr;
        std::vector<std::pair<uintptr_t, uintptr_t>>* pairs = nullptr;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* ob = other->GetBody();
            if (ob == self->GetBody() || ob->GetType() == b2_dynamicBody) return true;
            if (!self->IsSensor() && !other->IsSensor()) return true;
            if (b2TestOverlap(self->GetShape(), 0, other->GetShape(), 0, self->GetBody()->GetTransform(), ob->GetTransform())) {
                uintptr_t a = self->GetUserData().pointer, b = other->GetUserData().pointer;
                pairs->emplace_back(std::min(a, b), std::max(a, b));
            }
            return true;
        }
    } query;
    std::vector<std::pair<uintptr_t, uintptr_t>> now, last, events;
    query.pairs = &now;
    int64_t changes = 0;
    for (auto _ : state) {
        if (t.moverBody->GetPosition().x > kTrackLength) t.moverBody->SetTransform(b2Vec2(0, 0), 0);
        t.box2d->Step(kStep, 8, 3);
        now.clear();
        for (b2Contact* c = t.box2d->GetContactList(); c; c = c->GetNext()) benchmark::DoNotOptimize(c);
        for (b2Fixture* f = t.moverBody->GetFixtureList(); f; f = f->GetNext()) {
            query.self = f;
            t.box2d->QueryAABB(&query, f->GetAABB(0));
        }
        std::sort(now.begin(), now.end());
        now.erase(std::unique(now.begin(), now.end()), now.end());
        events.clear();
        std::set_symmetric_difference(now.begin(), now.end(), last.begin(), last.end(), std::back_inserter(events));
        changes += static_cast<int64_t>(events.size());
        std::swap(now, last);
    }
    state.counters["count"] = static_cast<double>(changes);
    // The engine's side finds the body where this one left it.
    t.moverBody->SetTransform(b2Vec2(t.mover->transform()->position().x, 0), 0);
}

}  // namespace

BENCHMARK(BM_CartCasts_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CartCasts_Box2D)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoverStep_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoverStep_Box2D)->Unit(benchmark::kMicrosecond);
