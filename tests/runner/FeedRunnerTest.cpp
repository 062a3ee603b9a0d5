// petapp runs of the feeding place over the shipped tables: the container fills with thirty
// treats under the place's gravity, and the asked treat, dispensed, sprayed with the asked
// flavour on the pedestal and dragged into the mouth, is a success that is logged and awarded.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

const char* kFeedArgs = " --seed 7 --now 2026-03-01T10:00:00Z --script -";

// Start-up, the title screen let go, then the feeding place 3 s after its requests are shown.
const std::string kFeedStart =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "until \"Landing_CtrlInit Complete\" 10\n"
    "seconds 1\nhide \"Landing_Ctrl\"\nseconds 1\n"
    "goto \"PetFeed\"\n"
    "until \"[MiniGameManager] Start Tracking - Feed\" 20\n"
    "seconds 3\n"
    "state \"PetFeed\"\nobjects \"TreatActionButton\"\nstate \"FlavorDispenser\"\n";

TEST(FeedRunner, TheContainerFillsUnderThePlacesGravityAndTheRequestsAreShown) {
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "'" + kFeedArgs, kFeedStart + "objects \"PetTreat\"\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "objects PetTreat: 30\n")) << run.output;
    EXPECT_EQ(CountOf(run.output, " dispensed=0 pos="), 30) << run.output;
    const std::string state = "state PetFeed FeedLocation PetTreat=8 PetTreatFlavor=6 round=0 buttons=4 ";
    ASSERT_TRUE(Has(run, state)) << run.output;
    EXPECT_NE(FieldOf(run.output, state, "treat"), "none");
    EXPECT_NE(FieldOf(run.output, state, "flavor"), "none");
    EXPECT_EQ(FieldOf(run.output, state, "gravity"), "0.00,-50.00,0.00");
    EXPECT_EQ(CountOf(run.output, " TreatActionButton id="), 11);
    EXPECT_EQ(CountOf(run.output, " shown=0\n"), 4) << run.output;  // round 0 shows four of eight
}

TEST(FeedRunner, TheAskedTreatSprayedAndFedIsASuccess) {
    ProcessResult look = RunPetapp("--data '" + MakeTempDir("look") + "'" + kFeedArgs, kFeedStart);
    ASSERT_EQ(look.status, 0) << look.output;
    const std::string state = "state PetFeed FeedLocation";
    const std::string treat = FieldOf(look.output, state, "treat"), flavor = FieldOf(look.output, state, "flavor");
    ASSERT_FALSE(treat.empty());
    // The asked treat's button, and how far the machine turns to the asked flavour.
    std::string button;
    for (int i = 0; i < 4 && button.empty(); ++i)
        if (FieldOf(look.output, "state TreatButton_" + std::to_string(i) + " ", "id") == treat) button = "TreatButton_" + std::to_string(i);
    ASSERT_FALSE(button.empty()) << look.output;
    const std::string flavors = "," + FieldOf(look.output, "state FlavorDispenser", "flavors") + ",";
    const size_t at = flavors.find("," + flavor + ",");
    ASSERT_NE(at, std::string::npos);
    int turns = 0;
    for (size_t i = 0; i < at; ++i) turns += flavors[i] == ',' ? 1 : 0;
    std::string name = treat;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    const std::string object = "TreatSpawn/Treat_" + name;

    std::string script = kFeedStart + "tap-object \"" + button + "\"\nseconds 2\n" +
                         // under the nozzle, on the pedestal's left, slowly so it stays there
                         "drag-object \"" + object + "\" 1594 430 8\nseconds 1\n";
    for (int i = 0; i < turns; ++i) script += "tap-object \"FlavorNext\"\nseconds 0.6\n";
    script += "tap-object \"FlavorSpray\"\nseconds 0.5\nstate \"" + object + "\"\n";
    script += "drag-object \"" + object + "\" \"ChompTrigger\" 2\nseconds 4\n";
    const std::string data = MakeTempDir("data");
    ProcessResult run = RunPetapp("--data '" + data + "'" + kFeedArgs, script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "PetTreat type=" + treat + " flavor=" + flavor + " edible=1 dispensed=1")) << run.output;
    EXPECT_EQ(CountOf(run.output, "START CHOMP!"), 1) << run.output;
    EXPECT_EQ(CountOf(run.output, "Add Progress: Med"), 1) << run.output;
    std::ifstream file(data + "/Analytics/events.jsonl");
    std::stringstream events;
    events << file.rdbuf();
    const std::string text = events.str();
    EXPECT_EQ(CountOf(text, "\"event\":\"Pet_Activity\""), 1) << text;
    EXPECT_TRUE(text.find("{\"name\":\"Activity_Name\",\"type\":\"string\",\"value\":\"Feed\"}") != std::string::npos) << text;
    EXPECT_TRUE(text.find("{\"name\":\"Completed\",\"type\":\"string\",\"value\":\"True\"}") != std::string::npos) << text;
}

}  // namespace
