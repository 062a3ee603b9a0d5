/*
 * Hands stickers from a scroll panel to the page by two routes. A tap runs Select and FlyOut,
 * which detaches the icon, animates it and sends SelectSticker from the animation's callback. A
 * drag runs DragOut and then ReleaseDragOut, which records in the shared StickerItem where the
 * icon was held and sends SelectSticker at once. Both routes commit the pending sticker first, and
 * _ready keeps a second tap from starting another flight.
 */
#include "painting/lists/StickerModule.h"

#include <algorithm>
#include <cmath>

#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/dialogs/DialogController.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"

namespace {

void Show(engine::RectTransform* rect, bool on) {
    if (rect != nullptr) rect->gameObject()->SetActive(on);
}

// The size of local relative to size, with local's sign kept: -30 of 120 gives -0.25, and 150 of
// 100 is clamped to 1. A size of zero or less, or NaN, gives 0 instead of a division.
float Fraction(float local, float size) {
    if (!(size > 0.0f)) return 0.0f;
    const float f = std::clamp(std::fabs(local) / size, 0.0f, 1.0f);
    return local < 0.0f ? -f : f;
}

// The active sticker layer finalizes its pending sticker before a new one is handed over.
void CommitPendingSticker() {
    // Each step of the way to the sticker layer may be null, and then there is nothing to commit.
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* surfaces = places != nullptr ? places->ActiveSurfaceManager.Get() : nullptr;
    if (StickerSurface* stickers = surfaces != nullptr ? surfaces->Stickers.Get() : nullptr) stickers->DrawSticker();
}

}  // namespace

// Taken per axis: (-30, 20) in a 120 by 80 rect gives (-0.25, 0.25).
engine::Vector2 StickerModule::OffsetFraction(const engine::Vector2& local, const engine::Vector2& size) {
    return engine::Vector2(Fraction(local.x, size.x), Fraction(local.y, size.y));
}

void StickerModule::Initialize() {
    if (Divider) Divider->SetActive(false);
    Show(Highlight.Get(), false);
    _ready = true;
}

void StickerModule::SetData(const Item& item) {
    auto sticker = BindAs<StickerItem>(item, "Error: Could not convert data to StickerData.");
    Data = sticker;
    if (!sticker) return;
    if (Fill) Fill->SetSprite(sticker->StickerIcon);
    if (Divider) Divider->SetActive(false);
    _ready = true;
}

// Clears the drag mark that ReleaseDragOut may have left on the item, which is shared and outlives
// one gesture.
void StickerModule::Touch() {
    if (Data) Data->DragOut = false;
}

bool StickerModule::Select(std::string& failure) {
    (void)failure;
    // A tap while not ready still reports success, but starts no animation and sends nothing.
    if (!_ready) return true;
    _ready = false;
    _selected = true;
    DefaultSelectAnim();
    Show(Highlight.Get(), true);
    if (Data) engine::Log::Warning("Select Sticker: " + Data->AssetId + " Id: " + Data->Id);
    FlyOut();
    return true;
}

