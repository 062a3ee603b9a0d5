#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/inventory/InvType.h"
#include "content/tables/ToolsData.h"
#include "content/inventory/StickerItem.h"
#include "content/saves/Guid.h"
#include "core/input/InputManager.h"
#include "core/signals/Signal.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/Sticker.h"
#include "painting/surfaces/StickerComparer.h"
#include "painting/surfaces/StickerController.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "painting/surfaces/UndoManager.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using State = StickerSurface::State;

std::shared_ptr<StickerItem> MakeStickerItem(const std::string& id, int width, int height) {
    StickerData row(id);
    row.Id = id;
    auto item = std::make_shared<StickerItem>(row);
    auto texture = engine::Texture2D::Create(width, height, id);
    item->Sticker = engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                                           Vector2(0.5f, 0.5f), 100.0f, id);
    return item;
}

// What the sticker signals carried, and how many stickers the layer had at the removal notice.
struct StickerSignalNotes {
    StickerSurface* Layer = nullptr;
    std::vector<Sticker*> Drawn;
    Sticker* Removed = nullptr;
    int CountAtRemoval = -1;
    void OnDrawn(Sticker* s) { Drawn.push_back(s); }
    void OnRemoved(Sticker* s) {
        Removed = s;
        CountAtRemoval = Layer->StickerCount();
    }
};

// The probe's stack on a 1920 x 1080 screen: canvas point (x, y) lies at pixel
// (960 + 1.8 x, 540 + 1.8 y). Its inventory holds a 2:1 sticker "wide" and a square "square".
class StickerSurfaceTest : public PlaceFixture {
protected:
    StickerSurfaceTest() {
        ScreenSize(1920, 1080);
        Include("InputManager");
    }

    void SetUp() override {
        PlaceFixture::SetUp();
        manager = SurfaceStack::Build(false, BrushItem());
        manager->Initialize();
        layer = manager->Stickers.Get();
        wide = MakeStickerItem("wide", 300, 150);
        square = MakeStickerItem("square", 100, 100);
        manager->Assets->AddItem(InvType::Sticker, wide);
        manager->Assets->AddItem(InvType::Sticker, square);
        manager->EnableStickerSurface(true);
    }

    static Vector3 At(float x, float y) { return Vector3(960.0f + 1.8f * x, 540.0f + 1.8f * y, 0.0f); }

    // A drawer's drop at canvas point (x, y), grabbed at the icon's centre.
    Sticker* Drop(const std::shared_ptr<StickerItem>& item, float x, float y) {
        item->DragOut = true;
        item->DragOffset = Vector3();
        const Vector3 p = At(x, y);
        Signal::Send<SignalType::SelectSticker>(*item, Vector2(p.x, p.y));
        item->DragOut = false;
        return layer->CurrentSticker();
    }

    void Drag(float x0, float y0, float x1, float y1) {
        manager->OnDown(At(x0, y0));
        manager->OnDragStart(At(x0, y0));
        manager->OnDragUpdate(At(x1, y1), At(x1, y1) - At(x0, y0));
        manager->OnDragEnd(At(x1, y1));
        manager->OnUp(At(x1, y1));
    }

    static Vector2 Pos(const Sticker* sticker) { return StickerSurface::GetStickerTransform(*sticker).Position; }

    SurfaceManager* manager = nullptr;
    StickerSurface* layer = nullptr;
    std::shared_ptr<StickerItem> wide;
    std::shared_ptr<StickerItem> square;
};

