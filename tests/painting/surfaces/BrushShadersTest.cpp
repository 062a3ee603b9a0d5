// The painting shaders give their colours a run of pixels at a time; each pass must give the
// very bytes its pixel function gives, one pixel at a time: dabs turned off the pixel grid, with
// and without a pattern, behind pixels at depth 0; composites and copies whose source lies pixel
// for pixel over the target and ones that must be sampled; the three glitter passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/PassRasterizer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "painting/surfaces/BrushShaders.h"

namespace {

using engine::Color;
using engine::Material;
using engine::PassRasterizer;
using engine::Shader;
using engine::ShaderPass;
using engine::Texture2D;

constexpr int kSpanW = 37, kSpanH = 29;

// Bytes of every kind: soft gradients, clear and opaque alpha, hard edges.
std::shared_ptr<Texture2D> Busy(int w, int h, uint32_t seed) {
    auto t = Texture2D::Create(w, h, "Busy");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int pick = static_cast<int>((seed >> 20) % 4);
            const float a = pick == 0 ? 0.0f : pick == 1 ? 1.0f : static_cast<float>((seed >> 8) & 0xFF) / 255.0f;
            t->SetPixel(x, y, Color(static_cast<float>(x) / w, static_cast<float>(y) / h, static_cast<float>((seed >> 12) & 0xFF) / 255.0f, a));
        }
    t->Apply();
    return t;
}

// A hard round tip: white, opaque inside a circle, clear outside (wide runs of equal texels).
// A round tip of `side` texels: colour(d2) at each texel, d2 its squared distance from the
// middle (the tip's side 1).
template <class Colour>
std::shared_ptr<Texture2D> RoundTip(int side, const char* name, Colour colour) {
    auto t = Texture2D::Create(side, side, name);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float dx = (x + 0.5f) / side - 0.5f, dy = (y + 0.5f) / side - 0.5f;
            t->SetPixel(x, y, colour(dx * dx + dy * dy));
        }
    t->Apply();
    return t;
}

std::shared_ptr<Texture2D> Hard(int side) {
    return RoundTip(side, "Hard", [](float d2) { return Color(1, 1, 1, d2 < 0.2f ? 1.0f : 0.0f); });
}

struct SpanCase {
    std::string name;
    const char* shader;
    int pass;
    bool blit;           // a blit, else a quad
    bool turned;         // the quad turned off the pixel grid, else over the whole target
    int sourceW, sourceH;  // 0: no source
    bool pattern;
    bool mask;
    float far = 0.0f;  // the quad's uv run from -far to 1 + far (far out: the sampler's own reduction)
    bool hard = false;      // the hard round tip instead of busy bytes
    bool opaque = false;    // the dab's colour and alpha scale opaque
    bool mirrored = false;  // u running from right to left
    float inset = 0.0f;     // the untouched quad inset by this many pixels each side
};

