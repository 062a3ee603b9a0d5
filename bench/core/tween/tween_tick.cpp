// One engine frame ticking N running tween sets of three tracks each (a move, a scale and a
// step function, looping for ever), at N = 1,000 and 10,000, beside a flat heap of the same
// eased moves ticked by one component in the same engine frame.
//
// The baseline does what the sets do to the objects: per set, every frame, the same two-leg
// move (world position), two-leg scale (local scale) and step function (a std::function called
// with the eased progress), with the same curves as plain functions and the same transform
// calls, each move holding its object's transform and taking its start value when a leg begins.
// It does not do what only the tween engine promises: no weak handles (a destroyed object would
// crash it), no start or end actions, no re-entrancy (nothing may add or remove moves while it
// runs), no per-set time scale or delay, and only one leg a frame.
// Target: the sets within 3x of the baseline, and flat per set from 1,000 to 10,000.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "core/tween/Easing.h"
#include "core/tween/LumoTween.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

void BM_TweenTick(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine::GameObject::Create("LumoTween")->AddComponent<LumoTween>();
    float sink = 0.0f;
    for (int i = 0; i < count; ++i) {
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
    state.SetItemsProcessed(state.iterations() * count);
    LumoTween::KillTweens();
}
BENCHMARK(BM_TweenTick)->Arg(1000)->Arg(10000);

// One leg after another, looping: from legs[i].to on to the next leg's target.
struct FlatMove {
    engine::Transform* transform;
    engine::Vector3 from;
    engine::Vector3 to[2];
    float time[2];
    Easing::VectorFunction curve[2];
    float ticker;
    int leg;
};

struct FlatStep {
    std::function<void(float)> function;
    float time;
    float ticker;
};

// The flat heap: every move and step of every set, in one array each.
class FlatTweens : public engine::Component {
public:
    std::vector<FlatMove> moves, scales;
    std::vector<FlatStep> steps;

protected:
    void Update() override {
        const float d = engine::Time::deltaTime();
        for (FlatMove& m : moves) {
            if (Advance(m, d)) m.from = m.transform->position();
            m.transform->SetPosition(m.curve[m.leg](m.from, m.to[m.leg], m.ticker / m.time[m.leg]));
        }
        for (FlatMove& m : scales) {
            if (Advance(m, d)) m.from = m.transform->localScale();
            m.transform->SetLocalScale(m.curve[m.leg](m.from, m.to[m.leg], m.ticker / m.time[m.leg]));
        }
        for (FlatStep& s : steps) {
            s.ticker += d;
            if (s.ticker >= s.time) s.ticker -= s.time;
            s.function(Easing::Linear(0.0f, 1.0f, s.ticker / s.time));
        }
    }

private:
    // True when the move began its next leg.
    static bool Advance(FlatMove& m, float d) {
        m.ticker += d;
        if (m.ticker < m.time[m.leg]) return false;
        m.ticker -= m.time[m.leg];
        m.leg ^= 1;
        return true;
    }
};

void BM_FlatHeapBaseline(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    auto* flat = engine::GameObject::Create("FlatTweens")->AddComponent<FlatTweens>();
    float sink = 0.0f;
    const Easing::VectorFunction inOutQuad = Easing::EaseVectorFunction(EaseType::EaseInOutQuad);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::GameObject::Create("object");
        engine::Transform* t = go->transform();
        flat->moves.push_back({t, t->position(), {engine::Vector3(5, 0, 0), engine::Vector3(0, 0, 0)}, {1.0f, 1.0f},
                               {inOutQuad, inOutQuad}, 0.0f, 0});
        flat->scales.push_back({t, t->localScale(), {engine::Vector3(2, 2, 2), engine::Vector3(1, 1, 1)}, {0.75f, 0.75f},
                                {Easing::EaseVectorFunction(EaseType::EaseOutBack), Easing::EaseVectorFunction(EaseType::EaseInSine)},
                                0.0f, 0});
        flat->steps.push_back({[&sink](float v) { sink += v; }, 0.5f, 0.0f});
    }
    engine.Step();
    for (auto _ : state) engine.Step();
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FlatHeapBaseline)->Arg(1000)->Arg(10000);

}  // namespace
