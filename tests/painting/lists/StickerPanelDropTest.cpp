/*
 * Plays sticker picks on a list of StickerModule panels and checks what arrives in the
 * StickerSurface behind it. SetUp lays the list over a painting stack and gives both the same item
 * objects, so a test can follow one item from its panel to the sticker placed for it.
 * DragOutAndDrop plays a whole pick by drag, while DrawNotes listens to the DrawSticker signal and
 * notes the layer's sticker count at that moment, which shows whether the old sticker was drawn
 * before the new one came in.
 */
#include <memory>
#include <vector>

#include "content/inventory/StickerItem.h"
#include "core/signals/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "painting/lists/StickerModule.h"
#include "painting/surfaces/Sticker.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "tests/painting/lists/ScrollListTestKit.h"

namespace {

constexpr int kStickerSlot = 7;

std::shared_ptr<StickerItem> PanelSticker(const std::string& id) {
    StickerData row(id);
    row.Id = id;
    auto item = std::make_shared<StickerItem>(row);
    auto texture = engine::Texture2D::Create(100, 100, id);
    item->Sticker = engine::Sprite::Create(texture, engine::Rect(0, 0, 100.0f, 100.0f), engine::Vector2(0.5f, 0.5f), 100.0f, id);
    return item;
}

// What the sticker layer drew, and how many stickers it held at that moment.
struct DrawNotes {
    StickerSurface* Layer = nullptr;
    std::vector<Sticker*> Drawn;
    std::vector<int> CountAtDraw;
    void OnDrawn(Sticker* s) {
        Drawn.push_back(s);
        CountAtDraw.push_back(Layer->StickerCount());
    }
};

// A sticker list (100 x 100 icons) along the bottom of the screen over the painting stack, whose
// page fills the 2048 x 1536 screen.
class StickerPanelDropTest : public ScrollListTestKit {
protected:
    StickerPanelDropTest() {
        Only({"AssetManager", "SoundManager", "DialogManager", "LocationManager"});
        Include("InputManager");
    }

    void SetUp() override {
        ScrollListTestKit::SetUp();
        stack = SurfaceStack::Build(false, BrushItem());
        stack->Initialize();
        layer = stack->Stickers.Get();
        notes.Layer = layer;
        owner->Modules.push_back({"StickerPanel", &BuildSticker});
        for (int i = 0; i < 24; ++i) {
            std::shared_ptr<StickerItem> item = PanelSticker("st" + std::to_string(i));
            stack->Assets->AddItem(InvType::Sticker, item);
            items.push_back(item);
        }
        stack->EnableStickerSurface(true);
        list->DragableItems = true;
        list->DragOutDirection = DirectionType::Up;
        // Called directly because Fill would make plain Color items; these are stickers, already
        // in `items`.
        list->SetItems(items, owner, InvType::Sticker, "StickerPanel", nullptr);
        Step(1);
        // Added last, after the first frame, so that nothing drawn during set-up lands in the
        // notes.
        Signal::AddListener<SignalType::DrawSticker, &DrawNotes::OnDrawn>(&notes);
    }
    void TearDown() override {
        // The signal was given the address of a fixture member, so the listener has to go before
        // the fixture is destroyed.
        Signal::RemoveListener<SignalType::DrawSticker, &DrawNotes::OnDrawn>(&notes);
        ScrollListTestKit::TearDown();
    }

    static engine::GameObject* BuildSticker(engine::Transform* parent) {
        engine::RectTransform* rect = engine::RectTransform::Create("StickerPanel", parent);
        rect->SetSizeDelta(engine::Vector2(90.0f, 90.0f));
        auto* panel = rect->gameObject()->AddComponent<StickerModule>();
        engine::RectTransform* fill = engine::RectTransform::Create("Fill", rect);
        // Larger than the 90 x 90 panel, and the size that grips are measured against: a grip of
        // -45 gives -45 / 100 = -0.45, where the panel's own width would give -0.5.
        fill->SetSizeDelta(engine::Vector2(100.0f, 100.0f));
        panel->Fill = fill->gameObject()->AddComponent<engine::Image>();
        return rect->gameObject();
    }

    // This list holds StickerModule panels, so the kit's PanelAt must not be used here.
    StickerModule* Panel(int slot) const { return static_cast<StickerModule*>(list->Panel(slot)); }

