// petapp runs of the colouring book's HUD and tool box on a 2048 x 1536 screen: the HUD starts
// on the marker in colour 39; the tool box opens on the colours drawer over 11 tool panels; a
// colour tapped closes it and reaches the HUD; the stamp tool tapped after reopening swaps the
// drawer and keeps the box open.

#include <gtest/gtest.h>

#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

// Panels rest at fixed points once the box has opened: the colours drawer's ring along y 500
// (slot 7, colour 38, at x 1134), the tools along y 80 (the stamp's at x 1772).
const char* const kToolBoxScript =
    "until \"[StartMgr] StartUp Successful.\" 20\n"
    "goto \"Coloring\"\nseconds 2\n"
    "show \"ColoringHud_Ctrl\"\nseconds 1\n"
    "state \"ColoringHud_Ctrl\"\n"
    "press \"ToolBoxButton\"\nseconds 2\n"
    "state \"ColoringTools_Ctrl\"\n"
    "objects \"InfiniteScrollModule\"\n"
    "tap 1134 500\nseconds 2\n"
    "state \"ColoringHud_Ctrl\"\n"
    "press \"ToolBoxButton\"\nseconds 2\n"
    "tap 1772 80\nseconds 2\n"
    "state \"ColoringTools_Ctrl\"\n";

TEST(ColoringToolBoxRunner, TheBoxOpensOnColoursAndAColourOrTheStampToolAnswers) {
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") +
                                      "' --country US --now 2021-09-02T12:00:00Z --screen 2048x1536 --script -",
                                  kToolBoxScript);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "state ColoringHud_Ctrl ColoringHud_Ctrl tool=Marker color=39 pattern=23 stamp=stamp_paw "
                         "sticker=none effect=none undo=1 redo=0\n"))
        << run.output;
    EXPECT_EQ(CountOf(run.output, "Enter Coloring Tools"), 2) << run.output;
    EXPECT_TRUE(Has(run, "state ColoringTools_Ctrl ColoringTools_Ctrl state=Active hidden=0 tool=marker drawer=Colors "
                         "drawerstate=Open last=none lid=65.000\n"))
        << run.output;
    EXPECT_EQ(CountOf(run.output, "InfiniteScrollModule list=ToolsScroll "), 11) << run.output;
    EXPECT_TRUE(Has(run, "state marker InfiniteScrollModule list=ToolsScroll id=marker slot=7 selected=1"))
        << run.output;
    // The colour tap closed the box and reached the HUD.
    EXPECT_EQ(CountOf(run.output, "Exit Coloring Tools"), 1) << run.output;
    EXPECT_TRUE(Has(run, "state ColoringHud_Ctrl ColoringHud_Ctrl tool=Marker color=38 ")) << run.output;
    // The stamp tool swapped the drawer; the box stays open.
    EXPECT_TRUE(Has(run, "state ColoringTools_Ctrl ColoringTools_Ctrl state=Active hidden=0 tool=stamp drawer=Stamps "
                         "drawerstate=Open last=none lid=65.000\n"))
        << run.output;
}

}  // namespace
