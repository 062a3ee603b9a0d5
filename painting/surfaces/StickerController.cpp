/*
 * Turns drags and pinches on a set of control rects into a size and an angle for CurrentSticker. A
 * handle drag begins in IsPointInHandle, a pinch in StartManipulation; both record starting
 * values, and the matching ManipulateController works from those rather than from the previous
 * move. Sizes pass through ApplySize to the control rect, the sticker and the handles, angles
 * through RotationRect to the sticker. EndControllerManipulation closes the gesture and brings the
 * bottom buttons back.
 */
#include "painting/surfaces/StickerController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/Easing.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/tween/LumoTweenTrack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "painting/surfaces/Sticker.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"

namespace {
constexpr float kSizeFloor = 70.0f;
constexpr float kFadeTime = 0.2f;
constexpr float kFadeInDelay = 0.1f;
constexpr float kSnapTime = 0.12f;

// Raises the shorter side to 70 and keeps the proportions: 100 x 35 becomes 200 x 70. A shorter
// side of zero or less offers no ratio to keep, so the result is 70 x 70. There is no upper limit.
engine::Vector2 Floored(float w, float h) {
    if (w >= h && h < kSizeFloor) return engine::Vector2(h > 0.0f ? w * kSizeFloor / h : kSizeFloor, kSizeFloor);
    if (w < kSizeFloor && w < h) return engine::Vector2(kSizeFloor, w > 0.0f ? kSizeFloor / w * h : kSizeFloor);
    return engine::Vector2(w, h);
}

// Looked up on each use, since the active surface manager can change; null as soon as one link of
// the chain is missing.
const engine::Camera* LayerCamera() {
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* manager = places != nullptr ? places->ActiveSurfaceManager.Get() : nullptr;
    StickerSurface* layer = manager != nullptr ? manager->Stickers.Get() : nullptr;
    return layer != nullptr ? layer->MainCamera.Get() : nullptr;
}
}  // namespace

void StickerController::OnDestroy() {
    // The fade was handed raw Graphic pointers, so it is stopped together with the controller.
    if (_buttonHideTweenSet) _buttonHideTweenSet->Kill();
}

// The signal names no sticker: StickerSurface's listener removes the one the surface itself holds
// as current.
void StickerController::DeleteSticker() {
    Signal::Send<SignalType::RemoveActiveSticker>();
    CurrentSticker = nullptr;
}

bool StickerController::LocalPoint(const engine::Vector2& screen, engine::Vector2& local) const {
    const Sticker* sticker = CurrentSticker.Get();
    const engine::RectTransform* rect = sticker != nullptr ? sticker->StickerRect.Get() : nullptr;
    return rect != nullptr && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, LayerCamera(), local);
}

// A test with side effects: a hit records the point, size and angles that later moves are measured
// from and fades the buttons out, while a miss clears _active so that handle moves are ignored.
bool StickerController::IsPointInHandle(const engine::Vector2& position) {
    Sticker* sticker = CurrentSticker.Get();
    engine::Vector2 local;
    if (sticker == nullptr || !LocalPoint(position, local) || !sticker->IsPointInHandle(local)) {
        _active = false;
        return false;
    }
    _active = true;
    _startDrag = local;
    _startSize = sticker->Size();
    if (const engine::RectTransform* rect = sticker->StickerRect.Get()) {
        _startStickerAngles = rect->localEulerAngles();
        _startAngle = _startStickerAngles.z;
    }
    ShowHideButtons(false, false, kFadeTime, 0.0f);
    return true;
}

void StickerController::ShowHideButtons(bool show, bool instant, float time, float delay) {
    // Two fades running at once would fight over the same alpha, so the earlier one is stopped
    // first, even when there are no buttons to fade.
    if (_buttonHideTweenSet) _buttonHideTweenSet->Kill();
    _buttonHideTweenSet = nullptr;
    engine::RectTransform* buttons = BottomButtons.Get();
    if (buttons == nullptr) return;
    const float alpha = show ? 1.0f : 0.0f;
    std::vector<engine::Graphic*> graphics = buttons->gameObject()->GetComponentsInChildren<engine::Graphic>(true);
    // Sets the alpha alone and keeps each graphic's own colour; time and delay play no part here.
    if (instant) {
        for (engine::Graphic* g : graphics) {
            engine::Color c = g->color();
            c.a = alpha;
            g->SetColor(c);
        }
        return;
    }
    _buttonHideTweenSet = LumoTween::UIFadeTo(graphics, alpha, time, EaseType::EaseInOutQuad, {}, delay);
}

// The position is an anchored one, given unchanged to the control rect and the sticker so that
// they stay together.
void StickerController::MoveController(const engine::Vector2& position) {
    if (engine::RectTransform* scale = ScaleRect.Get()) scale->SetAnchoredPosition(position);
    if (Sticker* sticker = CurrentSticker.Get())
        if (engine::RectTransform* rect = sticker->StickerRect.Get()) rect->SetAnchoredPosition(position);
}

