/*
 * Runs the sticker layer: it places stickers, lets touches move, resize and turn them, and saves
 * and restores them. A select signal stores the item and AddSticker makes the new sticker current.
 * OnDown then chooses between moving, scaling and deselecting and records starting values, the
 * drag and pinch updates compute from those, and OnUp or OnPinchEnd returns the state to Active. A
 * deselected sticker waits in _toDraw until DrawSticker or HandleReselectSticker takes it.
 * Initialize has to run first, as it creates the states and the signal listeners.
 */
#include "painting/surfaces/StickerSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/audio/SoundId.h"
#include "content/audio/SoundManager.h"
#include "content/inventory/InvType.h"
#include "content/inventory/StickerItem.h"
#include "content/saves/Guid.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/Easing.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/tween/LumoTweenTrack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/Sticker.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"

namespace {
constexpr float kHandleMin = 80.0f;
constexpr float kHandleMax = 800.0f;
constexpr float kPinchMin = 70.0f;
constexpr float kSnapTime = 0.12f;
constexpr float kAutoPlaceX = 0.5f;
constexpr float kAutoPlaceY = 0.75f;
// Less than this many pixels between the fingers at a pinch start gives no ratio to scale by.
constexpr float kLeastPinchSpan = 1.0f;

engine::Vector2 Flat(const engine::Vector3& v) { return engine::Vector2(v.x, v.y); }

std::string PointText(const engine::Vector3& p) { return p.ToString(); }

std::string Num(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

void PlayDragSound(SoundId id) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(id);
}

// Null when a link is missing. HandleSelectSticker then works with a copy of the item it was sent,
// while CreateStickerInPlace gives up.
ColoringAssets* ActiveAssets() {
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* manager = places != nullptr ? places->ActiveSurfaceManager.Get() : nullptr;
    return manager != nullptr ? manager->Assets.Get() : nullptr;
}
}  // namespace

// Set-up and life cycle.
void StickerSurface::Initialize(SurfaceManager* manager) {
    BaseSurface::Initialize(manager);
    if (engine::GameObject* t = Template.Get()) t->SetActive(false);
    if (engine::GameObject* cover = Cover.Get()) cover->SetActive(false);
    // This check and _listening let Initialize run again without doubling anything; a second
    // listener would place a sticker twice for one signal.
    if (_state.GetState(State::Rest) == nullptr) _state.CreateStates(State::Rest, true);
    if (!_listening) {
        Signal::AddListener<SignalType::SelectSticker, &StickerSurface::HandleSelectSticker>(this);
        Signal::AddListener<SignalType::RemoveActiveSticker, &StickerSurface::HandleRemoveSticker>(this);
        _listening = true;
    }
}

// Listeners go first, so no select signal can add a sticker while the layer shuts down.
void StickerSurface::Terminate() {
    RemoveListeners();
    Deactivate();
}

void StickerSurface::OnDestroy() {
    // Covers a surface destroyed without Terminate; after Terminate, _listening is already false
    // and the call does nothing.
    RemoveListeners();
    if (_handleAnim) _handleAnim->Kill();
}

void StickerSurface::RemoveListeners() {
    if (!_listening) return;
    Signal::RemoveListener<SignalType::SelectSticker, &StickerSurface::HandleSelectSticker>(this);
    Signal::RemoveListener<SignalType::RemoveActiveSticker, &StickerSurface::HandleRemoveSticker>(this);
    _listening = false;
}

void StickerSurface::SurfaceSetup() {
    BaseSurface::SurfaceSetup();
    SetSurfaceInputHandler(this);
}

void StickerSurface::Activate() {
    if (_active) return;
    // The bounds are taken once per activation and used by each move in OnDragUpdate, so a mask
    // resized later counts only from the next Activate.
    if (const engine::RectTransform* mask = CanvasMask.Get()) _canvasBounds = mask->rect();
    engine::Log::Info("Activating Sticker Surface. ");
    _active = true;
}

void StickerSurface::Deactivate() {
    if (!_active) return;
    engine::Log::Info("Deactivating Sticker Surface.");
    // The sticker let go here stays in _toDraw, so it can still be drawn or reselected afterwards.
    DeselectSticker();
    _active = false;
}