std::vector<uint8_t> DrawSpanCase(const SpanCase& c, bool span) {
    std::vector<uint8_t> pixels(static_cast<size_t>(kSpanW) * kSpanH * 4);
    std::vector<float> depth(static_cast<size_t>(kSpanW) * kSpanH, 1.0f);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 8 == 3 ? 0 : static_cast<uint8_t>((i * 53) % 256);
    for (size_t i = 0; i < depth.size(); i += 5) depth[i] = 0.0f;
    auto material = Material::Create(Shader::Find(c.shader), "Span");
    material->SetColor("_Color", Color(0.8f, 0.3f, 0.6f, c.opaque ? 1.0f : 0.9f));
    material->SetFloat("_AlphaScale", c.opaque ? 1.0f : 0.7f);
    material->SetFloat("_Opacity", 0.6f);
    if (c.pattern) {
        material->SetTexture("_PatternTex", Busy(5, 3, 7));
        material->SetTextureScale("_PatternTex", engine::Vector2(2.0f, 3.0f));
    }
    if (c.mask) material->SetTexture("_Mask", Busy(kSpanW, kSpanH, 11));
    Shader::SetGlobalVector(BrushShaders::kTargetSize, engine::Vector4(kSpanW, kSpanH, 1.0f / kSpanW, 1.0f / kSpanH));
    const std::shared_ptr<Texture2D> source = c.sourceW <= 0 ? nullptr : c.hard ? Hard(c.sourceW) : Busy(c.sourceW, c.sourceH, 3);
    ShaderPass pass = Shader::Find(c.shader)->passes()[static_cast<size_t>(c.pass)];
    if (!span) pass.spanSetup = nullptr;
    if (!span) pass.constantSetup = nullptr;
    if (!span) pass.copiesSource = false;
    PassRasterizer raster(pixels.data(), depth.data(), kSpanW, kSpanH);
    if (c.blit) {
        raster.Blit(*material, pass, source.get());
    } else {
        PassRasterizer::Vertex v[4];
        const float cx = kSpanW * 0.5f, cy = kSpanH * 0.5f;
        const float angle = c.turned ? 0.45f : 0.0f, half = c.turned ? 12.3f : 0.0f;
        for (int k = 0; k < 4; ++k) {
            const float u = k == 1 || k == 2 ? 1.0f : 0.0f, w = k >= 2 ? 1.0f : 0.0f;
            if (c.turned) {
                const float dx = (u * 2 - 1) * half, dy = (w * 2 - 1) * half;
                v[k].x = cx + dx * std::cos(angle) - dy * std::sin(angle);
                v[k].y = cy + dx * std::sin(angle) + dy * std::cos(angle);
            } else {
                v[k].x = c.inset + u * (kSpanW - 2.0f * c.inset);
                v[k].y = c.inset + w * (kSpanH - 2.0f * c.inset);
            }
            v[k].z = 0.5f;
            const float along = c.mirrored ? 1.0f - u : u;
            v[k].uv = engine::Vector2(along * (1.0f + 2.0f * c.far) - c.far, w * (1.0f + 2.0f * c.far) - c.far);
        }
        raster.DrawTriangle(v[0], v[1], v[2], *material, pass, source.get());
        raster.DrawTriangle(v[0], v[2], v[3], *material, pass, source.get());
    }
    return pixels;
}

