// Painting on a 1440 x 1080 paint texture (a 1920 x 1080 screen, the 800 x 600 canvas at 1.8
// pixels a unit):
// - BM_DirectStroke: a 100-dab stroke of a brush shaped as "12" (size 28, spacing 0.08, a round
//   tip, SourceOver dabs tested LessEqual) from StartStroke to the end of its last frame, four
//   input points a frame (target: under 1 ms), beside BM_PlainDabs, a plain SourceOver loop over
//   the same dab squares (target: the stroke within 2x), and BM_TightDabs, that loop made tight.
// - BM_StrokeMaterialEnd: the end of a stroke-material stroke with a glitter layer: the composite
//   of the stroke texture into the picture, then the glitter update with its blit and read-back,
//   beside BM_PlainEnd, plain passes over the same bytes (a source-over pass, a max pass and a
//   copy) (target: within 1.5x).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "content/inventory/InvType.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureSampler.h"
#include "bench/painting/surfaces/BenchBrushes.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/BrushShaders.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/GlitterMask.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"

namespace {

using engine::Color;
using engine::Vector3;

constexpr int kDabs = 100;
constexpr float kSize = 28.0f;
constexpr float kSpacing = 0.08f;
constexpr float kPixelsPerUnit = 1.8f;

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
        manager->Assets->AddItem(InvType::Brush, bench_brushes::Brush("12", BrushShaders::kDab, kSize, kSpacing));
        manager->Assets->AddItem(InvType::Brush, bench_brushes::Brush("9", BrushShaders::kStrokeDab, kSize, kSpacing, true, true));
        coloring->SetBrushColor(Color(0.85f, 0.15f, 0.25f, 1.0f));
    }
};

// The stroke's input: 100 dabs' length along y = 0, about 2 units between points.
std::vector<Vector3> Input() {
    const float length = (kDabs - 1) * kSize * kSpacing;
    std::vector<Vector3> points;
    for (float x = 0.0f; x <= length + 1e-3f; x += 2.0f) points.emplace_back(-length * 0.5f + x, 0.0f, 0.0f);
    return points;
}

void Play(Scene& scene, const std::vector<Vector3>& points) {
    ColoringSurface& c = *scene.coloring;
    c.StartStroke(points.front());
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        c.AddToStroke(points[i]);
        if (i % 4 == 0) scene.engine->Step();
    }
    c.EndingStroke(points.back());
    for (int i = 0; i < 8 && c.StrokeStarted(); ++i) scene.engine->Step();
}

void BM_DirectStroke(benchmark::State& state) {
    Scene scene;
    // The glitter layer's update after the stroke is measured with the stroke-material end.
    scene.coloring->GlitterMask = engine::Ref<GlitterMask>();
    scene.coloring->HandleBrushChange("12");
    const std::vector<Vector3> points = Input();
    // Dabs of the first stroke: the count restarts once a snapshot is taken past its threshold.
    int64_t dabs = -1;
    for (auto _ : state) {
        const int64_t before = scene.coloring->CurrentBrushContext()->DabCount;
        Play(scene, points);
        if (dabs < 0) dabs = scene.coloring->CurrentBrushContext()->DabCount - before;
        benchmark::DoNotOptimize(scene.coloring->PaintTexture()->pixelBuffer().data());
    }
    state.counters["dabs"] = static_cast<double>(dabs);
}

uint8_t Byte(float v) { return v <= 0.0f ? 0 : v >= 1.0f ? 255 : static_cast<uint8_t>(v * 255.0f + 0.5f); }

// SourceOver of one colour through a round tip over each dab's square of pixels.
void BM_PlainDabs(benchmark::State& state) {
    constexpr int kW = 1440, kH = 1080;
    std::vector<uint8_t> pixels(static_cast<size_t>(kW) * kH * 4, 0);
    const auto tip = bench_brushes::RoundTip();
    const float side = kSize * kPixelsPerUnit;
    const Color c(0.85f, 0.15f, 0.25f, 1.0f);
    for (auto _ : state) {
        for (int d = 0; d < kDabs; ++d) {
            const float cx = kW * 0.5f + (d - kDabs * 0.5f) * kSize * kSpacing * kPixelsPerUnit, cy = kH * 0.5f;
            const int x0 = static_cast<int>(std::ceil(cx - side * 0.5f - 0.5f)), x1 = static_cast<int>(std::ceil(cx + side * 0.5f - 0.5f));
            const int y0 = static_cast<int>(std::ceil(cy - side * 0.5f - 0.5f)), y1 = static_cast<int>(std::ceil(cy + side * 0.5f - 0.5f));
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const uint32_t t = tip->Sample((x + 0.5f - (cx - side * 0.5f)) / side, (y + 0.5f - (cy - side * 0.5f)) / side);
                    const float sa = c.a * static_cast<float>(t >> 24) / 255.0f;
                    uint8_t* p = &pixels[(static_cast<size_t>(y) * kW + x) * 4];
                    const float da = p[3] / 255.0f, oa = sa + da * (1.0f - sa);
                    if (oa <= 0.0f) continue;
                    const float k = da * (1.0f - sa);
                    p[0] = Byte((c.r * sa + p[0] / 255.0f * k) / oa);
                    p[1] = Byte((c.g * sa + p[1] / 255.0f * k) / oa);
                    p[2] = Byte((c.b * sa + p[2] / 255.0f * k) / oa);
                    p[3] = Byte(oa);
                }
        }
        benchmark::DoNotOptimize(pixels.data());
    }
}

