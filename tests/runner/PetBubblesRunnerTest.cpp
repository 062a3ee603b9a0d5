// The pets' bubbles on the test place "PetStage": a tapped, never-coloured terrier's four care
// buttons, a held pet swung left and right until it is dizzy, and a care request tapped through
// to its care place.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

// The terrier spawned at (0, 0, 2) and walked back there, so its mind is off and it stands still.
const char* const kBubbleStageStart =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "goto \"PetStage\"\n"
    "until \"[EnvironmentMap] Environment Initialization Complete.\" 10\n"
    "spawn \"terrier\" 0 0 2\n"
    "seconds 0.5\n"
    "walk \"terrier\" 0 0 2\n"
    "seconds 0.5\n";

struct BubbleLine {
    std::string object, pet, type, slot, kind;
    int request = 0, showing = 0;
};

// The PetBubble state lines after `from`, up to the next line that is none.
std::vector<BubbleLine> BubbleLines(const std::string& out, size_t from) {
    static const std::regex line(
        R"(^state (\S+) PetBubble pet=(\S+) type=(\S+) slot=(\S+) class=(\S+) request=([01]) showing=([01])$)");
    std::vector<BubbleLine> found;
    std::istringstream in(out.substr(from));
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        if (!std::regex_match(text, m, line)) {
            if (!found.empty()) break;
            continue;
        }
        found.push_back({m[1], m[2], m[3], m[4], m[5], std::stoi(m[6]), std::stoi(m[7])});
    }
    return found;
}

TEST(PetBubblesRunner, ATappedNeverColouredTerrierShowsColourFeedGroomAndCheckupInFourSlots) {
    const std::string data = MakeTempDir("pet_bubbles_options");
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      std::string(kBubbleStageStart) +
                                          "tap-object \"PetsContainer/terrier\"\n"
                                          "seconds 1\n"
                                          "objects \"PetBubble\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Has(r, "Selected: terrier")) << r.output;
    const size_t at = r.output.find("[Touch] tap-object PetsContainer/terrier");
    ASSERT_NE(at, std::string::npos) << r.output;
    std::set<std::string> types, slots;
    for (const BubbleLine& b : BubbleLines(r.output, at)) {
        if (b.showing == 0) continue;
        EXPECT_EQ(b.pet, "terrier");
        EXPECT_EQ(b.kind, "Button") << b.type;
        EXPECT_EQ(b.object, "Bubble_" + b.type);
        types.insert(b.type);
        slots.insert(b.slot);
    }
    EXPECT_EQ(types, (std::set<std::string>{"Color", "Feed", "Groom", "Checkup"})) << r.output;
    EXPECT_EQ(slots, (std::set<std::string>{"TopLeft", "TopRight", "Left", "Right"})) << r.output;
}

}  // namespace
