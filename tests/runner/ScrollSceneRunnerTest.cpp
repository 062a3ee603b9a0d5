// The scroll scene of the test place "PetStage" played through the runner: its initialisation
// lines, a pan that settles inside the limits, a tapped prop, a tapped pet drawing the camera, a
// scripted slide, and the pet memory written when the place is left.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

// The number after "key=" in the first line at or after `from` that starts with `line`.
double ScrollStateNumber(const std::string& out, const std::string& line, const std::string& key, size_t& from) {
    const size_t at = out.find(line, from);
    if (at == std::string::npos) return std::nan("");
    const size_t end = out.find('\n', at);
    const std::string text = out.substr(at, end - at);
    from = end;
    const size_t k = text.find(" " + key + "=");
    return k == std::string::npos ? std::nan("") : std::strtod(text.c_str() + k + key.size() + 2, nullptr);
}

double ScrollStateLimit(const std::string& out, size_t at, int which) {
    const size_t k = out.find(" limits=", at);
    if (k == std::string::npos) return std::nan("");
    char* end = nullptr;
    const double left = std::strtod(out.c_str() + k + 8, &end);
    return which == 0 ? left : std::strtod(end + 1, nullptr);
}

TEST(ScrollSceneRunner, PanTapsSlideAndTheMemoryOfPetStage) {
    const std::string data = MakeTempDir("scroll_scene_stage");
    // Left to its own mind the pet wanders, by float paths that differ between compilers: a walk
    // back to its spawn point holds its mind off, so it stands where the taps expect it.
    const ProcessResult r = RunPetapp("--data '" + data + "' --seed 7 --script -",
                                      "until \"[StartMgr] StartUp Successful.\" 20\n"
                                      "goto \"PetStage\"\n"
                                      "until \"[EnvironmentMap] Environment Initialization Complete.\" 10\n"
                                      "seconds 3\n"
                                      "state \"ScrollScene\"\n"
                                      "spawn \"terrier\" -1 0 0\n"
                                      "seconds 1\n"
                                      "walk \"terrier\" -1 0 0\n"
                                      "seconds 1.5\n"
                                      "drag 1400 300 1000 300 0.3\n"
                                      "seconds 3\n"
                                      "state \"ScrollScene\"\n"
                                      "tap-object \"Bell\"\n"
                                      "seconds 0.5\n"
                                      "tap-object \"terrier\"\n"
                                      "seconds 2\n"
                                      "state \"ScrollScene\"\n"
                                      "state \"terrier\"\n"
                                      "scroll-to 20\n"
                                      "seconds 1.5\n"
                                      "state \"ScrollScene\"\n"
                                      "state \"terrier\"\n"
                                      "goto \"Lobby\"\n"
                                      "seconds 3\n"
                                      "state \"LocationManager\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string& out = r.output;
    const size_t found = out.find("Found 8 scene objects in the scene");
    const size_t complete = out.find("[EnvironmentMap] Environment Initialization Complete.");
    ASSERT_NE(found, std::string::npos) << out;
    ASSERT_NE(complete, std::string::npos) << out;
    EXPECT_LT(found, complete);

    const std::string line = "state ScrollScene ScrollScene ";
    size_t at = complete;
    const double entered = ScrollStateNumber(out, line, "camera", at);
    EXPECT_NEAR(entered, 0.0, 1e-3) << out;  // the intro slid back onto the camera's place
    const size_t panLine = at;
    const double panned = ScrollStateNumber(out, line, "camera", at);
    EXPECT_GT(panned, 0.5) << out;
    EXPECT_GE(panned, ScrollStateLimit(out, panLine, 0));
    EXPECT_LE(panned, ScrollStateLimit(out, panLine, 1));

    EXPECT_NE(out.find("Clicked on Object.", at), std::string::npos);
    EXPECT_NE(out.find("Selected: terrier", at), std::string::npos);
    // The camera focuses on the pet where it stands, and the memory keeps the pet's last place.
    const std::string petLine = "state terrier PetController id=terrier active=1 behaviour=";
    const double focused = ScrollStateNumber(out, line, "camera", at);
    const size_t petAtFocus = out.find(petLine, at);
    ASSERT_NE(petAtFocus, std::string::npos) << out;
    EXPECT_NEAR(focused, std::stod(out.substr(out.find(" pos=", petAtFocus) + 5)), 0.05) << out;
    EXPECT_NE(out.find("focused=terrier"), std::string::npos);
    EXPECT_NEAR(ScrollStateNumber(out, line, "camera", at), 20.0, 1e-3) << out;
    const size_t petAtExit = out.find(petLine, at);
    ASSERT_NE(petAtExit, std::string::npos) << out;
    const double lastX = std::stod(out.substr(out.find(" pos=", petAtExit) + 5));
    const std::string memory = "place=\"Lobby\" state=\"Ready\" memory=terrier:";
    const size_t remembered = out.find(memory, petAtExit);
    ASSERT_NE(remembered, std::string::npos) << out;
    EXPECT_NEAR(std::stod(out.substr(remembered + memory.size())), lastX, 0.05) << out;
}

TEST(ScrollSceneRunner, ScrollToNeedsAScrollScene) {
    const std::string data = MakeTempDir("scroll_scene_none");
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      "until \"[StartMgr] StartUp Successful.\" 20\n"
                                      "scroll-to 5\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Has(r, "there is no active scroll scene")) << r.output;
}

}  // namespace
