// petapp runs of the colouring and feeding inventories over the shipped tables and art: what the
// state printers show, the release on leaving the feeding place, and no failed catalogue load.

#include <gtest/gtest.h>

#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

TEST(InventoryRunner, TheColouringBookAndTheFeedingPlaceLoadTheirWholeInventories) {
    const std::string script =
        "until \"[StartMgr] StartUp Successful.\" 20\n"
        "goto \"Coloring\"\nseconds 2\nplace\nstate \"Surfaces\"\n"
        "goto \"PetFeed\"\nseconds 2\nplace\nstate \"PetFeed\"\n"
        "goto \"Lobby\"\nseconds 2\n"
        "goto \"PetFeed\"\nseconds 2\nstate \"PetFeed\"\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --now 2026-03-01T10:00:00Z --script -", script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "place: Coloring Ready\n")) << run.output;
    EXPECT_TRUE(Has(run, "state Surfaces ColoringAssets Tool=12 Brush=15 Pattern=8 Stamp=12 Sticker=13 Color=48 LineArt=0 "
                         "Effect=5\n"))
        << run.output;
    EXPECT_EQ(CountOf(run.output, "state PetFeed FeedLocation PetTreat=8 PetTreatFlavor=6 round=0 "), 2) << run.output;
    // Leaving the feeding place gives its assets back: 8 treats of 3 and 6 flavours of 6.
    const size_t left = run.output.find("Attempt Transition to: Lobby");
    ASSERT_NE(left, std::string::npos) << run.output;
    EXPECT_GE(CountOf(run.output.substr(left), "Releasing Loaded Asset: "), 8 * 3 + 6 * 6) << run.output;
    EXPECT_FALSE(Has(run, "[AssetMgr] Load Operation Failed")) << run.output;
    EXPECT_FALSE(Has(run, "Could not find")) << run.output;
    EXPECT_FALSE(Has(run, "not found")) << run.output;
}

}  // namespace
