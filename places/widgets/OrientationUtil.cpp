/*
 * Polls the screen's shape at a fixed interval and signals only real changes, since Start records
 * the first orientation silently.
 */
#include "places/widgets/OrientationUtil.h"

#include "core/signals/Signal.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"

OrientationType OrientationUtil::ScreenOrientationNow() {
    return engine::Screen::Height() >= engine::Screen::Width() ? OrientationType::Portrait : OrientationType::Landscape;
}

void OrientationUtil::Start() { _orientation = ScreenOrientationNow(); }

void OrientationUtil::FixedUpdate() {
    _ticker += engine::Time::fixedDeltaTime();
    if (_ticker > _intervalTime) {
        CheckForChange();
        // The excess is dropped: with steps of 0.2 and an interval of 0.5, the check comes at 0.6
        // and counting restarts from 0.
        _ticker = 0.0f;
    }
}

void OrientationUtil::CheckForChange() {
    const OrientationType now = ScreenOrientationNow();
    if (now == _orientation) return;
    // Stored before sending, so a handler that reads Orientation() already sees the new value.
    _orientation = now;
    Signal::Send<SignalType::ScreenOrientationChanged>(now);
}
