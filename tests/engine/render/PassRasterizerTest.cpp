// The pass rasterizer's pixels, pinned: a fixed scene of overlapping triangles with interpolated
// depth, uv and colour through every blend and depth test, with and without a pixel function and a
// depth plane, and a blit, must give the same bytes (and depth values) as when it was pinned. Any
// change in how a pixel is found, interpolated, blended, tested or rounded shows here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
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

// A pixel function without the destination, its alpha often exactly 0 or 1 (the blends' short
// cuts), at times outside 0..1 or with a colour that is not finite.
Color Spot(const PixelInput& in) {
    const int pick = (in.x * 5 + in.y * 11) % 7;
    const float alpha = pick == 0 ? 0.0f : pick == 1 ? 1.0f : pick == 2 ? 1.3f : pick == 3 ? -0.2f : in.color.a;
    const float red = (in.x + in.y) % 13 == 0 ? std::numeric_limits<float>::infinity() : in.uv.x * in.color.r;
    return Color(red, in.uv.y + in.color.g * 0.5f, static_cast<float>((in.x * 7 + in.y * 3) % 256) / 255.0f, alpha);
}

// Spot one pixel of the run at a time, as a span shader.
ShaderPass::SpanShader SpotSpan(const Material& material, const Texture* source) {
    return [&material, source](const PixelSpanInput& run, Color* out) {
        PixelInput in;
        in.material = &material;
        in.source = source;
        in.y = run.y;
        for (int i = 0; i < run.count; ++i) {
            in.x = run.x0 + i;
            in.uv = run.uv[i];
            in.color = run.color[i];
            out[i] = Spot(in);
        }
    };
}

// A target of mixed start pixels (some transparent) with its depth plane at 1.
struct SceneTarget {
    SceneTarget(int w, int h) : w(w), h(h), pixels(static_cast<size_t>(w) * h * 4), depth(static_cast<size_t>(w) * h, 1.0f) {
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 4 == 3 && i % 3 == 0 ? 0 : static_cast<uint8_t>((i * 37) % 251);
    }
    // The blit over the clip (3, 0)..(w - 2, h), then the pixels, depth values and count written.
    std::vector<uint8_t> BlitAndCollect(PassRasterizer& raster, const Material& material, ShaderPass blit) {
        blit.blend = PassBlend::SourceOver;
        blit.depthTest = DepthTest::LessEqual;
        raster.SetClip(3, 0, w - 2, h);
        raster.Blit(material, blit, nullptr);
        const uint64_t written = raster.pixelsWritten();
        std::vector<uint8_t> out = pixels;
        const auto* d = reinterpret_cast<const uint8_t*>(depth.data());
        out.insert(out.end(), d, d + depth.size() * sizeof(float));
        const auto* wr = reinterpret_cast<const uint8_t*>(&written);
        out.insert(out.end(), wr, wr + sizeof written);
        return out;
    }
    int w, h;
    std::vector<uint8_t> pixels;
    std::vector<float> depth;
};

const PassBlend kSceneBlends[] = {PassBlend::Replace, PassBlend::SourceOver, PassBlend::DestinationOut, PassBlend::MaxAlpha,
                                  PassBlend::Additive};
const DepthTest kSceneTests[] = {DepthTest::Always, DepthTest::Less, DepthTest::LessEqual, DepthTest::Equal,
                                 DepthTest::GreaterEqual, DepthTest::Greater};

size_t Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t differing = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) differing += a[i] != b[i] ? 1 : 0;
    return differing;
}

