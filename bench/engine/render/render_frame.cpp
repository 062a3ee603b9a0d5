// One 2048 x 1536 frame of 200 overlapping UI images (sprites at their own size, stretched
// sprites, sliced panels, translucent plain rectangles) and 50 texts, against a plain
// source-over loop over as many pixels in the same run. Both report the time per pixel
// written ("s_per_pixel"). Target: the frame within 2x of the plain loop.
//
// The plain loop does the renderer's own cheap work the way the renderer does it: it clears the
// screen to opaque black (counted as written, as the renderer counts its clear), then walks rows
// of the soft blob texture (a fifth transparent, half opaque), skipping transparent texels,
// storing opaque ones and blending the rest channel by channel onto the opaque screen. It does
// not sample (no scaling, no bilinear filtering, no nine-slicing), tint, clip, sort, lay out or
// rasterise glyphs, and reads one texture only.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/engine/render/PlainSourceOver.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr int kWidth = 2048, kHeight = 1536;

// A fixed stream of numbers, so both benchmarks see the same scene.
struct Stream {
    uint32_t state = 12345;
    int Next(int bound) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(bound));
    }
};

// A round blob with soft, transparent edges.
std::shared_ptr<Texture2D> Blob(int size, Color32 color) {
    auto tex = Texture2D::Create(size, size);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            float d = std::sqrt(dx * dx + dy * dy) / r;
            uint8_t a = d >= 1.0f ? 0 : d < 0.8f ? 255 : static_cast<uint8_t>((1.0f - d) / 0.2f * 255.0f);
            tex->SetPixel32(x, y, Color32(color.r, color.g, static_cast<uint8_t>(color.b + (x & 31)), a));
        }
    return tex;
}

struct Scene {
    std::unique_ptr<Engine> engine;
    std::shared_ptr<Texture2D> blob, panel;
};

// The UI of the benchmark: returns the engine holding it.
Scene Build() {
    Screen::SetResolution(kWidth, kHeight);
    Scene scene;
    scene.engine = std::make_unique<Engine>();
    Canvas* canvas = Canvas::Create("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(kWidth, kHeight));
    scene.blob = Blob(256, Color32(230, 120, 40, 255));
    scene.panel = Blob(64, Color32(40, 160, 220, 255));
    auto blob = Sprite::Create(scene.blob, Rect(0, 0, 256, 256));
    auto panel = Sprite::Create(scene.panel, Rect(0, 0, 64, 64));
    panel->SetBorder(Vector4(24, 24, 24, 24));
    Stream rnd;
    for (int i = 0; i < 200; ++i) {
        RectTransform* rt = RectTransform::Create("Image" + std::to_string(i), canvas->transform());
        rt->SetAnchorMin(Vector2(0, 0));
        rt->SetAnchorMax(Vector2(0, 0));
        rt->SetPivot(Vector2(0, 0));
        Image* image = rt->gameObject()->AddComponent<Image>();
        const int kind = i % 4;
        Vector2 size(256, 256);
        if (kind == 0) {
            image->SetSprite(blob);  // at its own size
        } else if (kind == 1) {
            image->SetSprite(blob);  // stretched
            size = Vector2(static_cast<float>(200 + rnd.Next(400)), static_cast<float>(150 + rnd.Next(300)));
        } else if (kind == 2) {
            image->SetSprite(panel);
            image->SetType(Image::Type::Sliced);
            size = Vector2(static_cast<float>(150 + rnd.Next(450)), static_cast<float>(100 + rnd.Next(300)));
        } else {
            image->SetColor(Color(0.2f, 0.8f, 0.4f, 0.6f));
            size = Vector2(static_cast<float>(100 + rnd.Next(400)), static_cast<float>(100 + rnd.Next(400)));
        }
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(Vector2(static_cast<float>(rnd.Next(kWidth - static_cast<int>(size.x))),
                                        static_cast<float>(rnd.Next(kHeight - static_cast<int>(size.y)))));
    }
    for (int i = 0; i < 50; ++i) {
        RectTransform* rt = RectTransform::Create("Text" + std::to_string(i), canvas->transform());
        rt->SetAnchorMin(Vector2(0, 0));
        rt->SetAnchorMax(Vector2(0, 0));
        rt->SetPivot(Vector2(0, 0));
        rt->SetSizeDelta(Vector2(500, 120));
        rt->SetAnchoredPosition(Vector2(static_cast<float>(rnd.Next(kWidth - 500)), static_cast<float>(rnd.Next(kHeight - 120))));
        Text* text = rt->gameObject()->AddComponent<Text>();
        text->SetText("Wash, brush and colour your pet " + std::to_string(i));
        text->SetFontSize(32);
        text->SetColor(Color(0.1f, 0.1f, 0.3f, 1.0f));
    }
    scene.engine->Step();
    return scene;
}

uint64_t PixelsOfOneFrame() {
    static uint64_t pixels = 0;
    if (pixels == 0) {
        Scene scene = Build();
        FrameRenderer::Render();
        pixels = FrameRenderer::lastPixelsWritten();
    }
    return pixels;
}

void BM_RenderFrame(benchmark::State& state) {
    Scene scene = Build();
    FrameRenderer::Render();  // glyphs rendered once, as in a running app
    uint64_t pixels = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FrameRenderer::Render());
        pixels += FrameRenderer::lastPixelsWritten();
    }
    state.counters["pixels_per_frame"] = static_cast<double>(FrameRenderer::lastPixelsWritten());
    state.counters["s_per_pixel"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

void BM_PlainSourceOverLoop(benchmark::State& state) {
    const uint64_t target = PixelsOfOneFrame();
    std::vector<uint8_t> screen(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    auto source = Blob(256, Color32(230, 120, 40, 255));
    const uint8_t* texels = source->GetRawTextureData().data();
    uint64_t pixels = 0;
    for (auto _ : state) {
        const uint64_t done = benchrender::ClearThenBlendRowsOver(screen.data(), kWidth, kHeight, texels, target);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
        pixels += done;
    }
    state.counters["pixels_per_frame"] = static_cast<double>(target);
    state.counters["s_per_pixel"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainSourceOverLoop)->Unit(benchmark::kMillisecond);

}  // namespace
