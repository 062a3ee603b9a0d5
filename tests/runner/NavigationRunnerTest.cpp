// petapp runs of the navigation bar: in the lobby its pets button opens the shelf and the back
// button of the shelf returns to the lobby.

#include <gtest/gtest.h>

#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// Presses buttons of the navigation bar by name and follows the result through petapp's output.
// One test checks the order of the log lines over a round trip from the lobby, the other that a
// press on the title finds no back button.
TEST(NavigationRunner, ThePetsButtonOpensTheShelfAndItsBackButtonReturnsToTheLobby) {
    const std::string script =
        "until \"[StartMgr] StartUp Successful.\" 20\n"
        "goto \"Lobby\"\nseconds 2\nplace\n"
        "press \"PetsButton\"\nseconds 5\nplace\n"
        "press \"BackButton\"\nseconds 2\nplace\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --script -", script);
    ASSERT_EQ(run.status, 0) << run.output;
    size_t at = 0;
    // Each search starts where the last match began. The final "place: Lobby Ready" is therefore
    // sought after the transition back to the lobby, and the first one cannot satisfy it.
    for (const char* line : {"place: Lobby Ready\n", "MyPets Button Pressed\n", "Attempt Transition to: PetInventory\n",
                             "place: PetInventory Ready\n", "Back Button Pressed\n", "Attempt Transition to: Lobby\n",
                             "place: Lobby Ready\n"}) {
        at = run.output.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << line << run.output;
    }
}

TEST(NavigationRunner, TheTitlePlaceShowsNoButtonsOfTheBar) {
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --script -",
                                  "until \"[StartMgr] StartUp Successful.\" 20\ngoto \"Landing\"\nseconds 2\n"
                                  "press \"BackButton\"\n");
    // The failing press is the expected result here, so status 1 is required.
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(Has(run, "no active UI element named \"BackButton\"")) << run.output;
}

}  // namespace