// The scene of DrawScene's triangles and a blit, with Spot as the pixel function or as a span
// shader; the pixels (from a mixed start, some transparent), depth values and count written.
std::vector<uint8_t> DrawSpotScene(bool span, bool withDepth) {
    constexpr int kW = 53, kH = 41;
    SceneTarget target(kW, kH);
    PassRasterizer raster(target.pixels.data(), withDepth ? target.depth.data() : nullptr, kW, kH);
    auto material = Material::Create(Shader::Find("Unlit/Color"));
    Lcg r;
    for (PassBlend blend : kSceneBlends)
        for (DepthTest test : kSceneTests) {
            ShaderPass pass;
            pass.pixel = Spot;
            if (span) pass.spanSetup = SpotSpan;
            pass.blend = blend;
            pass.depthTest = test;
            pass.depthWrite = (static_cast<int>(blend) + static_cast<int>(test)) % 2 == 1;
            PassRasterizer::Vertex v[3];
            for (auto& p : v) {
                // Some triangles wider than a span shader's run.
                p.x = r.Next() * (kW * 3) - kW;
                p.y = r.Next() * (kH + 10) - 5;
                p.z = r.Next() < 0.2f ? 0.5f : r.Next();
                p.uv = Vector2(r.Next(), r.Next());
                p.color = Color(r.Next(), r.Next(), r.Next(), r.Next() * 1.2f - 0.1f);
            }
            raster.DrawTriangle(v[0], v[1], v[2], *material, pass, nullptr);
            raster.DrawTriangle(v[2], v[1], v[0], *material, pass, nullptr);
        }
    ShaderPass blit;
    blit.pixel = Spot;
    if (span) blit.spanSetup = SpotSpan;
    return target.BlitAndCollect(raster, *material, blit);
}

TEST(PassRasterizer, ASpanShaderGivesTheBytesOfItsPixelFunction) {
    for (bool withDepth : {true, false}) {
        SCOPED_TRACE(withDepth ? "with depth" : "without depth");
        const std::vector<uint8_t> perPixel = DrawSpotScene(false, withDepth), perSpan = DrawSpotScene(true, withDepth);
        ASSERT_EQ(perPixel.size(), perSpan.size());
        EXPECT_EQ(Differing(perPixel, perSpan), 0u);
    }
}

// A span shader whose colour is one constant over stretches of each row (by column), shaded from
// uv between them; with its constant parts named or not, every blend and depth test (depth
// changing across the triangles, written or not) and a blit must give the same bytes, depth
// values and count written.
Color Banded(int x, const Vector2& uv) {
    switch ((x / 4) % 5) {
        case 0: return Color(0.9f, 0.2f, 0.4f, 1.0f);   // opaque
        case 1: return Color(0.3f, 0.7f, 0.1f, 0.0f);   // clear
        case 2: return Color(0.5f, 0.5f, 0.25f, 0.6f);  // neither
        default: return Color(uv.x, uv.y, 0.5f, uv.x * 0.8f + 0.1f);
    }
}

ShaderPass::SpanShader BandedSpan(const Material&, const Texture*) {
    return [](const PixelSpanInput& run, Color* out) {
        for (int i = 0; i < run.count; ++i) out[i] = Banded(run.x0 + i, run.uv[i]);
    };
}

ShaderPass::ConstantParts BandedParts(const Material&, const Texture*) {
    return [](const SpanRunInput& run, std::vector<ConstantPart>& parts) {
        for (int i = 0; i < run.count;) {
            const int x = run.x0 + i, end = std::min(run.count, i + 4 - ((x % 4) + 4) % 4);
            if (x >= 0 && (x / 4) % 5 < 3) parts.push_back(ConstantPart{i, end - i, Banded(x, Vector2())});
            i = end;
        }
    };
}

std::vector<uint8_t> DrawBandedScene(bool parts, bool withDepth) {
    constexpr int kW = 67, kH = 43;
    SceneTarget target(kW, kH);
    for (size_t i = 0; i < target.depth.size(); i += 7) target.depth[i] = 0.25f;
    PassRasterizer raster(target.pixels.data(), withDepth ? target.depth.data() : nullptr, kW, kH);
    auto material = Material::Create(Shader::Find("Unlit/Color"));
    Lcg r;
    for (int round = 0; round < 2; ++round)
        for (PassBlend blend : kSceneBlends)
            for (DepthTest test : kSceneTests) {
                ShaderPass pass;
                pass.pixel = [](const PixelInput& in) { return Banded(in.x, in.uv); };
                pass.spanSetup = BandedSpan;
                if (parts) pass.constantSetup = BandedParts;
                pass.spanReadsColor = false;
                pass.blend = blend;
                pass.depthTest = test;
                pass.depthWrite = (static_cast<int>(blend) + static_cast<int>(test) + round) % 2 == 1;
                PassRasterizer::Vertex v[3];
                const bool flat = round == 0;  // one depth over the triangle, else a slope
                const float z = r.Next() < 0.3f ? 0.25f : r.Next();
                for (auto& p : v) {
                    p.x = r.Next() * (kW * 2) - kW * 0.5f;
                    p.y = r.Next() * (kH + 10) - 5;
                    p.z = flat ? z : r.Next();
                    p.uv = Vector2(r.Next() * 3 - 1, r.Next());
                }
                raster.DrawTriangle(v[0], v[1], v[2], *material, pass, nullptr);
                raster.DrawTriangle(v[2], v[1], v[0], *material, pass, nullptr);
            }
    ShaderPass blit;
    blit.pixel = [](const PixelInput& in) { return Banded(in.x, in.uv); };
    blit.spanSetup = BandedSpan;
    if (parts) blit.constantSetup = BandedParts;
    return target.BlitAndCollect(raster, *material, blit);
}

