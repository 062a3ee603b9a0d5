// The pass rasterizer's pixels, pinned: a fixed scene of overlapping triangles with interpolated
// depth, uv and colour through every blend and depth test, with and without a pixel function and a
// depth plane, and a blit, must give the same bytes (and depth values) as when it was pinned. Any
// change in how a pixel is found, interpolated, blended, tested or rounded shows here.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/PassRasterizer.h"
#include "engine/render/Shader.h"

namespace {

using namespace engine;

uint64_t Fnv(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

struct Lcg {
    uint32_t s = 2024;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
};

// Reads every input a pixel function is given.
Color Mix(const PixelInput& in) {
    return Color(in.uv.x * in.color.r + 0.25f * in.destination.g, in.uv.y + in.color.g * 0.5f,
                 static_cast<float>((in.x * 7 + in.y * 3) % 256) / 255.0f * in.color.b, in.color.a * 1.1f - 0.05f);
}

uint64_t DrawScene(bool withDepth) {
    constexpr int kW = 61, kH = 47;
    std::vector<uint8_t> pixels(static_cast<size_t>(kW) * kH * 4);
    std::vector<float> depth(static_cast<size_t>(kW) * kH, 1.0f);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 37) % 251);
    PassRasterizer raster(pixels.data(), withDepth ? depth.data() : nullptr, kW, kH);
    raster.SetClip(2, 1, kW - 3, kH - 2);
    auto material = Material::Create(Shader::Find("Unlit/Color"));
    material->SetColor("_Color", Color(0.9f, 0.6f, 0.3f, 0.8f));
    Lcg r;
    const PassBlend blends[] = {PassBlend::Replace, PassBlend::SourceOver, PassBlend::DestinationOut, PassBlend::MaxAlpha,
                                PassBlend::Additive};
    const DepthTest tests[] = {DepthTest::Always, DepthTest::Less, DepthTest::LessEqual, DepthTest::Equal,
                               DepthTest::GreaterEqual, DepthTest::Greater};
    for (PassBlend blend : blends)
        for (DepthTest test : tests)
            for (int withFunction = 0; withFunction < 2; ++withFunction) {
                ShaderPass pass;
                if (withFunction) pass.pixel = Mix;
                pass.blend = blend;
                pass.depthTest = test;
                pass.depthWrite = (static_cast<int>(blend) + static_cast<int>(test)) % 2 == 0;
                PassRasterizer::Vertex v[3];
                for (auto& p : v) {
                    p.x = r.Next() * (kW + 10) - 5;
                    p.y = r.Next() * (kH + 10) - 5;
                    p.z = r.Next() < 0.2f ? 0.5f : r.Next();
                    p.uv = Vector2(r.Next(), r.Next());
                    p.color = Color(r.Next(), r.Next(), r.Next(), r.Next() * 1.2f - 0.1f);
                }
                raster.DrawTriangle(v[0], v[1], v[2], *material, pass, nullptr);
                raster.DrawTriangle(v[2], v[1], v[0], *material, pass, nullptr);  // clockwise too
            }
    ShaderPass blit;
    blit.pixel = Mix;
    blit.blend = PassBlend::SourceOver;
    blit.depthTest = DepthTest::LessEqual;
    raster.SetClip(0, 0, kW / 2, kH);
    raster.Blit(*material, blit, nullptr);
    uint64_t h = Fnv(1469598103934665603ull, pixels.data(), pixels.size());
    h = Fnv(h, depth.data(), depth.size() * sizeof(float));
    const uint64_t written = raster.pixelsWritten();
    return Fnv(h, &written, sizeof written);
}

// The two compilers' floating-point code gives a few different bytes here, so each is pinned.
TEST(PassRasterizer, GivesThePinnedBytesForEveryBlendAndDepthTest) {
#if defined(__clang__)
    EXPECT_EQ(DrawScene(true), 13599152215678505476ull);
    EXPECT_EQ(DrawScene(false), 3454433769545003943ull);
#else
    EXPECT_EQ(DrawScene(true), 8714188660913604109ull);
    EXPECT_EQ(DrawScene(false), 3377156785845158037ull);
#endif
}

}  // namespace
