// petapp runs of the colouring book's page lines: today's page on 2 September 2021 is the book's
// default page, shown as a vector page with its region mesh.

#include <gtest/gtest.h>

#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

TEST(PageLinesRunner, TheColouringBookShowsTheDefaultPageWithItsRegions) {
    const std::string script =
        "until \"[StartMgr] StartUp Successful.\" 20\n"
        "goto \"Coloring\"\nseconds 2\nplace\nstate \"Surfaces/Lines\"\n";
    ProcessResult run = RunPetapp(
        "--data '" + MakeTempDir("data") + "' --now 2021-09-02T12:00:00Z --screen 1920x1080 --script -", script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "place: Coloring Ready\n")) << run.output;
    EXPECT_TRUE(Has(run, "state Lines ColoringPageLinesSurface lines=ColoringPage_01_Lines vector=1 "
                         "regions=ColoringPage_01_Regions regionsvector=1 objects=1 type=Coloring\n"))
        << run.output;
    EXPECT_FALSE(Has(run, "[AssetMgr] Load Operation Failed")) << run.output;
}

}  // namespace
