/*
 * Builds a colour strip at the bottom edge of the screen, fills it from the palette and slides it
 * in and out. BuildPicker sets Container and ColorsScroll, which the other steps use but can do
 * without. Initialize lowers the container, then loads and lists the swatches; Enter and Exit move
 * it by the same 300 units, so the three distances must agree.
 */
#include "care/salon/ColorPicker_Ctrl.h"

#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/StampColorModule.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"

namespace {

constexpr const char* kSwatch = "PetColor_Swatch";

// Makes one swatch cell and hands its three images to the StampColorModule. None of them is a
// raycast target, so they do not catch pointer hits. When centred, the 96 unit fill leaves (104 -
// 96) / 2 = 4 units of grey outline on each side, and the 120 unit highlight reaches 5 beyond the
// 110 unit cell.
engine::GameObject* BuildSwatch(engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(kSwatch, parent);
    rect->SetSizeDelta(engine::Vector2(110.0f, 110.0f));
    auto* panel = rect->gameObject()->AddComponent<StampColorModule>();
    engine::RectTransform* frame = engine::RectTransform::Create("Highlight", rect);
    frame->SetSizeDelta(engine::Vector2(120.0f, 120.0f));
    panel->Highlight = frame->gameObject()->AddComponent<engine::Image>();
    panel->Highlight->SetRaycastTarget(false);
    engine::RectTransform* outline = engine::RectTransform::Create("Outline", rect);
    outline->SetSizeDelta(engine::Vector2(104.0f, 104.0f));
    panel->Outline = outline->gameObject()->AddComponent<engine::Image>();
    panel->Outline->SetColor(engine::Color(0.6f, 0.6f, 0.6f, 1.0f));
    panel->Outline->SetRaycastTarget(false);
    outline->gameObject()->SetActive(false);
    engine::RectTransform* fill = engine::RectTransform::Create("Fill", rect);
    fill->SetSizeDelta(engine::Vector2(96.0f, 96.0f));
    panel->Fill = fill->gameObject()->AddComponent<engine::Image>();
    panel->Fill->SetRaycastTarget(false);
    return rect->gameObject();
}

void BuildPicker(ColorPicker_Ctrl& screen) {
    engine::RectTransform* container = engine::RectTransform::Create("Container", screen.transform());
    // A zero-height line across the whole bottom edge, so the strip is placed from the bottom of
    // the screen at any width.
    container->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    container->SetAnchorMax(engine::Vector2(1.0f, 0.0f));
    container->SetPivot(engine::Vector2(0.5f, 0.0f));
    container->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    screen.Container = container;
    engine::RectTransform* rect = engine::RectTransform::Create("ColorsScroll", container);
    // Only the anchors are set here; the offsets depend on the screen's aspect, so Initialize sets
    // them.
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 0.0f));
    auto* band = rect->gameObject()->AddComponent<engine::Image>();
    band->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
    engine::RectTransform* strip = engine::RectTransform::Create("Container", rect);
    strip->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    rect->gameObject()->AddComponent<engine::EventTrigger>();
    auto* list = rect->gameObject()->AddComponent<InfiniteScroll>();
    list->Container = strip;
    list->Width = 11;
    list->VerticalSpacing = 128.0f;
    screen.ColorsScroll = list;
}

// Runs during static initialization. kSwatch names the cell builder here and again in Initialize's
// SetItems call, so both must use the same name.
const bool kRegistered = DialogScreenTable::Add<ColorPicker_Ctrl>(0, {{kSwatch, &BuildSwatch}}, &BuildPicker);

}  // namespace

// The side margins grow with the aspect: 1.5 gives 160 * 1.5 = 240 units on the left and right.
// The height stays 180.
void ColorPicker_Ctrl::ListInsets(float aspect, engine::Vector2& offsetMin, engine::Vector2& offsetMax) {
    offsetMin = engine::Vector2(160.0f * aspect, 0.0f);
    offsetMax = engine::Vector2(-160.0f * aspect, 180.0f);
}

engine::Routine ColorPicker_Ctrl::Initialize() {
    // 1.
    if (Container) {
        // Lowering by 300 clears the 180 unit strip from the screen, and Enter's slide of 300
        // brings it back to where it was built.
        MoveBy(Container->gameObject(), engine::Vector3(0.0f, -300.0f, 0.0f));
        Container->gameObject()->SetActive(false);
    }
    // 2.
    const float h = static_cast<float>(engine::Screen::Height());
    // A screen height of zero counts as square instead of dividing by zero.
    const float a = h > 0.0f ? static_cast<float>(engine::Screen::Width()) / h : 1.0f;
    if (ColorsScroll)
        if (engine::RectTransform* rect = engine::RectTransform::Of(ColorsScroll->transform())) {
            engine::Vector2 lo, hi;
            ListInsets(a, lo, hi);
            rect->SetOffsetMin(lo);
            rect->SetOffsetMax(hi);
        }
    // 3.
    co_await engine::NextFrame();
    // 4.
    LoadData();
    // Checked before front(), which needs at least one swatch.
    if (_colorsData.empty()) {
        engine::Log::Error("The colour picker has no EggColors to show; its strip stays empty.");
        co_return;
    }
    _selected = _colorsData.front();
    if (ColorsScroll) {
        ColorsScroll->HorzSpacing = 128.0f;
        InfiniteScroll::Items items(_colorsData.begin(), _colorsData.end());
        ColorsScroll->SetItems(items, this, InvType::Egg, kSwatch, _selected);
        ColorsScroll->SetSelected(_selected);
    }
    // 5.
    co_await engine::NextFrame();
}

void ColorPicker_Ctrl::LoadData() {
    // Emptied first, so loading again does not double the swatches and a failed load leaves none.
    _colorsData.clear();
    DataManager* data = Manager::DataManager();
    // The leading :: is needed because inside the class ColorsData names the accessor, not the
    // table type.
    const ::ColorsData* colors = data ? data->GetData<::ColorsData>() : nullptr;
    if (colors == nullptr) {
        engine::Log::Error("The colour picker found no ColorsData.");
        return;
    }
    ColoringAssets* assets = nullptr;
    if (LocationManager* places = Manager::LocationManager())
        if (SurfaceManager* surfaces = places->ActiveSurfaceManager.Get()) assets = surfaces->Assets.Get();
    for (const std::string& id : colors->EggColors) {
        // Without an active surface manager assets stays null, so each id is warned about and
        // skipped.
        std::shared_ptr<SwatchData> swatch = assets ? assets->GetItem<SwatchData>(InvType::Color, id) : nullptr;
        if (!swatch) {
            engine::Log::Warning("The colour picker has no colour " + id + "; it is left out of the strip.");
            continue;
        }
        _colorsData.push_back(swatch);
    }
}

void ColorPicker_Ctrl::Enter() {
    // With nothing to slide, the entry is reported at once, since no tween will end to report it.
    if (!Container) {
        Entered();
        return;
    }
    Container->gameObject()->SetActive(true);
    // A weak handle, as the dialog may be destroyed before the slide ends.
    engine::Ref<ColorPicker_Ctrl> self(this);
    SlideUp(Container->gameObject(), 300.0f, 0.5f, [self] {
        if (self) self->Entered();
    });
}

// Takes half of Enter's time and reports Exited when the slide ends; the container is not
// deactivated here.
void ColorPicker_Ctrl::Exit() {
    if (!Container) {
        Exited();
        return;
    }
    engine::Ref<ColorPicker_Ctrl> self(this);
    SlideDown(Container->gameObject(), 300.0f, 0.25f, [self] {
        if (self) self->Exited();
    });
}
