// Colouring saves in petapp: "PaintProbe" at 1920 x 1080 (canvas point (x, y) at pixel
// (960 + 1.8 x, 540 + 1.8 y)) painted, saved with its buttons, and loaded in a second run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"
#include "painting/art/ColoringSaveData.h"
#include "painting/art/ColoringSerialization.h"
#include "tests/runner/RunnerProcess.h"

namespace {

using engine::Files;

// Runs petapp on temporary data folders to check what a save writes and what a later process reads
// back. The tests share one drawing, a red stroke and a star sticker, and press the scene's save
// and load buttons by script; files in the data folder are what one run hands to the next. Results
// are checked at three levels: the lines the run prints, the JSON inside the compressed save, and
// pixels of the thumbnail or of screenshots. Seed and clock are fixed so that equal scripts can be
// compared byte for byte.
const char* kSaveStart = "until \"[StartMgr] StartUp Successful.\" 20\nseconds 2\n";
// A red line through the middle with brush "12", and the star sticker above it.
const char* kDrawing = "signal \"SelectBrush\" \"12\"\nsignal \"SelectColor\" \"0\"\n"
                       "drag 600 540 1320 540 0.5\nframes 5\n"
                       "signal \"SelectColoringTool\" \"Sticker\"\nsignal \"SelectSticker\" \"sticker_star\"\nframes 5\n";
const std::string kNow = "2026-12-29T10:00:00Z";

// Puts the startup wait before the script. Repeated calls with the same data folder act as the app
// restarted on its own saves; a new folder is a fresh start.
ProcessResult Play(const std::string& data, const std::string& script, const std::string& now = kNow) {
    return RunPetapp("--data '" + data + "' --scene PaintProbe --screen 1920x1080 --now " + now +
                         " --seed 7 --script -",
                     std::string(kSaveStart) + script);
}

// A missing or undecodable file is recorded as a failure but the image is still returned, so the
// test goes on to its pixel checks.
engine::Texture2D Image(const std::string& file) {
    engine::Texture2D image(0, 0);
    std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(file);
    EXPECT_TRUE(bytes && image.LoadImage(*bytes)) << file;
    return image;
}

// How many pixels of two pictures differ by more than one step in some channel.
int PixelsApart(const engine::Texture2D& a, const engine::Texture2D& b) {
    // Pictures of different size have no matching pixels; the result is one more than the pixel
    // count of a, above any real count, so it cannot pass for a match.
    if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height() + 1;
    const std::vector<uint8_t>& x = a.GetRawTextureData();
    const std::vector<uint8_t>& y = b.GetRawTextureData();
    int apart = 0;
    // Four bytes a pixel; c stops at 3, which leaves the alpha byte out.
    for (size_t i = 0; i < x.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(x[i + c]) - int(y[i + c])) > 1) {
                // Counted once, then the break moves on, so the result is in pixels, not channels.
                // Values of 200 and 201 do not count as different, 200 and 202 do.
                ++apart;
                break;
            }
    return apart;
}

