// One idle engine frame with 5,000 UI images on a scaled canvas and an event system.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

namespace {

using namespace engine;

// Times one engine step over a still scene of 50 full-size panels with 100 images each. The whole
// tree is built and stepped once before the timed loop, which then changes nothing between steps.
void BM_UiFrame5000(benchmark::State& state) {
    Engine engine;
    Screen::SetResolution(2048, 1536);
    GameObject* esGo = GameObject::Create("EventSystem");
    esGo->AddComponent<EventSystem>();
    esGo->AddComponent<StandaloneInputModule>();
    Canvas* canvas = Canvas::Create("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Both axes give 2048 / 1024 = 1536 / 768 = 2, so the canvas scale is 2.
    scaler->SetReferenceResolution(Vector2(1024, 768));
    // 50 panels of 100 images, two levels deep.
    for (int p = 0; p < 50; ++p) {
        RectTransform* panel = RectTransform::Create("Panel", canvas->transform());
        panel->SetAnchorMin(Vector2(0, 0));
        panel->SetAnchorMax(Vector2(1, 1));
        for (int i = 0; i < 100; ++i) {
            RectTransform* rt = RectTransform::Create("Image", panel);
            // Each image fills one cell of a 10 x 10 grid, with integer division picking the row:
            // image 37 spans 0.7 to 0.8 across and 0.3 to 0.4 up.
            rt->SetAnchorMin(Vector2((i % 10) / 10.0f, (i / 10) / 10.0f));
            rt->SetAnchorMax(Vector2((i % 10 + 1) / 10.0f, (i / 10 + 1) / 10.0f));
            rt->SetSizeDelta(Vector2(-4, -4));
            rt->gameObject()->AddComponent<Image>();
        }
    }
    // Takes the first-time work of the new scene out of the measurement.
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["elements"] = 5000;
}
BENCHMARK(BM_UiFrame5000)->Unit(benchmark::kMicrosecond);

}  // namespace