TEST(PaintingSpanShaders, GiveThePixelFunctionsBytes) {
    using S = BrushShaders;
    const std::vector<SpanCase> cases = {
        {"dab", S::kDab, 0, false, true, 16, 16, false, false},
        {"dab, wide tip", S::kDab, 0, false, true, 61, 47, false, false},
        {"dab, uv far out", S::kDab, 0, false, true, 16, 16, false, false, 6000.0f},
        {"dab, uv past the texture", S::kDab, 0, false, true, 16, 16, false, false, 0.6f},
        // Unturned: each row reads one v, its texel row found once.
        {"dab, unturned", S::kDab, 0, false, false, 16, 16, false, false},
        {"dab, unturned, uv far out", S::kDab, 0, false, false, 16, 16, false, false, 6000.0f},
        {"dab, unturned, uv past the texture", S::kDab, 0, false, false, 16, 16, false, false, 0.6f},
        {"dab with a pattern", S::kDab, 0, false, true, 16, 16, true, false},
        {"dab without a tip", S::kDab, 0, false, true, 0, 0, false, false},
        {"erasing dab", S::kDabErase, 0, false, true, 16, 16, true, false},
        {"stroke dab", S::kStrokeDab, 0, false, true, 9, 13, false, false},
        // Hard tips: whole stretches of a row read one texel value.
        {"hard dab", S::kDab, 0, false, false, 16, 16, false, false, 0.0f, true, true},
        {"hard dab, see-through", S::kDab, 0, false, false, 16, 16, false, false, 0.0f, true, false},
        {"hard dab, mirrored", S::kDab, 0, false, false, 16, 16, false, false, 0.0f, true, true, true},
        {"hard dab, inset off the grid", S::kDab, 0, false, false, 23, 23, false, false, 0.0f, true, true, false, 3.3f},
        {"hard dab, past the texture", S::kDab, 0, false, false, 16, 16, false, false, 0.6f, true, true},
        {"hard dab, turned", S::kDab, 0, false, true, 16, 16, false, false, 0.0f, true, true},
        {"hard dab with a pattern", S::kDab, 0, false, false, 16, 16, true, false, 0.0f, true, true},
        {"hard erasing dab", S::kDabErase, 0, false, false, 16, 16, false, false, 0.0f, true, true},
        {"hard stroke dab", S::kStrokeDab, 0, false, false, 16, 16, false, false, 0.0f, true, true, true},
        {"composite pixel for pixel", S::kStroke, 0, false, false, kSpanW, kSpanH, false, false},
        {"composite with a pattern", S::kStroke, 0, false, false, kSpanW, kSpanH, true, false},
        {"composite sampled", S::kStroke, 0, false, true, 20, 17, false, false},
        {"erasing composite", S::kStrokeErase, 0, false, false, kSpanW, kSpanH, false, false},
        {"copy pixel for pixel", S::kBlit, 0, true, false, kSpanW, kSpanH, false, false},
        {"copy sampled", S::kBlit, 0, true, false, 23, 11, false, false},
        {"copy without a source", S::kBlit, 0, true, false, 0, 0, false, false},
        {"glitter remove", S::kGlitterMask, 0, true, false, kSpanW, kSpanH, false, true},
        {"glitter add", S::kGlitterMask, 1, true, false, kSpanW, kSpanH, false, true},
        {"glitter add without a mask", S::kGlitterMask, 1, true, false, kSpanW, kSpanH, false, false},
        {"glitter add sampled", S::kGlitterMask, 1, true, false, 19, 31, false, true},
        {"glitter transparency", S::kGlitterMask, 2, true, false, kSpanW, kSpanH, false, true},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Shader::Find(c.shader)->passes()[static_cast<size_t>(c.pass)].spanSetup);
        const std::vector<uint8_t> perPixel = DrawSpanCase(c, false), perSpan = DrawSpanCase(c, true);
        size_t differing = 0, changed = 0;
        const std::vector<uint8_t> before = [] {
            std::vector<uint8_t> p(static_cast<size_t>(kSpanW) * kSpanH * 4);
            for (size_t i = 0; i < p.size(); ++i) p[i] = i % 8 == 3 ? 0 : static_cast<uint8_t>((i * 53) % 256);
            return p;
        }();
        for (size_t i = 0; i < perPixel.size(); ++i) {
            differing += perPixel[i] != perSpan[i] ? 1 : 0;
            changed += perPixel[i] != before[i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0u);
        EXPECT_GT(changed, 0u);  // the case draws something
    }
    Shader::SetGlobalVector(BrushShaders::kTargetSize, engine::Vector4(0, 0, 0, 0));
}

// A hard tip's row splits into constant parts (clear outside, opaque inside), each the colour the
// span shader gives at its pixels (uv stepped as the rasterizer steps it); a tip with no two
// equal texels side by side has none.
TEST(PaintingSpanShaders, AHardTipsRowHasConstantParts) {
    const ShaderPass& pass = Shader::Find(BrushShaders::kDab)->passes()[0];
    ASSERT_TRUE(pass.constantSetup);
    auto material = Material::Create(Shader::Find(BrushShaders::kDab), "Parts");
    material->SetColor("_Color", Color(0.8f, 0.3f, 0.6f, 1.0f));
    const std::shared_ptr<Texture2D> tip = Hard(16);
    const ShaderPass::ConstantParts parts = pass.constantSetup(*material, tip.get());
    ASSERT_TRUE(parts);
    constexpr int kCount = 40;
    engine::SpanRunInput run{3, 7, kCount, engine::Vector2(0.5f / kCount, 0.5f), engine::Vector2(1.0f / kCount, 0.0f)};
    std::vector<engine::ConstantPart> found;
    parts(run, found);
    ASSERT_GE(found.size(), 3u);
    const ShaderPass::SpanShader span = pass.spanSetup(*material, tip.get());
    std::vector<engine::Vector2> uv(kCount);
    std::vector<Color> out(kCount);
    engine::Vector2 stepped = run.uv;
    for (int i = 0; i < kCount; ++i, stepped.x += run.uvStep.x) uv[static_cast<size_t>(i)] = stepped;
    span(engine::PixelSpanInput{run.x0, run.y, kCount, uv.data(), nullptr}, out.data());
    int covered = 0, opaque = 0;
    for (const engine::ConstantPart& part : found) {
        for (int i = part.first; i < part.first + part.count; ++i) {
            const Color& c = out[static_cast<size_t>(i)];
            EXPECT_EQ(c.r, part.color.r);
            EXPECT_EQ(c.a, part.color.a);
        }
        covered += part.count;
        opaque += part.color.a == 1.0f ? part.count : 0;
    }
    EXPECT_GT(opaque, kCount / 3);
    EXPECT_GT(covered, kCount / 2);
    found.clear();
    pass.constantSetup(*material, Busy(16, 16, 3).get())(run, found);
    EXPECT_TRUE(found.empty());
}

