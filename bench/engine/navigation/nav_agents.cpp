// Navigation at run time. One navigation step of 30 walking agents (the engine's whole frame)
// against a bare DetourCrowd update of 30 agents on the same mesh: target under 0.25 ms. 100
// NavMesh::SamplePosition calls of radius 2 to 200 against 100 bare findNearestPoly calls with
// the same distance check on the same mesh: target within 1.2x.

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/engine/navigation/NavBenchScenes.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavWorld.h"

namespace {

// Times navigation in two pairs, each setting an engine benchmark beside a bare Detour one on a
// mesh built the same way. The step pair sends agents between West and East across Field, flipping
// an agent's entry in east and requesting the other end once it is within 0.5 units. The sampling
// pair searches around SamplePoints on the habitat mesh and labels its hits, so the two counts can
// be compared. The bare halves borrow the mesh or query that NavWorld holds for the surface, so
// the engine and the built surface must come first.
constexpr int kAgents = 30;

// The probe's floor (30 x 30 with a wall along x 0, a gap at z 11 to 15) for agents of radius 0.3.
engine::NavMeshSurface* Field() {
    navbench::Box("Floor", {0, -0.5f, 0}, {30, 1, 30});
    navbench::Box("Wall", {0, 1, -2}, {1, 2, 26});
    auto* s = engine::GameObject::Create("Field")->AddComponent<engine::NavMeshSurface>();
    // Goes in before the build, so the mesh is made for the same 0.3 that both step benchmarks
    // give their agents.
    s->SetAgentRadius(0.3f);
    s->BuildNavMesh();
    return s;
}

// Agents walk between a west and an east point of their own, turning back on arrival.
engine::Vector3 West(int i) { return {-13.0f + static_cast<float>(i % 5) * 2.0f, 0, -13.0f + static_cast<float>(i / 5) * 4.5f}; }
// 7 leaves 1 on division by 6, so the row is i % 6 while the column is i % 5, and 30 agents get 30
// different targets. Agent 5 walks from x -13, z -8.5 to x 4, z 9.5.
engine::Vector3 East(int i) { return {4.0f + static_cast<float>(i % 5) * 2.0f, 0, -13.0f + static_cast<float>((i * 7) % 6) * 4.5f}; }

void BM_NavAgents_Step(benchmark::State& state) {
    engine::Engine engine;
    Field();
    std::vector<engine::NavMeshAgent*> agents;
    std::vector<bool> east(kAgents, true);
    for (int i = 0; i < kAgents; ++i) {
        auto* go = engine::GameObject::Create("Agent");
        go->transform()->SetPosition(West(i));
        auto* a = go->AddComponent<engine::NavMeshAgent>();
        a->SetRadius(0.3f);
        a->SetDestination(East(i));
        agents.push_back(a);
    }
    engine.StepFrames(60);  // under way
    for (auto _ : state) {
        // A pending path is passed over, so an agent is not turned back again before its new route
        // is ready. The bare loop also times its turn-back check.
        for (int i = 0; i < kAgents; ++i)
            if (!agents[i]->pathPending() && agents[i]->remainingDistance() < 0.5f) {
                east[i] = !east[i];
                agents[i]->SetDestination(east[i] ? East(i) : West(i));
            }
        engine.Step();
    }
}
BENCHMARK(BM_NavAgents_Step)->Unit(benchmark::kMicrosecond);

void BM_NavAgents_BareCrowd(benchmark::State& state) {
    engine::Engine engine;
    engine::NavMeshSurface* surface = Field();
    engine::NavMeshData* data = engine::NavWorld::Get().DataOf(surface);
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(256, 1.0f, data->nav);
    dtQueryFilter filter;
    const float ext[3] = {2, 2, 2};
    std::vector<bool> east(kAgents, true);
    auto target = [&](int i, bool toEast) {
        engine::Vector3 p = toEast ? East(i) : West(i);
        float pos[3] = {p.x, p.y, p.z}, nearest[3];
        dtPolyRef ref = 0;
        // A move request needs a polygon as well as a point, so the target is first snapped to the
        // mesh within 2 units on each axis.
        data->query->findNearestPoly(pos, ext, &filter, &ref, nearest);
        crowd->requestMoveTarget(i, ref, nearest);
    };
    for (int i = 0; i < kAgents; ++i) {
        dtCrowdAgentParams p{};
        p.radius = 0.3f;
        p.height = 2.0f;
        p.maxAcceleration = 8.0f;
        p.maxSpeed = 3.5f;
        p.collisionQueryRange = p.radius * 12.0f;
        p.pathOptimizationRange = p.radius * 30.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
        engine::Vector3 w = West(i);
        float pos[3] = {w.x, w.y, w.z};
        // A new crowd hands out its slots from 0 upwards, so agent i lands in slot i. The calls to
        // target and getAgent rely on this and ignore the returned index.
        crowd->addAgent(pos, &p);
        target(i, true);
    }
    for (int f = 0; f < 60; ++f) crowd->update(1.0f / 60.0f, nullptr);
    for (auto _ : state) {
        for (int i = 0; i < kAgents; ++i) {
            const dtCrowdAgent* ag = crowd->getAgent(i);
            // requestMoveTarget stores the new target at once, so no pending check is needed. West
            // ends at x -5 and East starts at x 4, so a fresh target is far beyond 0.5.
            if (dtVdist(ag->npos, ag->targetPos) < 0.5f) {
                east[i] = !east[i];
                target(i, east[i]);
            }
        }
        crowd->update(1.0f / 60.0f, nullptr);
    }
    // Frees the crowd alone, while the engine that holds the borrowed mesh is still alive.
    dtFreeCrowd(crowd);
}
BENCHMARK(BM_NavAgents_BareCrowd)->Unit(benchmark::kMicrosecond);

// 100 points over and around the three habitat tiles, searched with radius 2, 4, ... 200.
std::vector<engine::Vector3> SamplePoints() {
    std::vector<engine::Vector3> out;
    // The points run past the floor, which spans x -60 to 60. Point 0 at x -70 has radius 2 and
    // must miss, so the searches cover misses as well as hits.
    for (int i = 0; i < 100; ++i)
        out.emplace_back(-70.0f + static_cast<float>(i) * 1.4f, static_cast<float>(i % 7) * 1.5f,
                         -10.0f + static_cast<float>((i * 13) % 21));
    return out;
}

void BM_NavSample_SamplePosition(benchmark::State& state) {
    engine::Engine engine;
    navbench::Habitat()->BuildNavMesh();
    std::vector<engine::Vector3> points = SamplePoints();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int i = 0; i < 100; ++i) {
            engine::NavMeshHit hit;
            found += engine::NavMesh::SamplePosition(points[i], hit, 2.0f * static_cast<float>(i + 1), engine::NavMesh::AllAreas);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel("found " + std::to_string(found));
}
BENCHMARK(BM_NavSample_SamplePosition)->Unit(benchmark::kMicrosecond);

void BM_NavSample_BareFindNearestPoly(benchmark::State& state) {
    engine::Engine engine;
    engine::NavMeshSurface* surface = navbench::Habitat();
    surface->BuildNavMesh();
    const dtNavMeshQuery* query = engine::NavWorld::Get().DataOf(surface)->query;
    std::vector<engine::Vector3> points = SamplePoints();
    dtQueryFilter filter;
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (int i = 0; i < 100; ++i) {
            float r = 2.0f * static_cast<float>(i + 1);
            float c[3] = {points[i].x, points[i].y, points[i].z}, ext[3] = {r, r, r}, p[3];
            dtPolyRef ref = 0;
            query->findNearestPoly(c, ext, &filter, &ref, p);
            // The search box reaches farther than r at its corners: with r 2, a point 1.9 away on
            // both x and z is in the box but 2.69 off, so it is not counted. The ref test comes
            // first because p is not filled in when nothing is found.
            found += ref != 0 && dtVdist(c, p) <= r;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel("found " + std::to_string(found));
}
BENCHMARK(BM_NavSample_BareFindNearestPoly)->Unit(benchmark::kMicrosecond);

}  // namespace
