// One TriggerInvestigate (no target pet, from a ball that carries an InvestigateComponent) and
// one TriggerReaction broadcast to 10, 30 and 100 live terriers with the shipped deciders; every
// brain that takes a request runs its scoring pass inside the send. Targets: the cost per brain
// flat across the three sizes (counter ratio_to_10: the per-brain time against the 10-brain run
// of the same execution), and no allocation in a pass beyond one decision per scored option
// (counters allocs_per_pass and options_per_pass, counted by the replaced operator new).

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/pets/builder/PetBenchWorld.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/brain/InvestigateComponent.h"
#include "pets/live/PetController.h"
#include "pets/scroll/EnvObject.h"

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

double g_perBrainAt10 = 0.0;

struct BrainBench {
    PetBenchWorld world;
    std::vector<CharacterBrain*> brains;
    engine::GameObject* ball = nullptr;

    explicit BrainBench(int count) {
        if (!world.ready) return;
        int answered = 0;
        for (int i = 0; i < count; ++i) {
            const engine::Vector3 at(static_cast<float>(i % 20) - 10.0f, 0.0f, static_cast<float>(i / 20));
            world.builder->StartRoutine(world.builder->InstantiatePet(
                "terrier", nullptr, at,
                [this, &answered](PetController* pet) {
                    ++answered;
                    if (pet != nullptr && pet->Brain) brains.push_back(pet->Brain.Get());
                },
                true, false));
        }
        for (int i = 0; i < 10 && answered < count; ++i) world.eng->Step();
        world.eng->Step();
        ball = engine::GameObject::Create("Ball");
        ball->AddComponent<EnvObject>();
        ball->AddComponent<InvestigateComponent>()->Range = 100.0f;
    }
};

void BM_BrainsHearBothRequests(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BrainBench b(count);
    if (static_cast<int>(b.brains.size()) != count) {
        state.SkipWithError("the pets were not built");
        return;
    }
    auto* component = b.ball->GetComponent<InvestigateComponent>();
    const InvestigateInfo look = component->CreateInvestigateInfo(b.ball, nullptr);
    ReactInfo react;
    react.Source = b.ball;
    react.Range = 100.0f;
    // One round first, so the option lists have their room.
    Signal::Send<SignalType::TriggerInvestigate>(look);
    Signal::Send<SignalType::TriggerReaction>(react);

    long long passes = 0, options = 0, allocations = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        for (CharacterBrain* brain : b.brains) {
            brain->ClearInvestigateInfo();
            brain->ClearReactInfo();
        }
        const long long before = g_allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        Signal::Send<SignalType::TriggerInvestigate>(look);
        for (CharacterBrain* brain : b.brains) {
            if (brain->GetInvestigateInfo() == nullptr) continue;
            ++passes;
            options += static_cast<long long>(brain->PotentialActions().size());
        }
        Signal::Send<SignalType::TriggerReaction>(react);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        passes += count;
        for (CharacterBrain* brain : b.brains) options += static_cast<long long>(brain->PotentialActions().size());
    }
    const double perBrain = seconds / static_cast<double>(state.iterations()) / static_cast<double>(count);
    if (count == 10) g_perBrainAt10 = perBrain;
    state.counters["ns_per_brain"] = perBrain * 1e9;
    state.counters["ratio_to_10"] = g_perBrainAt10 > 0.0 ? perBrain / g_perBrainAt10 : 0.0;
    state.counters["allocs_per_pass"] = passes > 0 ? static_cast<double>(allocations) / static_cast<double>(passes) : 0.0;
    state.counters["options_per_pass"] = passes > 0 ? static_cast<double>(options) / static_cast<double>(passes) : 0.0;
}
BENCHMARK(BM_BrainsHearBothRequests)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