// The save writes one JSON line in member order with the stroke and the sticker, and a
// 640 x 480 thumbnail, both dated by the run's clock; the same script gives the same bytes.
TEST(ColoringSaveRunner, ProbeSaveWritesTheDrawingAndItsThumbnail) {
    std::vector<std::vector<uint8_t>> saves, thumbs;
    for (const char* name : {"saveA", "saveB"}) {
        const std::string data = MakeTempDir(name);
        ProcessResult run = Play(data, std::string(kDrawing) + "press \"ProbeSave\"\nseconds 1\nstate \"ArtOrganizer\"\n");
        ASSERT_EQ(run.status, 0) << run.output;
        const std::string save = data + "/ColoringSaves/page_01.gz", thumb = data + "/ColoringSaves/page_01_thumb.jpg";
        EXPECT_TRUE(Has(run, "[PaintProbe] save true " + save + " " + thumb + "\n")) << run.output;
        EXPECT_TRUE(Has(run, "state ArtOrganizer ArtOrganizer pages=8 saved=page_01 recent=none freedraw=0\n"))
            << run.output;
        saves.push_back(*Files::ReadAllBytes(save));
        thumbs.push_back(*Files::ReadAllBytes(thumb));

        std::string text, why;
        ASSERT_TRUE(ColoringSerialization::Decompress(saves.back(), text, why)) << why;
        EXPECT_EQ(text.find('\n'), std::string::npos);
        // rfind with start 0 can match only at position 0, so this is a prefix test: the members'
        // order and the colour's printed digits are pinned.
        EXPECT_EQ(text.rfind(R"({"Id":"","Version":0,"Tag":"","Strokes":[{"ToolId":"12","StrokeColor":)"
                             R"({"r":0.84313726,"g":0.14901961,"b":0.23921569,"a":1.0},)", 0),
                  0u)
            << text;
        ColoringSaveData record;
        ASSERT_TRUE(ColoringSaveData::FromJson(text, record, why)) << why;
        ASSERT_EQ(record.Strokes.size(), 1u);
        EXPECT_FLOAT_EQ(record.Strokes[0].StrokeSize, 28.0f);  // brush "12"'s own size
        // The drag ran from pixel 600 to 1320: (600 - 960) / 1.8 = -200 and (1320 - 960) / 1.8 =
        // 200.
        EXPECT_NEAR(record.Strokes[0].StrokePoints.front().x, -200.0f, 1.0f);
        EXPECT_NEAR(record.Strokes[0].StrokePoints.back().x, 200.0f, 1.0f);
        ASSERT_EQ(record.Stickers.size(), 1u);
        EXPECT_EQ(record.Stickers[0].StickerItemId, "sticker_star");
        EXPECT_FLOAT_EQ(record.Stickers[0].Pos.y, 150.0f);
        EXPECT_NE(text.find(R"(],"LinesData":{"ColoringLinesAsset":"","IsVector":false,"IsUserCreated":false,)"
                            R"("ColoringRegionsAsset":"","RegionsIsVector":false,"LinesType":0},"Effects":[]})"),
                  std::string::npos);

        const engine::Texture2D picture = Image(thumb);
        EXPECT_EQ(picture.width(), 640);
        EXPECT_EQ(picture.height(), 480);
        // The capture camera sees the sticker (canvas (0, 150) at 240 + 150 * 240 / 370).
        const engine::Color32 star = picture.GetPixel32(320, 337);
        EXPECT_GT(star.r, 200);
        EXPECT_LT(star.b, 160);
        // It sees the paper and the red stroke on it, where the main camera shows them: canvas
        // (x, y) at (320 + 240 x / 370, 240 + 240 y / 370); outside the canvas its background.
        for (float x : {-180.0f, -100.0f, 0.0f, 100.0f, 180.0f}) {
            const int px = static_cast<int>(320.0f + 240.0f * x / 370.0f);
            const engine::Color32 red = picture.GetPixel32(px, 240);
            EXPECT_GT(red.r, 190) << x;
            EXPECT_LT(red.g, 70) << x;
            EXPECT_LT(red.b, 100) << x;
            for (int py : {240 - 30, 240 + 30}) {  // 46 canvas units off the line: paper
                // The stroke is 28 units wide, 14 to each side of the line, so 46 units away is
                // well clear of it.
                const engine::Color32 paper = picture.GetPixel32(px, py);
                EXPECT_GT(paper.r, 245) << x << " " << py;
                EXPECT_GT(paper.g, 245) << x << " " << py;
                EXPECT_GT(paper.b, 245) << x << " " << py;
            }
        }
        for (float x : {-230.0f, 230.0f}) {  // past the stroke's ends
            // The stroke ends at 200 plus a half width of 14; 230 lies beyond it, at pixel 320 +
            // 149 = 469.
            const engine::Color32 paper = picture.GetPixel32(static_cast<int>(320.0f + 240.0f * x / 370.0f), 240);
            EXPECT_GT(paper.g, 245) << x;
        }
        const engine::Color32 outside = picture.GetPixel32(10, 240);  // canvas x -477
        EXPECT_LT(outside.r, 120);
        EXPECT_GT(outside.b, 90);

        const int64_t start = engine::DateTime::ParseIso8601(kNow)->Ticks();
        for (const std::string& file : {save, thumb}) {
            // The run's clock has moved on from the set time during startup and script, so the
            // stamp is checked against a window, not one value. A stamp taken from the real clock
            // would fall outside it.
            const int64_t written = Files::GetLastWriteTimeUtc(file)->Ticks();
            EXPECT_GT(written, start) << file;
            EXPECT_LT(written, start + 10 * engine::DateTime::TicksPerSecond) << file;
        }
        // Equal to the tick: one save gives both files the same time.
        EXPECT_EQ(Files::GetLastWriteTimeUtc(save)->Ticks(), Files::GetLastWriteTimeUtc(thumb)->Ticks());
    }
    // This fails if something that varies between runs, such as an unseeded id or the real time,
    // gets into the save or the thumbnail.
    EXPECT_EQ(saves[0], saves[1]);
    EXPECT_EQ(thumbs[0], thumbs[1]);
}

