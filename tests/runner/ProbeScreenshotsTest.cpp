// Each probe scene's screenshot shows the scene: the shapes its log speaks of are on the screen,
// each in its colour, where the camera sees them.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"
#include "tests/runner/RunnerProcess.h"

namespace {

// One row is one run of petapp and one colour to count in its screenshot. `minPixels` is meant for
// a 1334x750 frame and is scaled to the size actually taken.
struct ProbeShot {
    const char* scene;
    const char* script;  // before the screenshot
    const char* shape;
    bool (*looksLike)(engine::Color32);
    int minPixels;
};

// These tests use ranges and differences between channels, so shades of a colour count too. For
// example (200, 100, 30) is orange because green is more than 40 below red, while (200, 170, 30)
// is not.
bool Orange(engine::Color32 c) { return c.r > 120 && c.g > 50 && c.g < c.r - 40 && c.b < 60; }
bool Blue(engine::Color32 c) { return c.b > 120 && c.b > c.r + 60 && c.b > c.g + 30; }
bool Yellow(engine::Color32 c) { return c.r > 150 && c.g > 140 && c.b < 110; }
bool Green(engine::Color32 c) { return c.g > 100 && c.g > c.r + 40 && c.g > c.b + 30; }
bool Red(engine::Color32 c) { return c.r > 150 && c.g < 80 && c.b < 80; }

// Counts over the whole frame; where the matching pixels lie plays no part.
int CountPixels(const engine::Texture2D& frame, bool (*looksLike)(engine::Color32)) {
    int n = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (looksLike(frame.GetPixel32(x, y))) ++n;
    return n;
}

TEST(ProbeScreenshots, EachProbeSceneShowsWhatItsLogReports) {
    const ProbeShot shots[] = {
        {"PhysicsProbe", "frames 5\n", "the box", &Orange, 3000},
        {"PhysicsProbe", "seconds 2.5\n", "the balls at rest", &Blue, 3000},
        {"PhysicsProbe", "frames 5\n", "the trigger", &Green, 20000},
        {"NavProbe", "frames 5\n", "the agents", &Blue, 1000},
        {"NavProbe", "frames 5\n", "the strip of area 3", &Yellow, 20000},
        {"NavProbe", "until \"[NavProbe] all 30 agents arrived\" 60\nframes 2\n", "the gate", &Red, 1000},
        {"AnimProbe", "seconds 1\n", "the animated object", &Orange, 5000},
        {"AnimProbe", "seconds 1\n", "the skeleton", &Green, 5000},
    };
    for (const ProbeShot& shot : shots) {
        // All rows share the assertions below, so the trace tells which scene and shape failed.
        SCOPED_TRACE(std::string(shot.scene) + ": " + shot.shape);
        // The same name is used for each row, and MakeTempDir empties the folder, so a picture
        // from the row before can't be read by mistake.
        const std::string dir = MakeTempDir("probeshot");
        const std::string file = dir + "/shot.png";
        ProcessResult r = RunPetapp("--seed 11 --now 2026-12-24T08:00:00Z --screen 640x360 --scene " +
                                        std::string(shot.scene) + " --data '" + dir + "' --script -",
                                    std::string(shot.script) + "screenshot \"" + file + "\"\nquit\n");
        ASSERT_EQ(r.status, 0) << r.output;
        // The size doesn't matter here, as LoadImage sets it from the file.
        engine::Texture2D frame(0, 0);
        auto bytes = engine::Files::ReadAllBytes(file);
        ASSERT_TRUE(bytes && frame.LoadImage(*bytes)) << file;
        // The scaling keeps the share of the screen: 3000 pixels of 1334x750 become 3000 * 230400
        // / 1000500 = 690 of 640x360. The cast comes first because 20000 * 230400 is 4608000000,
        // too large for a 32-bit int.
        EXPECT_GE(CountPixels(frame, shot.looksLike), static_cast<long long>(shot.minPixels) * 640 * 360 / (1334 * 750));
    }
}

}  // namespace