TEST(PassRasterizer, ConstantPartsGiveTheBytesOfTheSpanShader) {
    for (bool withDepth : {true, false}) {
        SCOPED_TRACE(withDepth ? "with depth" : "without depth");
        const std::vector<uint8_t> shaded = DrawBandedScene(false, withDepth), parted = DrawBandedScene(true, withDepth);
        ASSERT_EQ(shaded.size(), parted.size());
        EXPECT_EQ(Differing(shaded, parted), 0u);
    }
}

// A queue drawn at once gives what its triangles give drawn one by one: overlapping squares along
// a line (each hiding most of the one before) and scattered triangles, of every blend and depth
// test, flat and sloped, some writing depth, under the banded shader with its constant parts (or a
// pixel function reading the destination). With `uniform` the depth plane starts at one value
// everywhere, and the queue is told so.
std::vector<uint8_t> DrawQueueScene(bool queued, bool withDepth, bool scattered, size_t& shaded, bool uniform = false) {
    constexpr int kW = 71, kH = 45;
    SceneTarget target(kW, kH);
    if (uniform) {
        std::fill(target.depth.begin(), target.depth.end(), 0.5f);
    } else {
        for (size_t i = 0; i < target.depth.size(); i += 5) target.depth[i] = 0.25f;
        target.depth[kW * 20 + 30] = std::numeric_limits<float>::quiet_NaN();  // a row no test passes everywhere
    }
    PassRasterizer raster(target.pixels.data(), withDepth ? target.depth.data() : nullptr, kW, kH);
    raster.SetClip(1, 2, kW - 1, kH - 1);
    if (uniform && queued) raster.SetDepthUniform(0.5f);
    auto material = Material::Create(Shader::Find("Unlit/Color"));
    std::vector<ShaderPass> passes;
    for (PassBlend blend : kSceneBlends)
        for (DepthTest test : kSceneTests)
            for (int kind = 0; kind < 3; ++kind) {
                ShaderPass pass;
                pass.pixel = [](const PixelInput& in) { return Banded(in.x, in.uv); };
                if (kind == 2) pass.pixel = [](const PixelInput& in) { return Color(in.destination.g, 0.5f, 0.2f, 1.0f); };
                if (kind < 2)
                    pass.spanSetup = [&shaded](const Material& m, const Texture* t) -> ShaderPass::SpanShader {
                        return [&shaded, inner = BandedSpan(m, t)](const PixelSpanInput& run, Color* out) {
                            shaded += static_cast<size_t>(run.count);
                            inner(run, out);
                        };
                    };
                if (kind == 0) pass.constantSetup = BandedParts;
                pass.spanReadsColor = false;
                pass.blend = blend;
                pass.depthTest = test;
                passes.push_back(pass);
            }
    ShaderPass writer = passes[4];
    writer.depthWrite = true;
    passes.push_back(writer);
    std::vector<PassRasterizer::Queued> triangles;
    Lcg r;
    auto add = [&](const PassRasterizer::Vertex& a, const PassRasterizer::Vertex& b, const PassRasterizer::Vertex& c,
                   const ShaderPass& pass) { triangles.push_back(PassRasterizer::Queued{a, b, c, material.get(), &pass, nullptr}); };
    for (int i = 0; i < 400; ++i) {
        const ShaderPass& pass = i % 37 == 36 ? passes.back() : passes[static_cast<size_t>(r.Next() * (passes.size() - 1))];
        PassRasterizer::Vertex v[4];
        const bool flat = r.Next() < 0.7f;
        const float z = r.Next() < 0.4f ? 0.25f : r.Next();
        if (scattered) {
            for (auto& p : v) {
                p.x = r.Next() * (kW + 20) - 10;
                p.y = r.Next() * (kH + 10) - 5;
                p.z = flat ? z : r.Next();
                p.uv = Vector2(r.Next() * 3 - 1, r.Next());
            }
        } else {
            // A square of side 14 stepping 0.7 along x, its corners' uv 0..1 at 5 texels a unit.
            const float x = -8.0f + i * 0.2f, y = 3.0f + (i / 100) * 9.5f, side = 14.0f;
            const float xs[4] = {x, x + side, x + side, x}, ys[4] = {y, y, y + side, y + side};
            for (int k = 0; k < 4; ++k) {
                v[k].x = xs[k];
                v[k].y = ys[k];
                v[k].z = flat ? z : z + 0.01f * k;
                v[k].uv = Vector2((xs[k] - x) / side * 3.0f, (ys[k] - y) / side);
            }
        }
        add(v[0], v[1], v[2], pass);
        add(v[0], v[2], v[3], pass);
    }
    if (queued) {
        raster.DrawQueue(triangles);
    } else {
        for (const auto& t : triangles) raster.DrawTriangle(t.a, t.b, t.c, *t.material, *t.pass, t.source);
    }
    ShaderPass blit;
    blit.pixel = [](const PixelInput& in) { return Banded(in.x, in.uv); };
    return target.BlitAndCollect(raster, *material, blit);
}

