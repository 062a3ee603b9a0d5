// The pets' minds in the test place "PetStage": choices logged with --log-brains, the brain's
// state line, the `investigate` command, and the brain held off while a finger holds the pet.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

// Runs petapp with scripts on the test stage and reads the pets' behaviour back from the state
// lines it prints. NumbersOf turns those lines into coordinates, which the tests compare with each
// other or feed into a second run. Two tests work in such pairs: a first run finds where something
// stands, and a second, with the same seed and data folder, acts on that place. This shared start
// has to finish the change of location before anything is spawned.
const char* const kBrainStageStart =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "goto \"PetStage\"\n"
    "until \"[LocationMgr] Location Transition Complete\" 10\n";

// The numbers after "KEY=" in every line that holds `lineHas`, in order.
std::vector<std::vector<double>> NumbersOf(const std::string& output, const std::string& lineHas,
                                           const std::string& key) {
    // Lines without the key are left out, so an index counts matching lines and not lines of
    // output. A key followed by no number still adds an empty list, which is why callers check
    // sizes before indexing.
    std::vector<std::vector<double>> all;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find(lineHas) == std::string::npos) continue;
        // The leading space keeps a key from matching the tail of a longer one, as pos would in
        // xpos=.
        const size_t at = line.find(" " + key + "=");
        if (at == std::string::npos) continue;
        // The 2 covers the space before the key and the equals sign after it.
        std::istringstream values(line.substr(at + key.size() + 2));
        std::vector<double> numbers;
        double v = 0;
        char comma = 0;
        while (values >> v) {
            numbers.push_back(v);
            // Reading a char skips blanks, so the list ends at the first letter of the next word.
            // For " pos=1.5,0,2 tier=0" the values 1.5, 0 and 2 are kept, then the t of tier stops
            // the loop.
            if (!(values >> comma) || comma != ',') break;
        }
        all.push_back(numbers);
    }
    return all;
}

TEST(PetBrainRunner, TwoPetsChooseAndMoveWithinSeconds) {
    // The two state requests for each pet, eight seconds apart, are the two samples compared
    // below.
    const ProcessResult r = RunPetapp("--data '" + MakeTempDir("brain_choose") + "' --seed 7 --log-brains --script -",
                                      std::string(kBrainStageStart) +
                                          "spawn \"terrier\" -3 0 2\n"
                                          "spawn \"poodle\" 3 0 3\n"
                                          "seconds 1\n"
                                          "state \"terrier\"\nstate \"poodle\"\n"
                                          "seconds 8\n"
                                          "state \"terrier\"\nstate \"poodle\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Has(r, "[petapp] terrier chose Decision: ")) << r.output;
    EXPECT_TRUE(Has(r, "[petapp] poodle chose Decision: ")) << r.output;
    EXPECT_TRUE(Has(r, "state terrier CharacterBrain enabled=1 action=")) << r.output;
    for (const char* id : {"terrier", "poodle"}) {
        // A pet prints one state line per component, so the filter names PetController, the one
        // that carries pos.
        const auto pos = NumbersOf(r.output, std::string("state ") + id + " PetController", "pos");
        ASSERT_EQ(pos.size(), 2u) << id << "\n" << r.output;
        ASSERT_EQ(pos[0].size(), 3u);
        ASSERT_EQ(pos[1].size(), 3u);
        // Distance on the ground from x and z alone; a change in height does not count as moving.
        const double moved = std::hypot(pos[1][0] - pos[0][0], pos[1][2] - pos[0][2]);
        EXPECT_GT(moved, 0.2) << id << " stayed put\n" << r.output;
    }
}

TEST(PetBrainRunner, InvestigateCommandChecksItsObject) {
    const ProcessResult r = RunPetapp("--data '" + MakeTempDir("brain_investigate_bad") + "' --script -",
                                      std::string(kBrainStageStart) + "investigate \"Bell\"\n");
    // A command that fails on its object ends with 1, unlike a malformed word or option, which
    // ends with 2 in the permission tests.
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_TRUE(Has(r, "Bell has no InvestigateComponent")) << r.output;
}

TEST(PetBrainRunner, InvestigateBringsTheTerrierToTheBall) {
    const std::string data = MakeTempDir("brain_investigate");
    // This run only looks up where the Ball stands, so the test holds no coordinates of its own.
    const ProcessResult look = RunPetapp("--data '" + data + "' --seed 7 --script -", std::string(kBrainStageStart) +
                                                                                 "objects \"SceneObject\"\n");
    ASSERT_EQ(look.status, 0) << look.output;
    if (!Has(look, "state Ball SceneObject")) GTEST_SKIP() << "the stage carries no Ball yet";
    const auto ball = NumbersOf(look.output, "state Ball SceneObject", "pos");
    ASSERT_FALSE(ball.empty()) << look.output;
    std::ostringstream spawn;
    // Starts the terrier 3 units to the side of the ball at the same depth: a ball at x 1 puts it
    // at x -2. That lies outside the 2.5 units accepted below, so the start itself cannot pass as
    // an arrival.
    spawn << "spawn \"terrier\" " << ball[0][0] - 3.0 << " 0 " << ball[0][2] << "\n";
    std::string polls;
    // Ten samples half a second apart, because the pet may leave the ball again before the last of
    // them.
    for (int i = 0; i < 10; ++i) polls += "seconds 0.5\nstate \"terrier\"\n";
    const ProcessResult r = RunPetapp("--data '" + data + "' --seed 7 --script -",
                                      std::string(kBrainStageStart) + spawn.str() +
                                          "seconds 1\n"
                                          "investigate \"Ball\" \"terrier\"\n"
                                          "seconds 1\n"
                                          "state \"terrier\"\n" +
                                          polls);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Has(r, "CharacterBrain enabled=1 action=InvestigateAction")) << r.output;
    // One sample within 2.5 units is enough.
    bool near = false;
    for (const auto& p : NumbersOf(r.output, "state terrier PetController", "pos"))
        if (p.size() == 3 && std::hypot(p[0] - ball[0][0], p[2] - ball[0][2]) < 2.5) near = true;
    EXPECT_TRUE(near) << r.output;
}