// A tip whose texels change between two set-ups (the same texture) gives the parts of its new
// texels, not those of the last set-up.
TEST(PaintingSpanShaders, ATipChangedInPlaceGivesItsNewParts) {
    const ShaderPass& pass = Shader::Find(BrushShaders::kDab)->passes()[0];
    auto material = Material::Create(Shader::Find(BrushShaders::kDab), "Parts");
    material->SetColor("_Color", Color(0.8f, 0.3f, 0.6f, 1.0f));
    const std::shared_ptr<Texture2D> tip = Hard(16);
    constexpr int kCount = 40;
    const engine::SpanRunInput run{3, 7, kCount, engine::Vector2(0.5f / kCount, 0.5f), engine::Vector2(1.0f / kCount, 0.0f)};
    std::vector<engine::ConstantPart> found;
    pass.constantSetup(*material, tip.get())(run, found);
    EXPECT_FALSE(found.empty());
    const std::shared_ptr<Texture2D> busy = Busy(16, 16, 3);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) tip->SetPixel(x, y, busy->GetPixel(x, y));
    tip->Apply();
    found.clear();
    pass.constantSetup(*material, tip.get())(run, found);
    EXPECT_TRUE(found.empty());
}

// A soft round tip: alpha falling from the middle out (few equal texels side by side).
std::shared_ptr<Texture2D> Soft(int side) {
    return RoundTip(side, "Soft", [](float d2) { return Color(1, 0.9f, 0.8f, std::max(0.0f, 1.0f - 2.2f * std::sqrt(d2))); });
}

struct QuadCase {
    std::string name;
    const char* shader;
    bool hard;
    bool opaque;
    float side;  // the dab square's side in pixels
    float x, y;  // the first dab's lower left corner (sub-pixel)
    float step;  // along x between dabs
    float uvLo = 0.0f, uvHi = 1.0f;  // the tip's coordinates across the square
    engine::TextureWrapMode wrap = engine::TextureWrapMode::Repeat;
    bool turns = true;  // every fifth dab turned off the axes
};

constexpr int kQuadW = 83, kQuadH = 57, kQuadDabs = 40;

struct QuadDab {
    PassRasterizer::Vertex v[4];
    bool turned;
};

// Dab d of a case: every fifth turned off the axes where the case turns dabs.
QuadDab QuadDabOf(const QuadCase& c, int d) {
    QuadDab dab;
    const float x = c.x + c.step * static_cast<float>(d), y = c.y + 0.37f * static_cast<float>(d % 7);
    dab.turned = c.turns && d % 5 == 4;
    const float turn = dab.turned ? 0.3f : 0.0f, half = c.side * 0.5f, cx = x + half, cy = y + half;
    const float corners[4][2] = {{-half, -half}, {-half, half}, {half, half}, {half, -half}};
    const float lo = c.uvLo, hi = c.uvHi;
    const engine::Vector2 uv[4] = {{lo, lo}, {lo, hi}, {hi, hi}, {hi, lo}};
    for (int k = 0; k < 4; ++k) {
        dab.v[k].x = turn == 0.0f ? cx + corners[k][0] : cx + corners[k][0] * std::cos(turn) - corners[k][1] * std::sin(turn);
        dab.v[k].y = turn == 0.0f ? cy + corners[k][1] : cy + corners[k][0] * std::sin(turn) + corners[k][1] * std::cos(turn);
        dab.v[k].z = 0.5f;
        dab.v[k].uv = uv[k];
    }
    return dab;
}

