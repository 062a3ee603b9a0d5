// Mask passes: the colour stays as it was, kept pixels that pass the depth test store depth 0,
// every other pixel is left alone; a pass deciding whole runs (maskSpan) marks exactly the pixels
// its per-pixel form marks, for every depth test.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/PassRasterizer.h"
#include "engine/render/Shader.h"

namespace {

using namespace engine;

// The width is a multiple of neither 3 nor 17, so the start patterns shift from row to row: 53 %
// 17 = 2 moves the depth pattern on by 2 each row.
constexpr int kMaskW = 53, kMaskH = 41;

// Keeps every column but each third one.
bool KeptColumn(int x) { return x % 3 != 0; }

struct MaskResult {
    std::vector<uint8_t> pixels;
    std::vector<float> depth;
    uint64_t written = 0;
};

// Draws the same two triangles from the same start with or without maskSpan, so any difference
// between two results comes from the span form alone.
MaskResult DrawMask(DepthTest test, bool spans) {
    MaskResult r;
    r.pixels.resize(static_cast<size_t>(kMaskW) * kMaskH * 4);
    r.depth.resize(static_cast<size_t>(kMaskW) * kMaskH);
    // The test below works out this pattern and the depth pattern again to know the start values,
    // so the formulas must change together. Depth runs from 0 to 1 in steps of 1/16, which floats
    // hold exactly.
    for (size_t i = 0; i < r.pixels.size(); ++i) r.pixels[i] = static_cast<uint8_t>((i * 29) % 253);
    for (size_t i = 0; i < r.depth.size(); ++i) r.depth[i] = static_cast<float>(i % 17) / 16.0f;
    PassRasterizer raster(r.pixels.data(), r.depth.data(), kMaskW, kMaskH);
    raster.SetClip(1, 2, kMaskW - 2, kMaskH - 1);
    ShaderPass pass;
    pass.maskOnly = true;
    pass.depthWrite = true;
    pass.depthTest = test;
    // Alpha decides whether a pixel is kept; the white must never reach the target.
    pass.pixel = [](const PixelInput& in) { return Color(1, 1, 1, KeptColumn(in.x) ? 1.0f : 0.0f); };
    if (spans)
        pass.maskSpan = [](const MaskSpanInput& in, std::vector<MaskKept>& kept) {
            for (int i = 0; i < in.count; ++i)
                if (KeptColumn(in.x0 + i)) {
                    // Runs are offsets from in.x0, not columns, and neighbours are joined. With x0
                    // = 3 and count = 6, columns 4, 5, 7 and 8 are kept, which gives {1, 2} and
                    // {4, 2}.
                    if (!kept.empty() && kept.back().first + kept.back().count == i)
                        ++kept.back().count;
                    else
                        kept.push_back({i, 1});
                }
        };
    auto material = Material::Create(Shader::Find("Unlit/Color"));
    auto at = [](float x, float y, float z) {
        PassRasterizer::Vertex v;
        v.x = x;
        v.y = y;
        v.z = z;
        return v;
    };
    // The two triangles lie on opposite sides of the shared edge b to c, and their depths slope
    // differently.
    const PassRasterizer::Vertex a = at(3, 2, 0.1f), b = at(50, 9, 0.9f), c = at(20, 38, 0.5f), d = at(45, 36, 0.3f);
    raster.DrawTriangle(a, b, c, *material, pass, nullptr);
    raster.DrawTriangle(b, d, c, *material, pass, nullptr);
    r.written = raster.pixelsWritten();
    return r;
}

TEST(MaskPass, MarksOnlyDepthAndRunsMatchPixels) {
    const DepthTest tests[] = {DepthTest::Always, DepthTest::Less, DepthTest::LessEqual, DepthTest::Equal,
                               DepthTest::GreaterEqual, DepthTest::Greater};
    for (DepthTest test : tests) {
        SCOPED_TRACE(static_cast<int>(test));
        const MaskResult byPixel = DrawMask(test, false), byRun = DrawMask(test, true);
        std::vector<uint8_t> before(byPixel.pixels.size());
        for (size_t i = 0; i < before.size(); ++i) before[i] = static_cast<uint8_t>((i * 29) % 253);
        EXPECT_EQ(byPixel.pixels, before) << "a mask never writes colour";
        EXPECT_EQ(byRun.pixels, before);
        EXPECT_EQ(byRun.depth, byPixel.depth);
        EXPECT_EQ(byRun.written, byPixel.written);
        uint64_t marked = 0;
        for (int y = 0; y < kMaskH; ++y)
            for (int x = 0; x < kMaskW; ++x) {
                const size_t i = static_cast<size_t>(y) * kMaskW + x;
                const float original = static_cast<float>(i % 17) / 16.0f;
                // A kept pixel whose depth was already 0 looks unchanged and is passed over here,
                // which is why marked may be less than the count written.
                if (byPixel.depth[i] == original) continue;
                EXPECT_EQ(byPixel.depth[i], 0.0f);
                EXPECT_TRUE(KeptColumn(x)) << x << "," << y;
                ++marked;
            }
        // Other tests may pass few pixels, so just Always has a floor. The triangles cover about
        // 1119 pixels, two columns in three are kept (about 746), and one pixel in 17 started at
        // 0, which leaves about 700.
        if (test == DepthTest::Always) {
            EXPECT_GT(marked, 500u);
        }
        EXPECT_LE(marked, byPixel.written);
    }
}

}  // namespace
