#pragma once
// Scales a scene object's local scale to a target scale.

#include "core/tween/LumoTweenClip.h"
#include "engine/math/Vector3.h"

class ScaleTweenClip : public LumoTweenClip {
public:
    ScaleTweenClip(engine::GameObject* target, const engine::Vector3& scale, float time, EaseType ease,
                   LumoTweenTrack* track, TweenAction endAction = {});

protected:
    bool TakeStartValues() override;
    void Apply(float t) override;
    void EndStep() override;

private:
    engine::Vector3 mTargetScale;
    engine::Vector3 mOriginScale;
};
