// One step of the habitat's tile ring over the shipped tiles, navigation rebuild included.
//
// BM_RingStep: the camera passes the middle tile's edge (alternately right and left, so the ring
// swings between two layouts), HabitatTileManager::StepRing hides the far tile and places the
// next, and the three frame ends of the rebuild run (geometry on, NavMeshSurface::BuildNavMesh,
// pets shown and geometry off). BM_BareBuild: the same three live tiles' geometry switched on,
// the surface built and the geometry switched off, without the ring. Targets: the step within
// 1.2x of the bare build, and under 16.7 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/util/SceneLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSurface.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatScene.h"
#include "pets/habitat/HabitatTileManager.h"

namespace {

struct RingWorld {
    std::unique_ptr<engine::Engine> eng = std::make_unique<engine::Engine>();
    HabitatTileManager* ring = nullptr;
    engine::NavMeshSurface* surface = nullptr;

    RingWorld() {
        SceneLayers::Register();
        const std::vector<Habitat*> tiles = HabitatScene::BuildTiles(nullptr);
        surface = HabitatScene::BuildNavSurface();
        ring = engine::GameObject::Create("Ring")->AddComponent<HabitatTileManager>();
        for (Habitat* tile : tiles) ring->Habitats.emplace_back(tile);
        ring->NavMesh = surface;
        ring->InitialHabitatSetup();
        eng->StepFrames(4);
    }
};

void BM_RingStep(benchmark::State& state) {
    RingWorld world;
    bool right = true;
    for (auto _ : state) {
        const Habitat* middle = world.ring->CurrentHabitat();
        const bool stepped = world.ring->StepRing(right ? middle->RightX() + 0.5f : middle->LeftX() - 0.5f);
        benchmark::DoNotOptimize(stepped);
        world.eng->StepFrames(3);
        right = !right;
    }
    state.counters["bakes"] = static_cast<double>(world.ring->BakeCount());
    state.counters["polys"] = static_cast<double>(world.surface->polygonCount());
}

void BM_BareBuild(benchmark::State& state) {
    RingWorld world;
    for (auto _ : state) {
        for (Habitat* tile : world.ring->VisibleHabitats()) tile->ToggleNavMeshCollision(true);
        benchmark::DoNotOptimize(world.surface->BuildNavMesh());
        for (Habitat* tile : world.ring->VisibleHabitats()) tile->ToggleNavMeshCollision(false);
    }
    state.counters["polys"] = static_cast<double>(world.surface->polygonCount());
}

BENCHMARK(BM_RingStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBuild)->Unit(benchmark::kMillisecond);

}  // namespace

