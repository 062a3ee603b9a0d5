// The "DrawProbe" scene through petapp: the render texture filling frame by frame only where its
// depth plane lets it, the slider dragged and the drop-down chosen, the same bytes on every run.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"
#include "tests/runner/RunnerProcess.h"

namespace {

// The left half of a 1920 x 1080 screen shows the 200 x 150 texture: 4.8 x 7.2 pixels a texel.
engine::Color32 Texel(const engine::Texture2D& frame, int tx, int ty) {
    return frame.GetPixel32(static_cast<int>((tx + 0.5f) * 4.8f), static_cast<int>((ty + 0.5f) * 7.2f));
}

bool Is(engine::Color32 c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }

std::string RunProbe(const std::string& script, const std::string& file, const std::string& extra = "") {
    ProcessResult r = RunPetapp("--scene DrawProbe --screen 1920x1080 " + extra + " --data '" + MakeTempDir("drawdata") +
                                    "' --script -",
                                script + "screenshot \"" + file + "\"\n");
    EXPECT_EQ(r.status, 0) << r.output;
    return r.output;
}

engine::Texture2D LoadProbeShot(const std::string& file) {
    engine::Texture2D frame(0, 0);
    auto bytes = engine::Files::ReadAllBytes(file);
    EXPECT_TRUE(bytes) << file;
    if (bytes) {
        EXPECT_TRUE(frame.LoadImage(*bytes));
    }
    return frame;
}

// The scene's first update comes in the run's third frame: 42 frames draw quads 0 to 39.
TEST(DrawProbeRunner, QuadsFillOnlyTheBottomRowAndTwoRunsAgree) {
    const std::string dir = MakeTempDir("drawprobe");
    const std::string out = RunProbe("frames 42\nstate \"DrawProbeCamera\"\n", dir + "/a.png", "--graphics-api OpenGLES2");
    EXPECT_NE(out.find("ortho=1 size=75.000 pos=100.000,75.000,0.000 target=200x150 mask=1073741824"), std::string::npos)
        << out;
    RunProbe("frames 42\n", dir + "/b.png");
    engine::Texture2D frame = LoadProbeShot(dir + "/a.png");
    ASSERT_EQ(frame.width(), 1920);
    for (int n = 0; n < 40; ++n) {
        EXPECT_TRUE(Is(Texel(frame, 2 + 4 * n, 37), 255, 0, 0)) << "bottom quad " << n;
        EXPECT_TRUE(Is(Texel(frame, 2 + 4 * n, 112), 0, 0, 0)) << "top quad " << n;
    }
    EXPECT_TRUE(Is(Texel(frame, 170, 37), 0, 0, 0)) << "no quad past frame 39";
    EXPECT_EQ(engine::Files::ReadAllBytes(dir + "/a.png"), engine::Files::ReadAllBytes(dir + "/b.png"));
}

TEST(DrawProbeRunner, TheSliderAndTheDropdownWorkUnderTheFinger) {
    const std::string dir = MakeTempDir("drawcontrols");
    // The track runs from x 1152 to 1728 at y 702; object paths start at a scene root.
    const std::string out = RunProbe(
        "frames 5\nstate \"ProbeSlider\"\ndrag-object \"DrawProbeCanvas/ProbeSlider/Handle\" 1728 702\nstate \"ProbeSlider\"\n"
        "press \"ProbeDropdown\"\nstate \"ProbeDropdown\"\npress-label \"Blue\"\nstate \"ProbeDropdown\"\nframes 5\n",
        dir + "/c.png");
    EXPECT_NE(out.find("state ProbeSlider Slider value=6.000 min=0.000 max=10.000 whole=1"), std::string::npos) << out;
    EXPECT_NE(out.find("[DrawProbe] slider 10"), std::string::npos) << out;
    EXPECT_NE(out.find("state ProbeSlider Slider value=10.000"), std::string::npos) << out;
    EXPECT_NE(out.find("state ProbeDropdown Dropdown value=0 options=3 open=1 caption=\"Red\""), std::string::npos) << out;
    EXPECT_NE(out.find("[DrawProbe] dropdown 2"), std::string::npos) << out;
    EXPECT_NE(out.find("state ProbeDropdown Dropdown value=2 options=3 open=0 caption=\"Blue\""), std::string::npos) << out;
    engine::Texture2D frame = LoadProbeShot(dir + "/c.png");
    ASSERT_EQ(frame.width(), 1920);
    EXPECT_TRUE(Is(Texel(frame, 2, 37), 255, 0, 0)) << "the first frames are red";
    int blue = 0;
    for (int x = 0; x < 200; ++x) blue += Is(Texel(frame, x, 37), 0, 0, 255);
    EXPECT_GT(blue, 8) << "the frames after the choice are blue";
}

}  // namespace
