// petapp's screen commands (show, hide, remove, dialogs), the default scenario's title, and the
// tween demo scene loaded into a running app.

#include <gtest/gtest.h>

#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// Waits for the title screen, so that Landing_Ctrl is already up when a test shows, removes or
// lists screens.
const char* kUntilTitle = "until \"Landing_CtrlInit Complete. State is: Initializing\" 20\n";

// The text of the last "dialogs" listing of a run.
std::string LastListing(const std::string& output) {
    // Searches from the end, so earlier listings in the same run are ignored.
    const size_t at = output.rfind("CURRENT DIALOGS");
    // An empty result also passes a check that something is absent, so such a check needs a
    // companion that finds something in the listing.
    if (at == std::string::npos) return {};
    // Works because the callers pass --log-frames, which starts the following log line with a
    // bracket, while the listing's own lines are indented.
    const size_t end = output.find("\n[", at);  // the next frame-stamped line
    return output.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Given no --script, petapp plays its built-in scenario and still has to end with status 0.
TEST(DialogRunner, TheDefaultScenarioReachesTheTitle) {
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "Landing_CtrlInit Complete. State is: Initializing")) << run.output;
    EXPECT_TRUE(Has(run, "Background rect=")) << run.output;  // the closing ui listing
}

// The loading screen initialises over a frame and dissolves in and out over half a second each.
TEST(DialogRunner, ScreensAreShownAndRemovedByNameAndTheModalCanvasGoesWithTheLast) {
    ProcessResult title = RunPetapp("--log-frames --data '" + MakeTempDir("data") + "' --script -",
                                    std::string(kUntilTitle) + "frames 2\ndialogs\n");
    ASSERT_EQ(title.status, 0) << title.output;
    // The indentation is part of the check: four spaces for a canvas and eight for a screen, so
    // the screen must stand directly under that canvas.
    EXPECT_NE(LastListing(title.output).find("CURRENT DIALOGS\n    CANVAS: DefaultCanvas\n        Landing_Ctrl"),
              std::string::npos)
        << title.output;

    // Eight frames cover the initialising but, at 60 frames a second, not the 30 of the dissolve,
    // so the screen must be listed while it is still fading in.
    ProcessResult shown = RunPetapp("--log-frames --data '" + MakeTempDir("data") + "' --script -",
                                    std::string(kUntilTitle) + "show \"LoadingScreen_Ctrl\" \"ModalCanvas\"\nframes 8\ndialogs\n");
    ASSERT_EQ(shown.status, 0) << shown.output;
    EXPECT_NE(LastListing(shown.output).find("    CANVAS: ModalCanvas\n        LoadingScreen_Ctrl"), std::string::npos)
        << shown.output;

    // Dissolving in and out takes at most 30 + 30 frames, so 70 frames after the removal leave
    // some to spare.
    ProcessResult removed =
        RunPetapp("--log-frames --data '" + MakeTempDir("data") + "' --script -",
                  std::string(kUntilTitle) +
                      "show \"LoadingScreen_Ctrl\" \"ModalCanvas\"\nframes 8\nremove \"LoadingScreen_Ctrl\"\nframes 70\ndialogs\n");
    ASSERT_EQ(removed.status, 0) << removed.output;
    const std::string listing = LastListing(removed.output);
    // Proves that a listing was found at all; without it the next check would also pass on an
    // empty string.
    EXPECT_NE(listing.find("Landing_Ctrl"), std::string::npos) << removed.output;
    EXPECT_EQ(listing.find("ModalCanvas"), std::string::npos) << removed.output;
}

TEST(DialogRunner, UnknownScreensAndScenesFailTheLine) {
    struct Case {
        const char* line;
        const char* why;
    };
    // The names are well formed and quoted, so the script parses and the line itself fails when
    // the name is looked up, giving status 1.
    for (const Case c : {Case{"show \"Nope_Ctrl\"", "there is no screen \"Nope_Ctrl\""},
                         Case{"hide \"Nope_Ctrl\"", "there is no screen \"Nope_Ctrl\""},
                         Case{"remove \"Nope_Ctrl\"", "there is no screen \"Nope_Ctrl\""},
                         Case{"load \"Nowhere\"", "there is no scene \"Nowhere\""}}) {
        ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --script -", std::string(c.line) + "\n");
        EXPECT_EQ(run.status, 1) << c.line << "\n" << run.output;
        EXPECT_TRUE(Has(run, c.why)) << run.output;
    }
    // Landing_Ctrl does exist. Only the missing quotes are wrong, so this is refused as a parse
    // error with status 2.
    ProcessResult bad = RunPetapp("--data '" + MakeTempDir("data") + "' --script -", "show Landing_Ctrl\n");
    EXPECT_EQ(bad.status, 2) << bad.output;
}

// At 60 frames a second two seconds are 120 frames: the text must be absent after 119 and present
// after one more, so a wait one frame too short or too long fails. The checks sit in the script
// because the finished output holds the text either way.
TEST(DialogRunner, TheTweenDemoCompletesAnInstantWaitTwoSecondsAfterItsButton) {
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --script -",
                                  std::string(kUntilTitle) +
                                      "load \"TweenDemo\"\nframes 3\npress \"InstantPlay\"\nframes 119\n"
                                      "expect-not \"COMPLETE!!! - \"\nframes 1\nexpect \"COMPLETE!!! - \"\n");
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
