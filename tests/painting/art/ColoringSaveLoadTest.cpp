// Saving and loading a painting stack's drawing through the surface manager, with the art
// organizer recording the saves.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/inventory/StickerItem.h"
#include "content/saves/Data.h"
#include "content/tables/StickerData.h"
#include "core/managers/Manager.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "painting/art/ArtOrganizer.h"
#include "painting/art/ColoringSaveData.h"
#include "painting/art/ColoringSerialization.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/Sticker.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace {

using engine::Files;
using engine::Vector3;

// The probe's stack on a 1920 x 1080 screen (canvas point (x, y) at pixel (960 + 1.8 x,
// 540 + 1.8 y)) with a sticker item "star", the art organizer over a one-page catalogue and the
// clock fixed at 2026-12-29 12:00 UTC.
class ColoringSaveLoadTest : public PlaceFixture {
protected:
    ColoringSaveLoadTest() {
        ScreenSize(1920, 1080);
        Include("ArtOrganizer");
    }
    void AddManagers() override {
        PlaceFixture::AddManagers();
        Manager::Wire<ArtOrganizer>();
        Add<ArtOrganizer>("ArtOrganizer");
    }
    void SetUp() override {
        // Before the base set-up, so that everything it creates already sees the fixed date.
        engine::Clock::SetStart(start);
        PlaceFixture::SetUp();
        art = Get<ArtOrganizer>("ArtOrganizer");
        ColoringPagesData table;
        table.Pages.emplace_back("page_01", "One", "ColoringPage_01", "lines", 1);
        // page_01 is the one page the catalogue knows, so saves under other ids have no page to be
        // recorded on.
        art->LoadPages(&table);
        BrushItem brush;
        brush.Size = 20.0f;
        brush.Spacing = 0.25f;
        manager = SurfaceStack::Build(false, brush);
        manager->Initialize();
        StickerData row("star");
        row.Id = "star";
        auto star = std::make_shared<StickerItem>(row);
        star->Sticker = engine::Sprite::Create(engine::Texture2D::Create(100, 100, "star"), engine::Rect(0, 0, 100, 100));
        // The saved record names a sticker by its item id, so the item has to be registered for
        // that id to lead anywhere.
        manager->Assets->AddItem(InvType::Sticker, star);
    }
    void TearDown() override {
        PlaceFixture::TearDown();
        // The clock outlives the test, and a later one would start at this date without the reset.
        engine::Clock::Reset();
    }

    // Turns canvas units around the centre into pixels: (-100, 0) gives (960 - 180, 540) = (780,
    // 540).
    static Vector3 At(float x, float y) { return Vector3(960.0f + 1.8f * x, 540.0f + 1.8f * y, 0.0f); }
    // One stroke from x -100 to 100 at height y, with a frame between move and release; the last
    // three frames run before anything looks at the result.
    void Paint(float y) {
        manager->OnDown(At(-100.0f, y));
        manager->OnUpdate(At(0.0f, y));
        Step();
        manager->OnUp(At(100.0f, y));
        Step(3);
    }
    // Empty when no answer came within ten frames, so a comparison with true or false fails in
    // that case too. The callback writes to a local variable and has to arrive before the function
    // returns.
    std::optional<bool> Save(const std::string& id) {
        std::optional<bool> result;
        // false says that nothing is to be loaded for this id; Load passes true.
        manager->SetColoringSavePageId(id, false);
        manager->Serialize([&result](bool ok) { result = ok; });
        for (int i = 0; i < 10 && !result; ++i) Step();
        return result;
    }
    std::optional<bool> Load(const std::string& id) {
        std::optional<bool> result;
        manager->SetColoringSavePageId(id, true);
        manager->Deserialize([&result](bool ok) { result = ok; });
        for (int i = 0; i < 10 && !result; ++i) Step();
        return result;
    }
    std::string SavePath(const std::string& id) const { return ColoringSerialization::GetColoringSavePath(id); }
    std::string ThumbPath(const std::string& id) const { return ColoringSerialization::GetThumbnailPath(id); }

    const engine::DateTime start = engine::DateTime(2026, 12, 29, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    ArtOrganizer* art = nullptr;
    SurfaceManager* manager = nullptr;
};

// A never-painted page saves empty lists and a default lines record with a 640 x 480 thumbnail,
// both dated by the clock, and the organizer records the save.
TEST_F(ColoringSaveLoadTest, ABlankPageSavesAnEmptyRecordAndAThumbnail) {
    Step(5);
    const engine::DateTime before = engine::Clock::UtcNow();
    ASSERT_EQ(Save("page_01"), true);
    ColoringSaveData read;
    std::string why;
    ASSERT_TRUE(ColoringSerialization::ReadSaveFile(SavePath("page_01"), read, why)) << why;
    EXPECT_TRUE(read.Strokes.empty());
    EXPECT_TRUE(read.Stickers.empty());
    EXPECT_TRUE(read.Effects.empty());
    EXPECT_TRUE(read.LinesData.ColoringLinesAsset.empty());
    std::string text;
    // Reads the file a second time without ReadSaveFile, to show that it holds exactly the
    // compressed ToJson text and nothing more.
    ASSERT_TRUE(ColoringSerialization::Decompress(*Files::ReadAllBytes(SavePath("page_01")), text, why));
    EXPECT_EQ(text, ColoringSaveData().ToJson());

    engine::ImageCodec::Image image;
    ASSERT_TRUE(engine::ImageCodec::Decode(*Files::ReadAllBytes(ThumbPath("page_01")), 4096, image, why)) << why;
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 480);