TEST(PetBrainRunner, APetHeldUnderTheFingerHasItsBrainOffUntilItsDrop) {
    const std::string data = MakeTempDir("brain_hold");
    // Care requests off: one would switch the brain off again.
    const std::string start = std::string(kBrainStageStart) + "requests off\nspawn \"terrier\" 0 0 2\nseconds 1\n";
    // Same start and seed as the second run, so the pet's screen position read here still holds
    // when the finger goes down there.
    const ProcessResult look = RunPetapp("--data '" + data + "' --seed 7 --script -", start + "state \"terrier\"\n");
    ASSERT_EQ(look.status, 0) << look.output;
    const auto screen = NumbersOf(look.output, "state terrier SceneObject", "screen");
    ASSERT_FALSE(screen.empty()) << look.output;
    ASSERT_EQ(screen[0].size(), 2u);
    // The touch box stands on the pet's feet: touch a little above them.
    const int x = static_cast<int>(screen[0][0]);
    // Adding 60 moves the point up, since screen y grows upwards here.
    const int y = static_cast<int>(screen[0][1]) + 60;
    std::ostringstream hold;
    // The finger moves in two steps with frames between them. The first state is taken while it is
    // still down, the second four seconds after it is lifted.
    hold << "touch down 0 " << x << " " << y << "\n"
         << "frames 5\n"
         << "touch move 0 " << x + 40 << " " << y + 120 << "\n"
         << "frames 5\n"
         << "touch move 0 " << x + 80 << " " << y + 200 << "\n"
         << "seconds 0.5\n"
         << "state \"terrier\"\n"
         << "touch up 0 " << x + 80 << " " << y + 200 << "\n"
         << "seconds 4\n"
         << "state \"terrier\"\n";
    const ProcessResult r = RunPetapp("--data '" + data + "' --seed 7 --script -", start + hold.str());
    ASSERT_EQ(r.status, 0) << r.output;
    const size_t off = r.output.find("state terrier CharacterBrain enabled=0");
    ASSERT_NE(off, std::string::npos) << r.output;
    // Searching from the enabled=0 line proves the order: the brain must come back after it was
    // off.
    EXPECT_NE(r.output.find("state terrier CharacterBrain enabled=1", off), std::string::npos) << r.output;
}

}  // namespace