// Reads the size and angle from the control rects, not from the sticker. It leaves _active alone,
// and the zoom overload does not ask for it.
void StickerController::StartManipulation(float) {
    if (const engine::RectTransform* scale = ScaleRect.Get()) _startSize = scale->rect().Size();
    if (const engine::RectTransform* rotation = RotationRect.Get()) _startAngle = rotation->localEulerAngles().z;
    if (const Sticker* sticker = CurrentSticker.Get())
        if (const engine::RectTransform* rect = sticker->StickerRect.Get()) _startStickerAngles = rect->localEulerAngles();
}

// The handles come last because SetHandleScale reads the width just given to ScaleRect. The
// sticker takes only the height and finds its width from its own aspect.
void StickerController::ApplySize(const engine::Vector2& size) {
    if (engine::RectTransform* scale = ScaleRect.Get()) scale->SetSizeDelta(size);
    if (Sticker* sticker = CurrentSticker.Get()) sticker->SetScale(size);
    SetHandleScale();
}

// Adds to the angles the sticker had at the start, not to its present ones, so repeated moves do
// not pile up.
void StickerController::ApplyAngles() {
    const engine::RectTransform* rotation = RotationRect.Get();
    Sticker* sticker = CurrentSticker.Get();
    engine::RectTransform* rect = sticker != nullptr ? sticker->StickerRect.Get() : nullptr;
    if (rotation == nullptr || rect == nullptr) return;
    rect->SetLocalEulerAngles(_startStickerAngles + rotation->localEulerAngles());
}

void StickerController::ManipulateController(const engine::Vector2& position) {
    if (!_active) return;
    engine::RectTransform* scale = ScaleRect.Get();
    engine::Vector2 q;
    if (scale == nullptr ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(scale, position, LayerCamera(), q))
        return;
    // A square's side is the square root of 2 times its half diagonal, so the change in distance
    // is scaled alike: from 100 out to 150 adds about 70.7 to both sides.
    const float g = (q.Magnitude() - _startDrag.Magnitude()) * std::sqrt(2.0f);
    ApplySize(Floored(_startSize.x + g, _startSize.y + g));
    float a = engine::Vector2::Angle(_startDrag, q);
    if (_startDrag.x * q.y - _startDrag.y * q.x <= 0.0f) a = 360.0f - a;
    if (engine::RectTransform* rotation = RotationRect.Get())
        rotation->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, _startAngle + a));
    ApplyAngles();
}

void StickerController::ManipulateController(float zoom, float rotation) {
    const engine::Vector2 size = Floored(_startSize.x * zoom, _startSize.y * zoom);
    ApplySize(size);
    if (engine::RectTransform* r = RotationRect.Get()) r->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, _startAngle + rotation));
    ApplyAngles();
    char text[96];
    std::snprintf(text, sizeof text, "Zoom: %g NewSize: (%.2f, %.2f)", static_cast<double>(zoom),
                  static_cast<double>(size.x), static_cast<double>(size.y));
    engine::Log::Info(text);
}

void StickerController::SetHandleScale() {
    const engine::RectTransform* scale = ScaleRect.Get();
    // A width of 300 gives handles of 124 and a first button of 93; a width of 100 would give 58
    // and is raised to 70.
    const float m = std::max(kSizeFloor, (scale != nullptr ? scale->rect().width : 0.0f) * 0.33f + 25.0f);
    for (const engine::Ref<engine::RectTransform>& handle : Handles)
        if (engine::RectTransform* h = handle.Get()) h->SetSizeDelta(engine::Vector2(m, m));
    if (engine::RectTransform* buttons = BottomButtons.Get(); buttons != nullptr && buttons->childCount() > 0)
        if (engine::RectTransform* first = engine::RectTransform::Of(buttons->GetChild(0)))
            first->SetSizeDelta(engine::Vector2(0.75f * m, 0.75f * m));
}

void StickerController::EndControllerManipulation(const engine::Vector2&) {
    _active = false;
    if (engine::RectTransform* rotation = RotationRect.Get()) {
        const float z = rotation->localEulerAngles().z;
        // fmod keeps the sign of z, so 90 is added and folded again to land in 0 to 90: -20 gives
        // 70 and snaps up to 0, 130 gives 40 and snaps back to 90. Exactly 45 goes up.
        const float a = std::fmod(std::fmod(z, 90.0f) + 90.0f, 90.0f);
        const float target = a < 45.0f ? z - a : z + (90.0f - a);
        engine::Ref<engine::RectTransform> ref(rotation);
        // Once the snap is over the control returns to zero, ready for the next gesture; the Ref
        // covers a rect destroyed meanwhile. The sticker keeps its own angle, as ApplyAngles is
        // not called.
        auto set = LumoTween::CreateSet("Anim", [ref] {
            if (engine::RectTransform* r = ref.Get()) r->SetLocalEulerAngles(engine::Vector3());
        });
        set->Track(0)->AddLocalRotateTo(rotation->gameObject(), engine::Vector3(0.0f, 0.0f, target), kSnapTime,
                                        EaseType::EaseOutCubic);
        set->Play();
    }
    ShowHideButtons(true, false, kFadeTime, kFadeInDelay);
}

void StickerController::SetDefaultScale() {
    ApplySize(StartScale);
}
