// The painting stack in petapp: strokes on "PaintProbe" at 1920 x 1080 (canvas point (x, y) at
// pixel (960 + 1.8 x, 540 + 1.8 y)), tools chosen with `signal`, and the colouring place's wand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"
#include "tests/runner/RunnerProcess.h"

namespace {

// Draws, stamps, pinches and sends signals in petapp, then reads the result from the surfaces'
// state lines and, for brushes, from screenshots. Most tests play one script from this common
// start, which waits for start-up and two more seconds before the first touch or signal. State
// lines taken between the steps show what each step changed, so their order in a script matters.
// Three helpers load a screenshot, find the pixel of a canvas point and compare its colour.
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
    // The part of the line that stays the same whichever tool is chosen; the checks below add the
    // input that the tool should switch to.
    const std::string surfaces = "state Surfaces SurfaceManager ready=1 skb=0 canvas=800,600 main=0,0,300 capture=0,0,370 ";
    EXPECT_TRUE(Has(run, surfaces + "input=coloring saveid=none undo=0 redo=0 zoom=1.00 pan=0.00,0.00 pinch=1\n"))
        << run.output;
    // (-50, 0) to (52, 0): a dab every 5 units from -50 to 50; a tap adds one; a press left of the
    // canvas none; with the sticker tool a stroke adds none.
    EXPECT_TRUE(Has(run, "state Paint ColoringSurface stroke=0 dabs=21 strokes=1 index=0 rt=1440,1080 brush=ProbeRound color=00000000 target=paint snapshots=none\n")) << run.output;
    // The same line is expected three times: after the tap that adds dab 22, after the press at x
    // = 100, and after the sticker tool's drag. That press lies at canvas x = (100 - 960) / 1.8,
    // about -478, beyond the edge at -400.
    EXPECT_EQ(CountOf(run.output, "state Paint ColoringSurface stroke=0 dabs=22 strokes=2 index=1 rt=1440,1080 brush=ProbeRound color=00000000 target=paint snapshots=none\n"), 3) << run.output;
    EXPECT_TRUE(Has(run, surfaces + "input=stickers ")) << run.output;
    EXPECT_TRUE(Has(run, "state Stickers StickerSurface state=Rest count=0 current=none pending=none active=1\n"))
        << run.output;
    // In the probe scene the wand leaves no surface taking input. The next test expects
    // input=effects from the same signal in the colouring place.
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
    EXPECT_TRUE(Has(run, "state Effects EffectSurface active=1 effect=none grid=16,12 placed=0 follow=0\n")) << run.output;
}

// A drawer's tap places the star at (0.5, 0.75) of the screen, canvas (0, 150); 180 pixels of
// drag are 100 canvas units; dragged off it is gone, and one undo brings it back unselected.
TEST(PaintProbeRunner, StickersArePlacedMovedDraggedOffAndUndone) {
    // The drags start where the sticker then is: pixel (960, 810) is canvas (0, 150), and 1140 is
    // x = 100. The last drag ends at pixel 1900, about x = 522, past the canvas edge at 400.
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
    // The undo brings the sticker back at (100, 150), where it stood before the drag off the
    // canvas, and not at (0, 150), where it was first placed.
    EXPECT_TRUE(Has(run, " pos=100.00,150.00 rot=0.00 ")) << run.output;
    // controls=0 tells this line from the ones printed while the sticker was selected, which have
    // controls=1.
    EXPECT_TRUE(Has(run, " order=0 controls=0 core=1140.00,810.00\n")) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
}

// Two fingers landing together and spreading to twice their distance double the zoom, which
// stays after lifting; pinched to a quarter, the view settles back to the whole page.
TEST(PaintProbeRunner, TwoFingersZoomAndTheViewSettles) {
    // The fingers start 200 pixels apart and spread through 300 to 400, which gives zoom 2. The
    // second pinch goes from 400 through 200 to 100, a quarter, so 2.00 becomes 0.50. Both fingers
    // move evenly about x = 960, the screen's middle, and the pan stays at zero.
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
    // One match comes while the fingers are still down, the other a second after they lift.
    EXPECT_EQ(CountOf(run.output, " zoom=2.00 pan=0.00,0.00 pinch=1\n"), 2) << run.output;
    EXPECT_TRUE(Has(run, " zoom=0.50 pan=0.00,0.00 pinch=1\n")) << run.output;
    EXPECT_TRUE(Has(run, "Pinch End: ")) << run.output;
    // The last zoom printed is the one after the second pinch has settled. The 33 is the length of
    // the compared text with its line break, and must change with it.
    const size_t last = run.output.rfind(" zoom=");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(run.output.compare(last, 33, " zoom=1.00 pan=0.00,0.00 pinch=1\n"), 0) << run.output;
}