void ExpectNearXY(const Vector2& got, const Vector2& want, float tolerance = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

// The sizes: a new 2:1 sticker, its radii, and the limits of the handle drag and the pinch.
TEST_F(StickerSurfaceTest, SizesFollowTheSpriteAndStayInsideTheirLimits) {
    Sticker* sticker = Drop(wide, 0.0f, 0.0f);
    ASSERT_NE(sticker, nullptr);
    ExpectNearXY(sticker->Size(), Vector2(240.0f, 120.0f));
    EXPECT_NEAR(sticker->SelectableRadius(), 134.16f, 0.01f);
    EXPECT_NEAR(sticker->BorderRadius(), 343.33f, 0.01f);
    EXPECT_EQ(sticker->StickerGuid.size(), 36u);
    EXPECT_TRUE(Guid::IsGuid(sticker->StickerGuid));

    struct Case {
        const char* what;
        Vector2 start;
        float growth;
        float aspect;
        Vector2 want;
    };
    const Case cases[] = {
        {"outward by 10", {240.0f, 120.0f}, 10.0f * std::sqrt(2.0f), 2.0f, {254.14f, 134.14f}},
        {"over the top", {900.0f, 450.0f}, 0.0f, 2.0f, {800.0f, 400.0f}},
        {"tall over the top", {300.0f, 900.0f}, 0.0f, 1.0f / 3.0f, {266.67f, 800.0f}},
        {"under the floor", {240.0f, 120.0f}, -60.0f, 2.0f, {240.0f, 80.0f}},
        {"inward past zero, 2:1", {240.0f, 120.0f}, -300.0f, 2.0f, {160.0f, 80.0f}},
        {"inward past zero, 1:2", {60.0f, 120.0f}, -200.0f, 0.5f, {80.0f, 160.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectNearXY(StickerSurface::HandleDragSize(c.start, c.growth, c.aspect), c.want);
    }
    ExpectNearXY(StickerSurface::PinchSize(Vector2(100.0f, 100.0f), 0.5f), Vector2(70.0f, 70.0f));
    ExpectNearXY(StickerSurface::PinchSize(Vector2(100.0f, 100.0f), 20.0f), Vector2(2000.0f, 2000.0f));

    // A real handle drag: grabbed on the ring straight right, pulled out by 10 and turned a
    // quarter anticlockwise; the width follows the sprite again.
    const float grab = 200.0f;
    manager->OnDown(At(grab, 0.0f));
    EXPECT_EQ(layer->SurfaceState(), State::Scaling);
    manager->OnDragUpdate(At(0.0f, grab + 10.0f), Vector3());
    ExpectNearXY(sticker->Size(), Vector2(268.28f, 134.14f), 0.05f);
    EXPECT_NEAR(sticker->StickerRot->localEulerAngles().z, 90.0f, 0.05f);
    manager->OnUp(At(0.0f, grab + 10.0f));
    EXPECT_EQ(layer->SurfaceState(), State::Active);
}

// A sticker is off the canvas when its middle half misses the canvas; touching edges miss.
TEST_F(StickerSurfaceTest, OffCanvasTestUsesTheMiddleHalfOfEachSide) {
    Sticker* sticker = Drop(wide, 0.0f, 0.0f);
    ASSERT_NE(sticker, nullptr);
    struct Case {
        Vector2 pos;
        Vector2 size;
        bool off;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, {240.0f, 120.0f}, false},
        {{459.0f, 0.0f}, {240.0f, 120.0f}, false},  // 399..519 meets the right edge
        {{460.0f, 0.0f}, {240.0f, 120.0f}, true},   // 400..520 only touches it
        {{0.0f, -330.0f}, {240.0f, 120.0f}, true},  // -360..-300 touches the bottom
        {{0.0f, -329.0f}, {240.0f, 120.0f}, false},
        {{-700.0f, 0.0f}, {240.0f, 120.0f}, true},
        {{0.0f, 250.0f}, {800.0f, 100.0f}, false},  // far wider than high, on the canvas
        {{0.0f, 330.0f}, {800.0f, 100.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << "," << c.pos.y << " " << c.size.x << "x" << c.size.y);
        sticker->aspect = c.size.x / c.size.y;
        StickerSurface::SetStickerTransform(*sticker, c.pos, Vector3(), c.size);
        EXPECT_EQ(manager->IsStickerOffCanvas(*sticker), c.off);
    }
}

// Without KeepStickersSelectable a deselected sticker stays unselectable by touch; with it the
// sticker placed last wins under the finger, and touching the current core makes it pending.
TEST_F(StickerSurfaceTest, TouchSelectionFollowsKeepStickersSelectable) {
    layer->KeepStickersSelectable = false;
    Sticker* first = Drop(square, 0.0f, 0.0f);
    Sticker* second = Drop(square, 20.0f, 0.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(layer->PendingSticker(), first);
    EXPECT_FALSE(first->ControlsShown());
    // A touch on nothing keeps the selection in this mode; one outside the page drops it.
    manager->OnDown(At(-200.0f, 200.0f));
    manager->OnUp(At(-200.0f, 200.0f));
    EXPECT_EQ(layer->CurrentSticker(), second);
    manager->OnDown(At(-500.0f, 0.0f));
    manager->OnUp(At(-500.0f, 0.0f));
    EXPECT_EQ(layer->SurfaceState(), State::Rest);
    manager->OnDown(At(0.0f, 0.0f));
    manager->OnUp(At(0.0f, 0.0f));
    EXPECT_EQ(layer->CurrentSticker(), nullptr);

    layer->KeepStickersSelectable = true;
    manager->OnDown(At(10.0f, 0.0f));
    EXPECT_EQ(layer->CurrentSticker(), second);
    EXPECT_EQ(layer->SurfaceState(), State::Moving);
    manager->OnUp(At(10.0f, 0.0f));
    EXPECT_EQ(layer->SurfaceState(), State::Active);
    EXPECT_TRUE(second->ControlsShown());

    // Touching the current core again: it becomes pending while it stays selected.
    manager->OnDown(At(10.0f, 0.0f));
    EXPECT_EQ(layer->CurrentSticker(), second);
    EXPECT_EQ(layer->PendingSticker(), second);
    manager->OnUp(At(10.0f, 0.0f));
    StickerSignalNotes notes;
    Signal::AddListener<SignalType::DrawSticker, &StickerSignalNotes::OnDrawn>(&notes);
    layer->DrawSticker();
    Signal::RemoveListener<SignalType::DrawSticker, &StickerSignalNotes::OnDrawn>(&notes);
    ASSERT_EQ(notes.Drawn.size(), 1u);
    EXPECT_EQ(notes.Drawn[0], second);
    EXPECT_EQ(layer->CurrentSticker(), second);
}

// Deleting sends RemovedSticker while the sticker is still on the layer.
TEST_F(StickerSurfaceTest, DeleteAnnouncesTheStickerBeforeRemovingIt) {
    Sticker* sticker = Drop(square, 0.0f, 0.0f);
    StickerSignalNotes notes;
    notes.Layer = layer;
    Signal::AddListener<SignalType::RemovedSticker, &StickerSignalNotes::OnRemoved>(&notes);
    Signal::Send<SignalType::RemoveActiveSticker>();
    Signal::RemoveListener<SignalType::RemovedSticker, &StickerSignalNotes::OnRemoved>(&notes);
    EXPECT_EQ(notes.Removed, sticker);
    EXPECT_EQ(notes.CountAtRemoval, 1);
    EXPECT_EQ(layer->StickerCount(), 0);
    EXPECT_EQ(layer->SurfaceState(), State::Rest);
}

// Placed, moved, then dragged off: removed, and one undo brings it back where it last stood,
// not selected. A drawn sticker dragged off is removed without a record.
TEST_F(StickerSurfaceTest, DraggedOffTheCanvasAndUndoneComesBackWhereItStood) {
    Sticker* sticker = Drop(wide, 0.0f, 150.0f);
    const std::string guid = sticker->StickerGuid;
    Drag(0.0f, 150.0f, 100.0f, 150.0f);
    ExpectNearXY(Pos(sticker), Vector2(100.0f, 150.0f), 0.05f);
    EXPECT_EQ(manager->UndoManager().UndoCount(), 1u);
    {
        engine::LogCapture log;
        Drag(100.0f, 150.0f, 700.0f, 150.0f);
        EXPECT_TRUE(log.Contains("wide sticker off canvas, removing..."));
    }
    EXPECT_EQ(layer->StickerCount(), 0);
    EXPECT_EQ(layer->SurfaceState(), State::Rest);
    EXPECT_EQ(manager->UndoManager().UndoCount(), 2u);

    Signal::Send<SignalType::Undo>();
    ASSERT_EQ(layer->StickerCount(), 1);
    Sticker* back = layer->FindStickerByGuid(guid);
    ASSERT_NE(back, nullptr);
    ExpectNearXY(Pos(back), Vector2(100.0f, 150.0f), 0.05f);
    EXPECT_EQ(layer->CurrentSticker(), nullptr);
    EXPECT_FALSE(back->ControlsShown());
    // The same identity twice is refused.
    Signal::Send<SignalType::Redo>();
    EXPECT_EQ(layer->StickerCount(), 0);
    manager->UndoManager().Undo();
    manager->UndoManager().Redo();
    Signal::Send<SignalType::Undo>();
    EXPECT_EQ(layer->StickerCount(), 1);

    // Drawn, reselected by touch and dragged off: gone without a new record.
    Sticker* drawn = Drop(square, -100.0f, 0.0f);
    layer->DeselectSticker();
    layer->DrawSticker();
    const size_t records = manager->UndoManager().UndoCount();
    Drag(-100.0f, 0.0f, -100.0f, -500.0f);
    EXPECT_EQ(layer->FindStickerByGuid(drawn->StickerGuid), nullptr);
    EXPECT_EQ(manager->UndoManager().UndoCount(), records);
}

// Saved stickers come back in list order with their transforms and order, none selected.
TEST_F(StickerSurfaceTest, RestoreRecreatesTheStickersInListOrder) {
    Drop(wide, -100.0f, 0.0f);
    Drop(square, 100.0f, 50.0f);
    StickerSurface::SetStickerTransform(*layer->CurrentSticker(), Vector2(120.0f, 60.0f), Vector3(0.0f, 0.0f, 30.0f),
                                        Vector2(150.0f, 150.0f));
    std::vector<StickerInstance> saved;
    layer->Serialize(saved);
    ASSERT_EQ(saved.size(), 2u);
    layer->RefreshColoringPage();
    EXPECT_EQ(layer->StickerCount(), 0);
    Step();
    layer->Deserialize(saved);
    const std::vector<Sticker*> back = layer->Stickers();
    ASSERT_EQ(back.size(), 2u);
    for (size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back[i]->StickerGuid, saved[i].StickerGuid);
        ExpectNearXY(Pos(back[i]), saved[i].Pos);
        ExpectNearXY(back[i]->Size(), saved[i].Scale);
        EXPECT_NEAR(back[i]->StickerRot->localEulerAngles().z, saved[i].EulerAngles.z, 0.01f);
        EXPECT_EQ(StickerSurface::GetStickerOrderIndex(*back[i]), saved[i].OrderIndex);
        EXPECT_FALSE(back[i]->ControlsShown());
    }
    EXPECT_EQ(layer->CurrentSticker(), nullptr);
    EXPECT_EQ(layer->SurfaceState(), State::Rest);
}

// A drawer's choice places the sticker while another tool is selected; touches wait.
TEST_F(StickerSurfaceTest, ADrawerChoicePlacesWhileTheLayerIsInactive) {
    manager->DisableSurfaces();
    ASSERT_FALSE(layer->IsActive());
    Signal::Send<SignalType::SelectSticker>(*square, Vector2());
    ASSERT_EQ(layer->StickerCount(), 1);
    // Auto placed at (0.5, 0.75) of the screen: canvas (0, 150).
    ExpectNearXY(Pos(layer->CurrentSticker()), Vector2(0.0f, 150.0f), 0.05f);
    manager->OnDown(At(0.0f, 150.0f));
    EXPECT_EQ(layer->SurfaceState(), State::Active);
}

// The on-screen controls: the pinch form floors the size at 70 and turns the sticker with the
// rotation part; the handles take at least 70; delete removes the current sticker.
TEST_F(StickerSurfaceTest, ControllerResizesTurnsAndDeletes) {
    Sticker* sticker = Drop(square, 0.0f, 0.0f);
    auto* controller = sticker->gameObject()->AddComponent<StickerController>();
    controller->CurrentSticker = sticker;
    controller->ScaleRect = engine::RectTransform::Create("Scale", sticker->transform());
    controller->ScaleRect->SetSizeDelta(Vector2(120.0f, 120.0f));
    controller->RotationRect = engine::RectTransform::Create("Rotation", sticker->transform());
    controller->Handles.emplace_back(engine::RectTransform::Create("Handle", sticker->transform()));
    controller->StartManipulation(0.0f);
    controller->ManipulateController(0.25f, 30.0f);
    ExpectNearXY(sticker->Size(), Vector2(70.0f, 70.0f));
    ExpectNearXY(controller->ScaleRect->rect().Size(), Vector2(70.0f, 70.0f));
    ExpectNearXY(controller->Handles[0]->rect().Size(), Vector2(70.0f, 70.0f));
    EXPECT_NEAR(sticker->StickerRect->localEulerAngles().z, 30.0f, 0.01f);
    controller->ManipulateController(3.0f, 0.0f);
    ExpectNearXY(controller->Handles[0]->rect().Size(), Vector2(143.8f, 143.8f));
    controller->DeleteSticker();
    EXPECT_EQ(layer->StickerCount(), 0);
    EXPECT_EQ(controller->CurrentSticker.Get(), nullptr);
}

// Comparing sticker items ignores case.
TEST(StickerComparerTest, OrdersByIdIgnoringCase) {
    StickerData a, b, c;
    a.Id = "apple";
    b.Id = "Banana";
    c.Id = "cherry";
    std::vector<StickerItem> items = {StickerItem(c), StickerItem(a), StickerItem(b)};
    std::sort(items.begin(), items.end(), [](const StickerItem& x, const StickerItem& y) { return StickerComparer()(x, y); });
    EXPECT_EQ(items[0].Id, "apple");
    EXPECT_EQ(items[1].Id, "Banana");
    EXPECT_EQ(items[2].Id, "cherry");
}

// Zoom, pan and the multi-touch window.
class CanvasZoomTest : public StickerSurfaceTest {
protected:
    void SetUp() override {
        StickerSurfaceTest::SetUp();
        manager->HandleToolChanged(ToolType::Brush);
    }

    // Two fingers around canvas point (x, y), `span` pixels apart, to `endSpan`.
    void Pinch(float span, float endSpan, Vector3 centre = Vector3(960.0f, 540.0f, 0.0f)) {
        const Vector3 half(span / 2.0f, 0.0f, 0.0f);
        const Vector3 endHalf(endSpan / 2.0f, 0.0f, 0.0f);
        manager->OnPinchStart(centre - half, centre + half);
        manager->OnPinchUpdate(centre - endHalf, centre + endHalf);
    }
    void Release(float endSpan, Vector3 centre = Vector3(960.0f, 540.0f, 0.0f)) {
        const Vector3 endHalf(endSpan / 2.0f, 0.0f, 0.0f);
        manager->OnPinchEnd(centre - endHalf, centre + endHalf);
    }
};

TEST_F(CanvasZoomTest, SecondFingerCountsOnlyWithinAQuarterSecond) {
    InputManager* input = Manager::InputManager();
    ASSERT_NE(input, nullptr);
    for (const float wait : {0.2f, 0.3f}) {
        SCOPED_TRACE(wait);
        input->SetMultiTouchActive(true);
        manager->OnDown(At(0.0f, 0.0f));
        StepSeconds(wait);
        manager->OnUpdate(At(1.0f, 0.0f));
        EXPECT_EQ(input->MultiActive(), wait < 0.25f);
        manager->OnUp(At(1.0f, 0.0f));
        Step();
        EXPECT_TRUE(input->MultiActive());  // no pointer down: on again
    }
}

TEST_F(CanvasZoomTest, FingersSpreadingZoomAndTheReleaseSettlesInsideTheLimits) {
    Pinch(200.0f, 400.0f);
    EXPECT_NEAR(manager->GetZoomFactor(), 2.0f, 1e-4f);
    Release(400.0f);
    StepSeconds(0.6f);
    EXPECT_NEAR(manager->GetZoomFactor(), 2.0f, 1e-4f);

    struct Case {
        const char* what;
        float zoom;       // reached before the release
        Vector3 pan;      // camera position then
        float wantZoom;
        Vector2 wantPan;
    };
    const Case cases[] = {
        {"below the least", 0.8f, {100.0f, -50.0f, -10.0f}, 1.0f, {0.0f, 0.0f}},
        {"over the most", 4.0f, {500.0f, -400.0f, -10.0f}, 3.0f, {280.0f, -240.0f}},
        {"exactly the least", 1.0f, {30.0f, 20.0f, -10.0f}, 1.0f, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->SetZoomFactor(1.0f);
        manager->SetPanPosition(c.pan);
        Pinch(200.0f, 200.0f * c.zoom);
        EXPECT_NEAR(manager->GetZoomFactor(), c.zoom, 1e-3f);
        Release(200.0f * c.zoom);
        StepSeconds(0.25f);
        EXPECT_NE(manager->GetPanPosition().x, c.wantPan.x);  // still settling
        StepSeconds(0.3f);
        EXPECT_NEAR(manager->GetZoomFactor(), c.wantZoom, 1e-3f);
        EXPECT_NEAR(manager->GetPanPosition().x, c.wantPan.x, 1e-2f);
        EXPECT_NEAR(manager->GetPanPosition().y, c.wantPan.y, 1e-2f);
        EXPECT_FLOAT_EQ(manager->GetPanPosition().z, -10.0f);
    }
}

// Not allowed, disabled, or fingers starting at one point: the view stays; a selected sticker
// takes the pinch instead and the camera stays.
TEST_F(CanvasZoomTest, PinchesIgnoredOrTakenByTheStickerLayer) {
    manager->AllowPinch(false);
    Pinch(200.0f, 400.0f);
    EXPECT_FLOAT_EQ(manager->GetZoomFactor(), 1.0f);
    manager->AllowPinch(true);
    manager->DisablePinch();
    EXPECT_FALSE(manager->CanPinch());
    Pinch(200.0f, 400.0f);
    EXPECT_FLOAT_EQ(manager->GetZoomFactor(), 1.0f);
    manager->EnablePinch();
    Pinch(0.0f, 400.0f);
    EXPECT_FLOAT_EQ(manager->GetZoomFactor(), 1.0f);
    Release(400.0f);

    manager->EnableStickerSurface(true);
    Sticker* sticker = Drop(square, 0.0f, 0.0f);
    ASSERT_EQ(sticker->Size().y, 120.0f);
    Pinch(200.0f, 100.0f);
    EXPECT_EQ(layer->SurfaceState(), State::Pinching);
    EXPECT_FLOAT_EQ(manager->GetZoomFactor(), 1.0f);
    ExpectNearXY(sticker->Size(), Vector2(70.0f, 70.0f));
    // A quarter turn of the fingers turns the sticker with them.
    manager->OnPinchUpdate(Vector3(960.0f, 440.0f, 0.0f), Vector3(960.0f, 640.0f, 0.0f));
    EXPECT_NEAR(sticker->StickerRot->localEulerAngles().z, 90.0f, 0.05f);
    {
        engine::LogCapture log;
        Release(100.0f);
        EXPECT_TRUE(log.Contains("PinchEnd on Stickers"));
    }
    EXPECT_EQ(layer->SurfaceState(), State::Active);
    EXPECT_FLOAT_EQ(manager->GetPanPosition().x, 0.0f);
    // Fingers starting at one point leave the sticker as it is.
    const Vector2 before = sticker->Size();
    Pinch(0.0f, 300.0f);
    ExpectNearXY(sticker->Size(), before);
    Release(300.0f);
}

}  // namespace
