// One frame of the habitat at the pet cap.
//
// BM_HabitatFrame/N: one engine frame of the shipped tile ring (three live tiles, their navigation
// mesh built) with N pets (30: the cap; 60) on the live tiles, each with its brain thinking and
// wandering, its bubbles, its navigation agent and its tile's per-step membership rule. Targets:
// 30 pets under 1 ms; 60 pets within 2.2x of 30 in the same run.
//
// A frame's cost follows how many pets are walking at that moment, so every run times the same
// window: kFrames frames (20 seconds of play) from the same start. The engine starts from its
// fixed seed, so each repetition steps the same frames; "moving" counts the pets walking at the
// window's end.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/pets/builder/PetBenchWorld.h"
#include "core/util/SceneLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSurface.h"
#include "pets/habitat/Habitat.h"
#include "pets/habitat/HabitatScene.h"
#include "pets/habitat/HabitatTileManager.h"
#include "pets/live/PetController.h"

namespace {

constexpr int kFrames = 1200;

struct HabitatWorld {
    PetBenchWorld base;
    HabitatTileManager* ring = nullptr;
    std::vector<PetController*> pets;

    explicit HabitatWorld(int count) {
        SceneLayers::Register();
        const std::vector<Habitat*> tiles = HabitatScene::BuildTiles(nullptr);
        ring = engine::GameObject::Create("Ring")->AddComponent<HabitatTileManager>();
        for (Habitat* tile : tiles) ring->Habitats.emplace_back(tile);
        ring->NavMesh = HabitatScene::BuildNavSurface();
        ring->InitialHabitatSetup();
        base.eng->StepFrames(4);
        const auto live = ring->VisibleHabitats();
        int answered = 0;
        for (int i = 0; i < count; ++i) {
            Habitat* tile = live[static_cast<size_t>(i % 3)];
            const engine::Vector3 at = tile->Position() +
                                       engine::Vector3(static_cast<float>(i / 3 % 10) * 2.5f - 11.0f, 0.0f,
                                                       1.0f + static_cast<float>(i / 30) * 2.0f);
            base.builder->StartRoutine(base.builder->InstantiatePet(
                "terrier", nullptr, at,
                [this, tile, &answered](PetController* pet) {
                    ++answered;
                    if (pet == nullptr) return;
                    pet->SetCurrentHabitat(tile);
                    pets.push_back(pet);
                },
                true, true));
        }
        for (int i = 0; i < 60 && answered < count; ++i) base.eng->Step();
        // Past the brains' first choices.
        base.eng->StepSeconds(2.0f);
    }
};

void BM_HabitatFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    HabitatWorld world(count);
    if (static_cast<int>(world.pets.size()) != count) {
        state.SkipWithError("the pets were not built");
        return;
    }
    for (auto _ : state) world.base.eng->Step();
    int moving = 0;
    for (PetController* pet : world.pets) moving += pet->IsMoving() ? 1 : 0;
    state.counters["moving"] = static_cast<double>(moving);
}

BENCHMARK(BM_HabitatFrame)->Arg(30)->Arg(60)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
