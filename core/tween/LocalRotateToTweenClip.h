#pragma once
// Turns a scene object to local Euler angles (degrees), relative to its parent.

#include "core/tween/RotateToTweenClip.h"

class LocalRotateToTweenClip : public RotateToTweenClip {
public:
    LocalRotateToTweenClip(engine::GameObject* target, const engine::Vector3& angles, float time, EaseType ease,
                           LumoTweenTrack* track, TweenAction endAction = {});
};
