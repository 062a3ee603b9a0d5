// The snowman of the test place "PetStage" built by dragging, one ball pulled out again, and the
// sorting orders of every scene object on the depth rule.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// Builds and takes apart groups of objects on the test stage by script, and checks the bookkeeping
// that petapp prints about them. One test follows a stack through its log, its state and the
// analytics file, another recomputes sorting orders from printed depths, and the last follows the
// names given to spawned toys. The extra second at the end of this start lets the stage run on
// before the first command.
const char* const kStackStageStart =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "goto \"PetStage\"\n"
    "until \"[LocationMgr] Location Transition Complete\" 10\n"
    "seconds 1\n";

// Gives an empty string when the file is missing, so the searches in it then fail.
std::string StackStageRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PetStageStackRunner, ASnowmanBuiltByDraggingIsCheeredAndPullingTheMiddleOutLeavesTheBase) {
    const std::string data = MakeTempDir("pet_stage_snowman");
    // The state of ScrollScene is printed twice, before and after the middle ball is dragged away,
    // and the checks below tell the two apart by their text.
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      std::string(kStackStageStart) +
                                          "drag-object \"Snowball1\" \"Snowball0\" 1\n"
                                          "seconds 1.5\n"
                                          "drag-object \"Snowball2\" \"Snowball1\" 1\n"
                                          "seconds 1.5\n"
                                          "state \"ScrollScene\"\n"
                                          "state \"Snowball2Stack\"\n"
                                          "drag-object \"Snowball1\" \"Block\" 1\n"
                                          "seconds 1.5\n"
                                          "state \"ScrollScene\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Has(r, "Creating Stack: 0")) << r.output;
    EXPECT_TRUE(Has(r, "Added Item Stack: 0 - Item Count: 2"));
    EXPECT_TRUE(Has(r, "Added Item Stack: 0 - Item Count: 3"));
    // The second drag must join the stack that exists and not open another.
    EXPECT_FALSE(Has(r, "Creating Stack: 1"));
    EXPECT_TRUE(Has(r, "stacks=0:Snowball0/Snowball1/Snowball2")) << r.output;
    EXPECT_TRUE(Has(r, "SceneStackable stack=0 type=Snowman"));
    EXPECT_TRUE(Has(r, "Removing Item: Snowball1 from stack: 0"));
    // The line break is needed: without it the text would also match the earlier, full list. It
    // shows too that pulling out Snowball1 takes Snowball2, which lay on it, off the stack.
    EXPECT_TRUE(Has(r, "stacks=0:Snowball0\n")) << r.output;
    const std::string events = StackStageRead(data + "/Analytics/events.jsonl");
    EXPECT_NE(events.find("\"name\":\"Activity_Name\",\"type\":\"string\",\"value\":\"Snowman\""), std::string::npos)
        << events;
    EXPECT_NE(events.find("\"name\":\"Habitat\",\"type\":\"string\",\"value\":\"Arctic\""), std::string::npos) << events;
}

TEST(PetStageStackRunner, EveryObjectsLowestOrderFollowsTheDepthRuleWithHalvesToEven) {
    const ProcessResult r = RunPetapp("--script -", std::string(kStackStageStart) + "objects \"SceneObject\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // Group 1 is the depth z, group 2 the comma-separated orders of one object.
    const std::regex line(R"(SceneObject pos=[-0-9.]+,[-0-9.]+,([-0-9.]+) screen=\S+ orders=([-0-9,]+))");
    int seen = 0;
    bool half = false;
    std::istringstream in(r.output);
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        const double z = std::stod(m[1].str());
        std::istringstream orders(m[2].str());
        // Starts above the orders expected here, so the first one read replaces it.
        int lowest = 1 << 30;
        for (std::string o; std::getline(orders, o, ',');) lowest = std::min(lowest, std::stoi(o));
        // Five steps per unit of depth, counted from z 8, and five orders per step; nearer objects
        // get higher orders. With z 2 this is 30 steps and order 150.
        const double steps = (8.0 - z) * 5.0;
        // In the default rounding mode nearbyint takes halves to the even number: z 2.5 gives
        // 27.5, then 28 and order 140, while z 1.5 gives 32.5, then 32 and order 160. Rounding
        // halves away from zero would make the latter 165.
        EXPECT_EQ(lowest, static_cast<int>(std::nearbyint(steps)) * 5) << text;
        // The tolerance absorbs the error of computing with a depth read from decimal text.
        if (std::abs(steps - std::floor(steps) - 0.5) < 1e-6) half = true;
        ++seen;
    }
    // Keeps the test from passing when the pattern matches few lines or none.
    EXPECT_GE(seen, 7) << r.output;
    // Without a depth on a half, the rounding to even would go untested.
    EXPECT_TRUE(half) << "no prop on a half";
}

TEST(PetStageStackRunner, SpawnedToysAreNamedByACountThatSurvivesARemoval) {
    const ProcessResult r = RunPetapp("--script -", std::string(kStackStageStart) +
                                                        "spawn-env \"StageToys\" \"StageToy\" -2 0 2\n"
                                                        "spawn-env \"StageToys\" \"StageToy\" 0 0 2\n"
                                                        "spawn-env \"StageToys\" \"StageToy\" 2 0 2\n"
                                                        "state \"StageToys - StageToy_2/StageToy\"\n"
                                                        "remove-env \"StageToys\"\n"
                                                        "seconds 1\n"
                                                        "spawn-env \"StageToys\" \"StageToy\" 1 0 3\n"
                                                        "remove-env \"Nothing\"\n");
    // The last remove-env names a spawner that does not exist, which is reported but leaves the
    // status at 0.
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Has(r, "--- SPAWNED OBJECT LIST ---\nSpawner StageToys:\n    StageToys - StageToy_0\n"
                       "    StageToys - StageToy_1\n    StageToys - StageToy_2")) << r.output;
    EXPECT_TRUE(Has(r, "EnvObject set=StageToys engaged=none"));
    // The removal takes the oldest toy, StageToy_0, and leaves two. The next toy is numbered 3
    // from the running count; numbering by the length of the list would give a second StageToy_2.
    EXPECT_TRUE(Has(r, "Spawner StageToys:\n    StageToys - StageToy_1\n    StageToys - StageToy_2\n"
                       "    StageToys - StageToy_3")) << r.output;
    EXPECT_TRUE(Has(r, "Cannot remove Object: it's spawner: Nothing does not exist"));
}

}  // namespace
