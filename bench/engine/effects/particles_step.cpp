// One engine frame stepping particle systems, against a plain struct-of-arrays loop doing the
// same integration on the same particles in the same run.
//
// BM_ParticleSystemsStep: 60 systems holding 20,000 live particles between them (emission and
// deaths in balance), with gravity, velocity over lifetime and colour over lifetime.
// BM_PlainSoaStep: those particles copied into plain arrays, integrated the same way (a dead
// particle starts its lifetime again instead of being replaced). Target: within 1.5x.
// BM_HabitatGlows: 30 pets' glows at the lowest quality cap (250 each), kept full. Target: 0.5 ms.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/Gradient.h"
#include "engine/effects/ParticleSystem.h"

namespace {

using namespace engine;

Gradient Fade() {
    return Gradient({{Color::White(), 0.0f}, {Color(1.0f, 0.8f, 0.2f), 0.5f}, {Color::Red(), 1.0f}},
                    {{0.0f, 0.0f}, {1.0f, 0.2f}, {0.0f, 1.0f}});
}

const Vector3 kLifetimeVelocity(0.5f, 1.0f, 0.0f);
constexpr float kGravityModifier = 0.5f;

ParticleSystem* MakeSystem(int index, float rate, float lifetime, int cap) {
    GameObject* go = GameObject::Create("Fx" + std::to_string(index));
    go->transform()->SetPosition(Vector3(static_cast<float>(index % 10), static_cast<float>(index / 10), 0.0f));
    auto* ps = go->AddComponent<ParticleSystem>();
    auto& main = ps->main();
    main.startLifetime = lifetime;
    main.startSpeed = MinMaxCurve(1.0f, 3.0f);
    main.startSize = MinMaxCurve(0.1f, 0.3f);
    main.startColor = MinMaxGradient(Color::White(), Color::Yellow());
    main.gravityModifier = kGravityModifier;
    main.simulationSpace = ParticleSystemSimulationSpace::World;
    main.maxParticles = cap;
    ps->emission().rateOverTime = rate;
    ps->shape().shapeType = ParticleSystemShapeType::Sphere;
    ps->shape().radius = 0.5f;
    ps->velocityOverLifetime().enabled = true;
    ps->velocityOverLifetime().x = kLifetimeVelocity.x;
    ps->velocityOverLifetime().y = kLifetimeVelocity.y;
    ps->colorOverLifetime().enabled = true;
    ps->colorOverLifetime().color = Fade();
    return ps;
}

struct Scenario {
    Engine engine;
    std::vector<ParticleSystem*> systems;

    // 60 systems of about 333 particles: 166.7 a second for 2 s each.
    Scenario() {
        for (int i = 0; i < 60; ++i) systems.push_back(MakeSystem(i, 20000.0f / 60.0f / 2.0f, 2.0f, 1000));
        engine.StepFrames(180);  // past one lifetime: births and deaths in balance
    }
    int Live() const {
        int n = 0;
        for (auto* ps : systems) n += ps->particleCount();
        return n;
    }
};

void BM_ParticleSystemsStep(benchmark::State& state) {
    Scenario s;
    for (auto _ : state) s.engine.Step();
    state.counters["live"] = static_cast<double>(s.Live());
    state.SetItemsProcessed(state.iterations() * s.Live());
}
BENCHMARK(BM_ParticleSystemsStep)->Unit(benchmark::kMicrosecond);

void BM_PlainSoaStep(benchmark::State& state) {
    Scenario s;
    std::vector<Vector3> position, velocity;
    std::vector<float> remaining, lifetime;
    std::vector<Color> startColor, color;
    std::vector<ParticleSystem::Particle> scratch;
    for (auto* ps : s.systems) {
        int n = ps->GetParticles(scratch);
        for (int i = 0; i < n; ++i) {
            const auto& p = scratch[static_cast<size_t>(i)];
            position.push_back(p.position);
            velocity.push_back(p.velocity);
            remaining.push_back(p.remainingLifetime);
            lifetime.push_back(p.startLifetime);
            startColor.push_back(p.startColor);
        }
    }
    color.resize(startColor.size());
    const Gradient fade = Fade();
    const float dt = 1.0f / 60.0f;
    const Vector3 a = ParticleSystem::gravity() * kGravityModifier;
    const Vector3 half = a * (0.5f * dt * dt), dv = a * dt, drift = kLifetimeVelocity * dt;
    const size_t n = position.size();
    for (auto _ : state) {
        for (size_t i = 0; i < n; ++i) {
            remaining[i] -= dt;
            if (remaining[i] <= 0.0f) remaining[i] += lifetime[i];
        }
        for (size_t i = 0; i < n; ++i) {
            position[i] += velocity[i] * dt + half;
            velocity[i] += dv;
            position[i] += drift;
        }
        for (size_t i = 0; i < n; ++i) color[i] = startColor[i] * fade.Evaluate(1.0f - remaining[i] / lifetime[i]);
        benchmark::DoNotOptimize(color.data());
        benchmark::ClobberMemory();
    }
    state.counters["live"] = static_cast<double>(n);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_PlainSoaStep)->Unit(benchmark::kMicrosecond);

void BM_HabitatGlows(benchmark::State& state) {
    Engine engine;
    std::vector<ParticleSystem*> glows;
    // Each glow would hold 400 at its rate; the cap keeps it at 250.
    for (int i = 0; i < 30; ++i) glows.push_back(MakeSystem(i, 200.0f, 2.0f, 250));
    engine.StepFrames(120);
    for (auto _ : state) engine.Step();
    int live = 0;
    for (auto* ps : glows) live += ps->particleCount();
    state.counters["live"] = static_cast<double>(live);
    state.SetItemsProcessed(state.iterations() * live);
}
BENCHMARK(BM_HabitatGlows)->Unit(benchmark::kMicrosecond);

}  // namespace