// Choosing and placing.
void StickerSurface::HandleSelectSticker(const StickerItem& item, const engine::Vector2& position) {
    // Keep the inventory's own item where there is one, so its sprites stay shared.
    std::shared_ptr<StickerItem> kept;
    if (ColoringAssets* assets = ActiveAssets()) {
        kept = assets->GetItem<StickerItem>(InvType::Sticker, item.Id);
        if (kept == nullptr) kept = assets->GetItem<StickerItem>(InvType::LineArt, item.Id);
        // An item that merely shares the Id is not the one sent. In that case a copy is made
        // below, since the reference need not outlive the signal.
        if (kept.get() != &item) kept = nullptr;
    }
    // AddSticker reads this member, so it has to be set before either branch.
    _selectedSticker = kept != nullptr ? kept : std::make_shared<StickerItem>(item);
    if (item.DragOut) {
        engine::Log::Info("STICKER SURFACE: --- Sticker Drop: " + item.AssetId);
        // Deselecting first hides the previous sticker's controls and makes it pending; AddSticker
        // alone would simply overwrite the current one.
        DeselectSticker();
        AddSticker(engine::Vector3(position.x, position.y, 0.0f), engine::Vector2(item.DragOffset.x, item.DragOffset.y));
    } else {
        engine::Log::Info("STICKER SURFACE: --- Sticker Auto Place: " + item.AssetId);
        DeselectSticker();
        // Half the width and three quarters of the height: (960, 810) on a 1920 x 1080 screen.
        AddSticker(engine::Vector3(engine::Screen::Width() * kAutoPlaceX, engine::Screen::Height() * kAutoPlaceY, 0.0f),
                   engine::Vector2());
    }
}

// The item must not be null, as its AssetId names the object. The sticker is not yet in _stickers:
// each caller adds it there.
Sticker* StickerSurface::NewSticker(const std::shared_ptr<StickerItem>& item, const std::string& guid) {
    engine::RectTransform* container = StickersContainer.Get();
    if (container == nullptr) {
        engine::Log::Error("StickerSurface: no sticker container; " + item->AssetId + " not placed");
        return nullptr;
    }
    Sticker* sticker = Sticker::Build(container, item->AssetId);
    sticker->gameObject()->SetActive(true);
    sticker->InitSticker(item, guid, StickerStartSize);
    return sticker;
}

// Returns null, with nothing added, when no item was chosen, when the point misses the canvas or
// when there is no container.
Sticker* StickerSurface::AddSticker(const engine::Vector3& screenPosition, const engine::Vector2& offset) {
    if (_selectedSticker == nullptr) {
        engine::Log::Info("No sticker is currently selected.");
        return nullptr;
    }
    engine::Vector3 world;
    if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            CanvasMask.Get(), Flat(screenPosition), MainCamera.Get(), world)) {
        engine::Log::Warning("StickerSurface: " + PointText(screenPosition) + " is not on the canvas; " +
                             _selectedSticker->AssetId + " not placed");
        return nullptr;
    }
    // The offset counts in start sizes: 0.5 with a start size of 200 shifts the sticker by 100.
    world.x -= offset.x * StickerStartSize;
    world.y -= offset.y * StickerStartSize;
    Sticker* sticker = NewSticker(_selectedSticker, Guid::NewGuid());
    if (sticker == nullptr) return nullptr;
    sticker->StickerRect->SetAnchoredPosition(engine::Vector2(world.x, world.y));
    _stickers.emplace_back(sticker);
    _currentSticker = sticker;
    engine::Log::Info("Placed Sticker At: " + PointText(world));
    // List, current sticker and state are all set before the signal goes out, so a listener finds
    // the new sticker fully in place.
    SetState(State::Active);
    Signal::Send<SignalType::PlacedSticker>(sticker);
    return sticker;
}

// Touches.
bool StickerSurface::LocalPoint(const engine::RectTransform* rect, const engine::Vector3& screenPosition,
                                engine::Vector2& out) const {
    return rect != nullptr &&
           engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, Flat(screenPosition), MainCamera.Get(), out);
}

