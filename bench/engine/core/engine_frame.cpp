// One engine frame with 1,000 objects of three components each (empty Update).

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Three component types that do nothing leave the engine's own cost of reaching 3,000 components
// as the thing measured; one step before the loop keeps first-frame work out of the timing.
struct First : engine::Component {
    void Update() override {}
};
struct Second : engine::Component {
    void Update() override {}
};
struct Third : engine::Component {
    void Update() override {}
};

void BM_EngineFrame(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = engine::GameObject::Create("object");
        go->AddComponent<First>();
        go->AddComponent<Second>();
        go->AddComponent<Third>();
    }
    engine.Step();  // Start
    for (auto _ : state) engine.Step();
    // 1,000 objects times 3 components, so the rate is per component.
    state.SetItemsProcessed(state.iterations() * 3000);
}
BENCHMARK(BM_EngineFrame);

}  // namespace
