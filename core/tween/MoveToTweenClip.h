#pragma once
// Moves a scene object to a world position (or a local one, relative to its parent), starting
// from where the object is when the clip starts.

#include "core/tween/LumoTweenClip.h"
#include "engine/math/Vector3.h"

class MoveToTweenClip : public LumoTweenClip {
public:
    MoveToTweenClip(engine::GameObject* target, const engine::Vector3& position, float time, EaseType ease,
                    bool local, LumoTweenTrack* track, TweenAction endAction = {});

protected:
    bool TakeStartValues() override;
    void Apply(float t) override;
    void EndStep() override;

private:
    void Place(const engine::Vector3& position) const;

    engine::Vector3 mTarget;
    engine::Vector3 mOrigin;
    bool mLocal = false;
};
