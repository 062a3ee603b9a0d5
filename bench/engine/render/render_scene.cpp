// One 2048 x 1536 frame of 30 skinned meshes of 5,000 triangles with 1024 x 1024 skins over
// 200 sprites, against the frame renderer's plain source-over loop over as many pixels in the
// same run; and BakeMesh of 5,000 two-bone vertices against a plain weighted-sum loop over the
// same vertices. Every benchmark reports "items" (pixels written a frame, or vertices a bake)
// and "s_per_item" (one CSV needs the same counters in every row).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/engine/render/PlainSourceOver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// Measures two pairs: a full scene render against a blending loop, and mesh baking against
// written-out sums. The render benchmark leaves its frame's pixel count in g_pixels, and the
// blending loop writes that many pixels, rendering a frame itself if the count is still zero. The
// baking pair shares one strip mesh and the same 30 degree bend, so both sides do equal
// arithmetic. Times per item come from totals summed over the iterations, turned into an inverted
// rate.
constexpr int kWidth = 2048, kHeight = 1536;

// A sphere of 50 x 50 quads (5,000 triangles), the upper half on bone 1, blended at the middle.
std::shared_ptr<Mesh> SkinnedSphere() {
    auto mesh = std::make_shared<Mesh>("Sphere");
    const int n = 50;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<BoneWeight> weights;
    // Both loops include n, giving 51 x 51 vertices. Columns 0 and 50 meet at the same place but
    // need u of 0 and 1, so the seam is stored twice.
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float theta = 3.14159265f * j / n, phi = 2.0f * 3.14159265f * i / n;
            // The minus sign starts row 0 at the bottom pole. p has length 1, so it doubles as the
            // normal while the position is scaled to radius 0.5.
            Vector3 p(std::sin(theta) * std::cos(phi), -std::cos(theta), std::sin(theta) * std::sin(phi));
            vertices.push_back(p * 0.5f);
            normals.push_back(p);
            uv.emplace_back(static_cast<float>(i) / n, static_cast<float>(j) / n);
            BoneWeight w;
            // The weight of bone 1 rises linearly with height: 0 at the bottom, 0.5 at the
            // equator, 0.75 at p.y 0.5 and 1 at the top. The clamp absorbs rounding at the poles,
            // and the two weights add up to 1.
            const float up = std::clamp((p.y + 1.0f) * 0.5f, 0.0f, 1.0f);
            w.boneIndex0 = 0, w.weight0 = 1.0f - up, w.boneIndex1 = 1, w.weight1 = up;
            weights.push_back(w);
        }
    std::vector<int> tris;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // A row holds n + 1 vertices, so c lies directly above a. The first quad has corners
            // 0, 1, 51, 52 and becomes (0, 51, 1) and (1, 51, 52), which share a diagonal and wind
            // the same way.
            int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            tris.insert(tris.end(), {a, c, b, b, c, d});
        }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetBoneWeights(std::move(weights));
    // One bind pose for each bone index used in the weights. Being identity, they leave the bones'
    // own transforms to do the deforming.
    mesh->SetBindposes({Matrix4x4::Identity(), Matrix4x4::Identity()});
    mesh->SetTriangles(std::move(tris));
    // Needs the vertices, so it follows SetVertices.
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Texture2D> Skin(int size, uint8_t tone) {
    auto tex = Texture2D::Create(size, size, "Skin");
    // Taken by reference, so the writes below land in the texture's own storage.
    auto& data = tex->GetRawTextureData();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &data[(static_cast<size_t>(y) * size + x) * 4];
            // The casts keep the low 8 bits, so on a 1024 texture the red and blue patterns repeat
            // every 256 texels. Alpha is fully opaque.
            p[0] = static_cast<uint8_t>(x ^ y), p[1] = tone, p[2] = static_cast<uint8_t>(y), p[3] = 255;
        }
    return tex;
}

struct Scene {
    std::unique_ptr<Engine> engine;
    std::vector<SkinnedMeshRenderer*> skinned;
};

