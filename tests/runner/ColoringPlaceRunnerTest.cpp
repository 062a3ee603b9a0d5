// petapp runs of the colouring book on 2 September 2021 (today's page "page_01") at 1920 x 1080:
// entering it, painting, finishing through the promotion panel to the habitat with the save
// written, and the brush test controls' clear button.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"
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

engine::Texture2D ColoringShot(const std::string& file) {
    engine::Texture2D image(0, 0);
    std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(file);
    EXPECT_TRUE(bytes && image.LoadImage(*bytes)) << file;
    return image;
}

// How many pixels of the stroke's band in the canvas's left region differ by more than one step
// in some channel (the background takes a random gradient, and screens move elsewhere). The
// page's regions split at canvas x 0: the live stroke stays in the region it started in.
int ColoringPixelsApart(const engine::Texture2D& a, const engine::Texture2D& b) {
    if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height() + 1;
    int apart = 0;
    for (int py = 500; py < 580; ++py)
        for (int px = 260; px < 950; ++px) {
            const engine::Color32 p = a.GetPixel32(px, py), q = b.GetPixel32(px, py);
            if (std::abs(p.r - q.r) > 1 || std::abs(p.g - q.g) > 1 || std::abs(p.b - q.b) > 1) ++apart;
        }
    return apart;
}

// A second visit to a page with a save opens the preview; continuing gives back the drawing.
TEST(ColoringPlaceRunner, TheNextVisitContinuesTheSavedDrawing) {
    const std::string data = MakeTempDir("data"), shots = MakeTempDir("shots");
    ProcessResult first = PlayColoring(data, "signal \"SelectBrush\" \"12\"\nsignal \"SelectColor\" \"0\"\n"
                                             "drag 600 540 1320 540 0.5\nframes 5\nseconds 1\n"
                                             "screenshot \"" + shots + "/painted.png\"\n"
                                             "press \"SelectAdvance\"\nseconds 2.5\npress \"OnSelectClose\"\nseconds 8\n");
    ASSERT_EQ(first.status, 0) << first.output;
    ProcessResult second = PlayColoring(data, "state \"Coloring\"\npress \"SelectSaved\"\nseconds 2\n"
                                              "state \"Coloring\"\nstate \"Surfaces/Paint\"\n"
                                              "screenshot \"" + shots + "/continued.png\"\n");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_TRUE(Has(second, "state Coloring ColoringLocation page=none type=FreeDraw ")) << second.output;
    EXPECT_TRUE(Has(second, "state Coloring ColoringLocation page=page_01 type=Coloring ")) << second.output;
    EXPECT_TRUE(Has(second, "strokes=1 index=0 ")) << second.output;
    EXPECT_EQ(ColoringPixelsApart(ColoringShot(shots + "/painted.png"), ColoringShot(shots + "/continued.png")), 0);
}

// After the visit the habitat's station stands open with the page's box art; a tap on it opens
// the book again on the preview. Outside the four countries the station is switched off.
TEST(ColoringPlaceRunner, TheHabitatsStationShowsTheSaveAndLeadsBack) {
    const std::string data = MakeTempDir("data");
    ProcessResult run = PlayColoring(data, "drag 600 540 1320 540 0.5\nframes 5\n"
                                           "press \"SelectAdvance\"\nseconds 2.5\npress \"OnSelectClose\"\nseconds 8\n"
                                           "state \"ColoringStation\"\ntap-object \"ColoringStation\"\nseconds 8\n"
                                           "place\nstate \"Coloring\"\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "ColoringStation active=1 lid=open art=page_01_Box")) << run.output;
    EXPECT_TRUE(Has(run, "Clicked on ColoringStation.")) << run.output;
    EXPECT_TRUE(Has(run, "place: Coloring Ready")) << run.output;
    EXPECT_TRUE(Has(run, "state Coloring ColoringLocation page=none type=FreeDraw ")) << run.output;

    ProcessResult france = PlayColoring(MakeTempDir("france"), "goto \"Habitat\"\nseconds 8\n", "FR");
    ASSERT_EQ(france.status, 0) << france.output;
    EXPECT_TRUE(Has(france, "[ColoringStation] This is not a supported Country")) << france.output;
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
