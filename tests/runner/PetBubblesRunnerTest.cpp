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

TEST(PetBubblesRunner, AHeldPetSwungLeftAndRightShowsADizzyCloudThatIsGoneThreeSecondsLater) {
    const std::string data = MakeTempDir("pet_bubbles_dizzy");
    // Focused first, so the camera centres the pet where the finger takes it.
    std::string script = std::string(kBubbleStageStart) +
                         "tap-object \"PetsContainer/terrier\"\n"
                         "seconds 2\n"
                         "touch down 0 1024 717\nframes 2\ntouch move 0 1024 760\nframes 2\n"
                         "touch move 0 1024 800\nframes 5\n";
    for (int i = 0; i < 8; ++i) script += "touch move 0 900 800\nframes 3\ntouch move 0 1150 800\nframes 3\n";
    script += "objects \"PetBubble\"\nobjects \"PetPersonalityController\"\nseconds 3\nobjects \"PetBubble\"\n"
              "touch up 0 1024 800\nseconds 0.5\n";
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -", script);
    ASSERT_EQ(r.status, 0) << r.output;
    auto dizzy = [](const std::vector<BubbleLine>& lines) {
        for (const BubbleLine& b : lines)
            if (b.type == "Dizzy") return b;
        return BubbleLine{};
    };
    const BubbleLine swung = dizzy(BubbleLines(r.output, r.output.find("[Touch] tap-object PetsContainer/terrier")));
    EXPECT_EQ(swung.kind, "Cloud") << r.output;
    EXPECT_EQ(swung.showing, 1) << r.output;
    const size_t shaken = r.output.find("state terrier PetPersonalityController last=Shake");
    ASSERT_NE(shaken, std::string::npos) << r.output;
    const BubbleLine later = dizzy(BubbleLines(r.output, shaken));
    EXPECT_EQ(later.type, "Dizzy") << r.output;
    EXPECT_EQ(later.showing, 0) << r.output;
    EXPECT_EQ(later.slot, "None");
}

TEST(PetBubblesRunner, ACareRequestIsTappedThroughToItsPlace) {
    const std::string data = MakeTempDir("pet_bubbles_request");
    // Seed 7: the stage's request manager asks the terrier for a check-up 4 to 6 s in.
    const ProcessResult r = RunPetapp("--data '" + data + "' --seed 7 --script -",
                                      std::string(kBubbleStageStart) +
                                          "seconds 5.5\n"
                                          "objects \"PetBubble\"\n"
                                          "state \"ScrollScene\"\n"
                                          "tap-object \"PetsContainer/terrier/Bubble_Checkup\"\n"
                                          "seconds 1\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Has(r, "state Bubble_Checkup PetBubble pet=terrier type=Checkup slot=TopLeft class=Button request=1 "
                       "showing=1"))
        << r.output;
    EXPECT_TRUE(Has(r, "PetActivityRequestManager asked=terrier next="));
    const size_t tapped = r.output.find("[Touch] tap-object PetsContainer/terrier/Bubble_Checkup");
    ASSERT_NE(tapped, std::string::npos);
    const size_t select = r.output.find("SelectCheckup", tapped);
    ASSERT_NE(select, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Attempt Transition to: PetCheckup", select), std::string::npos) << r.output;
}

TEST(PetBubblesRunner, ABroadcastReactionIsLoggedAndAPetInsideItsGateShowsACloud) {
    const std::string data = MakeTempDir("pet_bubbles_broadcast");
    const ProcessResult r = RunPetapp("--data '" + data + "' --log-signals --script -",
                                      std::string(kBubbleStageStart) +
                                          "signal \"PetReactTrigger\" \"Cannon\" \"Bell\"\n"
                                          "seconds 0.5\n"
                                          "objects \"PetBubble\"\n"
                                          "state \"terrier\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Has(r, "[Signal] PetReactTrigger Cannon")) << r.output;
    EXPECT_TRUE(Has(r, "[Signal] TriggerReaction"));
    EXPECT_TRUE(Has(r, "state terrier PetPersonalityController last=Cannon pending=0"));
    const std::vector<BubbleLine> lines = BubbleLines(r.output, r.output.find("[Signal] PetReactTrigger"));
    ASSERT_EQ(lines.size(), 1u) << r.output;
    EXPECT_EQ(lines[0].kind, "Cloud");
    EXPECT_EQ(lines[0].showing, 1);
    EXPECT_TRUE(lines[0].type == "Surprised" || lines[0].type == "Dizzy" || lines[0].type == "Confused") << lines[0].type;
}

}  // namespace
