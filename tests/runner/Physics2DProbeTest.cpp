// The "Physics2DProbe" scene run by petapp: downward 2D rays by layer, the mover crossing the
// gates, the faller resting on the top edge, and the same lines on a second run.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// The three rays start at the same point and differ in reach and layers. The 5 limits the third:
// EdgeHigh at distance 4.00 is hit, while Shelf at 5.50 is out of reach although more layers are
// named. The four seconds let the mover pass the gates, and `expect` fails the run if it hasn't
// left Gate3.
const char* kPhysics2DScript =
    "frames 5\n"
    "ray2d 0 10\n"
    "ray2d 0 10 SceneFloor\n"
    "ray2d 0 10 5 SceneFloor Default\n"
    "seconds 4\n"
    "expect \"[Physics2D] trigger exit Gate3 Mover\"\n"
    "state \"Faller\"\n"
    "state \"Gate1\"\n";

// A fixed seed and time let two runs be compared byte for byte. The single quotes are for the
// shell, so the folder's path must not contain one.
std::string Physics2DArgs(const std::string& data) {
    return "--seed 3 --now 2026-12-24T08:00:00Z --data '" + data + "' --scene Physics2DProbe --log-physics --script -";
}

TEST(Physics2DProbeRun, RaysByLayerGatesInOrderAndTheFallerResting) {
    std::string data = MakeTempDir("physics2d");
    ProcessResult first = RunPetapp(Physics2DArgs(data), kPhysics2DScript);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string& out = first.output;
    // One string for the block means the hits must be adjacent and sorted by distance. The ray
    // starts at height 10, so height and distance add up to 10 on each line: 6.00 + 4.00, 4.50 +
    // 5.50, and so on.
    const std::string all =
        "[Physics2D] ray2d 0 10 hits=4\n"
        "[Physics2D] hit EdgeHigh at (0.00, 6.00) normal (0.00, 1.00) distance 4.00\n"
        "[Physics2D] hit Shelf at (0.00, 4.50) normal (0.00, 1.00) distance 5.50\n"
        "[Physics2D] hit EdgeMid at (0.00, 3.00) normal (0.00, 1.00) distance 7.00\n"
        "[Physics2D] hit EdgeLow at (0.00, 0.00) normal (0.00, 1.00) distance 10.00\n";
    EXPECT_TRUE(Has(first, all)) << out;
    // Naming SceneFloor drops Shelf alone; the three edges keep their points and distances.
    const std::string floor =
        "[Physics2D] ray2d 0 10 hits=3\n"
        "[Physics2D] hit EdgeHigh at (0.00, 6.00) normal (0.00, 1.00) distance 4.00\n"
        "[Physics2D] hit EdgeMid at (0.00, 3.00) normal (0.00, 1.00) distance 7.00\n"
        "[Physics2D] hit EdgeLow at (0.00, 0.00) normal (0.00, 1.00) distance 10.00\n";
    EXPECT_TRUE(Has(first, floor)) << out;
    EXPECT_TRUE(Has(first, "[Physics2D] ray2d 0 10 hits=1\n[Physics2D] hit EdgeHigh")) << out;

    // `last` is carried across both loops, so the order must be enter 1, exit 1, enter 2 and so
    // on: a gate is left before the next is entered.
    size_t last = 0;
    for (int gate = 1; gate <= 3; ++gate) {
        for (const char* what : {"enter", "exit"}) {
            const std::string line = std::string("[Physics2D] trigger ") + what + " Gate" + std::to_string(gate) + " Mover";
            size_t at = out.find(line);
            ASSERT_NE(at, std::string::npos) << line << "\n" << out;
            EXPECT_GT(at, last) << line;
            EXPECT_EQ(CountOf(out, line), 1) << line;
            last = at;
        }
    }
    // Three gates with one enter and one exit make 6, so no other trigger line, such as one for
    // the faller, may appear.
    EXPECT_EQ(CountOf(out, "[Physics2D] trigger"), 6) << out;

    size_t at = out.find("state Faller Rigidbody2D type=Dynamic pos=");
    ASSERT_NE(at, std::string::npos) << out;
    float x = 0, y = 0;
    // A result of 2 means both coordinates were read; with less, x or y would keep its initial 0.
    ASSERT_EQ(std::sscanf(out.c_str() + at, "state Faller Rigidbody2D type=Dynamic pos=%f,%f", &x, &y), 2);
    EXPECT_NEAR(x, -10.0f, 0.01f);
    // The rays hit EdgeHigh at height 6.00, so the resting position is half a unit above the edge.
    EXPECT_NEAR(y, 6.5f, 0.03f);  // on EdgeHigh
    EXPECT_TRUE(Has(first, "velocity=0.000,0.000 simulated=1")) << out;
    EXPECT_TRUE(Has(first, "state Faller Collider2D layer=0 trigger=0 enabled=1 touching=0")) << out;
    EXPECT_TRUE(Has(first, "state Gate1 Collider2D layer=0 trigger=1 enabled=1 touching=0")) << out;

    // The second run gets the folder the first one used, so output that depended on files left
    // there would differ.
    ProcessResult second = RunPetapp(Physics2DArgs(data), kPhysics2DScript);
    EXPECT_EQ(second.output, first.output);
}

// The layer name is looked up when the line runs, hence status 1 for a failed line and not the 2
// of a script that doesn't parse. The ray must not be reported at all.
TEST(Physics2DProbeRun, AnUnknownLayerFailsTheLine) {
    std::string data = MakeTempDir("physics2d-layer");
    ProcessResult r = RunPetapp(Physics2DArgs(data), "ray2d 0 10 NoSuchLayer\n");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_TRUE(Has(r, "no layer 'NoSuchLayer'")) << r.output;
    EXPECT_FALSE(Has(r, "[Physics2D] ray2d")) << r.output;
}

}  // namespace
