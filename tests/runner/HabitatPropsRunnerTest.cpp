// The habitat's props in petapp over a save with one pet: three taps on the beach's coconut
// tree record one "Coconut" activity of the beach and lay its two coconuts down.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

int PropsEventLines(const std::string& data, const std::string& a, const std::string& b) {
    std::ifstream in(data + "/Analytics/events.jsonl");
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) ++count;
    return count;
}

TEST(HabitatPropsRunner, ThreeTapsOnTheCoconutTreeRecordOneCoconutOfTheBeach) {
    const std::string data = MakeTempDir("habitat_coconut");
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
    EXPECT_NE(r.output.find("state CoconutTree SceneTapToDrop taps=0 dropped=2"), std::string::npos) << r.output;
    EXPECT_EQ(PropsEventLines(data, "Coconut", "Beach"), 1);
}

}  // namespace