// The current sticker is asked first, its core before its handle band, so its ring wins over
// another sticker lying beneath it. Then the others are tried, and a touch that hits none
// deselects.
void StickerSurface::OnDown(const engine::Vector3& position) {
    if (!_active) return;
    Sticker* current = CurrentSticker();
    if (_state.Is(State::Active) && current != nullptr) {
        // A touch outside the container ends the selection and goes no further, even where the
        // handle band reaches that far.
        if (!engine::RectTransformUtility::RectangleContainsScreenPoint(StickersContainer.Get(), Flat(position),
                                                                       MainCamera.Get())) {
            DeselectSticker();
            return;
        }
        engine::Vector2 local;
        if (LocalPoint(current->StickerRect.Get(), position, local)) {
            if (current->IsPointInCore(local)) {
                SelectByTouch(current, position);
                return;
            }
            if (current->IsPointInHandle(local)) {
                StartTransform(current, local);
                SetState(State::Scaling);
                return;
            }
        }
    }
    // Without this setting, a touch that misses the current sticker's core and band leaves the
    // selection as it is.
    if (!KeepStickersSelectable) return;
    // Goes from the latest added to the earliest, by the list's order and not by sibling index.
    for (auto it = _stickers.rbegin(); it != _stickers.rend(); ++it) {
        Sticker* sticker = it->Get();
        engine::Vector2 local;
        if (sticker != nullptr && LocalPoint(sticker->StickerRect.Get(), position, local) && sticker->IsPointInCore(local)) {
            SelectByTouch(sticker, position);
            return;
        }
    }
    DeselectSticker();
}

void StickerSurface::SelectByTouch(Sticker* sticker, const engine::Vector3& screenPosition) {
    engine::Vector2 local;
    if (!LocalPoint(sticker->StickerRect.Get(), screenPosition, local) || !sticker->IsPointInCore(local)) return;
    // Remembers where inside the sticker the finger landed; without it the sticker's origin would
    // jump to the finger on the first move.
    _localOffset = local;
    DeselectSticker();
    // Select has to come before StartTransform, which reads size and angle from the current
    // sticker, and before Moving is set, since Select itself sets Active.
    Select(sticker);
    SetState(State::Moving);
    StartTransform(sticker, local);
}

void StickerSurface::Select(Sticker* sticker) {
    engine::Log::Info("Selecting Sticker: " + sticker->gameObject()->name());
    _currentSticker = sticker;
    sticker->ShowControls(true);
    SetState(State::Active);
}

// The signal goes out before anything moves, so a listener can still read the old transform.
void StickerSurface::StartTransform(Sticker* sticker, const engine::Vector2& localPoint) {
    Signal::Send<SignalType::TransformStickerStart>(sticker);
    _startDrag = localPoint;
    // Asked for again because a listener may have changed the selection.
    if (Sticker* current = CurrentSticker()) {
        _startSize = current->Size();
        _startAngle = current->StickerRot->localEulerAngles().z;
    }
}

void StickerSurface::OnDragStart(const engine::Vector3&) {
    if (_active) PlayDragSound(SoundId::General_Button_Press);
}

void StickerSurface::OnDragEnd(const engine::Vector3&) {
    if (_active) PlayDragSound(SoundId::General_Button_Release);
}

// Adds the same amount to both sides, then holds the shorter one to at least 80 and the longer one
// to at most 800. SetScale uses just the height of the result: 200 x 100 with a growth of -30 is
// 170 x 70, raised to about 194 x 80, and an aspect of 2 makes the sticker 160 x 80.
engine::Vector2 StickerSurface::HandleDragSize(const engine::Vector2& startSize, float growth, float aspect) {
    float w = startSize.x + growth;
    float h = startSize.y + growth;
    if (w <= 0.0f || h <= 0.0f) {
        // Shrunk past nothing: the smallest size the sprite's proportions allow.
        const float a = aspect > 0.0f ? aspect : 1.0f;
        // The sides may be zero or negative here, so the proportions come from the aspect: 2 gives
        // 160 x 80, 0.5 gives 80 x 160.
        return a >= 1.0f ? engine::Vector2(kHandleMin * a, kHandleMin) : engine::Vector2(kHandleMin, kHandleMin / a);
    }
    // The floor is tested before the ceiling and wins for very long shapes: 1000 x 50 becomes 1600
    // x 80.
    if (w >= h && h < kHandleMin) return engine::Vector2(w * kHandleMin / h, kHandleMin);
    if (w < kHandleMin && w < h) return engine::Vector2(kHandleMin, kHandleMin / w * h);
    if (w <= h && h > kHandleMax) return engine::Vector2(w * kHandleMax / h, kHandleMax);
    if (w > kHandleMax && w > h) return engine::Vector2(kHandleMax, kHandleMax / w * h);
    return engine::Vector2(w, h);
}

