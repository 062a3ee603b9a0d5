// The painting stack in petapp: strokes on "PaintProbe" at 1920 x 1080 (canvas point (x, y) at
// pixel (960 + 1.8 x, 540 + 1.8 y)), tools chosen with `signal`, and the colouring place's wand.

#include <gtest/gtest.h>

#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

const char* kPaintStart = "until \"[StartMgr] StartUp Successful.\" 20\nseconds 2\n";

TEST(PaintProbeRunner, FingersBecomeStrokesOfDabsOnTheChosenSurface) {
    const std::string script = std::string(kPaintStart) +
                               "state \"Surfaces\"\n"
                               "drag 870 540 1053.6 540 0.5\nframes 5\nstate \"Surfaces/Paint\"\n"
                               "tap 960 540\nframes 5\nstate \"Surfaces/Paint\"\n"
                               "tap 100 540\nframes 5\nstate \"Surfaces/Paint\"\n"
                               "signal \"SelectColoringTool\" \"Sticker\"\nstate \"Surfaces\"\nstate \"Surfaces/Stickers\"\n"
                               "drag 870 540 1053.6 540 0.5\nframes 5\nstate \"Surfaces/Paint\"\n"
                               "signal \"SelectColoringTool\" \"Wand\"\nstate \"Surfaces\"\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --scene PaintProbe --screen 1920x1080 --script -",
                                  script);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string surfaces = "state Surfaces SurfaceManager ready=1 skb=0 canvas=800,600 main=0,0,300 capture=0,0,370 ";
    EXPECT_TRUE(Has(run, surfaces + "input=coloring saveid=none undo=0 redo=0\n")) << run.output;
    // (-50, 0) to (52, 0): a dab every 5 units from -50 to 50; a tap adds one; a press left of the
    // canvas none; with the sticker tool a stroke adds none.
    EXPECT_TRUE(Has(run, "state Paint ColoringSurface stroke=0 dabs=21 strokes=1 index=0\n")) << run.output;
    EXPECT_EQ(CountOf(run.output, "state Paint ColoringSurface stroke=0 dabs=22 strokes=2 index=1\n"), 3) << run.output;
    EXPECT_TRUE(Has(run, surfaces + "input=stickers ")) << run.output;
    EXPECT_TRUE(Has(run, "state Stickers StickerSurface active=1\n")) << run.output;
    EXPECT_TRUE(Has(run, surfaces + "input=none ")) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
}

TEST(PaintProbeRunner, TheColoringPlacesWandTakesTheEffectSurface) {
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --screen 1920x1080 --script -",
                                  std::string(kPaintStart) +
                                      "goto \"Coloring\"\nseconds 3\nsignal \"SelectColoringTool\" \"Wand\"\n"
                                      "state \"Surfaces\"\nstate \"Surfaces/Effects\"\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "state Surfaces SurfaceManager ready=1 skb=1 canvas=800,600 main=0,0,300 capture=0,0,370 "
                         "input=effects ")) << run.output;
    EXPECT_TRUE(Has(run, "state Effects EffectSurface active=1\n")) << run.output;
}

// What `signal` refuses, each with its reason.
TEST(PaintProbeRunner, SignalNamesItsFaults) {
    struct Case {
        const char* line;
        const char* why;
    };
    for (const Case c : {Case{"signal \"Nope\"", "there is no signal kind \"Nope\""},
                         Case{"signal \"SelectColoringTool\" \"Spoon\"", "there is no tool \"Spoon\""},
                         Case{"signal \"SelectColoringTool\"", "needs one tool name"},
                         Case{"signal \"Undo\" \"x\"", "Undo takes no argument"},
                         Case{"signal \"SelectBrush\"", "SelectBrush takes one text"},
                         Case{"signal \"SelectStamp\"", "needs one id"},
                         Case{"signal \"SelectColor\" \"39\"", "there is no painting inventory"},
                         Case{"signal \"ControlARPet\"", "ControlARPet is never sent"}}) {
        SCOPED_TRACE(c.line);
        ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --frames 1 --script -",
                                      std::string(c.line) + "\n");
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_TRUE(Has(run, c.why)) << run.output;
    }
    ProcessResult sent = RunPetapp("--data '" + MakeTempDir("data") + "' --log-signals --script -",
                                   "signal \"Redo\"\nsignal \"SelectBrush\" \"crayon\"\nsignal \"LockedColorSelect\" \"Pen\"\n");
    ASSERT_EQ(sent.status, 0) << sent.output;
    EXPECT_TRUE(Has(sent, "[Signal] Redo\n")) << sent.output;
    EXPECT_TRUE(Has(sent, "[Signal] SelectBrush \"crayon\"\n")) << sent.output;
    EXPECT_TRUE(Has(sent, "[Signal] LockedColorSelect Pen\n")) << sent.output;
}

// In a painting place the records come from its inventory by id; an id it lacks fails the line.
TEST(PaintProbeRunner, SignalMakesPaintingRecordsFromTheInventory) {
    const std::string script = std::string(kPaintStart) +
                               "state \"Surfaces\"\n"
                               "signal \"SelectColor\" \"39\"\nsignal \"SelectSticker\" \"sticker_bone\" 10 20\n"
                               "signal \"SelectStamp\" \"nosuch\"\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --scene PaintProbe --log-signals --script -", script);
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "state Surfaces ColoringAssets Tool=7 Brush=15 Pattern=8 Stamp=12 Sticker=13 Color=48 LineArt=10 Effect=0\n"))
        << run.output;
    EXPECT_TRUE(Has(run, "[Signal] SelectColor ")) << run.output;
    EXPECT_TRUE(Has(run, "[Signal] SelectSticker ")) << run.output;
    EXPECT_TRUE(Has(run, "the inventory has no Stamp \"nosuch\"")) << run.output;
    EXPECT_EQ(run.output.find("[AssetMgr] Load Operation Failed"), std::string::npos) << run.output;
}

}  // namespace
