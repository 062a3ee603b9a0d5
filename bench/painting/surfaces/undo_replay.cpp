// Undo by replay on a 1440 x 1080 paint texture (a 1920 x 1080 screen, the 800 x 600 canvas at
// 1.8 pixels a unit):
// - BM_UndoReplay: the undo of a last stroke with 20,000 dabs of a brush shaped as "12" (size 28,
//   spacing 0.08, a round tip) in 100 strokes since the nearest snapshot: the picture cleared,
//   the snapshot copied in, the 100 strokes replayed (target: under 100 ms), beside
//   BM_DabPassesAlone, the same dabs queued and rendered stroke by stroke through the brush
//   camera with the brush's material (target: the undo within 1.3x). `painted` counts the
//   pixels with paint afterwards; `snapshots` is 1 when the undo started from the snapshot.
// - BM_HeldSnapshots: four snapshots taken of the paint texture; three are held, and the
//   counter `copies` is what they hold over the paint texture's own bytes (target: 3).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/painting/surfaces/BenchBrushes.h"
#include "content/inventory/InvType.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/physics/LayerMask.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/BrushContext.h"
#include "painting/surfaces/BrushShaders.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/ColoringUtils.h"
#include "painting/surfaces/GlitterMask.h"
#include "painting/surfaces/Snapshots.h"
#include "painting/surfaces/StrokeBuilder.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "painting/surfaces/UndoManager.h"

namespace {

using engine::Color;
using engine::Vector3;

constexpr int kStrokes = 100;
constexpr int kDabsPerStroke = 200;
constexpr float kSize = 28.0f;
constexpr float kSpacing = 0.08f;

// Stroke s of the history: about 200 dabs' length along its own row of the canvas.
std::vector<Vector3> StrokeInput(int s) {
    const float length = (kDabsPerStroke - 1) * kSize * kSpacing;
    const float y = -280.0f + 560.0f * static_cast<float>(s % 50) / 49.0f;
    std::vector<Vector3> points;
    for (float x = 0.0f; x <= length + 1e-3f; x += 4.0f) points.emplace_back(-length * 0.5f + x, y, 0.0f);
    return points;
}

struct Scene {
    std::unique_ptr<engine::Engine> engine;
    SurfaceManager* manager = nullptr;
    ColoringSurface* coloring = nullptr;

    Scene() {
        engine::Screen::SetResolution(1920, 1080);
        engine = std::make_unique<engine::Engine>();
        manager = SurfaceStack::Build(false);
        manager->Initialize();
        coloring = manager->Coloring.Get();
        coloring->GlitterMask = engine::Ref<GlitterMask>();
        manager->Assets->AddItem(InvType::Brush, bench_brushes::Brush("12", BrushShaders::kDab, kSize, kSpacing));
        coloring->HandleBrushChange("12");
        coloring->SetBrushColor(Color(0.85f, 0.15f, 0.25f, 1.0f));
    }

    void Play(const std::vector<Vector3>& points) {
        ColoringSurface& c = *coloring;
        c.StartStroke(points.front());
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            c.AddToStroke(points[i]);
            if (i % 8 == 0) engine->Step();
        }
        c.EndingStroke(points.back());
        for (int i = 0; i < 8 && c.StrokeStarted(); ++i) engine->Step();
        engine->Step();
    }

    // A tap holding the snapshot, the 100 strokes, then the tap to undo.
    void History() {
        coloring->SnapshotDabThreshold = 0;
        Play({Vector3(-390.0f, 290.0f, 0.0f), Vector3(-390.0f, 290.0f, 0.0f)});
        coloring->SnapshotDabThreshold = INT64_MAX;
        for (int s = 0; s < kStrokes; ++s) Play(StrokeInput(s));
        Play({Vector3(390.0f, -290.0f, 0.0f), Vector3(390.0f, -290.0f, 0.0f)});
    }
};

// The counters every benchmark here reports (the CSV wants the same set in each).
void Report(benchmark::State& state, double dabs, double painted, double snapshots, double copies) {
    state.counters["dabs"] = dabs;
    state.counters["painted"] = painted;
    state.counters["snapshots"] = snapshots;
    state.counters["copies"] = copies;
}

// Pixels of the picture with any paint.
double Painted(ColoringSurface& c) {
    const std::vector<uint8_t>& px = c.PaintTexture()->pixelBuffer();
    double n = 0;
    for (size_t i = 3; i < px.size(); i += 4) n += px[i] != 0 ? 1 : 0;
    return n;
}

