// The wet areas' share of a habitat frame: four areas (radius 6) checking for pets in a physics
// step, and the wet feet of 30 and 60 pets standing in them updating their body material and
// footprints, beside the same four bare overlap queries and material writes (targets: under
// 1 ms at 30 pets; the 60-pet frame within 2.2x of the 30-pet one).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/pets/builder/PetBenchWorld.h"
#include "core/util/SceneLayers.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Vector4.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "pets/effects/PetFootprintFX.h"
#include "pets/effects/PetWetArea.h"
#include "pets/effects/PetWetFeetFX.h"
#include "pets/live/PetController.h"

namespace {

constexpr int kAreas = 4;
constexpr int kMaxPets = 60;

std::shared_ptr<engine::ObjectTemplate> FeetTemplate() {
    // Static, so the lambda can use it without a capture and every set of feet shares one texture.
    static const auto tex = engine::Texture2D::Create(4, 4, "BenchMud");
    return engine::ObjectTemplate::Create("BenchFeet", [](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("BenchFeet", parent);
        auto* fx = root->AddComponent<PetWetFeetFX>();
        fx->FXType = PetWetFeetFXType::Mud;
        fx->RainbowTex = tex;
        engine::GameObject* prints = engine::GameObject::Create("BenchPrints", root->transform());
        auto* emitter = prints->AddComponent<engine::ParticleSystem>();
        emitter->main().playOnAwake = false;
        auto* footprint = prints->AddComponent<PetFootprintFX>();
        footprint->FX = emitter;
        // This link is how BM_WetAreasAndFeet finds the footprints it updates.
        fx->FootprintFXs.emplace_back(footprint);
        return root;
    });
}

// One world serves both benchmarks and both pet counts. All 60 pets are built up front and only
// moved between runs, so a 30-pet run still has the other 30 in the scene, away from the areas.
struct WetWorld {
    PetBenchWorld base;
    std::vector<PetWetArea*> areas;
    std::vector<PetController*> pets;
    // The count last placed; -1 matches no real count, so the first Place always moves the pets.
    int inside = -1;

    WetWorld() {
        SceneLayers::Register();  // the pets' touch boxes lie on "SceneObject", as in the app
        auto feet = FeetTemplate();
        for (int a = 0; a < kAreas; ++a) {
            engine::GameObject* go = engine::GameObject::Create("BenchArea");
            // Centres at x = -30, -10, 10 and 30. With radius 6 that leaves 8 units between
            // neighbouring spheres, so a pet stands in one area at most.
            go->transform()->SetPosition(engine::Vector3(static_cast<float>(a) * 20.0f - 30.0f, 0.0f, 3.0f));
            auto* area = go->AddComponent<PetWetArea>();
            area->WetFeetFX = feet;
            area->SplashFXOnEnter = false;
            areas.push_back(area);
        }
        int answered = 0;
        for (int i = 0; i < kMaxPets; ++i)
            base.builder->StartRoutine(base.builder->InstantiatePet(
                "terrier", nullptr, engine::Vector3(200.0f + static_cast<float>(i) * 3.0f, 0, 0),
                [this, &answered](PetController* pet) {
                    // Counted for a null pet too, so the wait below ends once every request is
                    // answered, while pets holds only those that were built.
                    ++answered;
                    if (pet) pets.push_back(pet);
                },
                false, true));
        // Stops as soon as all have answered, and after 30 frames at the latest; the benchmark
        // checks the number built.
        for (int i = 0; i < 30 && answered < kMaxPets; ++i) base.eng->Step();
    }

    // The first n pets stand in the areas, the others far off; the frames after settle it.
    void Place(int n) {
        // The benchmark library may call a benchmark function several times while it settles on an
        // iteration count; repeats with the same n find the layout ready and step no frames.
        if (n == inside) return;
        inside = n;
        for (int i = 0; i < static_cast<int>(pets.size()); ++i) {
            const int a = i % kAreas;
            // Pets are dealt round the areas in turn and take eight spots, 1.2 apart, from -4.2 to
            // 4.2 about the centre, inside the radius of 6. Pet 37 goes to area 1 with 37 / 4 = 9,
            // 9 % 8 = 1, a spread of -3.0 and so x = -13. From pet 32 on the spots repeat: pet 32
            // stands where pet 0 does.
            const float spread = static_cast<float>(i / kAreas % 8) * 1.2f - 4.2f;
            pets[static_cast<size_t>(i)]->transform()->SetPosition(
                i < n ? engine::Vector3(static_cast<float>(a) * 20.0f - 30.0f + spread, 0.0f, 3.0f)
                      : engine::Vector3(200.0f + static_cast<float>(i) * 3.0f, 0.0f, 0.0f));
        }
        // The wet feet are looked up right after this, so the areas need these frames to notice
        // who came and went.
        for (int i = 0; i < 10; ++i) base.eng->Step();
    }

