// The "PhysicsProbe" scene run by petapp: screen rays by layer and the balls entering the trigger.

#include <gtest/gtest.h>

#include "tests/runner/RunnerProcess.h"

namespace {

// The pixel (667, 375) is the middle of the 1334x750 screen the test asks for, so the two must
// change together. The same ray is cast without a layer, then on SceneFloor, then on a layer where
// it meets nothing.
const char* kPhysicsScript =
    "frames 5\n"
    "ray 667 375\n"
    "ray 667 375 SceneFloor\n"
    "ray 667 375 \"Ignore Raycast\"\n"
    "seconds 3\n"
    "expect \"[Physics] trigger enter ProbeTrigger ProbeBall3\"\n";

TEST(PhysicsProbeRun, RaysByLayerAndBallsEnteringTheTriggerInOrder) {
    std::string data = MakeTempDir("physics");
    const std::string args = "--seed 3 --now 2026-12-24T08:00:00Z --data '" + data + "' --scene PhysicsProbe --screen 1334x750 --log-physics --script -";
    ProcessResult first = RunPetapp(args, kPhysicsScript);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string& out = first.output;
    EXPECT_NE(out.find("[Physics] ray 667 375 hit ProbeBox at (0.00, 2.13, -0.50) distance 7.43"), std::string::npos)
        << out;
    // With SceneFloor alone the ray passes the box, hit at 7.43, and reaches the floor behind it
    // at 16.19.
    EXPECT_NE(out.find("[Physics] ray 667 375 hit ProbeFloor at (0.00, 0.00, 8.00) distance 16.19"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("[Physics] ray 667 375 hit nothing"), std::string::npos) << out;
    auto b1 = out.find("[Physics] trigger enter ProbeTrigger ProbeBall1");
    auto b2 = out.find("[Physics] trigger enter ProbeTrigger ProbeBall2");
    auto b3 = out.find("[Physics] trigger enter ProbeTrigger ProbeBall3");
    // Only the first ball needs this check. A missing second ball would be npos, which can't be
    // less than b3, and the script's `expect` has already failed the run if the third is missing.
    ASSERT_NE(b1, std::string::npos) << out;
    EXPECT_LT(b1, b2);
    EXPECT_LT(b2, b3);
    EXPECT_NE(out.find("[Physics] collision enter ProbeFloor ProbeBall1"), std::string::npos) << out;

    ProcessResult second = RunPetapp(args, kPhysicsScript);
    EXPECT_EQ(second.output, first.output);
}

}  // namespace