engine::Texture2D Shot(const std::string& file) {
    // A function that returns a value cannot use ASSERT, so a failed load is only recorded here
    // and the frame is still returned. The && keeps an absent file from being dereferenced.
    engine::Texture2D frame(0, 0);
    std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(file);
    EXPECT_TRUE(bytes && frame.LoadImage(*bytes)) << file;
    return frame;
}

// The pixel of canvas point (x, y).
engine::Color32 At(const engine::Texture2D& frame, float x, float y) {
    // The formula holds only for 1920 x 1080 frames. Canvas (-150, 0), for example, is pixel (690,
    // 540).
    return frame.GetPixel32(static_cast<int>(960.0f + 1.8f * x), static_cast<int>(540.0f + 1.8f * y));
}

// Each channel may be off by one; alpha is not compared.
bool IsColour(engine::Color32 c, int r, int g, int b) { return std::abs(c.r - r) <= 1 && std::abs(c.g - g) <= 1 && std::abs(c.b - b) <= 1; }

// Brush "12" in colour "0" (D7263D) paints a line over the white paper; the eraser "13" brings the
// paper back where it goes; the glitter brush "9" leaves glitter only where it painted.
TEST(PaintProbeRunner, BrushesPaintEraseAndLeaveGlitter) {
    const std::string dir = MakeTempDir("paintshots");
    const std::string painted = dir + "/painted.png", erased = dir + "/erased.png";
    // In canvas units the line runs from x = -200 to 200 and the eraser from -60 to 60, both at y
    // = 0. The glitter stroke is at y = 200, clear of both. Each screenshot is taken before the
    // next brush is chosen, so the first holds only the line and the second the line with its gap.
    const std::string script = std::string(kPaintStart) +
                               "signal \"SelectBrush\" \"12\"\nsignal \"SelectColor\" \"0\"\n"
                               "drag 600 540 1320 540 0.5\nframes 5\nstate \"Surfaces/Paint\"\n"
                               "screenshot \"" + painted + "\"\n"
                               "signal \"SelectBrush\" \"13\"\ndrag 852 540 1068 540 0.3\nframes 5\n"
                               "screenshot \"" + erased + "\"\n"
                               "signal \"SelectBrush\" \"9\"\ndrag 600 900 1320 900 0.5\nframes 5\n"
                               "state \"Surfaces/Paint\"\nstate \"Surfaces/Paint/Glitter\"\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --scene PaintProbe --screen 1920x1080 --script -",
                                  script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "strokes=1 index=0 rt=1440,1080 brush=12 color=D7263DFF target=paint snapshots=none\n")) << run.output;
    // The eraser's drag counts as a stroke, which makes the glitter stroke the third, with index
    // 2. The colour chosen at the start outlasts both changes of brush.
    EXPECT_TRUE(Has(run, "strokes=3 index=2 rt=1440,1080 brush=9 color=D7263DFF target=paint snapshots=none\n")) << run.output;
    const engine::Texture2D first = Shot(painted), second = Shot(erased);
    // Stops the test if the first picture did not load or has another size, since the pixel
    // formula would then be wrong.
    ASSERT_EQ(first.width(), 1920);
    for (float x : {-150.0f, 0.0f, 150.0f}) EXPECT_TRUE(IsColour(At(first, x, 0.0f), 0xD7, 0x26, 0x3D)) << x;
    // These four points lie 10 units inside the corners of the 800 x 600 canvas, far from the
    // line, and must still be white paper.
    for (float x : {-390.0f, 390.0f})
        for (float y : {-290.0f, 290.0f}) EXPECT_TRUE(IsColour(At(first, x, y), 255, 255, 255)) << x << "," << y;
    EXPECT_TRUE(IsColour(At(second, 0.0f, 0.0f), 255, 255, 255));
    // x = -150 lies outside the eraser's reach of -60 to 60, so the paint there must survive.
    EXPECT_TRUE(IsColour(At(second, -150.0f, 0.0f), 0xD7, 0x26, 0x3D));

    const std::string glitter = "state Glitter GlitterMask mask=1 size=1440,1080 covered=";
    const size_t at = run.output.find(glitter);
    ASSERT_NE(at, std::string::npos) << run.output;
    // stoll stops at the first character that is not a digit, so the rest of the output after the
    // number does no harm.
    const long long covered = std::stoll(run.output.substr(at + glitter.size()));
    EXPECT_GT(covered, 1000);
    // The upper bound is a tenth of the mask, 155520 of 1555200, which a mask covered all over
    // would exceed.
    EXPECT_LT(covered, 1440LL * 1080 / 10);
    EXPECT_TRUE(Has(run, " systems=1\n")) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
}

