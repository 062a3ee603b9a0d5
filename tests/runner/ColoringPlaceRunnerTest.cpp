// petapp runs of the colouring book on 2 September 2021 (today's page "page_01") at 1920 x 1080:
// entering it, painting, finishing through the promotion panel to the habitat with the save
// written, and the brush test controls' clear button.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Files.h"
#include "tests/runner/RunnerProcess.h"

namespace {

const char* kColoringStart = "until \"[StartMgr] StartUp Successful.\" 20\nseconds 2\n";

ProcessResult PlayColoring(const std::string& data, const std::string& script, const std::string& country = "US") {
    return RunPetapp("--data '" + data + "' --scene Coloring --country " + country +
                         " --now 2021-09-02T12:00:00Z --screen 1920x1080 --seed 7 --script -",
                     std::string(kColoringStart) + script);
}

std::string ReadColoringFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The book opens on today's page; a stroke, the finish button and the panel's close lead to the
// habitat, leaving the page's save and thumbnail and one promotion event with no click.
TEST(ColoringPlaceRunner, FinishingThroughThePanelSavesAndReachesTheHabitat) {
    const std::string data = MakeTempDir("data");
    ProcessResult run = PlayColoring(data, "state \"Coloring\"\n"
                                           "drag 600 540 1320 540 0.5\nframes 5\n"
                                           "press \"SelectAdvance\"\nseconds 2.5\n"
                                           "state \"SkBColoring_Ctrl\"\n"
                                           "press \"OnSelectClose\"\nseconds 8\nplace\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "state Coloring ColoringLocation page=page_01 type=Coloring ")) << run.output;
    EXPECT_TRUE(Has(run, "state SkBColoring_Ctrl SkBColoring_Ctrl clicked=1 prompt=0 passed=0")) << run.output;
    EXPECT_TRUE(Has(run, "[Analytics] SKB Promo - Clicked: False - AgeGate: False")) << run.output;
    EXPECT_TRUE(Has(run, "place: Habitat Ready")) << run.output;

    const std::string events = ReadColoringFile(data + "/Analytics/events.jsonl");
    EXPECT_EQ(CountOf(events, "\"event\":\"SKB_Engage\""), 1) << events;
    EXPECT_EQ(CountOf(events, "\"event\":\"SKB_Promo\""), 1) << events;
    EXPECT_NE(events.find("\"name\":\"SKB_Promo_Click\",\"type\":\"int64\",\"value\":0"), std::string::npos) << events;
    EXPECT_TRUE(engine::Files::Exists(data + "/ColoringSaves/page_01.gz"));
    EXPECT_TRUE(engine::Files::Exists(data + "/ColoringSaves/page_01_thumb.jpg"));
}

// The clear button empties the canvas and the undo history.
TEST(ColoringPlaceRunner, TheClearButtonEmptiesTheCanvas) {
    ProcessResult run = PlayColoring(MakeTempDir("data"), "drag 600 540 1320 540 0.5\nframes 5\n"
                                                          "state \"Surfaces\"\n"
                                                          "press \"OnClearButtonClicked\"\nframes 2\n"
                                                          "state \"Surfaces\"\nstate \"Surfaces/Paint\"\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, " undo=1 redo=0 ")) << run.output;
    EXPECT_TRUE(Has(run, " undo=0 redo=0 ")) << run.output;
    EXPECT_TRUE(Has(run, "strokes=0 index=-1 ")) << run.output;
}

}  // namespace
