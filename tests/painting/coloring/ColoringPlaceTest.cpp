// The colouring place: today's page with and without a save, the preview's choices, leaving with
// the save, the sounds of a visit and the tool-box prompt.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/inventory/StickerItem.h"
#include "content/tables/StickerData.h"
#include "core/signals/Signal.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "painting/art/ColoringSaveData.h"
#include "painting/art/ColoringSerialization.h"
#include "painting/coloring/ColoringControls_Ctrl.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringLocation.h"
#include "painting/coloring/ColoringPagePreview_Ctrl.h"
#include "painting/skb/SkBColoring_Ctrl.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/dialogs/DialogManager.h"
#include "places/widgets/StandardButton.h"
#include "tests/painting/coloring/ColoringTestKit.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class ColoringPlaceTest : public ColoringTestKit {
protected:
    ColoringLocation* Visit() {
        places->GoTo("Coloring");
        if (!UntilReady()) return nullptr;
        return places->GetCurrentLocation<ColoringLocation>();
    }
    void Leave() {
        places->GoTo("Habitat", {}, true);
        UntilReady();
    }
    DialogManager* Dialogs() const { return Get<DialogManager>("DialogManager"); }
    template <class T>
    bool Shown() const {
        return Dialogs()->IsDialogActive<T>();
    }
    // Canvas point (x, y) at pixel (960 + 1.8 x, 540 + 1.8 y).
    static Vector2 At(float x, float y) { return Vector2(960.0f + 1.8f * x, 540.0f + 1.8f * y); }
    static Vector3 At3(float x, float y) { return Vector3(960.0f + 1.8f * x, 540.0f + 1.8f * y, 0.0f); }
    // A finger stroke across the canvas at height y, handed to the place and its stack as the
    // input service would.
    void Stroke(float y) {
        ColoringLocation* coloring = places->GetCurrentLocation<ColoringLocation>();
        ASSERT_NE(coloring, nullptr);
        SurfaceManager* stack = coloring->Surface.Get();
        coloring->OnDown(At3(-100.0f, y));
        stack->OnDown(At3(-100.0f, y));
        stack->OnUpdate(At3(0.0f, y));
        Step();
        stack->OnUp(At3(100.0f, y));
        Step(3);
    }
    static std::optional<ColoringSaveData> ReadSave(const std::string& id) {
        ColoringSaveData record;
        std::string why;
        if (!ColoringSerialization::ReadSaveFile(ColoringSerialization::GetColoringSavePath(id), record, why))
            return std::nullopt;
        return record;
    }
    // A first visit that paints `strokes` strokes and leaves, so that page_01 has a save.
    void SaveStrokes(int strokes) {
        ColoringLocation* coloring = Visit();
        ASSERT_NE(coloring, nullptr);
        for (int i = 0; i < strokes; ++i) Stroke(-50.0f + 40.0f * static_cast<float>(i));
        Leave();
        ASSERT_TRUE(art->GetPage("page_01")->HasSave());
    }
};

TEST_F(ColoringPlaceTest, APageWithoutASaveColoursAtOnceAndOneWithASaveOpensThePreview) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved" : "blank");
        if (saved) SaveStrokes(1);
        engine::LogCapture log;
        ColoringLocation* coloring = Visit();
        ASSERT_NE(coloring, nullptr);
        Step(60);
        EXPECT_EQ(Shown<ColoringPagePreview_Ctrl>(), saved);
        EXPECT_EQ(Shown<SkBColoring_Ctrl>(), !saved);
        EXPECT_EQ(Shown<ColoringControls_Ctrl>(), !saved);
        EXPECT_EQ(Shown<ColoringHud_Ctrl>(), !saved);
        EXPECT_EQ(coloring->PageId(), saved ? "" : "page_01");
        EXPECT_EQ(coloring->PageType(), saved ? ColoringType::FreeDraw : ColoringType::Coloring);
        EXPECT_EQ(log.Count("[ANALYTICS] Log Event: SKB_Engage"), 1);
        EXPECT_TRUE(log.Contains("==>* ColoringLocation: END  Time: "));
        Leave();
    }
}

