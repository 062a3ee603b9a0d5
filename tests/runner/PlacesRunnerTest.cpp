// petapp's place commands (goto, back, place) over the app's sixteen places, a place scene opened
// on its own, and the lobby's ambience in the audio log.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"

namespace {

const char* kUntilStartUp = "until \"[StartMgr] StartUp Successful.\" 20\n";

// The frame of the first line containing `text` (runs with --log-frames), or -1.
int64_t FrameOfLine(const std::string& output, const std::string& text) {
    const size_t at = output.find(text);
    if (at == std::string::npos) return -1;
    const size_t start = output.rfind("\n[", at);
    const size_t from = start == std::string::npos ? 0 : start + 2;
    return std::stoll(output.substr(from, output.find(']', from) - from));
}

TEST(PlacesRunner, ATourOfEveryPlaceEndsInTheLobbyWithoutAnError) {
    const std::vector<std::string> tour = {"Landing",     "Lobby",     "Theater",   "Habitat",     "PetInventory",
                                           "PetsViewer",  "Coloring",  "PetFeed",   "PetSalon",    "PetWash",
                                           "PetGrooming", "PetCheckup", "PetGallery", "PetPhotoShoot", "PetPhoto",
                                           "PetCaveRace", "Lobby"};
    std::string script = kUntilStartUp;
    // The shelf builds its first theme, a pet at a time, before it is ready.
    for (const std::string& place : tour)
        script += "goto \"" + place + "\"\nseconds " + (place == "PetInventory" ? "5" : "2") + "\nplace\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --script -", script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
    size_t at = 0;
    for (const std::string& place : tour) {
        at = run.output.find("place: " + place + " Ready\n", at);
        ASSERT_NE(at, std::string::npos) << place << "\n" << run.output;
    }
    EXPECT_EQ(run.output.rfind("place: "), run.output.rfind("place: Lobby Ready"));
    EXPECT_EQ(CountOf(run.output, "LoadingScreen_CtrlInit Complete."), 1) << run.output;
}

TEST(PlacesRunner, BackFromTheLobbyReachesTheTitlePlace) {
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --script -",
                                  std::string(kUntilStartUp) + "place\ngoto \"Lobby\"\nseconds 2\nback\nseconds 2\nplace\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "place: none Ready\n")) << run.output;
    EXPECT_TRUE(Has(run, "Attempt Transition to: Landing")) << run.output;
    EXPECT_TRUE(Has(run, "place: Landing Ready\n")) << run.output;
}

TEST(PlacesRunner, APlaceSceneStartsTheAppAndEntersItself) {
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --scene Habitat --script -",
                                  std::string(kUntilStartUp) + "seconds 2\nplace\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(CountOf(run.output, "New Scene is Awake!"), 2) << run.output;  // the copy opened, then the loaded one
    EXPECT_TRUE(Has(run, "Attempt Transition to: Habitat")) << run.output;
    EXPECT_TRUE(Has(run, "place: Habitat Ready\n")) << run.output;
    EXPECT_FALSE(Has(run, "Landing_Ctrl")) << run.output;  // no splash, no title
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
}

TEST(PlacesRunner, TheLobbysAmbienceLoopsWhileTheLobbyIsActive) {
    ProcessResult run = RunPetapp("--log-frames --log-audio --data '" + MakeTempDir("data") + "' --script -",
                                  std::string(kUntilStartUp) + "goto \"Lobby\"\nseconds 5\ngoto \"Habitat\"\nseconds 2\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string play = "[Audio] play Lobby_Ambient_Mix_Loop_";
    const size_t at = run.output.find(play);
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string id = run.output.substr(at + play.size(), run.output.find(' ', at + play.size()) - at - play.size());
    // Requested once, and then only the item's own loop passes.
    EXPECT_EQ(CountOf(run.output, "play Lobby_Ambient_Mix_Loop_"), CountOf(run.output, play + id + " ")) << run.output;
    const int64_t entered = FrameOfLine(run.output, "[LocationMgr] New Scene: Lobby finished initializing.");
    EXPECT_GT(FrameOfLine(run.output, play), entered);  // once the lobby is active
    const int64_t ended = FrameOfLine(run.output, "[Audio] end Lobby_Ambient_Mix_Loop_" + id);
    EXPECT_GT(ended, FrameOfLine(run.output, "[LocationMgr] Start Scene Unload: Lobby")) << run.output;
    EXPECT_LT(ended, FrameOfLine(run.output, "[LocationMgr] Scene Habitat - Loading Progress: 0%")) << run.output;
    EXPECT_TRUE(Has(run, "[Audio] play Music_Lobby_")) << run.output;
    EXPECT_TRUE(Has(run, "[Audio] play General_LoadingOpen_")) << run.output;
}

// A goto to a registered scene that is no place (a probe scene, the core scene) ends in the place
// left, ready for the next change, and the core scene is not loaded a second time.
TEST(PlacesRunner, AGoToASceneThatIsNoPlaceEndsInThePlaceLeft) {
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --script -",
                                  std::string(kUntilStartUp) +
                                      "goto \"Landing\"\nseconds 2\ngoto \"NavProbe\"\nseconds 3\nplace\n"
                                      "goto \"Main\"\nseconds 3\nplace\ngoto \"Lobby\"\nseconds 2\nplace\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const size_t probe = run.output.find(
        "[LocationMgr] Scene Load Failed: NavProbe has no place. Returning to the previous scene.");
    ASSERT_NE(probe, std::string::npos) << run.output;
    const size_t main = run.output.find("[LocationMgr] Scene Load Failed: Main is loaded already.", probe);
    ASSERT_NE(main, std::string::npos) << run.output;
    const size_t first = run.output.find("place: Landing Ready\n", probe);
    EXPECT_LT(first, main) << run.output;
    EXPECT_NE(run.output.find("place: Landing Ready\n", main), std::string::npos) << run.output;
    EXPECT_EQ(run.output.rfind("place: "), run.output.rfind("place: Lobby Ready\n")) << run.output;
    EXPECT_FALSE(Has(run, "duplicate Managers")) << run.output;
    EXPECT_EQ(CountOf(run.output, "ERROR"), 2) << run.output;
}

}  // namespace
