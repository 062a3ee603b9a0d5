// petapp runs of undo and redo in the colouring book on 2 September 2021 (the default page, its
// region mesh split at x 0) at 1920 x 1080: canvas point (x, y) at pixel (960 + 1.8 x, 540 + 1.8 y)
// (the main camera's orthographic size 300 over the 1080 rows). The book is the start scene, so no
// title screen lies over it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"
#include "tests/runner/RunnerProcess.h"

namespace {

engine::Texture2D UndoShot(const std::string& file) {
    engine::Texture2D frame(0, 0);
    std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(file);
    EXPECT_TRUE(bytes && frame.LoadImage(*bytes)) << file;
    return frame;
}

engine::Color32 UndoAt(const engine::Texture2D& frame, float x, float y) {
    return frame.GetPixel32(static_cast<int>(960.0f + 1.8f * x), static_cast<int>(540.0f + 1.8f * y));
}

bool UndoSame(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

// A stroke started left of x 0 stays left of it; undo takes it away, redo brings back the same
// pixels, and an undo followed by a new stroke leaves nothing to redo.
TEST(UndoRunner, UndoAndRedoInTheColouringBook) {
    const std::string dir = MakeTempDir("undoshots");
    const std::string blank = dir + "/blank.png", painted = dir + "/painted.png", undone = dir + "/undone.png",
                      redone = dir + "/redone.png";
    const std::string script = "until \"[StartMgr] StartUp Successful.\" 20\n"
                               "seconds 2\nstate \"Surfaces/Lines\"\n"
                               "signal \"SelectBrush\" \"12\"\nsignal \"SelectColor\" \"0\"\n"
                               "screenshot \"" + blank + "\"\n"
                               "drag 600 540 1320 540 0.5\nframes 5\nstate \"Surfaces\"\n"
                               "screenshot \"" + painted + "\"\n"
                               "signal \"Undo\"\nframes 2\nstate \"Surfaces\"\nstate \"Surfaces/Paint\"\n"
                               "screenshot \"" + undone + "\"\n"
                               "signal \"Redo\"\nframes 2\nstate \"Surfaces\"\n"
                               "screenshot \"" + redone + "\"\n"
                               "signal \"Undo\"\ndrag 600 700 900 700 0.3\nframes 5\nstate \"Surfaces\"\n"
                               "signal \"Redo\"\nstate \"Surfaces/Paint\"\n"
                               "signal \"RefreshColoringPage\"\nstate \"Surfaces\"\nstate \"Surfaces/Paint\"\n";
    ProcessResult run = RunPetapp(
        "--data '" + MakeTempDir("data") + "' --scene Coloring --now 2021-09-02T12:00:00Z --screen 1920x1080 --script -", script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "regions=ColoringPage_01_Regions")) << run.output;
    EXPECT_TRUE(Has(run, " undo=1 redo=0 ")) << run.output;
    EXPECT_TRUE(Has(run, " undo=0 redo=1 ")) << run.output;
    EXPECT_TRUE(Has(run, "strokes=1 index=-1 ")) << run.output;

    const engine::Texture2D before = UndoShot(blank), first = UndoShot(painted), second = UndoShot(undone),
                            third = UndoShot(redone);
    ASSERT_EQ(first.width(), 1920);
    for (float x : {-190.0f, -100.0f, -20.0f}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(UndoSame(UndoAt(first, x, 0.0f), engine::Color32(0xD7, 0x26, 0x3D, 255)));
        EXPECT_TRUE(UndoSame(UndoAt(second, x, 0.0f), UndoAt(before, x, 0.0f)));
    }
    for (float x : {20.0f, 100.0f, 190.0f}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(UndoSame(UndoAt(first, x, 0.0f), UndoAt(before, x, 0.0f)));
    }
    int apart = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) apart += UndoSame(first.GetPixel32(x, y), third.GetPixel32(x, y)) ? 0 : 1;
    EXPECT_EQ(apart, 0);

    // The undo, then a new stroke: the undone stroke is gone and redo does nothing.
    EXPECT_TRUE(Has(run, " undo=1 redo=0 ")) << run.output;
    EXPECT_GE(CountOf(run.output, " undo=1 redo=0 "), 2) << run.output;
    EXPECT_TRUE(Has(run, "strokes=1 index=0 ")) << run.output;
    EXPECT_TRUE(Has(run, "strokes=0 index=-1 ")) << run.output;
    EXPECT_TRUE(Has(run, " undo=0 redo=0 ")) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
}

}  // namespace