    // Both files must carry the same time, and it must be the engine clock's time, so it falls
    // between the two UtcNow readings even if the machine's date is another.
    const int64_t saveDate = Files::GetLastWriteTimeUtc(SavePath("page_01"))->Ticks();
    EXPECT_GE(saveDate, before.Ticks());
    EXPECT_LE(saveDate, engine::Clock::UtcNow().Ticks());
    EXPECT_EQ(Files::GetLastWriteTimeUtc(ThumbPath("page_01"))->Ticks(), saveDate);
    const ColoringPage* page = art->GetPage("page_01");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->HasSave());
    // The organizer's date is the file's own write time, so the record agrees with what a scan at
    // the next start would find.
    EXPECT_EQ(page->SaveDate, saveDate);
    ASSERT_NE(page->SaveThumb, nullptr);
    EXPECT_EQ(page->SaveThumb->texture()->width(), 640);
}

// Strokes up to the undo position and the stickers go into the save; loading them into a fresh
// page replays the strokes and recreates the stickers.
TEST_F(ColoringSaveLoadTest, ASavedDrawingLoadsBackIntoTheSurfaces) {
    Paint(0.0f);
    Paint(50.0f);
    manager->Stickers->CreateStickerInPlace("star", "guid-1", engine::Vector2(10.0f, 20.0f),
                                            Vector3(0.0f, 0.0f, 30.0f), engine::Vector2(100.0f, 100.0f), 0);
    ColoringSurface* coloring = manager->Coloring.Get();
    // A copy, not a reference: the refresh below empties the surface, and the saved strokes are
    // still needed for the comparison.
    const std::vector<StrokeData> strokes = coloring->Strokes();
    ASSERT_EQ(strokes.size(), 2u);
    ASSERT_EQ(Save("page_01"), true);

    manager->HandleRefreshColoringPage();
    Step(2);
    // Without an empty page here, the checks after Load would pass on the old strokes and sticker.
    EXPECT_TRUE(coloring->Strokes().empty());
    EXPECT_EQ(manager->Stickers->StickerCount(), 0);
    ASSERT_EQ(Load("page_01"), true);
    ASSERT_EQ(coloring->Strokes().size(), 2u);
    // The index counts from 0, so 1 is the second of two strokes: after loading the undo position
    // stands at the last stroke.
    EXPECT_EQ(coloring->CurrentStrokeIndex(), 1);
    for (size_t i = 0; i < strokes.size(); ++i) {
        EXPECT_EQ(coloring->Strokes()[i].ToolId, strokes[i].ToolId);
        ASSERT_EQ(coloring->Strokes()[i].StrokePoints.size(), strokes[i].StrokePoints.size());
        for (size_t p = 0; p < strokes[i].StrokePoints.size(); ++p)
            EXPECT_EQ(coloring->Strokes()[i].StrokePoints[p].x, strokes[i].StrokePoints[p].x);
    }
    ASSERT_EQ(manager->Stickers->StickerCount(), 1);
    const Sticker* sticker = manager->Stickers->Stickers()[0];
    const StickerSurface::StickerTransform t = StickerSurface::GetStickerTransform(*sticker);
    EXPECT_EQ(sticker->StickerGuid, "guid-1");
    EXPECT_FLOAT_EQ(t.Position.x, 10.0f);
    EXPECT_FLOAT_EQ(t.Position.y, 20.0f);
}

