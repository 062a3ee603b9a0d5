/*
 * Runs petapp on the FxProbe scene with a short script and judges it from outside. The first test
 * compares the state lines it prints with a fixed list and then with a second run; the second test
 * loads the screenshot it wrote and samples pixels at known world positions.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"

namespace {

// Keeps the lines that begin with "state " in the order printed, so comparing two results checks
// their count and order too, whatever else is logged between them.
std::vector<std::string> ParticleLines(const std::string& output) {
    std::vector<std::string> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("state ", 0) == 0) out.push_back(line);
    return out;
}

TEST(FxProbeRunnerTest, ThreeSecondsInTheSystemsReportTheirStatesAndASecondRunAgrees) {
    std::string data = MakeTempDir("fxprobe");
    const std::string script = "seconds 3\nparticles\n";
    auto first = RunPetapp("--data '" + data + "' --scene FxProbe --script -", script);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::vector<std::string> expected = {
        "state Capped ParticleSystem path=\"Capped\" particles=250 cap=250 state=\"playing\"",
        "state Burst ParticleSystem path=\"Burst\" particles=30 cap=1000 state=\"playing\"",
        "state Stopped ParticleSystem path=\"Stopped\" particles=0 cap=1000 state=\"stopped\"",
    };
    EXPECT_EQ(ParticleLines(first.output), expected) << first.output;
    // Searched in the whole output, not just the state lines, so a mention of the name anywhere
    // fails the test.
    EXPECT_EQ(first.output.find("OneShot"), std::string::npos);

    auto second = RunPetapp("--data '" + data + "' --scene FxProbe --script -", script);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(ParticleLines(second.output), ParticleLines(first.output));
}

TEST(FxProbeRunnerTest, AScreenshotShowsTheParticlesTheTrailAndTheLine) {
    const std::string dir = MakeTempDir("fxshot");
    auto r = RunPetapp("--data '" + MakeTempDir("fxshotdata") + "' --scene FxProbe --screen 400x300 --script -",
                       "seconds 0.9\nscreenshot \"" + dir + "/fx.png\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    auto bytes = engine::Files::ReadAllBytes(dir + "/fx.png");
    // The bytes are dereferenced just below, so a missing file has to end the test here.
    ASSERT_TRUE(bytes);
    engine::Texture2D frame(0, 0);
    ASSERT_TRUE(frame.LoadImage(*bytes));
    // 12 units high on 300 pixels: 25 pixels a unit, the origin at (200, 150).
    auto at = [&](float wx, float wy) {
        // Rows grow with world y: (-4.8, -5) lands near column 80, row 25, and (0, 5) on row 275.
        return frame.GetPixel32(static_cast<int>(200 + wx * 25), static_cast<int>(150 + wy * 25));
    };
    const engine::Color32 back = at(0, 5);
    // The three channels add up to 765 at most, so 600 needs a colour near white.
    auto bright = [](engine::Color32 c) { return c.r + c.g + c.b > 600; };
    // The line from white to magenta along y -5.
    EXPECT_TRUE(bright(at(-4.8f, -5)));
    const engine::Color32 end = at(4.8f, -5);
    EXPECT_GT(end.r, 200);
    EXPECT_LT(end.g, 60);
    EXPECT_GT(end.b, 200);
    // Row 32 against the line's row 25: the background must show again that close, so the line is
    // thin.
    const engine::Color32 above = at(0, -4.7f);
    EXPECT_TRUE(above.r == back.r && above.g == back.g && above.b == back.b);
    // The glow of "Capped" adds up over the background around (-4, 2).
    int glowing = 0;
    for (float y = 1.0f; y <= 3.0f; y += 0.2f)
        for (float x = -5.0f; x <= -3.0f; x += 0.2f) glowing += bright(at(x, y));
    EXPECT_GT(glowing, 10);
    // The trail's head, cyan, a little behind the object circling (0, -2) at radius 2.
    int cyan = 0;
    // Rows 0 to 149 are the half below world y 0, where the circle lies. Every pixel there is
    // tried because the head's exact place isn't worked out.
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 400; ++x) {
            const engine::Color32 c = frame.GetPixel32(x, y);
            cyan += c.r < 40 && c.g > 200 && c.b > 200;
        }
    EXPECT_GT(cyan, 5);
}

}  // namespace