// Continue loads the save before the HUD shows; start again starts blank and replaces the save.
TEST_F(ColoringPlaceTest, ThePreviewContinuesOrStartsAgain) {
    SaveStrokes(2);
    ASSERT_EQ(ReadSave("page_01")->Strokes.size(), 2u);
    struct Case {
        bool continued;
        size_t shown;
    };
    for (const Case c : {Case{true, 2}, Case{false, 0}}) {
        SCOPED_TRACE(c.continued ? "continue" : "start again");
        ColoringLocation* coloring = Visit();
        ASSERT_NE(coloring, nullptr);
        Step(60);
        auto* preview = Dialogs()->GetActiveDialog<ColoringPagePreview_Ctrl>();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->Page().Id, "page_01");
        EXPECT_NE(preview->SaveThumb->sprite(), nullptr);
        // The two custom buttons carry their own pictures.
        for (const char* name : {"SelectNew", "DeleteColoredPage"}) {
            engine::GameObject* found = engine::GameObject::Find(name);
            StandardButton* button = found != nullptr ? found->GetComponent<StandardButton>() : nullptr;
            ASSERT_NE(button, nullptr) << name;
            ASSERT_TRUE(button->IconImg) << name;
            EXPECT_NE(button->IconImg->sprite(), nullptr) << name;
        }
        c.continued ? preview->SelectSaved() : preview->SelectNew();
        Step(60);
        EXPECT_FALSE(Shown<ColoringPagePreview_Ctrl>());
        EXPECT_TRUE(Shown<ColoringHud_Ctrl>());
        EXPECT_EQ(coloring->PageId(), "page_01");
        EXPECT_EQ(coloring->Surface->Coloring->Strokes().size(), c.shown);
        Leave();
        EXPECT_EQ(ReadSave("page_01")->Strokes.size(), c.shown);
    }
}

// Page 1's areas meet at canvas x 0, picture column 720: a stroke started left of it and drawn
// across paints the left area only, and the drawing reopened from its save paints the same
// pixels.
TEST_F(ColoringPlaceTest, AReopenedDrawingStaysInTheAreasItWasDrawnIn) {
    ColoringLocation* coloring = Visit();
    ASSERT_NE(coloring, nullptr);
    Step(60);
    ColoringSurface* surface = coloring->Surface->Coloring.Get();
    surface->HandleBrushChange("12");
    Stroke(-20.0f);
    Step(10);
    ASSERT_EQ(surface->Strokes().size(), 1u);
    const std::vector<uint8_t> live = surface->PaintTexture()->pixelData();
    const int width = surface->PaintTexture()->width(), height = surface->PaintTexture()->height();
    ASSERT_EQ(width, 1440);
    auto painted = [&](const std::vector<uint8_t>& pixels, int x0, int x1) {
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = x0; x < x1; ++x) count += pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] != 0;
        return count;
    };
    EXPECT_GT(painted(live, 0, 720), 1000);
    EXPECT_EQ(painted(live, 720, width), 0);
    Leave();

    coloring = Visit();
    ASSERT_NE(coloring, nullptr);
    Step(60);
    auto* preview = Dialogs()->GetActiveDialog<ColoringPagePreview_Ctrl>();
    ASSERT_NE(preview, nullptr);
    preview->SelectSaved();
    Step(60);
    surface = coloring->Surface->Coloring.Get();
    ASSERT_EQ(surface->Strokes().size(), 1u);
    const std::vector<uint8_t>& replayed = surface->PaintTexture()->pixelData();
    EXPECT_EQ(painted(replayed, 720, width), 0);
    EXPECT_EQ(painted(replayed, 0, 720), painted(live, 0, 720));
    EXPECT_TRUE(replayed == live);
    Leave();
}

TEST_F(ColoringPlaceTest, ABackStepDuringThePreviewLeavesWithoutColouring) {
    SaveStrokes(1);
    ColoringLocation* coloring = Visit();
    ASSERT_NE(coloring, nullptr);
    Step(60);
    ASSERT_TRUE(Shown<ColoringPagePreview_Ctrl>());
    ASSERT_TRUE(coloring->BackOverride);
    places->GoBack();
    for (int i = 0; i < 900 && places->CurrentLocationName() != "Habitat"; ++i) {
        Step();
        EXPECT_FALSE(Dialogs()->IsDialogActive<SkBColoring_Ctrl>());
        EXPECT_FALSE(Dialogs()->IsDialogActive<ColoringHud_Ctrl>());
    }
    EXPECT_EQ(places->CurrentLocationName(), "Habitat");
    EXPECT_EQ(ReadSave("page_01")->Strokes.size(), 1u);  // the save is kept as it was
}

TEST_F(ColoringPlaceTest, NoPageForTodayGoesBackAtOnce) {
    const UnlockManager::ColoringPageSource kept = UnlockManager::SetColoringPages({});
    places->GoTo("Coloring");
    UntilReady();
    UnlockManager::SetColoringPages(kept);
    EXPECT_EQ(places->CurrentLocationName(), "Habitat");
    EXPECT_FALSE(Shown<SkBColoring_Ctrl>());
    EXPECT_FALSE(Shown<ColoringPagePreview_Ctrl>());
}