    // The wet feet of the first n pets.
    std::vector<PetWetFeetFX*> Feet(int n) const {
        std::vector<PetWetFeetFX*> out;
        // Bounded by the pets really built as well, since BM_BareQueriesAndWrites asks without
        // checking their number.
        for (int i = 0; i < n && i < static_cast<int>(pets.size()); ++i)
            for (PetWetFeetFX* fx : pets[static_cast<size_t>(i)]->GetComponentsInChildren<PetWetFeetFX>(true)) out.push_back(fx);
        return out;
    }
};

WetWorld& World() {
    static WetWorld world;
    return world;
}

void BM_WetAreasAndFeet(benchmark::State& state) {
    WetWorld& w = World();
    const int n = static_cast<int>(state.range(0));
    if (static_cast<int>(w.pets.size()) != kMaxPets) {
        state.SkipWithError("the pets were not built");
        return;
    }
    // Placing comes before collecting, because Feet finds only effects already on the pets. Both
    // stay outside the timed loop.
    w.Place(n);
    std::vector<PetWetFeetFX*> feet = w.Feet(n);
    std::vector<PetFootprintFX*> prints;
    // Flattened to raw pointers beforehand, so the loop times the update calls and not the walk
    // through the lists. The loop steps no engine frame; it calls the three stages directly.
    for (PetWetFeetFX* fx : feet)
        for (const auto& p : fx->FootprintFXs) prints.push_back(p.Get());
    for (auto _ : state) {
        for (PetWetArea* area : w.areas) area->CheckForPets();
        for (PetWetFeetFX* fx : feet) fx->UpdatePetFX();
        for (PetFootprintFX* p : prints) p->UpdateFootprintFX();
        benchmark::ClobberMemory();
    }
    // Shows in the report how many pets the areas really listed, so a run whose pets missed the
    // areas can be told from a fast one.
    size_t listed = 0;
    for (PetWetArea* area : w.areas) listed += area->PetsInArea().size();
    state.counters["pets_in_areas"] = static_cast<double>(listed);
    state.counters["effects"] = static_cast<double>(feet.size());
}

void BM_BareQueriesAndWrites(benchmark::State& state) {
    WetWorld& w = World();
    const int n = static_cast<int>(state.range(0));
    w.Place(n);
    // Filled in pairs: index i in both vectors belongs to the same effect.
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<engine::Transform*> at;
    for (PetWetFeetFX* fx : w.Feet(n)) {
        materials.push_back(PetWetFeetFX::BodyMaterial(fx->Pet()));
        at.push_back(fx->transform());
    }
    for (auto _ : state) {
        // Uses each area's own centre, radius and mask, so the query covers the same space as the
        // area; DoNotOptimize keeps the otherwise unused result from being dropped.
        for (PetWetArea* area : w.areas)
            benchmark::DoNotOptimize(engine::Physics::OverlapSphere(area->transform()->position(), area->Radius,
                                                                    PetWetArea::PetMask,
                                                                    engine::QueryTriggerInteraction::Collide));
        for (size_t i = 0; i < materials.size(); ++i) {
            const engine::Vector3 p = at[i]->position();
            // A missing material keeps its slot so that the two vectors stay aligned, hence the
            // test here; the "effects" counter includes such slots.
            if (materials[i]) materials[i]->SetVector("_BottomUpWorldPos", engine::Vector4(p.x, p.y, p.z, 0.0f));
        }
        benchmark::ClobberMemory();
    }
    state.counters["effects"] = static_cast<double>(materials.size());
}

// Each Arg is the n that reaches Place through state.range(0); it must not exceed kMaxPets, or the
// counters would describe fewer pets than the row's name says.
BENCHMARK(BM_WetAreasAndFeet)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareQueriesAndWrites)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
