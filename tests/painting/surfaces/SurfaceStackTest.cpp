#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tables/ToolsData.h"
#include "core/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/platform/Screen.h"
#include "painting/coloring/ColoringLocation.h"
#include "tests/painting/coloring/ColoringTestKit.h"
#include "painting/surfaces/ColoringInputHandler.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/EffectSurface.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "painting/surfaces/UndoManager.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Records every touch it is handed as "NAME OPERATION".
class RecordingHandler : public engine::Component, public ISurfaceInputHandler {
public:
    std::string Label;
    std::vector<std::string>* Calls = nullptr;

    void OnDown(const Vector3&) override { Note("down"); }
    void OnUp(const Vector3&) override { Note("up"); }
    void OnUpdate(const Vector3&) override { Note("update"); }
    void OnDragStart(const Vector3&) override { Note("drag start"); }
    void OnDragUpdate(const Vector3&, const Vector3&) override { Note("drag update"); }
    void OnDragEnd(const Vector3&) override { Note("drag end"); }
    void OnPinchStart(const Vector3&, const Vector3&) override {}
    void OnPinchUpdate(const Vector3&, const Vector3&) override {}
    void OnPinchEnd(const Vector3&, const Vector3&) override {}

private:
    void Note(const char* what) { Calls->push_back(Label + " " + what); }
};

// A painting stack without a place (so not the colouring place's) on a 1920 x 1080 screen, where
// canvas point (x, y) lies at pixel (960 + 1.8 x, 540 + 1.8 y); its brush is size 20, spacing 0.25.
class SurfaceStackTest : public PlaceFixture {
protected:
    SurfaceStackTest() {
        ScreenSize(1920, 1080);
        Include("UnlockManager");
        Include("ArtOrganizer");
    }
    // The colouring place needs today's page.
    void AddManagers() override {
        PlaceFixture::AddManagers();
        Manager::Wire<UnlockManager>();
        Manager::Wire<ArtOrganizer>();
        Add<UnlockManager>("UnlockManager");
        Add<ArtOrganizer>("ArtOrganizer");
    }

    void SetUp() override {
        PlaceFixture::SetUp();
        BrushItem brush;
        brush.Size = 20.0f;
        brush.Spacing = 0.25f;
        manager = SurfaceStack::Build(false, brush);
        manager->Initialize();
        coloring = manager->Coloring.Get();
        input = coloring->ColoringInputHandler.Get();
    }

    static Vector3 At(float x, float y) { return Vector3(960.0f + 1.8f * x, 540.0f + 1.8f * y, 0.0f); }

    std::vector<Vector2> InputPoints() const {
        std::vector<Vector2> points;
        coloring->Builder().GetStrokeInputPoints(points);
        return points;
    }

    // The surfaces that take input now, as the manager's state line names them.
    static std::string Taking(const SurfaceManager& stack) {
        std::string text;
        auto add = [&text](const char* name) { text += (text.empty() ? "" : ",") + std::string(name); };
        if (stack.Coloring->ColoringInputHandler->InputActive()) add("coloring");
        if (stack.Stickers->IsActive()) add("stickers");
        if (stack.InColoringPlace() && stack.Effects->InputActive()) add("effects");
        return text.empty() ? "none" : text;
    }

    SurfaceManager* manager = nullptr;
    ColoringSurface* coloring = nullptr;
    ColoringInputHandler* input = nullptr;
};

