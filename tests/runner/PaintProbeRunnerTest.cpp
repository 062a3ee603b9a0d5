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
    EXPECT_TRUE(Has(run, surfaces + "input=coloring saveid=none undo=0 redo=0 zoom=1.00 pan=0.00,0.00 pinch=1\n"))
        << run.output;
    // (-50, 0) to (52, 0): a dab every 5 units from -50 to 50; a tap adds one; a press left of the
    // canvas none; with the sticker tool a stroke adds none.
    EXPECT_TRUE(Has(run, "state Paint ColoringSurface stroke=0 dabs=21 strokes=1 index=0\n")) << run.output;
    EXPECT_EQ(CountOf(run.output, "state Paint ColoringSurface stroke=0 dabs=22 strokes=2 index=1\n"), 3) << run.output;
    EXPECT_TRUE(Has(run, surfaces + "input=stickers ")) << run.output;
    EXPECT_TRUE(Has(run, "state Stickers StickerSurface state=Rest count=0 current=none pending=none active=1\n"))
        << run.output;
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

// A drawer's tap places the star at (0.5, 0.75) of the screen, canvas (0, 150); 180 pixels of
// drag are 100 canvas units; dragged off it is gone, and one undo brings it back unselected.
TEST(PaintProbeRunner, StickersArePlacedMovedDraggedOffAndUndone) {
    const std::string script = std::string(kPaintStart) +
                               "signal \"SelectColoringTool\" \"Sticker\"\n"
                               "signal \"SelectSticker\" \"sticker_star\"\nstate \"Surfaces/Stickers\"\nobjects \"Sticker\"\n"
                               "drag 960 810 1140 810 0.5\nframes 5\nobjects \"Sticker\"\n"
                               "drag 1140 810 1900 810 0.5\nframes 5\nstate \"Surfaces/Stickers\"\n"
                               "signal \"Undo\"\nframes 2\nstate \"Surfaces/Stickers\"\nobjects \"Sticker\"\n"
                               "screenshot \"stickers.png\"\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --scene PaintProbe --screen 1920x1080 --script -",
                                  script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "state Stickers StickerSurface state=Active count=1 ")) << run.output;
    EXPECT_TRUE(Has(run, " StickerSurface state=Rest count=0 current=none ")) << run.output;
    EXPECT_TRUE(Has(run, "sticker_star sticker off canvas, removing...")) << run.output;
    EXPECT_TRUE(Has(run, " StickerSurface state=Rest count=1 current=none ")) << run.output;
    EXPECT_TRUE(Has(run, "Sticker item=sticker_star guid=")) << run.output;
    EXPECT_TRUE(Has(run, " pos=0.00,150.00 rot=0.00 ")) << run.output;
    EXPECT_TRUE(Has(run, " order=0 controls=1 core=960.00,810.00\n")) << run.output;
    EXPECT_TRUE(Has(run, " pos=100.00,150.00 rot=0.00 ")) << run.output;
    EXPECT_TRUE(Has(run, " order=0 controls=0 core=1140.00,810.00\n")) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
}

// Two fingers landing together and spreading to twice their distance double the zoom, which
// stays after lifting; pinched to a quarter, the view settles back to the whole page.
TEST(PaintProbeRunner, TwoFingersZoomAndTheViewSettles) {
    const std::string script = std::string(kPaintStart) +
                               "touch down 0 860 540\ntouch down 1 1060 540\n"
                               "touch move 0 810 540\ntouch move 1 1110 540\ntouch move 0 760 540\ntouch move 1 1160 540\n"
                               "state \"Surfaces\"\ntouch up 0 760 540\ntouch up 1 1160 540\nseconds 1\nstate \"Surfaces\"\n"
                               "touch down 0 760 540\ntouch down 1 1160 540\n"
                               "touch move 0 860 540\ntouch move 1 1060 540\ntouch move 0 910 540\ntouch move 1 1010 540\n"
                               "state \"Surfaces\"\ntouch up 0 910 540\ntouch up 1 1010 540\nseconds 1\nstate \"Surfaces\"\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --scene PaintProbe --screen 1920x1080 --script -",
                                  script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(CountOf(run.output, " zoom=2.00 pan=0.00,0.00 pinch=1\n"), 2) << run.output;
    EXPECT_TRUE(Has(run, " zoom=0.50 pan=0.00,0.00 pinch=1\n")) << run.output;
    EXPECT_TRUE(Has(run, "Pinch End: ")) << run.output;
    const size_t last = run.output.rfind(" zoom=");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(run.output.compare(last, 33, " zoom=1.00 pan=0.00,0.00 pinch=1\n"), 0) << run.output;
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
