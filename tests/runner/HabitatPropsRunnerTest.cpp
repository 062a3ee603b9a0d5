// The habitat's props in petapp over a save with one pet: three taps on the beach's coconut
// tree record one "Coconut" activity of the beach and lay its two coconuts down; a pet walked up
// to the savanna's mud and dragged into it records one "Mud" activity with its name and gets
// muddy feet.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// Counts the lines holding both texts. The log has one event to a line, so a match means that both
// belong to the same event. If the file can't be opened the loop ends at once and the result is 0,
// which fails a check for 1.
int PropsEventLines(const std::string& data, const std::string& a, const std::string& b) {
    std::ifstream in(data + "/Analytics/events.jsonl");
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) ++count;
    return count;
}

TEST(HabitatPropsRunner, ThreeTapsOnTheCoconutTreeRecordOneCoconutOfTheBeach) {
    const std::string data = MakeTempDir("habitat_coconut");
    // The tree is scrolled into view and given two seconds before the first tap. The taps are 0.7
    // s apart, and the state is asked two seconds after the third, when the coconuts should be
    // down.
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      "until \"[StartMgr] StartUp Successful.\" 30\n"
                                      "unlock \"terrier\" 1\n"
                                      "goto \"Habitat\"\n"
                                      "until \"[LocationMgr] Location Transition Complete\" 120\n"
                                      "seconds 3\n"
                                      "scroll-to \"CoconutTree\" 1\n"
                                      "seconds 2\n"
                                      "tap-object \"CoconutTree\"\nseconds 0.7\n"
                                      "tap-object \"CoconutTree\"\nseconds 0.7\n"
                                      "tap-object \"CoconutTree\"\nseconds 2\n"
                                      "state \"CoconutTree\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // The tap count is back at 0 once the drop has happened, so "taps=0" goes together with
    // "dropped=2" here; a tree that had merely been left alone would fail on the second number.
    EXPECT_NE(r.output.find("state CoconutTree SceneTapToDrop taps=0 dropped=2"), std::string::npos) << r.output;
    EXPECT_EQ(PropsEventLines(data, "Coconut", "Beach"), 1);
}

// The pet is walked (its mind off) to just short of the mud, then dragged in: the award follows
// the drag, not the walk.
TEST(HabitatPropsRunner, APetDraggedIntoTheMudRecordsMudOfTheSavanna) {
    const std::string data = MakeTempDir("habitat_mud");
    // Two walks bring the pet up: 35 seconds are left for the long one towards 43, then the camera
    // goes to the mud and a short one leads on to 57. The mud's state is asked both just before
    // and just after the drag, to show which of the two put the pet in.
    const ProcessResult r = RunPetapp("--data '" + data + "' --seed 3 --script -",
                                      "until \"[StartMgr] StartUp Successful.\" 30\n"
                                      "unlock \"terrier\" 1\n"
                                      "goto \"Habitat\"\n"
                                      "until \"[LocationMgr] Location Transition Complete\" 120\n"
                                      "seconds 3\n"
                                      "scroll-to 30 0.5\n"
                                      "seconds 1\n"
                                      "walk \"terrier\" 43 0 2.5\n"
                                      "seconds 35\n"
                                      "scroll-to \"MudArea\" 1\n"
                                      "seconds 2\n"
                                      "walk \"terrier\" 57 0 1.5\n"
                                      "seconds 3\n"
                                      "state \"MudArea\"\n"
                                      "drag-object \"terrier\" \"MudArea\"\n"
                                      "seconds 1\n"
                                      "state \"MudArea\"\n"
                                      "objects \"PetWetFeetFX\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const size_t drag = r.output.find("[Touch] drag-object terrier");
    // Both halves are cut at this position, and substr would throw on npos, so the test has to
    // stop here if the drag wasn't logged.
    ASSERT_NE(drag, std::string::npos) << r.output;
    // The same state line is printed on both sides of the drag, so a search of the whole output
    // couldn't tell them apart. Splitting at the drag's own log line ties each check to its
    // moment.
    const std::string before = r.output.substr(0, drag);
    const std::string after = r.output.substr(drag);
    // "pets=-" is the empty list: the walk has stopped outside the mud.
    EXPECT_NE(before.find("state MudArea PetWetArea pets=-"), std::string::npos) << r.output;
    // Together with the next check this pins the award to the drag: absent from the first half,
    // present in the second.
    EXPECT_EQ(before.find("Add Progress: Small"), std::string::npos) << r.output;
    EXPECT_NE(after.find("Add Progress: Small"), std::string::npos) << r.output;
    EXPECT_NE(after.find("state MudArea PetWetArea pets=terrier"), std::string::npos) << r.output;
    EXPECT_NE(after.find("PetWetFeetFX type=Mud"), std::string::npos) << r.output;
    EXPECT_NE(after.find("objects PetWetFeetFX: 1"), std::string::npos) << r.output;
    // The savanna goes by "Safari" in the event log. Whole name and value pairs are matched, so
    // "Mud" in some other field doesn't count.
    EXPECT_EQ(PropsEventLines(data, "{\"name\":\"Activity_Name\",\"type\":\"string\",\"value\":\"Mud\"}",
                              "{\"name\":\"Habitat\",\"type\":\"string\",\"value\":\"Safari\"}"),
              1);
    // The event carries the name "Terrier" with a capital, not the id "terrier" that the script
    // uses.
    EXPECT_EQ(PropsEventLines(data, "{\"name\":\"Activity_Name\",\"type\":\"string\",\"value\":\"Mud\"}",
                              "{\"name\":\"Pet_Name\",\"type\":\"string\",\"value\":\"Terrier\"}"),
              1);
}

}  // namespace