// The same loop made tight: the tip's sampler set up once and read inline, one reciprocal a pixel,
// the bytes rounded without branches. A floor for a float source-over over these pixels.
void BM_TightDabs(benchmark::State& state) {
    constexpr int kW = 1440, kH = 1080;
    std::vector<uint8_t> pixels(static_cast<size_t>(kW) * kH * 4, 0);
    const auto tip = bench_brushes::RoundTip();
    const engine::TextureSampler sampler(*tip);
    const float side = kSize * kPixelsPerUnit, inverseSide = 1.0f / side;
    const Color c(0.85f, 0.15f, 0.25f, 1.0f);
    auto byte = [](float v) { return static_cast<uint8_t>(std::min(std::max(v, 0.0f), 1.0f) * 255.0f + 0.5f); };
    for (auto _ : state) {
        for (int d = 0; d < kDabs; ++d) {
            const float cx = kW * 0.5f + (d - kDabs * 0.5f) * kSize * kSpacing * kPixelsPerUnit, cy = kH * 0.5f;
            const int x0 = static_cast<int>(std::ceil(cx - side * 0.5f - 0.5f)), x1 = static_cast<int>(std::ceil(cx + side * 0.5f - 0.5f));
            const int y0 = static_cast<int>(std::ceil(cy - side * 0.5f - 0.5f)), y1 = static_cast<int>(std::ceil(cy + side * 0.5f - 0.5f));
            for (int y = y0; y < y1; ++y) {
                const float v = (y + 0.5f - (cy - side * 0.5f)) * inverseSide;
                uint8_t* p = &pixels[(static_cast<size_t>(y) * kW + x0) * 4];
                for (int x = x0; x < x1; ++x, p += 4) {
                    const uint32_t t = sampler.SampleNear((x + 0.5f - (cx - side * 0.5f)) * inverseSide, v);
                    const float sa = c.a * static_cast<float>(t >> 24) * (1.0f / 255.0f);
                    const float da = p[3] * (1.0f / 255.0f), k = da * (1.0f - sa), oa = sa + k;
                    const float inv = oa > 0.0f ? 1.0f / oa : 0.0f;
                    p[0] = byte((c.r * sa + p[0] * (1.0f / 255.0f) * k) * inv);
                    p[1] = byte((c.g * sa + p[1] * (1.0f / 255.0f) * k) * inv);
                    p[2] = byte((c.b * sa + p[2] * (1.0f / 255.0f) * k) * inv);
                    p[3] = byte(oa);
                }
            }
        }
        benchmark::DoNotOptimize(pixels.data());
    }
}

void BM_StrokeMaterialEnd(benchmark::State& state) {
    Scene scene;
    scene.coloring->HandleBrushChange("9");
    const std::vector<Vector3> points = Input();
    Play(scene, points);  // the stroke texture holds a stroke; each round composites it again
    GlitterMask& glitter = *scene.coloring->GlitterMask.Get();
    const auto stroke = scene.coloring->StrokeTexture();
    auto material = engine::Material::Copy(*scene.coloring->CurrentBrushContext()->StrokeMaterialInstance);
    for (auto _ : state) {
        scene.coloring->DrawFullscreenQuad(stroke, material);
        glitter.AddGlitter(stroke);
        benchmark::DoNotOptimize(glitter.Mask()->GetRawTextureData().data());
    }
}

// The same bytes: a source-over pass of the stroke into the picture, a max pass of the stroke's
// alpha over the mask into a temporary, and the copy back.
void BM_PlainEnd(benchmark::State& state) {
    constexpr size_t kPixels = 1440u * 1080u;
    std::vector<uint8_t> stroke(kPixels * 4, 0), paint(kPixels * 4, 255), mask(kPixels * 4, 0), temporary(kPixels * 4);
    for (size_t i = 0; i < kPixels; i += 7) stroke[i * 4 + 3] = 200;
    for (auto _ : state) {
        for (size_t i = 0; i < kPixels; ++i) {
            const float sa = stroke[i * 4 + 3] / 255.0f, da = paint[i * 4 + 3] / 255.0f, oa = sa + da * (1.0f - sa);
            if (oa <= 0.0f) continue;
            for (int k = 0; k < 3; ++k)
                paint[i * 4 + k] = Byte((stroke[i * 4 + k] / 255.0f * sa + paint[i * 4 + k] / 255.0f * da * (1.0f - sa)) / oa);
            paint[i * 4 + 3] = Byte(oa);
        }
        for (size_t i = 0; i < kPixels; ++i) {
            temporary[i * 4] = temporary[i * 4 + 1] = temporary[i * 4 + 2] = 255;
            temporary[i * 4 + 3] = std::max(mask[i * 4 + 3], stroke[i * 4 + 3]);
        }
        std::memcpy(mask.data(), temporary.data(), mask.size());
        benchmark::DoNotOptimize(mask.data());
        benchmark::DoNotOptimize(paint.data());
    }
}

BENCHMARK(BM_DirectStroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainDabs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TightDabs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrokeMaterialEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