// The undo as the stroke item runs it (the bench has no place manager to find the stack by).
void BM_UndoReplay(benchmark::State& state) {
    Scene scene;
    scene.History();
    ColoringSurface& c = *scene.coloring;
    const int last = c.CurrentStrokeIndex();
    int64_t dabs = 0;
    for (auto _ : state) {
        c.RestoreToStroke(last - 1, false);
        dabs = c.LiveBrushContext()->DabCount;
        benchmark::DoNotOptimize(c.PaintTexture()->pixelBuffer().data());
        state.PauseTiming();
        c.RestoreToStroke(last, false);
        state.ResumeTiming();
    }
    c.RestoreToStroke(last - 1, false);
    const Snapshot* from = c.SnapshotStore().GetNearestSnapshot(last - 1);
    Report(state, static_cast<double>(dabs), Painted(c), from != nullptr && from->StrokeIndex == 0 ? 1.0 : 0.0, 0.0);
}

// The dabs the replay paints, found by the same curve and dab walk, then drawn alone.
void BM_DabPassesAlone(benchmark::State& state) {
    Scene scene;
    ColoringSurface& c = *scene.coloring;
    const BrushContext& live = *c.LiveBrushContext();
    BrushContext walk;
    walk.Brush.ApplyItem(live.Brush);
    std::vector<std::vector<engine::Matrix4x4>> strokes;
    for (int s = 0; s < kStrokes; ++s) {
        const std::vector<Vector3> input = StrokeInput(s);
        StrokeBuilder builder;
        std::vector<engine::Matrix4x4>& dabs = strokes.emplace_back();
        auto paint = [&dabs](float scale, const engine::Vector2& p, float rotation, BrushContext& context) {
            const float size = context.Brush.Size * scale;
            dabs.push_back(engine::Matrix4x4::TRS(Vector3(p.x, p.y, 0.0f), engine::Quaternion::Euler(0.0f, 0.0f, rotation),
                                                  Vector3(size, size, size)));
        };
        std::vector<engine::Vector2> curve;
        walk.StartStroke();
        builder.StartStroke(input.front());
        for (size_t i = 0; i + 1 < input.size(); ++i) builder.AddToStroke(input[i]);
        builder.GetAvailableStrokePoints(curve);
        ColoringUtils::CalculateDabs(curve, walk, paint);
        builder.AddToStroke(input.back());
        builder.EndingStroke(input.back());
        walk.EndStroke(engine::Vector2(input.back().x, input.back().y));
        curve.clear();
        builder.GetAvailableStrokePoints(curve);
        ColoringUtils::CalculateDabs(curve, walk, paint);
    }
    engine::Camera* camera = c.BrushCamera.Get();
    const int layer = std::max(0, engine::LayerMask::NameToLayer("BrushLayer"));
    size_t total = 0;
    for (const auto& s : strokes) total += s.size();
    for (auto _ : state) {
        for (const auto& s : strokes) {
            for (const engine::Matrix4x4& m : s)
                engine::Graphics::DrawMesh(live.Brush.BrushMesh, m, live.BrushMaterialInstance, layer, camera);
            camera->Render();
        }
        benchmark::DoNotOptimize(c.PaintTexture()->pixelBuffer().data());
    }
    Report(state, static_cast<double>(total), Painted(c), 0.0, 0.0);
}

void BM_HeldSnapshots(benchmark::State& state) {
    Scene scene;
    const std::shared_ptr<engine::RenderTexture>& paint = scene.coloring->PaintTexture();
    const double own = static_cast<double>(paint->pixelBuffer().size() +
                                           (paint->hasDepthPlane() ? paint->depthBuffer().size() * sizeof(float) : 0));
    double copies = 0.0;
    for (auto _ : state) {
        Snapshots store;
        for (int index = 0; index < 4; ++index) store.SaveSnapshot(paint, index);
        copies = static_cast<double>(store.HeldBytes()) / own;
        benchmark::DoNotOptimize(store.All().data());
    }
    Report(state, 0.0, 0.0, 0.0, copies);
}

}  // namespace

// Wall time: the dab passes draw their rows on the worker pool's threads beside this one.
BENCHMARK(BM_UndoReplay)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_DabPassesAlone)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_HeldSnapshots)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