// Multiplying keeps the proportions, and only a floor applies: 100 x 50 at a zoom of 0.5 is 50 x
// 25, raised to 140 x 70. A shorter side of zero gives 70 x 70.
engine::Vector2 StickerSurface::PinchSize(const engine::Vector2& startSize, float zoom) {
    const float w = startSize.x * zoom;
    const float h = startSize.y * zoom;
    if (w >= h && h < kPinchMin) return engine::Vector2(h > 0.0f ? w * kPinchMin / h : kPinchMin, kPinchMin);
    if (w < kPinchMin && w < h) return engine::Vector2(kPinchMin, w > 0.0f ? kPinchMin / w * h : kPinchMin);
    return engine::Vector2(w, h);
}

void StickerSurface::OnDragUpdate(const engine::Vector3& position, const engine::Vector3&) {
    if (!_active) return;
    Sticker* current = CurrentSticker();
    if (current == nullptr) return;
    if (_state.Is(State::Moving)) {
        engine::Vector2 q;
        if (!LocalPoint(CanvasMask.Get(), position, q)) return;
        // The half sizes turn a point measured from the top left corner into one measured from the
        // centre: on an 800 x 600 canvas (800, -600) becomes (400, -300). Taking off the grab
        // offset keeps the touched spot under the finger.
        current->StickerRect->SetAnchoredPosition(
            engine::Vector2(q.x - _canvasBounds.width / 2.0f - _localOffset.x, q.y + _canvasBounds.height / 2.0f - _localOffset.y));
    } else if (_state.Is(State::Scaling)) {
        engine::Vector2 q;
        // Measured in StickerRect, which does not turn; in StickerRot's own frame each turn would
        // alter the next reading.
        if (!LocalPoint(current->StickerRect.Get(), position, q)) return;
        // Growth follows the change in distance from the centre: from 150 out to 170 adds about
        // 28.3 to each side.
        const float growth = (q.Magnitude() - _startDrag.Magnitude()) * std::sqrt(2.0f);
        current->SetScale(HandleDragSize(_startSize, growth, current->aspect));
        float a = engine::Vector2::Angle(_startDrag, q);
        // Angle carries no direction, so the cross product supplies it: from (100, 0) to (0, -100)
        // is 90 clockwise and becomes 270. A straight pull gives 360, which is no turn.
        if (_startDrag.x * q.y - _startDrag.y * q.x <= 0.0f) a = 360.0f - a;
        current->StickerRot->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, _startAngle + a));
    }
}

void StickerSurface::OnUp(const engine::Vector3&) {
    if (!_active) return;
    Sticker* current = CurrentSticker();
    // The sticker may have been removed during the touch, so there is nothing left to finish.
    if (current == nullptr) {
        SetState(State::Rest);
        return;
    }
    // Read before SetState replaces the state, since it is needed again below.
    const bool scaling = _state.Is(State::Scaling);
    if (scaling) StickerTransformEnd();
    if (scaling || _state.Is(State::Moving)) {
        SetState(State::Active);
        Signal::Send<SignalType::TransformStickerEnd>(current);
        // The manager may have removed it (dragged off the canvas): then the state is Rest.
        return;
    }
    SetState(State::Active);
}

