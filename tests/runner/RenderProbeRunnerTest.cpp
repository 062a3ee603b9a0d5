// The "RenderProbe" scene through petapp: the quad's materials and block, and one frame showing
// the block's yellow, the tiled checker, the mask and the text mesh.

#include <gtest/gtest.h>

#include "tests/runner/RunnerProcess.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"

namespace {

TEST(RenderProbeRunner, MaterialsAndOneFrame) {
    const std::string dir = MakeTempDir("probe");
    ProcessResult r = RunPetapp("--scene RenderProbe --screen 800x600 --data '" + MakeTempDir("probedata") + "' --script -",
                                "frames 5\nmaterials \"ProbeQuad\"\nscreenshot \"" + dir + "/probe.png\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("ProbeQuad MeshRenderer\n"
                            "  slot 0: material \"ProbeGreen\" shader \"Unlit/Texture\"\n"
                            "    _MainTex = none\n"
                            "    _Color = RGBA(0.000, 1.000, 0.000, 1.000)\n"
                            "  block overrides:\n"
                            "      _Color = (1.000, 0.922, 0.016, 1.000)\n"),
              std::string::npos)
        << r.output;

    auto bytes = engine::Files::ReadAllBytes(dir + "/probe.png");
    ASSERT_TRUE(bytes);
    engine::Texture2D frame(0, 0);
    ASSERT_TRUE(frame.LoadImage(*bytes));
    ASSERT_EQ(frame.width(), 800);
    // 10 units high on 600 pixels: 60 pixels a unit, the origin at (400, 300).
    auto at = [&](float wx, float wy) {
        return frame.GetPixel32(static_cast<int>(400 + wx * 60), static_cast<int>(300 + wy * 60));
    };
    auto is = [](engine::Color32 c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; };
    EXPECT_TRUE(is(at(-3, 0), 255, 235, 4));  // the block's yellow, not the material's green
    EXPECT_TRUE(is(at(-0.75f, -0.75f), 255, 0, 0));  // checker of half-unit cells, red at its bottom left
    EXPECT_TRUE(is(at(-0.25f, -0.75f), 0, 0, 255));
    EXPECT_TRUE(is(at(-0.25f, -0.25f), 255, 0, 0));
    EXPECT_TRUE(is(at(0.75f, 0.75f), 255, 0, 0));
    EXPECT_TRUE(is(at(0.25f, 0.75f), 0, 0, 255));
    EXPECT_TRUE(is(at(3, 0), 255, 255, 255));  // inside the mask
    EXPECT_TRUE(is(at(3.3f, 0.3f), 255, 255, 255));
    EXPECT_TRUE(is(at(3.8f, 0), 0, 0, 0));  // the sprite outside the mask is not drawn
    EXPECT_TRUE(is(at(3, -0.8f), 0, 0, 0));
    int textPixels = 0;
    for (int y = 450; y < 520; ++y)
        for (int x = 300; x < 500; ++x) textPixels += frame.GetPixel32(x, y).r > 128;
    EXPECT_GT(textPixels, 200);  // "Tag" and its superscript at y 3
}

}  // namespace