TEST(PassRasterizer, AQueueGivesTheBytesOfItsTrianglesOneByOne) {
    for (bool withDepth : {true, false})
        for (bool scattered : {false, true}) {
            SCOPED_TRACE(std::string(withDepth ? "with depth" : "without depth") + (scattered ? ", scattered" : ", in a line"));
            size_t shadedAlone = 0, shadedQueued = 0;
            const std::vector<uint8_t> alone = DrawQueueScene(false, withDepth, scattered, shadedAlone),
                                       queued = DrawQueueScene(true, withDepth, scattered, shadedQueued);
            ASSERT_EQ(alone.size(), queued.size());
            EXPECT_EQ(Differing(alone, queued), 0u);
            if (!scattered) {
                // The hidden pixels were left out (fewer under the depth plane's scattered 0.25s).
                EXPECT_LT(shadedQueued * (withDepth ? 1 : 2), shadedAlone);
            }
        }
}

// Told that its depth plane holds one value, a queue gives the same bytes, also after its own
// draws that write depth have changed the plane.
TEST(PassRasterizer, AQueueToldItsDepthIsUniformGivesTheBytesOfItsTrianglesOneByOne) {
    for (bool scattered : {false, true}) {
        SCOPED_TRACE(scattered ? "scattered" : "in a line");
        size_t shadedAlone = 0, shadedQueued = 0;
        const std::vector<uint8_t> alone = DrawQueueScene(false, true, scattered, shadedAlone, true),
                                   queued = DrawQueueScene(true, true, scattered, shadedQueued, true);
        ASSERT_EQ(alone.size(), queued.size());
        EXPECT_EQ(Differing(alone, queued), 0u);
    }
}

// A span set-up runs once per draw with the same pass, material and source, again for another.
TEST(PassRasterizer, ASpanShaderIsSetUpOncePerPassMaterialAndSource) {
    std::vector<uint8_t> pixels(16 * 16 * 4, 0);
    PassRasterizer raster(pixels.data(), nullptr, 16, 16);
    auto a = Material::Create(Shader::Find("Unlit/Color")), b = Material::Create(Shader::Find("Unlit/Color"));
    int setUps = 0;
    ShaderPass pass;
    pass.blend = PassBlend::Replace;
    pass.spanSetup = [&setUps](const Material&, const Texture*) -> ShaderPass::SpanShader {
        ++setUps;
        return [](const PixelSpanInput& in, Color* out) { std::fill(out, out + in.count, Color(1, 0, 0, 1)); };
    };
    PassRasterizer::Vertex v0, v1, v2, v3;
    v1.x = 16;
    v2.x = 16, v2.y = 16;
    v3.y = 16;
    raster.DrawTriangle(v0, v1, v2, *a, pass, nullptr);
    raster.DrawTriangle(v0, v2, v3, *a, pass, nullptr);
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(raster.pixelsWritten(), 16u * 16u);
    raster.DrawTriangle(v0, v1, v2, *b, pass, nullptr);
    EXPECT_EQ(setUps, 2);
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[3], 255);
}

}  // namespace
