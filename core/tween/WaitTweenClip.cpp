/*
 * Marks the clip ready at once, since it has no target to check.
 */
#include "core/tween/WaitTweenClip.h"

#include <utility>

WaitTweenClip::WaitTweenClip(float time, LumoTweenTrack* track, TweenAction endAction)
    : LumoTweenClip(LumoTweenType::Wait, time, EaseType::Linear, track, std::move(endAction)) {
    mInitialized = true;
}
