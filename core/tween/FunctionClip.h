#pragma once
// Calls a function with the clip's eased progress: exactly 0 when the clip starts, the curve's
// value for each progress below 1 (beyond 0..1 for curves that overshoot), exactly 1 at its end.

#include "core/tween/LumoTweenClip.h"

class FunctionClip : public LumoTweenClip {
public:
    FunctionClip(TweenFunction function, float time, EaseType ease, LumoTweenTrack* track,
                 TweenAction endAction = {});

protected:
    bool TakeStartValues() override;
    void Apply(float t) override;
    void EndStep() override;

private:
    TweenFunction mFunctionTween;
};
