// The wand in the colouring place and the line-art picker on "PaintProbe", in petapp at
// 1920 x 1080, where canvas point (x, y) lies at pixel (960 + 1.8 x, 540 + 1.8 y).

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "tests/runner/RunnerProcess.h"

namespace {

const char* kWandStart = "until \"[StartMgr] StartUp Successful.\" 20\nseconds 2\n";

// The mix of the randomized effects' cell hash, written out again here.
uint32_t WandCellHash(int cell) {
    int32_t i = cell;
    i ^= i >> 16;
    i = static_cast<int32_t>(static_cast<uint32_t>(i) * 0x45D9F3Bu);
    i ^= i >> 16;
    i = static_cast<int32_t>(static_cast<uint32_t>(i) * 0x45D9F3Bu);
    i ^= i >> 16;
    return i < 0 ? 0u - static_cast<uint32_t>(i) : static_cast<uint32_t>(i);
}

// The "RandomizedEffect cell=I order=N variant=K/N" lines of one `objects` listing, by cell, as
// "order variant"; a cell listed twice reads "twice".
std::map<int, std::string> Randomized(const std::string& listing) {
    std::map<int, std::string> cells;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(" RandomizedEffect cell=");
        if (at == std::string::npos) continue;
        std::istringstream fields(line.substr(at + 23));
        int cell = 0;
        std::string order, variant;
        fields >> cell >> order >> variant;
        auto [it, added] = cells.emplace(cell, order + " " + variant);
        if (!added) it->second = "twice";
    }
    return cells;
}

// Stars along the row of cells 96 .. 111 (canvas y 25): one per crossed cell, drawn at 192 -
// cell, on the variant its cell's hash names; a second stroke keeps one per cell; refreshing the
// page clears them.
TEST(WandRunner, StarsFillTheCellsAStrokeCrosses) {
    std::string script = kWandStart;
    script += "goto \"Coloring\"\nseconds 3\nsignal \"SelectColoringTool\" \"Wand\"\n"
              "signal \"SelectEffect\" \"effect_stars\"\n"
              "drag 258 585 1662 585 1\nframes 10\nstate \"Surfaces/Effects\"\n"
              "objects \"RandomizedEffect\"\n"
              "drag 1662 590 258 590 1\nframes 10\nstate \"Surfaces/Effects\"\n"
              "objects \"RandomizedEffect\"\n"
              "signal \"RefreshColoringPage\"\nframes 2\nstate \"Surfaces/Effects\"\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") +
                                      "' --country US --now 2021-09-02T12:00:00Z --screen 1920x1080 --script -",
                                  script);
    ASSERT_EQ(run.status, 0) << run.output;
    // Each listing follows one state line of the surface.
    const std::string mark = "state Effects EffectSurface ";
    const size_t first = run.output.find(mark);
    const size_t second = first == std::string::npos ? first : run.output.find(mark, first + 1);
    const size_t end = second == std::string::npos ? second : run.output.find(mark, second + 1);
    ASSERT_NE(end, std::string::npos) << run.output;
    for (const auto& [from, to] : {std::pair{first, second}, std::pair{second, end}}) {
        const std::map<int, std::string> cells = Randomized(run.output.substr(from, to - from));
        ASSERT_EQ(cells.size(), 16u) << run.output.substr(from, to - from);
        for (int cell = 96; cell < 112; ++cell) {
            SCOPED_TRACE(cell);
            ASSERT_TRUE(cells.count(cell));
            EXPECT_EQ(cells.at(cell), "order=" + std::to_string(192 - cell) + " variant=" +
                                          std::to_string(WandCellHash(cell) % 3) + "/3");
        }
    }
    EXPECT_EQ(CountOf(run.output, "state Effects EffectSurface active=1 effect=effect_stars grid=16,12 placed=16 "), 2)
        << run.output;
    EXPECT_TRUE(Has(run, "state Effects EffectSurface active=1 effect=effect_stars grid=16,12 placed=0 ")) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
}

// The picker on the probe's stack: a tapped page is handed to the sticker layer, which shows one
// sticker more.
TEST(WandRunner, APickedPageBecomesASticker) {
    std::string script = kWandStart;
    script += "state \"Surfaces/Stickers\"\nshow \"LineArt_Ctrl\"\nseconds 2\n"
              "objects \"LineArt_Ctrl\"\ntap-object \"lineart_kitten\"\nseconds 1\n"
              "objects \"LineArt_Ctrl\"\nstate \"Surfaces/Stickers\"\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --scene PaintProbe --screen 1920x1080 --log-signals --script -",
                                  script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "LineArt_Ctrl state=Active last=none\n")) << run.output;
    EXPECT_TRUE(Has(run, "SelectSticker")) << run.output;
    EXPECT_TRUE(Has(run, "Page Selected")) << run.output;
    EXPECT_TRUE(Has(run, "state Stickers StickerSurface state=Rest count=0 ")) << run.output;
    EXPECT_TRUE(Has(run, "StickerSurface state=Active count=1 ")) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
}

// The create-a-page HUD on the probe: its undo button takes a placed sticker back, its save
// button only logs, and its line-art button opens the picker.
TEST(WandRunner, TheCreateAPageHudsButtons) {
    std::string script = kWandStart;
    script += "show \"CreateAPageHUD_Ctrl\"\nseconds 1\n"
              "signal \"SelectColoringTool\" \"Sticker\"\nsignal \"SelectSticker\" \"sticker_star\"\nseconds 1\n"
              "state \"Surfaces/Stickers\"\npress \"UndoBtn\"\nseconds 1\nstate \"Surfaces/Stickers\"\n"
              "press \"SaveButton\"\nseconds 1\npress \"LineArtBtn\"\nseconds 2\nobjects \"LineArt_Ctrl\"\n";
    ProcessResult run = RunPetapp("--data '" + MakeTempDir("data") + "' --scene PaintProbe --screen 1920x1080 --script -", script);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run, "StickerSurface state=Active count=1 ")) << run.output;
    EXPECT_TRUE(Has(run, "StickerSurface state=Rest count=0 current=none pending=none active=1\n")) << run.output;
    EXPECT_TRUE(Has(run, "Select Save.")) << run.output;
    EXPECT_TRUE(Has(run, "Select Use line Art.")) << run.output;
    EXPECT_TRUE(Has(run, "LineArt_Ctrl state=Active last=none\n")) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
}

}  // namespace
