/*
 * Sets and reads an entry's clock, which counts on through loops.
 */
#include "engine/animation/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TrackEntry::SetTrackTime(float seconds) {
    _time = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    if (_time == 0.0) _begun = false;
}

float TrackEntry::animationTime() const {
    const double d = _animation.duration;
    if (d <= 0.0) return 0.0f;
    // In a 2-second animation, time 5 reads 1 when looping and 2 when not.
    if (loop) return static_cast<float>(std::fmod(_time, d));
    return static_cast<float>(std::min(_time, d));
}

}  // namespace engine
