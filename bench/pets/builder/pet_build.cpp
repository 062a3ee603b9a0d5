// 30 pets of a cached template built through PetBuilder::InstantiatePet (made at once; each
// handed over after its initialisation, so the 30 run over one frame) and handed back, beside 30
// bare copies of the same template made and destroyed (target: within 1.5x). Both sides end
// with the frame that destroys what they made. The pets are built with their skins delayed, as
// the habitat builds them: reading a skin file is LoadTexture's cost, measured in pet_skin.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/pets/builder/PetBenchWorld.h"
#include "engine/assets/ObjectTemplate.h"
#include "pets/live/PetController.h"

namespace {

constexpr int kPets = 30;

struct BuildBench {
    PetBenchWorld world;
    engine::GameObject* stage = nullptr;
    PetController* keeper = nullptr;  // keeps the template cached
    std::shared_ptr<engine::ObjectTemplate> prefab;
    BuildBench() {
        stage = engine::GameObject::Create("Stage");
        keeper = Build(1).front();
        auto it = world.builder->PetItems().find("terrier");
        if (it != world.builder->PetItems().end()) prefab = it->second.PetPrefab;
    }
    std::vector<PetController*> Build(int count) {
        std::vector<PetController*> made;
        int answered = 0;
        for (int i = 0; i < count; ++i)
            world.builder->StartRoutine(world.builder->InstantiatePet(
                "terrier", stage->transform(), engine::Vector3(static_cast<float>(i), 0, 0),
                [&made, &answered](PetController* pet) {
                    ++answered;
                    if (pet) made.push_back(pet);
                },
                false, true));
        for (int i = 0; i < 10 && answered < count; ++i) world.eng->Step();
        return made;
    }
};

BuildBench& Bench() {
    static BuildBench* bench = new BuildBench();
    return *bench;
}

void BM_BuilderPets(benchmark::State& state) {
    BuildBench& b = Bench();
    if (!b.world.ready || !b.prefab) {
        state.SkipWithError("the pet builder did not start");
        return;
    }
    for (auto _ : state) {
        std::vector<PetController*> pets = b.Build(kPets);
        if (static_cast<int>(pets.size()) != kPets) state.SkipWithError("not every pet was built");
        for (PetController* pet : pets) b.world.builder->DestroyPet(pet);
        b.world.eng->Step();
    }
}
BENCHMARK(BM_BuilderPets)->Unit(benchmark::kMillisecond);

void BM_BareCopies(benchmark::State& state) {
    BuildBench& b = Bench();
    if (!b.prefab) {
        state.SkipWithError("no template");
        return;
    }
    for (auto _ : state) {
        std::vector<engine::GameObject*> copies;
        for (int i = 0; i < kPets; ++i) copies.push_back(b.prefab->Instantiate(b.stage->transform()));
        b.world.eng->Step();  // the frame the pets' initialisation takes
        for (engine::GameObject* copy : copies) engine::Object::Destroy(copy);
        b.world.eng->Step();
    }
}
BENCHMARK(BM_BareCopies)->Unit(benchmark::kMillisecond);

}  // namespace