// A second run finds the save, and loading it paints the same picture with the sticker back.
TEST(ColoringSaveRunner, ASecondRunLoadsTheSavedDrawing) {
    const std::string data = MakeTempDir("saveload");
    const std::string saved = data + "/saved.png", loaded = data + "/loaded.png", blank = data + "/blank.png";
    // The screenshot shows the live stroke, as the reference for the replayed one.
    ProcessResult first = Play(data, std::string(kDrawing) + "press \"ProbeSave\"\nseconds 1\nscreenshot \"" + saved + "\"\n");
    ASSERT_EQ(first.status, 0) << first.output;
    // The blank picture is taken before ProbeLoad is pressed, so it shows the same scene without
    // the drawing.
    ProcessResult second = Play(data,
                                "state \"ArtOrganizer\"\nscreenshot \"" + blank + "\"\npress \"ProbeLoad\"\nseconds 1\n"
                                "state \"Surfaces/Paint\"\nobjects \"Sticker\"\nscreenshot \"" + loaded + "\"\n",
                                "2026-12-30T09:00:00Z");
    ASSERT_EQ(second.status, 0) << second.output;
    // recent now names the page, while the run that wrote a save reported none.
    EXPECT_TRUE(Has(second, "state ArtOrganizer ArtOrganizer pages=8 saved=page_01 recent=page_01 freedraw=0\n"))
        << second.output;
    EXPECT_TRUE(Has(second, "[PaintProbe] load true\n")) << second.output;
    EXPECT_TRUE(Has(second, " strokes=1 index=0 ")) << second.output;
    EXPECT_TRUE(Has(second, "Sticker item=sticker_star guid=")) << second.output;
    EXPECT_TRUE(Has(second, " pos=0.00,150.00 rot=0.00 ")) << second.output;
    // The replayed stroke matches the live one within a step; the blank canvas differs along the
    // whole line.
    const engine::Texture2D before = Image(saved), after = Image(loaded), empty = Image(blank);
    EXPECT_EQ(PixelsApart(before, after), 0);
    // Guards against comparing two empty pictures: the stroke alone covers about 720 x 50 pixels,
    // or 36000.
    EXPECT_GT(PixelsApart(before, empty), 20000);
    for (float x : {-150.0f, 0.0f, 150.0f}) {
        const engine::Color32 a = before.GetPixel32(static_cast<int>(960.0f + 1.8f * x), 540);
        const engine::Color32 b = after.GetPixel32(static_cast<int>(960.0f + 1.8f * x), 540);
        EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 3) << x;
    }
    // The sticker's centre, canvas (0, 150), is at pixel (960, 540 + 270).
    const engine::Color32 starBefore = before.GetPixel32(960, 810), starAfter = after.GetPixel32(960, 810);
    EXPECT_LE(std::abs(starBefore.r - starAfter.r) + std::abs(starBefore.g - starAfter.g), 2);
    // The sticker lies on the paper, not under it.
    EXPECT_LT(starBefore.b, 160);
    EXPECT_LT(starAfter.b, 160);
    EXPECT_EQ(second.output.find("ERROR"), std::string::npos) << second.output;
}