// The canvas takes the base size, the main camera fits its height (widened when the screen is
// narrower than the canvas), the capture camera adds the 70-unit margin.
TEST_F(SurfaceStackTest, InitializeSizesTheCanvasAndAlignsTheCameras) {
    EXPECT_TRUE(manager->Ready());
    EXPECT_FALSE(manager->InColoringPlace());
    EXPECT_EQ(places->ActiveSurfaceManager.Get(), manager);
    EXPECT_EQ(manager->SurfaceRectTransform()->rect().Size(), Vector2(800.0f, 600.0f));
    EXPECT_FLOAT_EQ(manager->MainCamera->orthographicSize(), 300.0f);
    EXPECT_FLOAT_EQ(manager->BaseZoomSize(), 300.0f);
    EXPECT_FLOAT_EQ(manager->CaptureCamera->orthographicSize(), 370.0f);
    EXPECT_EQ(Taking(*manager), "coloring");

    struct Case {
        int width, height;
        float scale;
        float main;
    };
    for (const Case c : {Case{1080, 1920, 1.0f, 300.0f * (4.0f / 3.0f) / (1080.0f / 1920.0f)}, Case{2048, 1536, 0.5f, 150.0f}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetResolution(c.width, c.height);
        manager->StartingCameraViewScale = c.scale;
        manager->CleanUp();
        manager->Initialize();
        EXPECT_NEAR(manager->MainCamera->orthographicSize(), c.main, 1e-3f);
        EXPECT_FLOAT_EQ(manager->CaptureCamera->orthographicSize(), 370.0f);
    }
}

// A press outside the canvas starts nothing and its release changes nothing; moves under a pixel
// add nothing; a finger leaving the canvas keeps adding points, and the stroke is saved with them.
TEST_F(SurfaceStackTest, OneFingerBecomesAStroke) {
    manager->OnDown(At(-450.0f, 0.0f));
    manager->OnUpdate(At(-300.0f, 0.0f));
    manager->OnUp(At(-300.0f, 0.0f));
    Step(3);
    EXPECT_FALSE(coloring->StrokeStarted());
    EXPECT_TRUE(coloring->Strokes().empty());
    EXPECT_EQ(coloring->CurrentBrushContext()->DabCount, 0);

    manager->OnDown(At(350.0f, 10.0f));
    EXPECT_TRUE(coloring->StrokeStarted());
    manager->OnUpdate(At(350.0f, 10.0f) + Vector3(0.9f, 0.0f, 0.0f));
    EXPECT_EQ(InputPoints().size(), 1u);
    manager->OnUpdate(At(380.0f, 10.0f));
    manager->OnUpdate(At(450.0f, 10.0f));
    Step();
    manager->OnUp(At(460.0f, 10.0f));
    Step(3);
    EXPECT_FALSE(coloring->StrokeStarted());
    ASSERT_EQ(coloring->Strokes().size(), 1u);
    const std::vector<Vector2>& saved = coloring->Strokes()[0].StrokePoints;
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_NEAR(saved[2].x, 450.0f, 1e-3f);
    EXPECT_NEAR(saved[3].x, 460.0f, 1e-3f);
    EXPECT_EQ(coloring->CurrentBrushContext()->DabCount, 23);  // 110 units at 5, and the first point
    EXPECT_EQ(coloring->CurrentStrokeIndex(), 0);
}

// Choosing another surface's tool mid-stroke ends the stroke at the last accepted point and saves
// it; later moves add nothing. A pinch start cancels a stroke without saving it.
TEST_F(SurfaceStackTest, ToolSwitchEndsTheStrokeAndPinchCancelsIt) {
    manager->OnDown(At(0.0f, 0.0f));
    manager->OnUpdate(At(30.0f, 0.0f));
    Step();
    Signal::Send<SignalType::SelectColoringTool>(ToolType::Sticker);
    EXPECT_EQ(Taking(*manager), "stickers");
    manager->OnUpdate(At(90.0f, 0.0f));
    Step(3);
    ASSERT_EQ(coloring->Strokes().size(), 1u);
    EXPECT_NEAR(coloring->Strokes()[0].StrokePoints.back().x, 30.0f, 1e-3f);
    EXPECT_EQ(coloring->CurrentBrushContext()->DabCount, 7);

    Signal::Send<SignalType::SelectColoringTool>(ToolType::Crayon);
    manager->OnDown(At(0.0f, 0.0f));
    manager->OnUpdate(At(30.0f, 0.0f));
    input->OnPinchStart(At(0.0f, 0.0f), At(50.0f, 50.0f));
    EXPECT_FALSE(coloring->StrokeStarted());
    manager->OnUp(At(30.0f, 0.0f));
    Step(3);
    EXPECT_EQ(coloring->Strokes().size(), 1u);
}

// Tool routing outside the colouring place: the wand leaves no surface taking input.
TEST_F(SurfaceStackTest, ToolsChooseTheSurfaceTakingInput) {
    struct Case {
        ToolType tool;
        const char* taking;
    };
    for (const Case c : {Case{ToolType::Sticker, "stickers"}, Case{ToolType::Wand, "none"},
                         Case{ToolType::Marker, "coloring"}, Case{ToolType::Wand, "none"}}) {
        SCOPED_TRACE(EnumUtils::ToString(c.tool));
        Signal::Send<SignalType::SelectColoringTool>(c.tool);
        EXPECT_EQ(Taking(*manager), c.taking);
    }
}

// Showing a surface exclusively hides and switches off the others; hiding all of them leaves none.
TEST_F(SurfaceStackTest, ShowingAndHidingSurfaces) {
    StickerSurface* stickers = manager->Stickers.Get();
    manager->EnableStickerSurface(true);
    EXPECT_FALSE(coloring->gameObject()->activeSelf());
    EXPECT_TRUE(manager->StickerCanvas->activeSelf());
    EXPECT_EQ(Taking(*manager), "stickers");
    manager->DisableSurfaces();
    EXPECT_FALSE(manager->StickerCanvas->activeSelf());
    EXPECT_EQ(Taking(*manager), "none");
    manager->EnableColoringSurface(false);
    EXPECT_TRUE(coloring->gameObject()->activeSelf());
    EXPECT_FALSE(stickers->gameObject()->activeSelf());
    EXPECT_EQ(Taking(*manager), "coloring");
}

// Saving needs a save id; loading without a requested load succeeds at once.
TEST_F(SurfaceStackTest, SaveAndLoadEntryRules) {
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    });
    int answers = 0;
    bool result = true;
    manager->Serialize([&](bool ok) { ++answers, result = ok; });
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result);
    EXPECT_EQ(errors, std::vector<std::string>{"SurfaceManager.Serialize - ColoringSaveId is not set!  Not Saving!"});

    manager->SetColoringSavePageId("page_7", false);
    manager->Deserialize([&](bool ok) { ++answers, result = ok; });
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(result);
    manager->Deserialize();  // the callback is optional
    manager->SetColoringSavePageId("", true);
    manager->Deserialize([&](bool ok) { ++answers, result = ok; });
    EXPECT_EQ(answers, 3);
    EXPECT_FALSE(result);
    engine::Log::RemoveSink(sink);
}

