// The house party's frame: one engine frame with the party running and 30 or 60 pets about the
// room, all within the ball's sphere (targets: under 1 ms at 30, within 2.2x of the 30-pet frame
// at 60), and the pet gathering alone, whose heap allocations per frame are counted once every
// pet holds its record (counter allocs_per_frame; target 0).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/pets/builder/PetBenchWorld.h"
#include "core/util/SceneLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "pets/habitat/PartyModeFX.h"
#include "pets/live/PetController.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationStandIn.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// Kept out of line so the counted allocator pairs with its own release.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kMostPets = 60;

class BenchPlace : public LocationStandIn {
public:
    std::string Parent() const override { return ""; }
    void Terminate() override {}
};

struct PartyWorld {
    PetBenchWorld base;
    PartyModeFX* party = nullptr;
    std::vector<PetController*> pets;
    int shown = kMostPets;

    PartyWorld() {
        SceneLayers::Register();
        Manager::Wire<LocationManager>();
        auto* places = engine::GameObject::Create("LocationManager")->AddComponent<LocationManager>();
        auto* camera = engine::GameObject::Create("EnvCam")->AddComponent<engine::Camera>();
        camera->transform()->SetPosition(engine::Vector3(0.0f, 2.5f, -9.0f));
        auto* place = engine::GameObject::Create("BenchPlace")->AddComponent<BenchPlace>();
        place->SetCam(camera);
        places->NewSceneLoaded(place);

        int answered = 0;
        for (int i = 0; i < kMostPets; ++i) {
            // A 10 x 6 grid over the room's floor.
            const engine::Vector3 at(-7.5f + 1.5f * static_cast<float>(i % 10), 0.0f, 1.0f + static_cast<float>(i / 10));
            base.builder->StartRoutine(base.builder->InstantiatePet(
                "terrier", nullptr, at,
                [this, &answered](PetController* pet) {
                    ++answered;
                    if (pet) pets.push_back(pet);
                },
                false, true));
        }
        for (int i = 0; i < 30 && answered < kMostPets; ++i) base.eng->Step();
        engine::GameObject* go = engine::GameObject::Create("PartyMode");
        go->SetActive(false);
        go->transform()->SetPosition(engine::Vector3(0.0f, 6.0f, 4.0f));
        party = go->AddComponent<PartyModeFX>();
        go->SetActive(true);
        base.eng->Step();
    }

    bool Ready() const { return base.ready && static_cast<int>(pets.size()) == kMostPets; }

    // Shows the first n pets only, and starts (or keeps) the party.
    void Show(int n) {
        if (party->Active) party->HandlePressLeftSwitch();
        for (int i = 0; i < kMostPets; ++i) pets[static_cast<size_t>(i)]->gameObject()->SetActive(i < n);
        shown = n;
        KeepParty();
        for (int i = 0; i < 3; ++i) base.eng->Step();
    }
    void KeepParty() {
        if (party->Active) return;
        if (!party->LeftDimmed()) party->HandlePressLeftSwitch();
        if (!party->RightDimmed()) party->HandlePressRightSwitch();
    }
};

PartyWorld& World() {
    static PartyWorld world;
    return world;
}

void BM_PartyFrame(benchmark::State& state) {
    PartyWorld& w = World();
    if (!w.Ready()) {
        state.SkipWithError("the pets were not built");
        return;
    }
    w.Show(static_cast<int>(state.range(0)));
    long long frames = 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        ++frames;
        if (!w.party->Active) {  // 25 s of party time passed
            state.PauseTiming();
            w.KeepParty();
            state.ResumeTiming();
        }
        w.base.eng->Step();
        benchmark::ClobberMemory();
    }
    // Every row carries the same counters (the CSV report needs them); the whole frame's
    // allocations are shown for reference, the gathering's are the ones that must stay at 0.
    const long long allocations = g_allocations.load() - before;
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["pets"] = static_cast<double>(w.shown);
    state.counters["dancers"] = static_cast<double>(w.party->PartyPets().size());
}

void BM_PartyGather(benchmark::State& state) {
    PartyWorld& w = World();
    if (!w.Ready()) {
        state.SkipWithError("the pets were not built");
        return;
    }
    w.Show(static_cast<int>(state.range(0)));
    long long frames = 0;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        w.party->CheckForPartyPets();
        ++frames;
        benchmark::ClobberMemory();
    }
    const long long allocations = g_allocations.load() - before;
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
    state.counters["pets"] = static_cast<double>(w.shown);
    state.counters["dancers"] = static_cast<double>(w.party->PartyPets().size());
}

BENCHMARK(BM_PartyFrame)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartyGather)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
