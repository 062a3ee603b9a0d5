#pragma once
// Turns a scene object to world Euler angles (degrees). The angles are eased component by
// component on the numbers, so from 350 to 10 the object turns 340 degrees backwards.

#include "core/tween/LumoTweenClip.h"
#include "engine/math/Vector3.h"

class RotateToTweenClip : public LumoTweenClip {
public:
    RotateToTweenClip(engine::GameObject* target, const engine::Vector3& angles, float time, EaseType ease,
                      LumoTweenTrack* track, TweenAction endAction = {});

protected:
    // For the local kind.
    RotateToTweenClip(engine::GameObject* target, const engine::Vector3& angles, float time, EaseType ease,
                      bool local, LumoTweenTrack* track, TweenAction endAction);

    bool TakeStartValues() override;
    void Apply(float t) override;
    void EndStep() override;

private:
    void Turn(const engine::Vector3& angles) const;

    engine::Vector3 mTargetAngle;
    engine::Vector3 mOriginAngle;
    bool mLocal = false;
};