// Undo and redo move items between the stacks; refreshing the page clears both and the strokes.
TEST_F(SurfaceStackTest, UndoRedoAndRefresh) {
    struct Counting : UndoItem {
        int* undone;
        int* redone;
        Counting(int* u, int* r) : undone(u), redone(r) {}
        void Undo() override { ++*undone; }
        void Redo() override { ++*redone; }
    };
    int undone = 0, redone = 0;
    manager->UndoManager().AddUndoItem(std::make_unique<Counting>(&undone, &redone));
    manager->UndoManager().AddUndoItem(std::make_unique<Counting>(&undone, &redone));
    Signal::Send<SignalType::Undo>();
    Signal::Send<SignalType::Undo>();
    Signal::Send<SignalType::Undo>();  // nothing left
    Signal::Send<SignalType::Redo>();
    EXPECT_EQ(undone, 2);
    EXPECT_EQ(redone, 1);
    EXPECT_TRUE(manager->UndoAvailable());
    EXPECT_TRUE(manager->RedoAvailable());
    manager->UndoManager().AddUndoItem(std::make_unique<Counting>(&undone, &redone));
    EXPECT_FALSE(manager->RedoAvailable());  // a new item drops what was undone

    manager->OnDown(At(0.0f, 0.0f));
    manager->OnUp(At(0.0f, 0.0f));
    Step(2);
    ASSERT_EQ(coloring->Strokes().size(), 1u);
    Signal::Send<SignalType::RefreshColoringPage>();
    EXPECT_FALSE(manager->UndoAvailable());
    EXPECT_FALSE(manager->RedoAvailable());
    EXPECT_TRUE(coloring->Strokes().empty());
    EXPECT_EQ(coloring->CurrentStrokeIndex(), -1);
}

