/*
 * Keeps a value within two limits, places a handle to match it and turns pointer positions into
 * new values. Left-button presses and drags go through SetFromScreen to Set, which clamps and
 * stores the value, moves the handle and then notifies listeners if the value changed. Changing a
 * limit or the rounding mode sends the current value through Set too, so it can also notify.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

Camera* EventCameraOf(const Component& component) {
    Canvas* canvas = component.GetComponentInParent<Canvas>();
    return canvas ? canvas->eventCamera() : nullptr;
}

}  // namespace

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::Clamped(float value) const {
    // NaN would pass through clamp unchanged and end up in the handle's anchors.
    if (!std::isfinite(value)) value = _minValue;
    // The limits may be given in reverse, but std::clamp needs the lower one first.
    const float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    if (_wholeNumbers) value = std::round(value);
    return value;
}

float Slider::normalizedValue() const {
    if (_maxValue == _minValue) return 0.0f;
    // Reversed limits work too: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::Set(float value, bool notify) {
    const float next = Clamped(value);
    const bool changed = next != _value;
    _value = next;
    // Done even when the value is unchanged, because a new limit shifts its fraction, and before
    // the callback so listeners find the handle in place.
    PlaceHandle();
    if (changed && notify) _onValueChanged.Invoke(_value);
}

void Slider::SetHandleRect(RectTransform* handle) {
    _handle = Ref<RectTransform>(handle);
    PlaceHandle();
}

void Slider::PlaceHandle() {
    RectTransform* handle = _handle.Get();
    if (!handle) return;
    const float t = normalizedValue();
    // Both x anchors meet at the fraction, so 25 in 0 to 100 puts the handle's pivot a quarter of
    // the way across its parent.
    handle->SetAnchorMin(Vector2(t, handle->anchorMin().y));
    handle->SetAnchorMax(Vector2(t, handle->anchorMax().y));
    handle->SetAnchoredPosition(Vector2(0.0f, handle->anchoredPosition().y));
}

Vector2 Slider::HandleScreenCentre() const {
    const RectTransform* rect = _handle.Get();
    if (!rect) rect = RectTransform::Of(transform());
    if (!rect) return Vector2();
    Canvas::ForceUpdateCanvases();
    return RectTransformUtility::GetScreenRect(rect, EventCameraOf(*this)).Center();
}

void Slider::SetFromScreen(const Vector2& position) {
    const RectTransform* track = RectTransform::Of(transform());
    if (!track || !IsActive() || !IsInteractable()) return;
    const Rect r = RectTransformUtility::GetScreenRect(track, EventCameraOf(*this));
    if (!(r.width > 0.0f)) return;
    // With the track's left edge at 100 and a width of 200, a pointer at 150 gives 0.25; beyond
    // either end it stays at that end.
    const float t = std::clamp((position.x - r.XMin()) / r.width, 0.0f, 1.0f);
    Set(_minValue + (_maxValue - _minValue) * t, true);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left) return;
    SetFromScreen(eventData.position);
}

void Slider::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    SetFromScreen(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    SetFromScreen(eventData.position);
}

}  // namespace engine
