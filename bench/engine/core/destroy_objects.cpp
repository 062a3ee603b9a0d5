// Destroying N objects one by one: children of one parent, and roots of the scene. The time is
// per object.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

using namespace engine;

// Both benchmarks run this body and differ only in whether the objects get a parent. Each
// iteration builds a fresh engine and its objects with the clock stopped, then times the Destroy
// calls together with one engine step, so work put off to the frame is counted too.
void Destroy(benchmark::State& state, bool underParent) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        GameObject* parent = underParent ? GameObject::Create("Parent") : nullptr;
        std::vector<GameObject*> objects;
        objects.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            objects.push_back(GameObject::Create("Object", parent ? parent->transform() : nullptr));
        state.ResumeTiming();
        for (GameObject* go : objects) Object::Destroy(go);
        engine->Step();
        state.PauseTiming();
        // Tearing down the engine, and the parent if there is one, stays outside the measured
        // time.
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_DestroyChildren(benchmark::State& state) { Destroy(state, true); }
void BM_DestroyRoots(benchmark::State& state) { Destroy(state, false); }
BENCHMARK(BM_DestroyChildren)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyRoots)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