struct QuadResult {
    std::vector<uint8_t> pixels;
    std::vector<float> depth;
    uint64_t written = 0;
};

// The target's bytes of every kind, with rows of pixels at depth 0.
QuadResult QuadTarget() {
    QuadResult result;
    result.pixels.resize(static_cast<size_t>(kQuadW) * kQuadH * 4);
    result.depth.assign(static_cast<size_t>(kQuadW) * kQuadH, 1.0f);
    for (size_t i = 0; i < result.pixels.size(); ++i) result.pixels[i] = i % 12 == 3 ? 0 : static_cast<uint8_t>((i * 53) % 256);
    for (int y = 20; y < 30; ++y)
        for (int x = 0; x < kQuadW; x += y % 3 + 1) result.depth[static_cast<size_t>(y) * kQuadW + static_cast<size_t>(x)] = 0.0f;
    return result;
}

// The queue drawn into a target, with the count of pixels written.
QuadResult DrawQueued(QuadResult result, const std::vector<PassRasterizer::Queued>& queue) {
    PassRasterizer raster(result.pixels.data(), result.depth.data(), kQuadW, kQuadH);
    raster.DrawQueue(queue);
    result.written = raster.pixelsWritten();
    return result;
}

// The case's stroke queued as a camera queues it (two triangles a dab, as the quad mesh gives
// them); with `only`, that dab alone. With `tinted` false, rectangles are shaded through the span
// shader and its constant parts.
QuadResult DrawQuadCase(const QuadCase& c, bool rectangles, int only = -1, bool tinted = true) {
    QuadResult result = QuadTarget();
    auto material = Material::Create(Shader::Find(c.shader), "Quad");
    material->SetColor("_Color", Color(0.8f, 0.3f, 0.6f, c.opaque ? 1.0f : 0.85f));
    material->SetFloat("_AlphaScale", c.opaque ? 1.0f : 0.7f);
    const std::shared_ptr<Texture2D> tip = c.hard ? Hard(64) : Soft(32);
    tip->SetWrapMode(c.wrap);
    ShaderPass pass = Shader::Find(c.shader)->passes()[0];
    EXPECT_TRUE(pass.rectangleQuads);
    EXPECT_TRUE(pass.tintSetup);
    pass.rectangleQuads = rectangles;
    if (!tinted) pass.tintSetup = nullptr;
    std::vector<PassRasterizer::Queued> queue;
    for (int d = 0; d < kQuadDabs; ++d) {
        if (only >= 0 && d != only) continue;
        const QuadDab dab = QuadDabOf(c, d);
        queue.push_back(PassRasterizer::Queued{dab.v[0], dab.v[1], dab.v[2], material.get(), &pass, tip.get()});
        queue.push_back(PassRasterizer::Queued{dab.v[0], dab.v[2], dab.v[3], material.get(), &pass, tip.get()});
    }
    return DrawQueued(std::move(result), queue);
}

// The pixels of the target whose centres lie inside an unturned dab's square (left and bottom
// sides in), not at depth 0: `inside` marks them, the count is returned.
size_t CentresInside(const QuadDab& dab, const std::vector<float>& depth, std::vector<uint8_t>& inside) {
    inside.assign(static_cast<size_t>(kQuadW) * kQuadH, 0);
    size_t n = 0;
    for (int y = 0; y < kQuadH; ++y)
        for (int x = 0; x < kQuadW; ++x) {
            const float xc = static_cast<float>(x) + 0.5f, yc = static_cast<float>(y) + 0.5f;
            const size_t i = static_cast<size_t>(y) * kQuadW + static_cast<size_t>(x);
            if (xc >= dab.v[0].x && xc < dab.v[2].x && yc >= dab.v[0].y && yc < dab.v[2].y && depth[i] != 0.0f) {
                inside[i] = 1;
                ++n;
            }
        }
    return n;
}