void StickerModule::FlyOut() {
    engine::RectTransform* icon = Fill ? Fill->rectTransform() : nullptr;
    // The callback holds its own pointer to the item, so binding the panel to other data during
    // the flight does not change which sticker lands.
    std::shared_ptr<StickerItem> item = Data;
    engine::Ref<StickerModule> self(this);
    // Nothing can fly, so the panel is made ready again here; the callback that otherwise does it
    // will not be created.
    if (icon == nullptr || !Parent || !item) {
        _ready = true;
        return;
    }
    // 1.
    icon->SetParent(Parent->transform(), true);
    // The panel lets go of the icon, so a SetData or SetDivider during the flight can't change it.
    Fill.Reset();
    Signal::Send<SignalType::DragSticker>(*item);
    // 2.
    const engine::Vector2 at = icon->anchoredPosition();
    // Read after the change of parent, so the position is relative to Parent. The move ends at (0,
    // 200): from (60, -300), v is (-60, 500), and the two halves of (-30, 250) add up to it.
    const engine::Vector3 v(-at.x, -at.y + 200.0f, 0.0f);
    // 3. The icon lands even when the panel went meanwhile.
    engine::Ref<engine::RectTransform> flying(icon);
    auto set = LumoTween::CreateSet("thing", [self, flying, item] {
        if (self) self->_ready = true;
        CommitPendingSticker();
        Signal::Send<SignalType::SelectSticker>(*item, engine::Vector2(0.0f, 0.0f));
        if (flying) engine::Object::Destroy(flying->gameObject());
    });
    set->Track(0)->AddUIMoveBy(icon, v * 0.5f, 0.3f, EaseType::EaseInQuad);
    set->Track(0)->AddUIMoveBy(icon, v * 0.5f, 0.3f, EaseType::EaseOutQuart);
    // The icon grows to 2.5 times and returns to 1 over the same two 0.3 second steps as the move.
    set->Track(1)->AddScaleTo(icon->gameObject(), 2.5f, 0.3f, EaseType::EaseOutQuad);
    set->Track(1)->AddScaleTo(icon->gameObject(), 1.0f, 0.3f, EaseType::EaseInQuart);
    set->Play();
}

void StickerModule::Unselect() {
    if (!_selected) return;
    Show(Highlight.Get(), false);
    _selected = false;
    if (Data) Data->DragOut = false;
}

// Shows the selection without a flight or a signal, and recentres the highlight.
void StickerModule::MarkSelected() {
    DefaultSelectAnim();
    if (Highlight) {
        Show(Highlight.Get(), true);
        Highlight->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    _selected = true;
}

// The divider and the icon are placed only when the divider is shown. Fill may be null here once
// the icon has flown out.
void StickerModule::SetDivider(bool active, bool top) {
    (void)top;
    if (!Divider) return;
    Divider->SetActive(active);
    if (!active) return;
    if (Fill && Fill->rectTransform()) Fill->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    if (auto* rect = engine::RectTransform::Of(Divider->transform()))
        rect->SetAnchoredPosition(engine::Vector2(25.0f, 0.0f));
}

// Announces the drag only; the sticker itself is handed over by ReleaseDragOut.
void StickerModule::DragOut() {
    if (Data) engine::Log::Info("Drag out Sticker: " + Data->AssetId + " Id: " + Data->Id);
    Show(Highlight.Get(), false);
    if (Data) Signal::Send<SignalType::DragSticker>(*Data);
}

void StickerModule::ReleaseDragOut(const engine::Vector2& pos) {
    if (!Data) return;
    // 1.
    engine::Camera* cam = nullptr;
    if (DialogManager* dialogs = Manager::DialogManager()) {
        ColoringTools_Ctrl* tools = dialogs->GetDialog<ColoringTools_Ctrl>();
        engine::Canvas* canvas = tools ? tools->GetComponentInParent<engine::Canvas>(true) : nullptr;
        // Uses the camera of the canvas that holds the tools dialog, or the default UI camera when
        // there is no such canvas. Without a DialogManager the camera stays null.
        cam = canvas ? canvas->worldCamera() : dialogs->DefaultUICamera();
    }
    engine::Vector2 local;
    engine::RectTransform* icon = Fill ? Fill->rectTransform() : nullptr;
    if (icon != nullptr) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(icon, pos, cam, local);
    // 2.
    Data->DragOut = true;
    const engine::Vector2 f = OffsetFraction(local, icon ? engine::Vector2(icon->rect().width, icon->rect().height) : engine::Vector2());
    Data->DragOffset = engine::Vector3(f.x, f.y, 0.0f);
    // 3.
    CommitPendingSticker();
    Signal::Send<SignalType::SelectSticker>(*Data, pos);
    // 4.
    engine::Log::Info("Position: " + pos.ToString() + " - Offset: " + local.ToString() + " OffPercent: " + f.ToString());
}
