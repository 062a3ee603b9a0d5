/*
 * Hands its arguments to RotateToTweenClip with the fifth one fixed to true, which makes the
 * angles local.
 */
#include "core/tween/LocalRotateToTweenClip.h"

#include <utility>

LocalRotateToTweenClip::LocalRotateToTweenClip(engine::GameObject* target, const engine::Vector3& angles, float time,
                                               EaseType ease, LumoTweenTrack* track, TweenAction endAction)
    : RotateToTweenClip(target, angles, time, ease, true, track, std::move(endAction)) {}