// How often each pixel is written when the dab's two triangles are drawn one by one.
std::vector<uint8_t> TriangleCoverage(const QuadDab& dab, std::vector<float> depth) {
    std::vector<uint8_t> pixels(static_cast<size_t>(kQuadW) * kQuadH * 4, 0);
    auto material = Material::Create(Shader::Find(BrushShaders::kDab), "Count");
    ShaderPass count;
    count.pixel = [](const engine::PixelInput&) { return Color(1.0f / 255.0f, 0, 0, 1); };
    count.blend = engine::PassBlend::Additive;
    count.depthTest = engine::DepthTest::LessEqual;
    PassRasterizer raster(pixels.data(), depth.data(), kQuadW, kQuadH);
    raster.DrawTriangle(dab.v[0], dab.v[1], dab.v[2], *material, count, nullptr);
    raster.DrawTriangle(dab.v[0], dab.v[2], dab.v[3], *material, count, nullptr);
    std::vector<uint8_t> times(static_cast<size_t>(kQuadW) * kQuadH);
    for (size_t i = 0; i < times.size(); ++i) times[i] = pixels[i * 4];
    return times;
}

// A dab square drawn as one rectangle writes each pixel whose centre lies inside it once (depth
// 0 left alone) and gives within one step per channel of its two triangles drawn as a queue,
// depth untouched: hard and soft tips, see-through and opaque, erasing and stroke dabs, squares
// off the pixel grid and past the target's edges, turned dabs beside them as before. Where the
// triangles' shared diagonal, rounded, leaves a centre to both or neither, the rectangle is right.
TEST(PaintingSpanShaders, ADabSquareAsOneRectangleGivesItsTrianglesBytesWithinAStep) {
    using S = BrushShaders;
    struct Row {
        QuadCase c;
        size_t diagonal;  // pixels the triangles write twice or not at all
    };
    const std::vector<Row> rows = {
        {{"hard, opaque", S::kDab, true, true, 23.3f, 3.17f, 5.41f, 1.63f}, 0},
        {{"hard, see-through", S::kDab, true, false, 23.3f, 3.17f, 5.41f, 1.63f}, 0},
        {{"soft, opaque", S::kDab, false, true, 17.8f, 1.5f, 20.5f, 1.5f}, 3},
        {{"soft, see-through", S::kDab, false, false, 30.01f, 0.25f, 12.75f, 1.25f}, 0},
        {{"hard, on the pixel grid", S::kDab, true, true, 20.0f, 4.0f, 9.0f, 1.0f}, 0},
        {{"hard, past the edges", S::kDab, true, true, 41.7f, -19.3f, 31.9f, 2.71f}, 0},
        {{"soft, past the edges", S::kDab, false, false, 41.7f, -19.3f, -13.6f, 2.71f}, 10},
        {{"erasing, hard", S::kDabErase, true, true, 23.3f, 3.17f, 5.41f, 1.63f}, 0},
        {{"erasing, soft", S::kDabErase, false, false, 19.9f, 2.3f, 18.6f, 1.37f}, 0},
        {{"stroke dab, hard", S::kStrokeDab, true, true, 23.3f, 3.17f, 5.41f, 1.63f}, 0},
        {{"stroke dab, soft", S::kStrokeDab, false, false, 26.6f, -4.4f, 28.2f, 1.91f}, 0},
    };
    const QuadResult target = QuadTarget();
    for (const Row& row : rows) {
        const QuadCase& c = row.c;
        SCOPED_TRACE(c.name);
        // Pixels the triangles of some unturned dab cover other than once where its centre lies
        // inside (or at all where it does not).
        std::vector<uint8_t> wrong(static_cast<size_t>(kQuadW) * kQuadH, 0), inside;
        size_t diagonal = 0;
        for (int d = 0; d < kQuadDabs; ++d) {
            const QuadDab dab = QuadDabOf(c, d);
            if (dab.turned) {
                EXPECT_EQ(DrawQuadCase(c, false, d).written, DrawQuadCase(c, true, d).written) << d;
                continue;
            }
            EXPECT_EQ(DrawQuadCase(c, true, d).written, CentresInside(dab, target.depth, inside)) << d;
            const std::vector<uint8_t> times = TriangleCoverage(dab, target.depth);
            for (size_t i = 0; i < times.size(); ++i)
                if (times[i] != inside[i]) {
                    diagonal += 1;
                    wrong[i] = 1;
                }
        }
        EXPECT_EQ(diagonal, row.diagonal);
        const QuadResult triangles = DrawQuadCase(c, false), rectangle = DrawQuadCase(c, true);
        int largest = 0;
        for (size_t i = 0; i < triangles.pixels.size(); ++i) {
            if (wrong[i / 4]) continue;
            largest = std::max(largest, std::abs(static_cast<int>(triangles.pixels[i]) - static_cast<int>(rectangle.pixels[i])));
        }
        EXPECT_LE(largest, 1);
        EXPECT_EQ(triangles.depth, target.depth);
        EXPECT_EQ(rectangle.depth, target.depth);
        EXPECT_GT(rectangle.written, 0u);
        if (row.diagonal == 0) {
            EXPECT_EQ(triangles.written, rectangle.written);
        }
    }
}

