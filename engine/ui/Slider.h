#pragma once
// Slider: a Selectable over a horizontal track (its own rectangle) whose value runs from
// minValue at the left end to maxValue at the right. A press on the track or a drag of its handle
// (a child; presses on it come up to the slider) sets the value at the finger. The value is kept
// within the range, rounded to a whole number when wholeNumbers is on; every change, by finger
// or SetValue, raises onValueChanged with the new value (SetValueWithoutNotify raises nothing).
// The handle rectangle, when set, is anchored at the value's place along the track.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    using SliderEvent = UIEvent<float>;

    // Default 0 and 1. Setting one keeps the value inside the new range (with notice).
    float minValue() const { return _minValue; }
    void SetMinValue(float value);
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    float value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float normalizedValue() const;

    SliderEvent& onValueChanged() { return _onValueChanged; }

    RectTransform* handleRect() const { return _handle.Get(); }
    void SetHandleRect(RectTransform* handle);
    // The handle's centre on the screen (pixels); the track's centre without a handle.
    Vector2 HandleScreenCentre() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void PlaceHandle();
    void SetFromScreen(const Vector2& position);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Ref<RectTransform> _handle;
    SliderEvent _onValueChanged;
};

}  // namespace engine