    // Presses the slot's icon `grip` off its centre, lifts it out of the list, carries it to
    // `drop` and lets go.
    void DragOutAndDrop(int slot, engine::Vector2 grip, engine::Vector2 drop) {
        // Six steps of 30 raise the finger by 180: a grip at the icon's centre goes from y 150 to
        // 330, and one 30 below it ends at 300, both clear of the band's top at 250.
        DragFrom(SlotScreen(slot) + grip, engine::Vector2(0.0f, 30.0f), 6);
        ASSERT_TRUE(list->PlacingDraggedItem());
        const engine::Vector2 step = drop - last;
        list->OnDragStep(Pointer(drop, step, true, false));
        Step(1);
        list->OnRelease(Pointer(drop, {}, true, false));
    }

    SurfaceManager* stack = nullptr;
    StickerSurface* layer = nullptr;
    DrawNotes notes;
};

// Released over the page, the sticker goes to the layer held where the finger held the icon: signed
// fractions of the icon from its pivot, clamped to [-1, 1].
TEST_F(StickerPanelDropTest, DragOutHandsTheStickerOverWithTheGrip) {
    struct {
        engine::Vector2 grip, offset;
    } cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}},
        {{20.0f, -30.0f}, {0.2f, -0.3f}},
        {{-45.0f, 40.0f}, {-0.45f, 0.4f}},
    };
    const engine::Vector2 page(1024.0f, 768.0f);
    int placed = 0;
    for (const auto& c : cases) {
        StickerModule* panel = Panel(kStickerSlot);
        ASSERT_NE(panel, nullptr);
        std::shared_ptr<StickerItem> item = panel->Data;
        ASSERT_NE(item, nullptr);
        DragOutAndDrop(kStickerSlot, c.grip, page);
        ASSERT_EQ(layer->StickerCount(), ++placed) << c.grip.ToString();
        EXPECT_TRUE(item->DragOut);
        EXPECT_NEAR(item->DragOffset.x, c.offset.x, 1e-3f) << c.grip.ToString();
        EXPECT_NEAR(item->DragOffset.y, c.offset.y, 1e-3f) << c.grip.ToString();
        EXPECT_GE(item->DragOffset.x, -1.0f);
        EXPECT_LE(item->DragOffset.x, 1.0f);
        EXPECT_EQ(layer->CurrentSticker()->StickerItem, item) << c.grip.ToString();
        EXPECT_FALSE(list->PlacingDraggedItem());
        StepSeconds(0.4f);
    }
    EXPECT_EQ(Count("Drag out Sticker: "), 3);
    EXPECT_EQ(Count("OffPercent: "), 3);
}

// Picking a sticker, by a drag out or a tap, first has the layer draw the one left pending; the
// layer still holds only the old stickers then.
TEST_F(StickerPanelDropTest, PickingAStickerDrawsThePendingOneFirst) {
    for (bool tap : {false, true}) {
        // Read in each round because stickers stay counted once drawn. In the drag round the layer
        // goes from 0 to 1 with the first drop, still holds 1 when that one is drawn, and ends at
        // 2.
        const int before = layer->StickerCount();
        DragOutAndDrop(kStickerSlot, {}, engine::Vector2(900.0f, 700.0f));
        StepSeconds(0.4f);
        ASSERT_EQ(layer->StickerCount(), before + 1);
        Sticker* pending = layer->CurrentSticker();
        layer->DeselectSticker();
        ASSERT_EQ(layer->PendingSticker(), pending);
        // The first drop may have caused a draw of its own; only the second pick is to be counted.
        notes.Drawn.clear();
        notes.CountAtDraw.clear();
        if (tap) {
            StickerModule* panel = Panel(kStickerSlot);
            // The tap is played on the panel itself, not through the list's pointer events, so the
            // test sets the panel's Parent by hand and calls Touch before Select.
            panel->Parent = owner;
            std::string failure;
            panel->Touch();
            ASSERT_TRUE(panel->Select(failure));
            StepSeconds(0.8f);
        } else {
            DragOutAndDrop(kStickerSlot, {}, engine::Vector2(1100.0f, 800.0f));
        }
        ASSERT_EQ(notes.Drawn.size(), 1u) << (tap ? "tap" : "drag");
        EXPECT_EQ(notes.Drawn[0], pending);
        EXPECT_EQ(notes.CountAtDraw[0], before + 1);
        EXPECT_EQ(layer->StickerCount(), before + 2);
        EXPECT_EQ(layer->PendingSticker(), nullptr);
        // Deselecting leaves the new sticker pending, as it did above, so it is drawn here before
        // the next round begins.
        layer->DeselectSticker();
        layer->DrawSticker();
        StepSeconds(0.4f);
    }
}

}  // namespace
