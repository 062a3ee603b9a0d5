// A wand stroke over the colouring place's 16 x 12 grid (cells of 50 on the 800 x 600 canvas).
//  - The per-dab walk: 1,000 dabs 5 units apart along a serpentine path through EffectSurface's
//    dab rule (count, cell index, skip within the cell) with an effect that places nothing,
//    beside a plain loop computing the same cell indices and changes. Target: within 2x.
//  - Placement: one effect in each of the 192 cells within a stroke (undo record, replaced cell,
//    Init with the draw order), the page then refreshed and the frame stepped, beside the bare
//    instantiation of the same template at the same points, destroyed and stepped the same way.
//    Target: within 1.3x.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "content/inventory/EffectItem.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/Screen.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/ParticleSpawnEffect.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kDabs = 1000;
constexpr float kStep = 5.0f;
constexpr float kCell = 50.0f;
constexpr float kWidth = 800.0f;
constexpr float kHeight = 600.0f;

// Left to right along a row, up half a cell, right to left, and so on.
const std::vector<Vector2>& Dabs() {
    static const std::vector<Vector2> dabs = [] {
        std::vector<Vector2> d;
        float x = -395.0f, y = -290.0f, dir = 1.0f;
        while (static_cast<int>(d.size()) < kDabs) {
            d.emplace_back(x, y);
            x += dir * kStep;
            if (x > 395.0f || x < -395.0f) {
                dir = -dir;
                x += dir * kStep;
                y += kCell * 0.5f;
            }
        }
        return d;
    }();
    return dabs;
}

engine::GameObject* BuildSpawn(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("Spawn", parent);
    root->AddComponent<ParticleSpawnEffect>();
    engine::GameObject::Create("Particles", root->transform())->AddComponent<engine::ParticleSystem>()->emission().rateOverTime = 0.0f;
    return root;
}

struct Scene {
    std::unique_ptr<engine::Engine> engine;
    SurfaceManager* manager = nullptr;
    EffectSurface* effects = nullptr;
    std::shared_ptr<engine::ObjectTemplate> spawn = engine::ObjectTemplate::Create("Spawn", &BuildSpawn);

    Scene() {
        engine::Screen::SetResolution(1920, 1080);
        engine = std::make_unique<engine::Engine>();
        manager = SurfaceStack::Build(true);
        manager->Initialize();
        effects = manager->Effects.Get();
        effects->GridCellSize = kCell;
        effects->Initialize(manager);
        effects->SurfaceSetup();
    }
};

void BM_WandDabWalk(benchmark::State& state) {
    Scene scene;
    // An item without templates: a new cell clears it, and there is nothing there to clear.
    scene.effects->HandleEffectChange(EffectItem("walk", nullptr, nullptr, "10", nullptr, 0.0f));
    const std::vector<Vector2>& dabs = Dabs();
    for (auto _ : state) {
        for (const Vector2& d : dabs) scene.effects->HandleDab(d);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kDabs);
}

void BM_PlainCellWalk(benchmark::State& state) {
    const std::vector<Vector2>& dabs = Dabs();
    const int columns = static_cast<int>(std::floor(kWidth / kCell));
    const int rows = static_cast<int>(std::floor(kHeight / kCell));
    for (auto _ : state) {
        int prev = -1;
        long long count = 0, changes = 0;
        for (const Vector2& d : dabs) {
            ++count;
            const float fx = std::floor((d.x + kWidth * 0.5f) / kCell);
            const float fy = std::floor((d.y + kHeight * 0.5f) / kCell);
            const int cell = fx >= 0.0f && fx < columns && fy >= 0.0f && fy < rows ? static_cast<int>(fx) + static_cast<int>(fy) * columns : -1;
            if (cell != -1 && cell == prev) continue;
            ++changes;
            prev = cell;
        }
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(changes);
    }
    state.SetItemsProcessed(state.iterations() * kDabs);
}

std::vector<Vector3> CellCentres() {
    std::vector<Vector3> points;
    for (float y = -kHeight * 0.5f + kCell * 0.5f; y < kHeight * 0.5f; y += kCell)
        for (float x = -kWidth * 0.5f + kCell * 0.5f; x < kWidth * 0.5f; x += kCell) points.emplace_back(x, y, 0.0f);
    return points;
}

void BM_WandPlacement(benchmark::State& state) {
    Scene scene;
    auto item = std::make_shared<const EffectItem>("place", scene.spawn, nullptr, "10", nullptr, 0.0f);
    scene.effects->HandleEffectChange(*item);
    const std::vector<Vector3> points = CellCentres();
    for (auto _ : state) {
        scene.effects->StartStroke(points.front());
        for (const Vector3& p : points) scene.effects->AddSpawnEffect(item, p);
        scene.effects->CancelStroke();
        scene.effects->RefreshColoringPage();
        scene.engine->Step();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(points.size()));
}

void BM_BareInstantiation(benchmark::State& state) {
    Scene scene;
    engine::Transform* parent = scene.effects->SpawnEffectsContainer->transform();
    const std::vector<Vector3> points = CellCentres();
    std::vector<engine::GameObject*> made;
    made.reserve(points.size());
    for (auto _ : state) {
        made.clear();
        for (const Vector3& p : points) {
            engine::GameObject* object = scene.spawn->Instantiate(parent);
            object->transform()->SetLocalPosition(p);
            made.push_back(object);
        }
        for (engine::GameObject* object : made) engine::Object::Destroy(object);
        scene.engine->Step();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(points.size()));
}

}  // namespace

BENCHMARK(BM_WandDabWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCellWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WandPlacement)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareInstantiation)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
