// One engine frame ticking 1,000 running tween sets of three tracks each (a move, a scale and a
// step function, looping for ever).

#include <benchmark/benchmark.h>

#include "core/tween/LumoTween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

void BM_TweenTick(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
    float sink = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* go = engine::GameObject::Create("object");
        auto set = LumoTween::CreateSet("bench");
        set->Track(0)->AddMoveTo(go, engine::Vector3(5, 0, 0), 1.0f, EaseType::EaseInOutQuad);
        set->Track(0)->AddMoveTo(go, engine::Vector3(0, 0, 0), 1.0f, EaseType::EaseInOutQuad);
        set->Track(0)->Loop();
        set->Track(1)->AddScaleTo(go, 2.0f, 0.75f, EaseType::EaseOutBack);
        set->Track(1)->AddScaleTo(go, 1.0f, 0.75f, EaseType::EaseInSine);
        set->Track(1)->Loop();
        set->Track(2)->AddStepFunction([&sink](float v) { sink += v; }, 0.5f, EaseType::Linear);
        set->Track(2)->Loop();
        set->Play();
    }
    engine.Step();
    for (auto _ : state) engine.Step();
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * 1000);
    LumoTween::KillTweens();
}
BENCHMARK(BM_TweenTick);

}  // namespace