// A copy of a source of the target's size gives its bytes, every value of each channel, whether
// its rows are copied whole or each pixel goes through the shader.
TEST(PaintingSpanShaders, ACopyOfTheTargetsSizeGivesTheSourcesBytes) {
    constexpr int kW = 32, kH = 16;  // 512 pixels: each byte value twice in every channel
    auto source = Texture2D::Create(kW, kH, "Bytes");
    std::vector<uint8_t> bytes(static_cast<size_t>(kW) * kH * 4);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>((i / 4 * (1 + i % 4 * 2)) % 256);
    source->LoadRawTextureData(bytes);
    for (bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "rows copied whole" : "through the shader");
        ShaderPass pass = Shader::Find(BrushShaders::kBlit)->passes()[0];
        EXPECT_TRUE(pass.copiesSource);
        pass.copiesSource = whole;
        auto material = Material::Create(Shader::Find(BrushShaders::kBlit), "Copy");
        std::vector<uint8_t> pixels(bytes.size(), 7);
        PassRasterizer raster(pixels.data(), nullptr, kW, kH);
        raster.Blit(*material, pass, source.get());
        EXPECT_EQ(pixels, bytes);
        EXPECT_EQ(raster.pixelsWritten(), static_cast<uint64_t>(kW) * kH);
    }
}

// An unturned dab shaded from its tinted tip gives the span shader's bytes exactly, with the tip
// read inside, across its edges (wrapped or clamped) and over the target's depth-0 pixels; also
// in strokes of unturned dabs alone, which are drawn in bands of rows side by side.
TEST(PaintingSpanShaders, ARectangleShadedFromItsTintedTipGivesTheSpanShadersBytes) {
    using S = BrushShaders;
    using W = engine::TextureWrapMode;
    const std::vector<QuadCase> cases = {
        {"hard, opaque", S::kDab, true, true, 23.3f, 3.17f, 5.41f, 1.63f},
        {"soft, see-through", S::kDab, false, false, 30.01f, 0.25f, 12.75f, 1.25f},
        {"hard, past the edges", S::kDab, true, true, 41.7f, -19.3f, 31.9f, 2.71f},
        {"soft, tip repeated", S::kDab, false, true, 25.2f, 2.6f, 8.3f, 1.7f, -0.6f, 1.9f, W::Repeat},
        {"hard, tip clamped", S::kDab, true, false, 25.2f, 2.6f, 8.3f, 1.7f, -0.3f, 1.4f, W::Clamp},
        {"soft, tip mirrored", S::kDab, false, false, 19.4f, 4.1f, 20.2f, 1.3f, -1.2f, 2.2f, W::Mirror},
        {"erasing, soft", S::kDabErase, false, false, 19.9f, 2.3f, 18.6f, 1.37f},
        {"stroke dab, hard", S::kStrokeDab, true, true, 23.3f, 3.17f, 5.41f, 1.63f, -0.2f, 1.1f},
        // Unturned dabs alone, many rows of them: drawn in bands of rows side by side.
        {"unturned, hard, opaque", S::kDab, true, true, 23.3f, 3.17f, 5.41f, 1.63f, 0.0f, 1.0f, W::Repeat, false},
        {"unturned, soft, past the edges", S::kDab, false, false, 41.7f, -19.3f, 31.9f, 1.25f, 0.0f, 1.0f, W::Repeat, false},
        {"unturned, erasing", S::kDabErase, false, false, 29.9f, 2.3f, 18.6f, 1.37f, 0.0f, 1.0f, W::Repeat, false},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QuadResult tinted = DrawQuadCase(c, true), span = DrawQuadCase(c, true, -1, false);
        EXPECT_EQ(tinted.pixels, span.pixels);
        EXPECT_EQ(tinted.depth, span.depth);
        EXPECT_EQ(tinted.written, span.written);
        EXPECT_GT(tinted.written, 0u);
    }
}

