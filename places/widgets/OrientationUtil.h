#pragma once
// OrientationUtil: reports screen orientation changes on the signal bus. On every fixed step its
// ticker grows by the step; once it exceeds the interval the orientation is checked and the
// ticker starts again. A change sends ScreenOrientationChanged with the new orientation (the
// dialog manager re-fits its canvases on it).

#include "engine/core/Component.h"
#include "places/widgets/OrientationType.h"

class OrientationUtil : public engine::Component {
public:
    // Scene setting: seconds between two checks.
    float IntervalTime() const { return _intervalTime; }
    void SetIntervalTime(float seconds) { _intervalTime = seconds; }
    OrientationType Orientation() const { return _orientation; }

    // Portrait when the screen's height is at least its width, else Landscape.
    static OrientationType ScreenOrientationNow();
    // Sends ScreenOrientationChanged when the orientation differs from the last one seen.
    void CheckForChange();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    float _intervalTime = 0.5f;
    OrientationType _orientation = OrientationType::Landscape;
    float _ticker = 0.0f;
};
