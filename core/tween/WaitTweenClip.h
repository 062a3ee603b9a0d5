#pragma once
// A clip that only lets its time pass.

#include "core/tween/LumoTweenClip.h"

class WaitTweenClip : public LumoTweenClip {
public:
    WaitTweenClip(float time, LumoTweenTrack* track, TweenAction endAction = {});
};