// Dabs of two brushes (their own colours and tips) taking turns in one queue: each set up anew,
// the bytes still the span shader's.
TEST(PaintingSpanShaders, TintedRectanglesOfTwoBrushesInTurnGiveTheSpanShadersBytes) {
    auto draw = [](bool tinted) {
        QuadResult result = QuadTarget();
        auto red = Material::Create(Shader::Find(BrushShaders::kDab), "Red");
        red->SetColor("_Color", Color(0.9f, 0.2f, 0.1f, 1.0f));
        auto blue = Material::Create(Shader::Find(BrushShaders::kDab), "Blue");
        blue->SetColor("_Color", Color(0.1f, 0.3f, 0.9f, 0.8f));
        blue->SetFloat("_AlphaScale", 0.6f);
        const std::shared_ptr<Texture2D> hard = Hard(64), soft = Soft(32);
        ShaderPass pass = Shader::Find(BrushShaders::kDab)->passes()[0];
        if (!tinted) pass.tintSetup = nullptr;
        const QuadCase c{"", BrushShaders::kDab, true, true, 21.7f, 2.4f, 6.3f, 1.9f};
        std::vector<PassRasterizer::Queued> queue;
        for (int d = 0; d < kQuadDabs; ++d) {
            const QuadDab dab = QuadDabOf(c, d);
            const Material* m = d % 2 == 0 ? red.get() : blue.get();
            const Texture2D* tip = d % 3 == 0 ? soft.get() : hard.get();
            queue.push_back(PassRasterizer::Queued{dab.v[0], dab.v[1], dab.v[2], m, &pass, tip});
            queue.push_back(PassRasterizer::Queued{dab.v[0], dab.v[2], dab.v[3], m, &pass, tip});
        }
        return DrawQueued(std::move(result), queue);
    };
    const QuadResult tinted = draw(true), span = draw(false);
    EXPECT_EQ(tinted.pixels, span.pixels);
    EXPECT_EQ(tinted.written, span.written);
    EXPECT_GT(tinted.written, 0u);
}

// Two triangles over one square whose copies of a shared corner differ (here in depth) are no
// rectangle: drawn as triangles, the same bytes either way.
TEST(PaintingSpanShaders, ASquareWhoseSharedCornersDifferStaysTwoTriangles) {
    auto draw = [](bool rectangles) {
        QuadResult result = QuadTarget();
        for (size_t i = 0; i < result.depth.size(); i += 3) result.depth[i] = 0.7f;
        auto material = Material::Create(Shader::Find(BrushShaders::kDab), "Corners");
        material->SetColor("_Color", Color(0.8f, 0.3f, 0.6f, 1.0f));
        const std::shared_ptr<Texture2D> tip = Hard(64);
        ShaderPass pass = Shader::Find(BrushShaders::kDab)->passes()[0];
        pass.rectangleQuads = rectangles;
        QuadDab dab = QuadDabOf(QuadCase{"", BrushShaders::kDab, true, true, 30.3f, 5.2f, 6.1f, 1.0f}, 0);
        PassRasterizer::Vertex far = dab.v[0];
        far.z = 0.9f;
        const std::vector<PassRasterizer::Queued> queue = {{dab.v[0], dab.v[1], dab.v[2], material.get(), &pass, tip.get()},
                                                           {far, dab.v[2], dab.v[3], material.get(), &pass, tip.get()}};
        return DrawQueued(std::move(result), queue);
    };
    const QuadResult triangles = draw(false), rectangle = draw(true);
    EXPECT_EQ(triangles.pixels, rectangle.pixels);
    EXPECT_EQ(triangles.written, rectangle.written);
    EXPECT_GT(rectangle.written, 0u);
}

}  // namespace