TEST(ColoringSaveRunner, AFreeDrawingSavesUnderFreeDraw) {
    const std::string data = MakeTempDir("freedraw");
    ProcessResult run = Play(data, std::string(kDrawing) + "press \"ProbeSaveFreeDraw\"\nseconds 1\nstate \"ArtOrganizer\"\n");
    ASSERT_EQ(run.status, 0) << run.output;
    // The id is not known in advance, so it is taken from the folder's listing. The drawing has to
    // come first: by name, the dot of id.gz sorts before the underscore of id_thumb.jpg.
    const std::vector<std::string> files = Files::ListFiles(data + "/ColoringSaves/FreeDraw");
    ASSERT_EQ(files.size(), 2u);
    const std::string id = Files::StemOf(files[0]);
    EXPECT_EQ(id.substr(0, 3), "fd_");
    EXPECT_EQ(files[1], data + "/ColoringSaves/FreeDraw/" + id + "_thumb.jpg");
    EXPECT_TRUE(Has(run, "[PaintProbe] save true " + files[0] + " " + files[1] + "\n")) << run.output;
    EXPECT_TRUE(Has(run, "state ArtOrganizer ArtOrganizer pages=8 saved=none recent=none freedraw=1\n")) << run.output;
    EXPECT_FALSE(Files::Exists(data + "/ColoringSaves/page_01.gz"));
}

// A truncated save loads false and leaves the canvas blank; a plain file in the save folder's
// place makes the save report false.
TEST(ColoringSaveRunner, BrokenSavesAndFoldersReportFalse) {
    const std::string data = MakeTempDir("broken");
    ProcessResult first = Play(data, std::string(kDrawing) + "press \"ProbeSave\"\nseconds 1\n");
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string save = data + "/ColoringSaves/page_01.gz";
    std::vector<uint8_t> bytes = *Files::ReadAllBytes(save);
    // The first half keeps the gzip header, so the data is recognised and fails only when it runs
    // out early.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(Files::WriteAllBytes(save, bytes));
    ProcessResult second = Play(data, "press \"ProbeLoad\"\nseconds 1\nstate \"Surfaces/Paint\"\nobjects \"Sticker\"\n");
    // A load that fails is the scene's result, not the script's: the run still ends with 0.
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_TRUE(Has(second, "[PaintProbe] load false\n")) << second.output;
    EXPECT_TRUE(Has(second, "[ColoringSave] Could not load " + save + ": the gzip data is truncated")) << second.output;
    EXPECT_TRUE(Has(second, " strokes=0 index=-1 ")) << second.output;
    EXPECT_FALSE(Has(second, "Sticker item=")) << second.output;

    const std::string blocked = MakeTempDir("blocked");
    // The file takes the folder's name, so the save has nowhere to create its files.
    ASSERT_TRUE(Files::WriteAllText(blocked + "/ColoringSaves", "not a folder"));
    ProcessResult third = Play(blocked, std::string(kDrawing) + "press \"ProbeSave\"\nseconds 1\n");
    ASSERT_EQ(third.status, 0) << third.output;
    EXPECT_TRUE(Has(third, "[PaintProbe] save false " + blocked + "/ColoringSaves/page_01.gz " + blocked +
                               "/ColoringSaves/page_01_thumb.jpg\n"))
        << third.output;
    EXPECT_TRUE(Has(third, "[ColoringSave] Could not save page_01: no folder")) << third.output;
    // The file in the way must be neither replaced nor removed.
    EXPECT_EQ(*Files::ReadAllText(blocked + "/ColoringSaves"), "not a folder");
}

}  // namespace