// A sticker still movable at exit is drawn and saved among the stickers.
TEST_F(ColoringPlaceTest, LeavingFinalizesTheCurrentStickerIntoTheSave) {
    ColoringLocation* coloring = Visit();
    ASSERT_NE(coloring, nullptr);
    StickerData row("star");
    row.Id = "star";
    auto star = std::make_shared<StickerItem>(row);
    star->Sticker = engine::Sprite::Create(engine::Texture2D::Create(100, 100, "star"), engine::Rect(0, 0, 100, 100));
    coloring->ColorAssets->AddItem(InvType::Sticker, star);
    Signal::Send<SignalType::SelectColoringTool>(ToolType::Sticker);
    Signal::Send<SignalType::SelectSticker>(*star, At(0.0f, 0.0f));
    Step(3);
    StickerSurface* stickers = coloring->Surface->Stickers.Get();
    ASSERT_EQ(stickers->StickerCount(), 1);
    ASSERT_NE(stickers->CurrentSticker(), nullptr);
    engine::LogCapture log;
    Leave();
    EXPECT_TRUE(log.Contains("Draw active sticker."));
    const std::optional<ColoringSaveData> save = ReadSave("page_01");
    ASSERT_TRUE(save);
    ASSERT_EQ(save->Stickers.size(), 1u);
    EXPECT_EQ(save->Stickers[0].StickerItemId, "star");
}

// The finishing voice needs a touch; the undo voice plays once a visit.
TEST_F(ColoringPlaceTest, TheVisitsSoundsPlayOnlyWhenEarned) {
    engine::AudioLog::SetEnabled(true);
    struct Case {
        bool touch;
        int undos;
        int finished, undoSound;
    };
    for (const Case c : {Case{false, 0, 0, 0}, Case{true, 3, 1, 1}, Case{false, 1, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.touch) + " " + std::to_string(c.undos));
        ColoringLocation* coloring = Visit();
        ASSERT_NE(coloring, nullptr);
        engine::LogCapture log;
        if (c.touch) Stroke(0.0f);
        for (int i = 0; i < c.undos; ++i) Signal::Send<SignalType::Undo>();
        if (c.undos > 0) Signal::Send<SignalType::Redo>();
        Step();
        EXPECT_EQ(coloring->Pressed(), c.touch);
        EXPECT_EQ(coloring->UndoRedoPressed(), c.undos > 0);
        Leave();
        EXPECT_EQ(log.Count("[Audio] play Coloring_UndoRedo"), c.undoSound);
        EXPECT_EQ(log.Count("[Audio] play Coloring_Finished"), c.finished);
    }
    engine::AudioLog::SetEnabled(false);
}

// The tool-box prompt comes 60 s after the first touch, unless the tool box opened before.
TEST_F(ColoringPlaceTest, TheToolBoxPromptWaitsSixtySecondsAfterTheFirstTouch) {
    engine::AudioLog::SetEnabled(true);
    // Minutes of waiting: frames of a tenth of a second keep the run short (the timers count time).
    const int frameRate = engine::Application::TargetFrameRate();
    engine::Application::SetTargetFrameRate(10);
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened" : "not opened");
        ColoringLocation* coloring = Visit();
        ASSERT_NE(coloring, nullptr);
        engine::LogCapture log;
        StepSeconds(70.0f);
        EXPECT_FALSE(coloring->CheckingForOpenTools());  // nothing before a touch
        Stroke(0.0f);
        EXPECT_TRUE(coloring->PromptingToOpenTools());
        Stroke(20.0f);  // a second touch starts no second timer
        if (opened) Signal::Send<SignalType::ColoringToolsOpened>();
        StepSeconds(58.0f);
        EXPECT_EQ(log.Count("[Audio] play Coloring_TapToolBox"), 0);
        StepSeconds(4.0f);
        EXPECT_EQ(log.Count("[Audio] play Coloring_TapToolBox"), opened ? 0 : 1);
        StepSeconds(70.0f);
        EXPECT_EQ(log.Count("[Audio] play Coloring_TapToolBox"), opened ? 0 : 1);
        Leave();
    }
    engine::Application::SetTargetFrameRate(frameRate);
    engine::AudioLog::SetEnabled(false);
}

// The stack's save routine still running when the stack cleans up is written whole there.
TEST_F(ColoringPlaceTest, ASaveStillRunningWhenTheStackCleansUpIsFinished) {
    ColoringLocation* coloring = Visit();
    ASSERT_NE(coloring, nullptr);
    Stroke(0.0f);
    SurfaceManager* stack = coloring->Surface.Get();
    std::optional<bool> saved;
    stack->Serialize([&saved](bool ok) { saved = ok; });
    EXPECT_EQ(stack->RunningSaveCount(), 1);
    EXPECT_FALSE(saved);
    coloring->Terminate();  // at once, as an unload without a loading screen would
    ASSERT_TRUE(saved);
    EXPECT_TRUE(*saved);
    EXPECT_EQ(stack->RunningSaveCount(), 0);
    const std::optional<ColoringSaveData> save = ReadSave("page_01");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Strokes.size(), 1u);
    Step(5);  // the stopped routine writes nothing more
    EXPECT_EQ(ReadSave("page_01")->Strokes.size(), 1u);
}

}  // namespace