// Turns the handle ring so the handles end on the screen's diagonals, at most 45 degrees.
void StickerSurface::StickerTransformEnd() {
    // Stops a snap still running, so that it cannot go on turning the ring against the new one.
    if (_handleAnim) _handleAnim->Kill();
    _handleAnim = nullptr;
    Sticker* current = CurrentSticker();
    engine::RectTransform* ring = current != nullptr ? current->HandleContainer.Get() : nullptr;
    if (ring == nullptr) return;
    // Tells how far the ring is past the last diagonal, folded into 0 to 90 for negative angles
    // too. At -25 it is 20 past, so delta is -20 and the ring ends at -45; at 10 it is 55 past, so
    // delta is 35 and it ends at 45.
    const float a = std::fmod(std::fmod(ring->eulerAngles().z + 45.0f, 90.0f) + 90.0f, 90.0f);
    // The gap is measured on screen but added to the local angle, which works while the parts
    // above the ring hold still.
    const float b = ring->localEulerAngles().z;
    const float a2 = 90.0f - a;
    const float delta = a2 > 45.0f ? a2 - 90.0f : a2;
    engine::Ref<engine::RectTransform> ringRef(ring);
    engine::Ref<StickerSurface> self(this);
    _handleAnim = LumoTween::CreateSet("Anim", [ringRef, self] {
        // The handles look the same every 90 degrees, so going from any diagonal to -45 is not
        // seen, and the ring starts from one known angle next time.
        if (engine::RectTransform* r = ringRef.Get()) r->SetEulerAngles(engine::Vector3(0.0f, 0.0f, -45.0f));
        if (StickerSurface* s = self.Get()) s->_handleAnim = nullptr;
    });
    _handleAnim->Track(0)->AddLocalRotateTo(ring->gameObject(), engine::Vector3(0.0f, 0.0f, b + delta), kSnapTime,
                                           EaseType::EaseOutCubic);
    _handleAnim->Play();
}

// Pinches.
float StickerSurface::FullAngle(const engine::Vector2& v) {
    // Gives the counterclockwise angle from straight up: left is 90, down 180, right 270. Straight
    // up itself comes out as 360, not 0.
    const float angle = engine::Vector2::Angle(engine::Vector2(0.0f, 1.0f), v);
    return v.x >= 0.0f ? 360.0f - angle : angle;
}

void StickerSurface::OnPinchStart(const engine::Vector3& first, const engine::Vector3& second) {
    _pinch1 = first;
    _pinch2 = second;
    _pinchAngle = FullAngle(Flat(second - first));
    Sticker* current = CurrentSticker();
    if (current == nullptr) return;
    Signal::Send<SignalType::TransformStickerStart>(current);
    // Size and angle are fixed here for the whole pinch; each update works from them, so rounding
    // does not build up.
    _startSize = current->Size();
    _startAngle = current->StickerRot->localEulerAngles().z;
    SetState(State::Pinching);
    engine::Log::Info("Sticker Start Angle is: " + Num(_startAngle));
    engine::Log::Warning("PinchStart on Stickers - PinchAngle: " + Num(_pinchAngle));
}

void StickerSurface::OnPinchUpdate(const engine::Vector3& first, const engine::Vector3& second) {
    // Ignores a pinch that began with no current sticker, as the state was then never set to
    // Pinching.
    if (!_state.Is(State::Pinching)) return;
    Sticker* current = CurrentSticker();
    const float startSpan = Flat(_pinch2 - _pinch1).Magnitude();
    if (current == nullptr || startSpan < kLeastPinchSpan) return;
    // Fingers going from 200 to 300 pixels apart give a zoom of 1.5.
    const float zoom = Flat(second - first).Magnitude() / startSpan;
    // Crossing straight up makes the difference jump by a full circle, which changes nothing: from
    // 10 to 350 gives 340, the same angle as -20.
    const float turn = FullAngle(Flat(second - first)) - _pinchAngle;
    current->SetScale(PinchSize(_startSize, zoom));
    current->StickerRot->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, _startAngle + turn));
}