Scene Build() {
    Screen::SetResolution(kWidth, kHeight);
    Scene scene;
    scene.engine = std::make_unique<Engine>();
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->transform()->SetPosition(Vector3(0, 0, -10));
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetFieldOfView(60);
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetRotation(Quaternion::Euler(30, 20, 0));
    auto mesh = SkinnedSphere();
    const Shader* surface = Shader::Find("Pets/Surface");
    for (int k = 0; k < 30; ++k) {
        GameObject* pet = GameObject::Create("Pet" + std::to_string(k));
        // Six columns by five rows: pet 7 stands at (-4.8, -2, 1). A pet is 2.2 across while rows
        // are 2.0 apart, so vertical neighbours overlap.
        pet->transform()->SetPosition(Vector3(-8.0f + (k % 6) * 3.2f, -4.0f + (k / 6) * 2.0f, static_cast<float>(k % 3)));
        pet->transform()->SetLocalScale(Vector3(2.2f, 2.2f, 2.2f));
        Transform* lower = GameObject::Create("Lower", pet->transform())->transform();
        Transform* upper = GameObject::Create("Upper", pet->transform())->transform();
        // The offset makes the two bones differ; with equal transforms the weights would have no
        // effect on the shape.
        upper->SetLocalPosition(Vector3(0.05f, 0.02f, 0));
        auto* r = pet->AddComponent<SkinnedMeshRenderer>();
        r->SetSharedMesh(mesh);
        // The order must match the mesh's bone indices: 0 is lower, 1 is upper.
        r->SetBones({Ref<Transform>(lower), Ref<Transform>(upper)});
        auto material = Material::Create(surface, "Body");
        // Every pet gets its own texture and material, while the mesh is shared. The largest tone
        // is 40 + 29 * 6 = 214, which fits a byte.
        material->SetMainTexture(Skin(1024, static_cast<uint8_t>(40 + k * 6)));
        material->SetFloat("_RimStrength", 0.5f);
        r->SetSharedMaterial(material);
        scene.skinned.push_back(r);
    }
    auto spriteTex = Skin(128, 200);
    auto sprite = Sprite::Create(spriteTex, Rect(0, 0, 128, 128), Vector2(0.5f, 0.5f), 64.0f);
    for (int k = 0; k < 200; ++k) {
        GameObject* go = GameObject::Create("Sprite" + std::to_string(k));
        // Twenty columns by ten rows at z 5, farther from the camera at z -10 than the pets at 0
        // to 2.
        go->transform()->SetPosition(Vector3(-10.0f + (k % 20) * 1.05f, -5.5f + (k / 20) * 1.1f, 5));
        go->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    }
    scene.engine->Step();
    return scene;
}

// Zero means no frame has been measured yet.
uint64_t g_pixels = 0;

void BM_RenderScene(benchmark::State& state) {
    Scene scene = Build();
    // An untimed first render keeps one-time work out of the loop.
    FrameRenderer::Render();
    uint64_t pixels = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FrameRenderer::Render());
        pixels += FrameRenderer::lastPixelsWritten();
    }
    g_pixels = FrameRenderer::lastPixelsWritten();
    state.counters["items"] = static_cast<double>(g_pixels);
    // kIsRate does not multiply by the iterations, so it takes the running total, unlike "items",
    // which is for one frame.
    state.counters["s_per_item"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderScene)->Unit(benchmark::kMillisecond);

