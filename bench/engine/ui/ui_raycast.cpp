// Raycasting one screen position against 500 UI elements on two canvases.

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

namespace {

using namespace engine;

void BM_RaycastAgainst500Elements(benchmark::State& state) {
    Screen::SetResolution(2048, 1536);
    Engine engine;
    GameObject* esGo = GameObject::Create("EventSystem");
    auto* events = esGo->AddComponent<EventSystem>();
    esGo->AddComponent<StandaloneInputModule>();

    // 2 canvases x 10 panels x 25 images, in a grid of overlapping tiles; every third panel
    // behind a canvas group.
    int count = 0;
    for (int c = 0; c < 2; ++c) {
        Canvas* canvas = Canvas::Create("Canvas" + std::to_string(c), RenderMode::ScreenSpaceOverlay, c);
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(Vector2(2048, 2048));
        for (int p = 0; p < 10; ++p) {
            RectTransform* panel = RectTransform::Create("Panel", canvas->transform());
            panel->SetAnchorMin(Vector2(0, 0));
            panel->SetAnchorMax(Vector2(1, 1));
            panel->SetSizeDelta(Vector2(-40.0f * p, -40.0f * p));
            if (p % 3 == 0) panel->gameObject()->AddComponent<CanvasGroup>();
            for (int i = 0; i < 25; ++i, ++count) {
                RectTransform* rt = RectTransform::Create("Tile" + std::to_string(count), panel);
                rt->SetAnchorMin(Vector2((i % 5) / 5.0f, (i / 5) / 5.0f));
                rt->SetAnchorMax(Vector2((i % 5) / 5.0f, (i / 5) / 5.0f));
                rt->SetPivot(Vector2(0, 0));
                rt->SetSizeDelta(Vector2(500, 500));
                rt->gameObject()->AddComponent<Image>();
            }
        }
    }
    engine.Step();
    Vector2 point(1024, 768);
    std::size_t hits = 0;
    for (auto _ : state) {
        auto results = events->RaycastAll(point);
        hits = results.size();
        benchmark::DoNotOptimize(results);
    }
    state.counters["elements"] = count;
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastAgainst500Elements);

}  // namespace
