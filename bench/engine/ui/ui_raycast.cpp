// Raycasting one screen position against 500 UI elements on two canvases, against a plain
// point-in-rectangle pass over the same elements' screen rectangles.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/StandaloneInputModule.h"

namespace {

using namespace engine;

// 2 canvases x 10 panels x 25 images, in a grid of overlapping tiles; every third panel behind
// a canvas group.
struct Scene500 {
    // Declared first, so it exists before the constructor body creates any object and is destroyed
    // after the other members. events and tiles are plain pointers to objects made under it and
    // must not be used once the scene is gone.
    Engine engine;
    EventSystem* events = nullptr;
    std::vector<RectTransform*> tiles;

    Scene500() {
        Screen::SetResolution(2048, 1536);
        GameObject* esGo = GameObject::Create("EventSystem");
        events = esGo->AddComponent<EventSystem>();
        esGo->AddComponent<StandaloneInputModule>();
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
                // Each panel is 40 units smaller than the one before, down to 360 less at p = 9,
                // so tiles with the same index do not all coincide.
                panel->SetSizeDelta(Vector2(-40.0f * p, -40.0f * p));
                if (p % 3 == 0) panel->gameObject()->AddComponent<CanvasGroup>();
                for (int i = 0; i < 25; ++i, ++count) {
                    RectTransform* rt = RectTransform::Create("Tile" + std::to_string(count), panel);
                    // Equal minimum and maximum anchors pin the tile to one point of a 5 x 5 grid,
                    // and its size comes from the size delta alone. Tile 7 sits at (0.4, 0.2) and,
                    // with its pivot at zero, reaches 500 units right and up from there.
                    rt->SetAnchorMin(Vector2((i % 5) / 5.0f, (i / 5) / 5.0f));
                    rt->SetAnchorMax(Vector2((i % 5) / 5.0f, (i / 5) / 5.0f));
                    rt->SetPivot(Vector2(0, 0));
                    rt->SetSizeDelta(Vector2(500, 500));
                    rt->gameObject()->AddComponent<Image>();
                    tiles.push_back(rt);
                }
            }
        }
        engine.Step();
    }
};

void BM_RaycastAgainst500Elements(benchmark::State& state) {
    Scene500 scene;
    // The middle of the 2048 x 1536 screen.
    Vector2 point(1024, 768);
    std::size_t hits = 0;
    for (auto _ : state) {
        auto results = scene.events->RaycastAll(point);
        hits = results.size();
        benchmark::DoNotOptimize(results);
    }
    state.counters["elements"] = static_cast<double>(scene.tiles.size());
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_RaycastAgainst500Elements);

// The bare work: the same 500 screen rectangles, tested in a plain loop.
void BM_PointInRect500(benchmark::State& state) {
    Scene500 scene;
    std::vector<Rect> rects;
    // The rectangles are worked out before timing starts, so the loop below pays only for the
    // containment tests and the list of hits. The camera is null because both canvases are screen
    // space overlays.
    for (RectTransform* rt : scene.tiles) rects.push_back(RectTransformUtility::GetScreenRect(rt, nullptr));
    Vector2 point(1024, 768);
    std::size_t hits = 0;
    for (auto _ : state) {
        std::vector<int> found;
        // Runs from the newest tile to the oldest, so later tiles come first in found. The index
        // is signed because an unsigned one could never fall below zero to end the loop.
        for (int i = static_cast<int>(rects.size()) - 1; i >= 0; --i)
            if (rects[static_cast<size_t>(i)].Contains(point)) found.push_back(i);
        hits = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_PointInRect500);

}  // namespace