void BM_PlainSourceOverLoop(benchmark::State& state) {
    // Covers a run where the render benchmark was filtered out. The scene is confined to this
    // block, so it is gone before timing starts.
    if (g_pixels == 0) {
        Scene scene = Build();
        FrameRenderer::Render();
        g_pixels = FrameRenderer::lastPixelsWritten();
    }
    std::vector<uint8_t> screen(static_cast<size_t>(kWidth) * kHeight * 4, 0);
    // BlendRowsOver reads 256 rows of 256 texels, so the source must be this size.
    auto source = Skin(256, 100);
    // i walks the alpha bytes, and the cast wraps it: 3, 7, 11 up to 255, then 3 again. This
    // replaces the opaque alpha with 64 different values.
    for (size_t i = 3; i < source->GetRawTextureData().size(); i += 4) source->GetRawTextureData()[i] = static_cast<uint8_t>(i);
    const uint8_t* texels = source->GetRawTextureData().data();
    uint64_t pixels = 0;
    for (auto _ : state) {
        const uint64_t done = benchrender::BlendRowsOver(screen.data(), kWidth, kHeight, texels, g_pixels);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
        pixels += done;
    }
    state.counters["items"] = static_cast<double>(g_pixels);
    state.counters["s_per_item"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainSourceOverLoop)->Unit(benchmark::kMillisecond);

// 5,000 vertices on two bones.
std::shared_ptr<Mesh> TwoBoneStrip() {
    auto mesh = std::make_shared<Mesh>("Strip");
    std::vector<Vector3> v, n;
    std::vector<BoneWeight> w;
    for (int i = 0; i < 5000; ++i) {
        // 100 columns by 50 rows; the last vertex, 4999, is column 99 of row 49, at (0.99, 0.98).
        v.emplace_back(static_cast<float>(i % 100) * 0.01f, static_cast<float>(i / 100) * 0.02f, 0.0f);
        n.emplace_back(0.0f, 0.0f, -1.0f);
        BoneWeight b;
        // weight1 is set before weight0, which is derived from it. Row 25 gives 0.5 and 0.5; the
        // last row gives 0.98 to bone 1.
        b.boneIndex0 = 0, b.boneIndex1 = 1, b.weight1 = static_cast<float>(i / 100) / 50.0f, b.weight0 = 1.0f - b.weight1;
        w.push_back(b);
    }
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetBoneWeights(std::move(w));
    mesh->SetBindposes({Matrix4x4::Identity(), Matrix4x4::Identity()});
    return mesh;
}

void BM_BakeMesh(benchmark::State& state) {
    Engine engine;
    GameObject* root = GameObject::Create("Root");
    auto* r = root->AddComponent<SkinnedMeshRenderer>();
    Transform* a = GameObject::Create("A", root->transform())->transform();
    Transform* b = GameObject::Create("B", root->transform())->transform();
    // Must stay equal to the rotation in BM_PlainWeightedSum, or the two sides compute different
    // shapes.
    b->SetLocalRotation(Quaternion::Euler(0, 0, 30));
    r->SetSharedMesh(TwoBoneStrip());
    r->SetBones({Ref<Transform>(a), Ref<Transform>(b)});
    // Kept outside the loop, so later bakes write into a mesh that has been filled before.
    Mesh out;
    for (auto _ : state) {
        r->BakeMesh(out);
        benchmark::DoNotOptimize(out.vertices().data());
    }
    state.counters["items"] = 5000;
    state.counters["s_per_item"] = benchmark::Counter(static_cast<double>(state.iterations()) * 5000,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BakeMesh);

// The same weighted sums written out: positions and normals of two bones a vertex.
void BM_PlainWeightedSum(benchmark::State& state) {
    auto mesh = TwoBoneStrip();
    // The bind poses are identity and the bones sit at the root's origin, so these two matrices
    // are the full bone transforms.
    const Matrix4x4 m0 = Matrix4x4::Identity(), m1 = Matrix4x4::TRS(Vector3::Zero(), Quaternion::Euler(0, 0, 30), Vector3::One());
    // Sized to the strip's 5,000 vertices; the loop below writes by index without checking.
    std::vector<Vector3> out(5000), outN(5000);
    for (auto _ : state) {
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& w = mesh->boneWeights();
        for (size_t i = 0; i < v.size(); ++i) {
            out[i] = m0.MultiplyPoint3x4(v[i]) * w[i].weight0 + m1.MultiplyPoint3x4(v[i]) * w[i].weight1;
            // A blend of differently turned unit vectors is shorter than 1, hence the normalising.
            // Here the normals lie along the rotation axis and keep their direction, but the work
            // is still done and timed.
            outN[i] = (m0.MultiplyVector(n[i]) * w[i].weight0 + m1.MultiplyVector(n[i]) * w[i].weight1).Normalized();
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(outN.data());
        benchmark::ClobberMemory();
    }
    state.counters["items"] = 5000;
    state.counters["s_per_item"] = benchmark::Counter(static_cast<double>(state.iterations()) * 5000,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainWeightedSum);

}  // namespace
