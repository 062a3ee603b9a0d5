// Drawing through shader passes on a 1440 x 1080 render texture with a depth plane, each beside a
// plain loop doing the same work in the same run: 1,000 queued 28 x 28 pixel quads through a
// registered SourceOver pass tested LessEqual (giving the vertex colour) against a loop blending
// the same pixels with the same depth check; a full-target pixel-function blit against a loop
// computing the same colours into the same bytes; and an idle engine frame with one target
// camera that has nothing to draw against the frame without it. Every benchmark reports "items"
// (pixels, or frames) and "s_per_item".

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace {

using namespace engine;

// Times shader passes against hand-written loops over the same pixels. Two shaders are registered
// during static initialisation and looked up by name when a benchmark sets up. Each benchmark
// builds its own Scene, so no pixels or depth pass from one to another. Both halves of a pair take
// the same corners, colours or pixel function, so the gap between their times is the renderer's
// overhead. Results go through Report, which expects the item count of one iteration.
constexpr int kWidth = 1440, kHeight = 1080, kQuads = 1000, kSide = 28;

// Blue mixes in the destination, so the result depends on what the target already holds. With a
// material blue of 0.3 and a destination of 0, successive passes give 0.15, then 0.225, closing in
// on 0.3. The plain blit loop calls this same function, so the colour lookup costs both sides
// alike.
Color Wave(const PixelInput& in) {
    const Color c = in.material->GetColor("_Color");
    return Color(c.r * in.uv.x, c.g * in.uv.y, 0.5f * (in.destination.b + c.b), 1.0f);
}

// Runs before main, so Shader::Find can see both names once benchmarks start. The && stops at a
// failed first registration, leaving the second shader unregistered.
const bool kBenchShaders = [] {
    Shader::Declaration over;
    over.name = "Bench/Over";
    over.properties = {Shader::MakeProperty("_Color", ShaderPropertyType::Color, Vector4(1, 1, 1, 1))};
    ShaderPass p;
    p.pixel = [](const PixelInput& in) { return in.color; };
    p.blend = PassBlend::SourceOver;
    p.depthTest = DepthTest::LessEqual;
    over.passes = {p};
    Shader::Declaration wave;
    wave.name = "Bench/Wave";
    wave.properties = over.properties;
    ShaderPass w;
    w.pixel = Wave;
    wave.passes = {w};
    return Shader::Register(over) && Shader::Register(wave);
}();

// Lower-left corners of the quads, spread over the target.
std::vector<std::pair<int, int>> Corners() {
    std::vector<std::pair<int, int>> out;
    uint32_t s = 12345;
    for (int i = 0; i < kQuads; ++i) {
        s = s * 1664525u + 1013904223u;
        // The modulus leaves room for a whole quad: x is at most 1411, so the last column is 1438,
        // inside the 1440 wide target. The plain loop indexes the buffers without clipping and
        // relies on this.
        const int x = static_cast<int>(s % (kWidth - kSide));
        s = s * 1664525u + 1013904223u;
        out.emplace_back(x, static_cast<int>(s % (kHeight - kSide)));
    }
    return out;
}

struct Scene {
    // Declared first so the engine exists before the camera object is created, and is destroyed
    // after the texture.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::shared_ptr<RenderTexture> texture = RenderTexture::Create(kWidth, kHeight, 24);
    Camera* camera = nullptr;

    Scene() {
        Screen::SetResolution(kWidth, kHeight);
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(Vector3(kWidth * 0.5f, kHeight * 0.5f, 0));
        camera = go->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // Half the height as the size, with the camera at (720, 540), maps one world unit to one
        // pixel, so corners can serve as world positions.
        camera->SetOrthographicSize(kHeight * 0.5f);
        // The range 0 to 1 puts the quads' z of 0.5 at depth 0.5, the constant the plain loop
        // tests.
        camera->SetNearClipPlane(0);
        camera->SetFarClipPlane(1);
        // Colour and depth carry over between iterations, as in the plain loop, and no clear is
        // timed.
        camera->SetClearFlags(CameraClearFlags::Nothing);
        camera->SetTargetTexture(texture);
        texture->Create();
    }
};

// Adding 0.5 rounds to nearest: 0.999 becomes 255 rather than 254.
uint8_t Byte(float v) { return v <= 0.0f ? 0 : v >= 1.0f ? 255 : static_cast<uint8_t>(v * 255.0f + 0.5f); }

void Report(benchmark::State& state, uint64_t items) {
    state.counters["items"] = static_cast<double>(items);
    // The flags multiply by the iterations, divide by time and invert. With 784,000 items, 100
    // iterations in 0.784 s give 10 ns an item. Passing a running total would count the iterations
    // twice.
    state.counters["s_per_item"] = benchmark::Counter(static_cast<double>(items),
                                                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DrawMeshQuads(benchmark::State& state) {
    Scene scene;
    auto quad = Mesh::Quad(kSide, kSide);
    const Color colour(0.2f, 0.4f, 0.8f, 0.5f);
    quad->SetColors({colour, colour, colour, colour});
    auto material = Material::Create(Shader::Find("Bench/Over"));
    const auto corners = Corners();
    for (auto _ : state) {
        // The half-side shift turns a corner into a centre: corner x 10 gives 24, covering pixels
        // 10 to 37. Queueing is timed along with the render.
        for (const auto& [x, y] : corners)
            Graphics::DrawMesh(quad, Matrix4x4::Translate(Vector3(x + kSide * 0.5f, y + kSide * 0.5f, 0.5f)), material, 0,
                               scene.camera);
        scene.camera->Render();
        benchmark::DoNotOptimize(scene.texture->pixelBuffer().data());
    }
    Report(state, static_cast<uint64_t>(kQuads) * kSide * kSide);
}

void BM_PlainQuadLoop(benchmark::State& state) {
    Scene scene;
    const Color s(0.2f, 0.4f, 0.8f, 0.5f);
    const auto corners = Corners();
    // These pointers are taken once, so the buffers must stay where they are for the whole run.
    uint8_t* pixels = scene.texture->pixelBuffer().data();
    float* depth = scene.texture->depthBuffer().data();
    for (auto _ : state) {
        for (const auto& [x0, y0] : corners)
            for (int y = y0; y < y0 + kSide; ++y)
                for (int x = x0; x < x0 + kSide; ++x) {
                    const size_t i = static_cast<size_t>(y) * kWidth + x;
                    // Depth is read but not written here, so overlapping quads do not hide one
                    // another.
                    if (!(0.5f <= depth[i])) continue;
                    uint8_t* p = pixels + i * 4;
                    const float dr = p[0] / 255.0f, dg = p[1] / 255.0f, db = p[2] / 255.0f, da = p[3] / 255.0f;
                    // Colours are stored unpremultiplied, hence the division by the combined
                    // alpha. Over alpha 1, k is 0.5 and a is 1, an even mix; over alpha 0, k is 0
                    // and inv is 2, which restores the source colour. Since s.a is 0.5, a cannot
                    // reach zero.
                    const float k = da * (1.0f - s.a), a = s.a + k, inv = 1.0f / a;
                    p[0] = Byte((s.r * s.a + dr * k) * inv);
                    p[1] = Byte((s.g * s.a + dg * k) * inv);
                    p[2] = Byte((s.b * s.a + db * k) * inv);
                    p[3] = Byte(a);
                }
        benchmark::DoNotOptimize(pixels);
    }
    Report(state, static_cast<uint64_t>(kQuads) * kSide * kSide);
}

void BM_BlitPass(benchmark::State& state) {
    Scene scene;
    auto material = Material::Create(Shader::Find("Bench/Wave"));
    material->SetColor("_Color", Color(0.9f, 0.7f, 0.3f, 1.0f));
    for (auto _ : state) {
        // No source texture is needed: Wave works from the uv, the material and the destination.
        Graphics::Blit(nullptr, scene.texture, *material, 0);
        benchmark::DoNotOptimize(scene.texture->pixelBuffer().data());
    }
    Report(state, static_cast<uint64_t>(kWidth) * kHeight);
}

void BM_PlainBlitLoop(benchmark::State& state) {
    Scene scene;
    auto material = Material::Create(Shader::Find("Bench/Wave"));
    material->SetColor("_Color", Color(0.9f, 0.7f, 0.3f, 1.0f));
    uint8_t* pixels = scene.texture->pixelBuffer().data();
    for (auto _ : state) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                uint8_t* p = pixels + (static_cast<size_t>(y) * kWidth + x) * 4;
                PixelInput in;
                in.material = material.get();
                // Sampled at pixel centres, so u runs from 0.5/1440 to 1439.5/1440.
                in.uv = Vector2((x + 0.5f) / kWidth, (y + 0.5f) / kHeight);
                in.x = x, in.y = y;
                // Must be read before the bytes are overwritten below, because Wave uses the old
                // blue.
                in.destination = Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
                const Color c = Wave(in);
                p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a);
            }
        benchmark::DoNotOptimize(pixels);
    }
    Report(state, static_cast<uint64_t>(kWidth) * kHeight);
}

void IdleFrames(benchmark::State& state, bool withCamera) {
    Scene scene;
    // Both variants build the same scene and differ just in whether the camera's object is active,
    // so subtracting their times leaves the camera's cost.
    scene.camera->gameObject()->SetActive(withCamera);
    for (auto _ : state) scene.engine->Step();
    Report(state, 1);
}

void BM_IdleFrameWithTargetCamera(benchmark::State& state) { IdleFrames(state, true); }
void BM_IdleFrameWithout(benchmark::State& state) { IdleFrames(state, false); }

BENCHMARK(BM_DrawMeshQuads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainQuadLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlitPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBlitLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrameWithTargetCamera)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameWithout)->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines main at global scope and runs the benchmarks registered anywhere in the linked program,
// so no other linked file may define main.
BENCHMARK_MAIN();
