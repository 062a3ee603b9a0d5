// The salon's pieces played through petapp at 1920 x 1080: the colour picker's strip on
// "PaintProbe" sends the tapped base colour, and the turntable probe turns by a swipe, coasts,
// rests and turns again, and goes to its display angle.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

// The value of `key` on every "state Platform PlatformBehaviour" line, in order.
std::vector<std::string> PlatformField(const ProcessResult& run, const std::string& key) {
    std::vector<std::string> values;
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("state Platform PlatformBehaviour ", 0) != 0) continue;
        const size_t at = line.find(" " + key + "=");
        if (at == std::string::npos) continue;
        const size_t from = at + key.size() + 2;
        values.push_back(line.substr(from, line.find(' ', from) - from));
    }
    return values;
}

// The size of the turn between two yaws, in [0, 180].
float Turn(float from, float to) {
    float d = std::fmod(std::fabs(to - from), 360.0f);
    return d > 180.0f ? 360.0f - d : d;
}

TEST(SalonProbesRunner, PickerStripSendsTheTappedBaseColour) {
    // "20" is the third EggColors id of the shipped palette.
    const ProcessResult run = RunPetapp("--screen 1920x1080 --log-signals --data '" + MakeTempDir("picker") + "' --script -",
                                        "until \"[StartMgr] StartUp Successful.\" 30\n"
                                        "goto \"PaintProbe\"\n"
                                        "seconds 4\n"
                                        "show \"ColorPicker_Ctrl\"\n"
                                        "seconds 2\n"
                                        "objects \"InfiniteScrollModule\"\n"
                                        "tap-object \"20\"\n"
                                        "frames 5\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "id=20 ")) << run.output;
    EXPECT_TRUE(Has(run, "[Signal] SelectStampColor")) << run.output;
}

TEST(SalonProbesRunner, TurntableSwipeCoastRestAndDisplayView) {
    const ProcessResult run = RunPetapp(
        "--screen 1920x1080 --data '" + MakeTempDir("turntable") + "' --script -",
        "until \"[StartMgr] StartUp Successful.\" 30\n"
        "goto \"TurntableProbe\"\n"
        "seconds 3\n"
        // The first move starts the drag; the four after it cross half the width.
        "touch down 0 240 540\n"
        "touch move 0 480 540\n"
        "state \"Platform\"\n"
        "touch move 0 720 540\n"
        "touch move 0 960 540\n"
        "touch move 0 1200 540\n"
        "touch move 0 1440 540\n"
        "state \"Platform\"\n"
        "touch up 0 1440 540\n"
        "seconds 6\n"
        "state \"Platform\"\n"
        "press \"ProbeDisplayView\"\n"
        "seconds 2\n"
        "state \"Platform\"\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto y = PlatformField(run, "y");
    const auto autoRotate = PlatformField(run, "auto");
    ASSERT_EQ(y.size(), 4u) << run.output;
    EXPECT_NEAR(Turn(std::stof(y[0]), std::stof(y[1])), 180.0f, 3.0f);
    EXPECT_EQ(autoRotate[1], "0");
    EXPECT_EQ(autoRotate[2], "1");
    EXPECT_NEAR(std::stof(y[3]), 330.0f, 0.01f);
    EXPECT_EQ(PlatformField(run, "drag")[3], "0");
}

}  // namespace
