// Region fill's stroke start on a 1440 x 1080 brush target from a 1440 x 1080 texture region map
// of two areas (left and right half): the sample (the selection camera rendering the region
// object into its 1 x 1 texture at the start point) and then the marking pass (the region map
// drawn as a quad over the target with the lines surface's marking material), beside a plain
// memory pass over the same bytes (read the map's texel, compare it with the sampled colour,
// write the depth). Target: within 1.5x. Both report "items" (target pixels) and "s_per_item".

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "painting/surfaces/ColoringPageLinesSurface.h"

namespace {

using namespace engine;

constexpr int kWidth = 1440, kHeight = 1080;
constexpr float kCanvasWidth = 800, kCanvasHeight = 600;

std::shared_ptr<Texture2D> RegionMap() {
    auto map = Texture2D::Create(kWidth, kHeight, "BenchRegions");
    std::vector<Color32> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[static_cast<size_t>(y) * kWidth + x] = x < kWidth / 2 ? Color32{230, 40, 40, 255} : Color32{40, 60, 230, 255};
    map->SetPixels32(pixels);
    map->SetFilterMode(FilterMode::Point);
    return map;
}

struct Scene {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::shared_ptr<Texture2D> map = RegionMap();
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(kWidth, kHeight, 24);
    std::shared_ptr<RenderTexture> select = RenderTexture::Create(1, 1, 0);
    std::shared_ptr<Material> mark = Material::Create(Shader::Find(ColoringPageLinesSurface::kMarkShaderName));
    std::shared_ptr<Mesh> quad = Mesh::Quad(kCanvasWidth, kCanvasHeight);
    Camera* brush = nullptr;
    Camera* selection = nullptr;
    GameObject* regions = nullptr;

    Scene() {
        Screen::SetResolution(kWidth, kHeight);
        brush = MakeCamera("Brush", kCanvasHeight * 0.5f, target);
        brush->SetClearFlags(CameraClearFlags::Nothing);
        selection = MakeCamera("Selection", 0.5f, select);
        selection->SetClearFlags(CameraClearFlags::SolidColor);
        selection->SetCullingMask(1 << 21);
        regions = GameObject::Create("Regions");
        regions->SetLayer(21);
        regions->AddComponent<MeshFilter>()->SetSharedMesh(quad);
        auto look = Material::Create(Shader::Find("Unlit/Texture"));
        look->SetMainTexture(map);
        regions->AddComponent<MeshRenderer>()->SetSharedMaterial(look);
        regions->SetActive(false);
        target->Create();
        target->ClearDepth(1.0f);
    }

    static Camera* MakeCamera(const char* name, float size, std::shared_ptr<RenderTexture> texture) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(0, 0, -10));
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(size);
        camera->SetTargetTexture(std::move(texture));
        camera->SetEnabled(false);
        return camera;
    }

    // The target's depth stays as the colouring surface left it (cleared once here).
    void StrokeStart(float x, float y) {
        regions->SetActive(true);
        selection->transform()->SetPosition(Vector3(x, y, -10));
        selection->Render();
        regions->SetActive(false);
        mark->SetTexture("_RegionSelectTex", select);
        mark->SetMainTexture(map);
        Graphics::DrawMesh(quad, Matrix4x4::Translate(Vector3(0, 0, 0)), mark, 0, brush);
        brush->Render();
    }
};

void Report(benchmark::State& state) {
    const double items = static_cast<double>(kWidth) * kHeight;
    state.counters["items"] = items;
    state.counters["s_per_item"] =
        benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RegionMark(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.StrokeStart(-200, 0);
        benchmark::DoNotOptimize(scene.target->depthBuffer().data());
    }
    // Sanity: the left half is open, the right half marked.
    const auto& depth = scene.target->depthBuffer();
    if (depth[kWidth / 4] != 1.0f || depth[3 * kWidth / 4] != 0.0f) state.SkipWithError("the marking is wrong");
    Report(state);
}

void BM_PlainMarkLoop(benchmark::State& state) {
    Scene scene;
    const std::vector<uint8_t>& map = scene.map->pixelData();
    float* depth = scene.target->depthBuffer().data();
    const uint8_t sample[4] = {230, 40, 40, 255};
    for (auto _ : state) {
        benchmark::DoNotOptimize(sample);
        const size_t n = static_cast<size_t>(kWidth) * kHeight;
        for (size_t i = 0; i < n; ++i) {
            const uint8_t* p = map.data() + i * 4;
            const bool differs = std::abs(p[0] - sample[0]) > 4 || std::abs(p[1] - sample[1]) > 4 ||
                                 std::abs(p[2] - sample[2]) > 4 || std::abs(p[3] - sample[3]) > 4;
            depth[i] = differs ? 0.0f : depth[i];
        }
        benchmark::DoNotOptimize(depth);
    }
    Report(state);
}

}  // namespace

BENCHMARK(BM_RegionMark)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainMarkLoop)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