// No save, or one that cannot be read, loads false and changes no surface; no load asked is
// true at once; a save without an id is refused.
TEST_F(ColoringSaveLoadTest, SavesThatCannotBeReadChangeNoSurface) {
    Paint(0.0f);
    ASSERT_EQ(Save("page_01"), true);
    // Painted after the save, so the surface holds two strokes and the file one. A load that
    // touched the surface would leave 1, not 2.
    Paint(40.0f);
    ColoringSurface* coloring = manager->Coloring.Get();
    ASSERT_EQ(coloring->Strokes().size(), 2u);
    const std::vector<uint8_t> whole = *Files::ReadAllBytes(SavePath("page_01"));
    std::string why;
    const std::vector<uint8_t> notJson = ColoringSerialization::Compress("[1,2", why);
    // One failure per stage: compressed data short of its last four bytes, bytes that are no
    // compressed data, and good compression around bad JSON.
    const std::vector<std::vector<uint8_t>> broken = {
        std::vector<uint8_t>(whole.begin(), whole.end() - 4), {'n', 'o'}, notJson};
    for (const std::vector<uint8_t>& bytes : broken) {
        ASSERT_TRUE(Files::WriteAllBytes(SavePath("page_01"), bytes));
        engine::LogCapture log;
        EXPECT_EQ(Load("page_01"), false);
        EXPECT_EQ(log.Count("[ColoringSave] Could not load "), 1);
        EXPECT_EQ(coloring->Strokes().size(), 2u);
    }
    EXPECT_EQ(Load("page_09"), false);
    EXPECT_EQ(coloring->Strokes().size(), 2u);

    std::optional<bool> result;
    // With false there is nothing to load, which counts as success, and the answer comes inside
    // the call, as no frame is stepped here.
    manager->SetColoringSavePageId("page_01", false);
    manager->Deserialize([&result](bool ok) { result = ok; });
    EXPECT_EQ(result, true);
    // A load is asked for but has no id, so the same variable has to turn from true to false.
    manager->SetColoringSavePageId("", true);
    manager->Deserialize([&result](bool ok) { result = ok; });
    EXPECT_EQ(result, false);
    // Clears the false left by the load; otherwise the next check would pass even if Serialize
    // never called back.
    result.reset();
    engine::LogCapture log;
    manager->Serialize([&result](bool ok) { result = ok; });
    EXPECT_EQ(result, false);
    EXPECT_TRUE(log.Contains("SurfaceManager.Serialize - ColoringSaveId is not set!  Not Saving!"));
}

// A thumbnail that cannot be captured keeps the earlier save and thumbnail; a folder that
// cannot be made reports false; both keep the organizer's record as it was.
TEST_F(ColoringSaveLoadTest, FailedWritesReportFalseAndKeepTheOldFiles) {
    ASSERT_EQ(Save("page_01"), true);
    const std::vector<uint8_t> oldSave = *Files::ReadAllBytes(SavePath("page_01"));
    const std::vector<uint8_t> oldThumb = *Files::ReadAllBytes(ThumbPath("page_01"));
    const int64_t oldDate = art->GetPage("page_01")->SaveDate;
    // A new stroke and two more seconds make sure that a save written by mistake would differ in
    // both content and date.
    Paint(0.0f);
    StepSeconds(2.0f);

    engine::Ref<engine::Camera> camera = manager->CaptureCamera;
    // With no camera there is no thumbnail, which has to stop the whole save.
    manager->CaptureCamera = nullptr;
    {
        engine::LogCapture log;
        EXPECT_EQ(Save("page_01"), false);
        EXPECT_TRUE(log.Contains("[ColoringSave] No capture camera")) << ::testing::PrintToString(log.Texts());
    }
    manager->CaptureCamera = camera;
    // A new save beside the old thumbnail would show the wrong picture for the drawing, so neither
    // may change.
    EXPECT_EQ(*Files::ReadAllBytes(SavePath("page_01")), oldSave);
    EXPECT_EQ(*Files::ReadAllBytes(ThumbPath("page_01")), oldThumb);
    EXPECT_EQ(art->GetPage("page_01")->SaveDate, oldDate);

    // A plain file takes the folder's name, so the folder cannot be created.
    ASSERT_TRUE(Files::WriteAllText(ColoringSerialization::GetFreeDrawFolder(), "a file"));
    const std::string id = ColoringSerialization::GenerateFreeDrawId();
    engine::LogCapture log;
    EXPECT_EQ(Save(id), false);
    EXPECT_TRUE(log.Contains("[ColoringSave] Could not save " + id + ": no folder"));
    EXPECT_TRUE(art->FreeDrawPages.empty());
    EXPECT_EQ(*Files::ReadAllBytes(SavePath("page_01")), oldSave);
}

// A free drawing saves under "FreeDraw" and joins the organizer's free drawings.
TEST_F(ColoringSaveLoadTest, AFreeDrawingJoinsTheFreeDrawings) {
    Paint(0.0f);
    // The generated id, not a flag, is what sends the save to the free drawing folder.
    const std::string id = ColoringSerialization::GenerateFreeDrawId();
    ASSERT_EQ(Save(id), true);
    EXPECT_TRUE(Files::Exists(Data::PDP_PATH() + "ColoringSaves/FreeDraw/" + id + ".gz"));
    EXPECT_TRUE(Files::Exists(Data::PDP_PATH() + "ColoringSaves/FreeDraw/" + id + "_thumb.jpg"));
    ASSERT_EQ(art->FreeDrawPages.size(), 1u);
    EXPECT_EQ(art->FreeDrawPages[0].PageId, id);
    EXPECT_EQ(art->FreeDrawPages[0].Type, ArtType::FreeDrawArt);
    // The save must not also be recorded on the catalogue page.
    EXPECT_FALSE(art->GetPage("page_01")->HasSave());
}

}  // namespace