void StickerSurface::OnPinchEnd(const engine::Vector3&, const engine::Vector3&) {
    engine::Log::Warning("PinchEnd on Stickers");
    if (CurrentSticker() == nullptr) {
        SetState(State::Rest);
        return;
    }
    // The state returns to Active so that the next touch can grab the sticker again; then the ring
    // snaps as it does after a handle drag.
    SetState(State::Active);
    StickerTransformEnd();
}

// Selection.
void StickerSurface::DeselectSticker() {
    Sticker* current = CurrentSticker();
    // Shown controls are what marks a selection. With them hidden this does nothing and the
    // sticker stays current.
    if (current == nullptr || !current->ControlsShown()) return;
    current->ShowControls(false);
    // Takes the place of any sticker still pending, which is then no longer drawn or reselected
    // from here.
    _toDraw = current;
    _currentSticker = nullptr;
    SetState(State::Rest);
}

void StickerSurface::DeselectSticker(Sticker* sticker) {
    // Leaves the selection alone when the given sticker is not the current one.
    if (sticker != nullptr && sticker == CurrentSticker()) DeselectSticker();
}

void StickerSurface::DrawSticker() {
    Sticker* pending = PendingSticker();
    if (pending == nullptr) return;
    engine::Log::Warning("Drawing Sticker: " + pending->gameObject()->name());
    Signal::Send<SignalType::DrawSticker>(pending);
    // Cleared only after the signal, so a listener still finds the sticker through PendingSticker.
    _toDraw = nullptr;
}

void StickerSurface::HandleReselectSticker() {
    Sticker* pending = PendingSticker();
    if (pending == nullptr) {
        engine::Log::Info("There was no previously selected sticker.");
        return;
    }
    Select(pending);
    // Select does not touch the pending reference; left set, a later DrawSticker would draw a
    // sticker that is selected again.
    _toDraw = nullptr;
}

void StickerSurface::HandleRemoveSticker() {
    Sticker* current = CurrentSticker();
    if (current == nullptr) return;
    // Sent before the removal, while listeners can still read the sticker's place, size and order.
    Signal::Send<SignalType::RemovedSticker>(current);
    RemoveSticker(current);
}

// Sends no RemovedSticker itself; HandleRemoveSticker does so before calling it.
void StickerSurface::RemoveSticker(Sticker* sticker) {
    if (sticker == nullptr) return;
    // Also drops entries whose sticker has already been destroyed.
    std::erase_if(_stickers, [sticker](const engine::Ref<Sticker>& s) { return s.Get() == sticker || !s; });
    if (sticker == _currentSticker.Get()) {
        _currentSticker = nullptr;
        SetState(State::Rest);
    }
    if (sticker == _toDraw.Get()) _toDraw = nullptr;
    engine::Object::Destroy(sticker->gameObject());
}

// Empties the layer without a RemovedSticker signal for the stickers it destroys.
void StickerSurface::RefreshColoringPage() {
    DeselectSticker();
    for (const engine::Ref<Sticker>& sticker : _stickers)
        if (Sticker* s = sticker.Get()) engine::Object::Destroy(s->gameObject());
    _stickers.clear();
    // Needed besides DeselectSticker, which skips a sticker with hidden controls and otherwise
    // makes the sticker pending.
    _currentSticker = nullptr;
    _toDraw = nullptr;
    // The second test covers a refresh before Initialize has created the states.
    if (!_state.Is(State::Rest) && _state.GetState(State::Rest) != nullptr) SetState(State::Rest);
}

Sticker* StickerSurface::FindStickerByGuid(const std::string& guid) const {
    for (const engine::Ref<Sticker>& sticker : _stickers)
        if (Sticker* s = sticker.Get(); s != nullptr && s->StickerGuid == guid) return s;
    return nullptr;
}

Sticker* StickerSurface::CurrentSticker() const { return _currentSticker.Get(); }
Sticker* StickerSurface::PendingSticker() const { return _toDraw.Get(); }

// Leaves out destroyed stickers, so the result can be shorter than _stickers.
std::vector<Sticker*> StickerSurface::Stickers() const {
    std::vector<Sticker*> out;
    for (const engine::Ref<Sticker>& sticker : _stickers)
        if (Sticker* s = sticker.Get()) out.push_back(s);
    return out;
}