// A device on OpenGLES2 gets the basic marker in place of brush "2".
TEST(PaintProbeRunner, AReplacementBrushStandsInOnItsGraphicsInterface) {
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") +
                                      "' --scene PaintProbe --screen 1920x1080 --graphics-api OpenGLES2 --script -",
                                  std::string(kPaintStart) + "signal \"SelectBrush\" \"2\"\nstate \"Surfaces/Paint\"\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, " brush=12 ")) << run.output;
}

// What `signal` refuses, each with its reason.
TEST(PaintProbeRunner, SignalNamesItsFaults) {
    struct Case {
        const char* line;
        const char* why;
    };
    // Each line gets a run of its own, as a refused line makes the run fail. The colour "39" is
    // refused here for lack of an inventory, yet the inventory test below sends the same signal
    // successfully in PaintProbe.
    for (const Case c : {Case{"signal \"Nope\"", "there is no signal kind \"Nope\""},
                         Case{"signal \"SelectColoringTool\" \"Spoon\"", "there is no tool \"Spoon\""},
                         Case{"signal \"SelectColoringTool\"", "needs one tool name"},
                         Case{"signal \"Undo\" \"x\"", "Undo takes no argument"},
                         Case{"signal \"SelectBrush\"", "SelectBrush takes one text"},
                         Case{"signal \"SelectStamp\"", "SelectStamp STAMPID: needs one id"},
                         Case{"signal \"SelectColor\" \"39\"", "there is no painting inventory"},
                         Case{"signal \"SelectTexture\"", "no maker is registered for the payload of SelectTexture"},
                         Case{"signal \"ControlARPet\"", "ControlARPet is never sent"}}) {
        SCOPED_TRACE(c.line);
        ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --frames 1 --script -",
                                      std::string(c.line) + "\n");
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_TRUE(Has(run, c.why)) << run.output;
    }
    // Accepted signals can share one run. They show three forms in the log: no payload, a text in
    // quotes, and a tool name without quotes.
    ProcessResult sent = RunPetapp("--data '" + MakeTempDir("data") + "' --log-signals --script -",
                                   "signal \"Redo\"\nsignal \"SelectBrush\" \"crayon\"\nsignal \"LockedColorSelect\" \"Pen\"\n");
    ASSERT_EQ(sent.status, 0) << sent.output;
    EXPECT_TRUE(Has(sent, "[Signal] Redo\n")) << sent.output;
    EXPECT_TRUE(Has(sent, "[Signal] SelectBrush \"crayon\"\n")) << sent.output;
    EXPECT_TRUE(Has(sent, "[Signal] LockedColorSelect Pen\n")) << sent.output;
}

// In a painting place the records come from its inventory by id; an id it lacks fails the line.
TEST(PaintProbeRunner, SignalMakesPaintingRecordsFromTheInventory) {
    // The unknown stamp comes last, so that the colour and the sticker have been sent before the
    // line that fails.
    const std::string script = std::string(kPaintStart) +
                               "state \"Surfaces\"\n"
                               "signal \"SelectColor\" \"39\"\nsignal \"SelectSticker\" \"sticker_bone\" 10 20\n"
                               "signal \"SelectStamp\" \"nosuch\"\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --scene PaintProbe --log-signals --script -", script);
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "state Surfaces ColoringAssets Tool=7 Brush=15 Pattern=8 Stamp=12 Sticker=13 Color=48 LineArt=10 Effect=0\n"))
        << run.output;
    // Only the signal's name and the space after it are matched; what the log prints for the
    // record is left open.
    EXPECT_TRUE(Has(run, "[Signal] SelectColor ")) << run.output;
    EXPECT_TRUE(Has(run, "[Signal] SelectSticker ")) << run.output;
    EXPECT_TRUE(Has(run, "the inventory has no Stamp \"nosuch\"")) << run.output;
    EXPECT_EQ(run.output.find("[AssetMgr] Load Operation Failed"), std::string::npos) << run.output;
}

}  // namespace