// After CleanUp neither touches nor signals reach the stack; the place manager still names it
// until it is gone.
TEST_F(SurfaceStackTest, CleanUpStopsListening) {
    manager->CleanUp();
    EXPECT_FALSE(manager->Ready());
    Signal::Send<SignalType::SelectColoringTool>(ToolType::Sticker);
    EXPECT_EQ(Taking(*manager), "coloring");
    EXPECT_EQ(places->ActiveSurfaceManager.Get(), manager);
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(places->ActiveSurfaceManager.Get(), nullptr);
}

// The colouring place's stack: the wand goes to the effect surface, and touches reach the
// colouring, sticker and effect surfaces in that order.
TEST_F(SurfaceStackTest, TheColoringPlaceRoutesToItsEffectSurface) {
    TodaysColoringPage today(*Get<ArtOrganizer>("ArtOrganizer"), TodaysColoringPage::ShippedRow("page_01"));
    ASSERT_TRUE(Visit("Coloring"));
    const ColoringLocation* place = places->GetCurrentLocation<ColoringLocation>();
    ASSERT_NE(place, nullptr);
    SurfaceManager* stack = place->Surface.Get();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(places->ActiveSurfaceManager.Get(), stack);
    EXPECT_TRUE(stack->InColoringPlace());
    struct Case {
        ToolType tool;
        const char* taking;
    };
    for (const Case c : {Case{ToolType::Wand, "effects"}, Case{ToolType::Sticker, "stickers"},
                         Case{ToolType::Crayon, "coloring"}, Case{ToolType::Wand, "effects"}}) {
        SCOPED_TRACE(EnumUtils::ToString(c.tool));
        Signal::Send<SignalType::SelectColoringTool>(c.tool);
        EXPECT_EQ(Taking(*stack), c.taking);
    }

    std::vector<std::string> calls;
    for (BaseSurface* surface : std::vector<BaseSurface*>{stack->Effects.Get(), stack->Coloring.Get(), stack->Stickers.Get()}) {
        auto* recorder = surface->gameObject()->AddComponent<RecordingHandler>();
        recorder->Label = surface->gameObject()->name();
        recorder->Calls = &calls;
        surface->SetSurfaceInputHandler(recorder);
    }
    stack->OnDown(At(0.0f, 0.0f));
    stack->OnDragUpdate(At(0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f));
    stack->OnUp(At(0.0f, 0.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"Paint down", "Stickers down", "Effects down", "Paint drag update",
                                               "Stickers drag update", "Effects drag update", "Paint up",
                                               "Stickers up", "Effects up"}));
}

// Outside the colouring place the effect surface hears nothing.
TEST_F(SurfaceStackTest, OutsideTheColoringPlaceTouchesSkipTheEffects) {
    SurfaceManager* full = SurfaceStack::Build(true);
    full->Initialize();
    std::vector<std::string> calls;
    for (BaseSurface* surface : std::vector<BaseSurface*>{full->Effects.Get(), full->Stickers.Get(), full->Coloring.Get()}) {
        auto* recorder = surface->gameObject()->AddComponent<RecordingHandler>();
        recorder->Label = surface->gameObject()->name();
        recorder->Calls = &calls;
        surface->SetSurfaceInputHandler(recorder);
    }
    full->OnDragStart(At(0.0f, 0.0f));
    full->OnDragEnd(At(0.0f, 0.0f));
    full->OnUpdate(At(0.0f, 0.0f));
    EXPECT_EQ(calls, (std::vector<std::string>{"Paint drag start", "Stickers drag start", "Paint drag end",
                                               "Stickers drag end", "Paint update", "Stickers update"}));
}

}  // namespace