// Transforms and order.
StickerSurface::StickerTransform StickerSurface::GetStickerTransform(const Sticker& sticker) {
    // Position comes from the rect and the angles from the turning part, the same split
    // SetStickerTransform writes, so a saved transform goes back where it was read.
    StickerTransform t;
    if (const engine::RectTransform* rect = sticker.StickerRect.Get()) t.Position = rect->anchoredPosition();
    if (const engine::RectTransform* rot = sticker.StickerRot.Get()) t.EulerAngles = rot->localEulerAngles();
    t.Size = sticker.Size();
    return t;
}

int StickerSurface::GetStickerOrderIndex(const Sticker& sticker) { return sticker.transform()->GetSiblingIndex(); }

void StickerSurface::SetStickerTransform(Sticker& sticker, const engine::Vector2& position,
                                         const engine::Vector3& eulerAngles, const engine::Vector2& size) {
    if (engine::RectTransform* rect = sticker.StickerRect.Get()) rect->SetAnchoredPosition(position);
    if (engine::RectTransform* rot = sticker.StickerRot.Get()) rot->SetLocalEulerAngles(eulerAngles);
    // Only the height is restored as given; the width follows the present sprite, so a saved 300 x
    // 100 on an aspect of 2 becomes 200 x 100.
    sticker.SetScale(size);
}

void StickerSurface::SetStickerOrderIndex(Sticker& sticker, int orderIndex) { sticker.transform()->SetSiblingIndex(orderIndex); }

// Restores quietly: the current sticker and the state are left alone and no PlacedSticker is sent.
Sticker* StickerSurface::CreateStickerInPlace(const std::string& stickerItemId, const std::string& guid,
                                              const engine::Vector2& position, const engine::Vector3& eulerAngles,
                                              const engine::Vector2& size, int orderIndex) {
    ColoringAssets* assets = ActiveAssets();
    std::shared_ptr<StickerItem> item =
        assets != nullptr ? assets->GetItem<StickerItem>(InvType::Sticker, stickerItemId) : nullptr;
    if (item == nullptr) {
        engine::Log::Warning("StickerSurface: no sticker item \"" + stickerItemId + "\"; " + guid + " not restored");
        return nullptr;
    }
    Sticker* sticker = NewSticker(item, guid);
    if (sticker == nullptr) return nullptr;
    // Shown controls would make the restored sticker look selected while it is not the current
    // one.
    sticker->ShowControls(false);
    _stickers.emplace_back(sticker);
    SetStickerTransform(*sticker, position, eulerAngles, size);
    SetStickerOrderIndex(*sticker, orderIndex);
    return sticker;
}

void StickerSurface::SetPageImage(const std::shared_ptr<engine::Texture2D>& texture) {
    engine::SpriteRenderer* image = PageImage.Get();
    if (image == nullptr || texture == nullptr) return;
    // The sprite covers the whole texture about its centre, so a texture 1024 pixels wide spans
    // 10.24 units.
    image->SetSprite(engine::Sprite::Create(
        texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        engine::Vector2(0.5f, 0.5f), 100.0f, texture->name()));
}

// Saving and restoring.
void StickerSurface::Serialize(std::vector<StickerInstance>& stickers) const {
    // The caller's list is replaced, not added to.
    stickers.clear();
    stickers.reserve(_stickers.size());
    for (const Sticker* sticker : Stickers()) {
        const StickerTransform t = GetStickerTransform(*sticker);
        stickers.push_back({sticker->StickerItem ? sticker->StickerItem->Id : std::string(), sticker->StickerGuid,
                            t.Position, t.EulerAngles, t.Size, GetStickerOrderIndex(*sticker)});
    }
}

void StickerSurface::Deserialize(const std::vector<StickerInstance>& stickers) {
    // Adds to the stickers already on the layer, so a page meant to be replaced needs
    // RefreshColoringPage first. An entry whose item is not found is skipped with a warning and
    // the rest still load.
    for (const StickerInstance& s : stickers)
        CreateStickerInPlace(s.StickerItemId, s.StickerGuid, s.Pos, s.EulerAngles, s.Scale, s.OrderIndex);
}
