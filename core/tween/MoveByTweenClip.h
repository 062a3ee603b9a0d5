#pragma once
// Moves a scene object by an offset, adding eased steps to wherever the object is, so several
// movers can act on one object at once; the steps add up to exactly the offset.
//
// In modifier mode the offset rides on another clip that sets the object's position outright
// every frame (a move-to on a track ticked earlier): each update puts back the offset built up
// so far on top of the new base position, then adds the new step. Linked clips (one after
// another on a track) hand the offset on.

#include "core/tween/LumoTweenClip.h"
#include "engine/math/Vector3.h"

class MoveByTweenClip : public LumoTweenClip {
public:
    // The type is LocalMoveBy when local, otherwise MoveToModifier when linked to a previous
    // clip, else MoveBy: it records the link, not the mode.
    MoveByTweenClip(engine::GameObject* target, const engine::Vector3& amount, float time, EaseType ease,
                    bool local, bool modifier, MoveByTweenClip* previousClip, LumoTweenTrack* track,
                    TweenAction endAction = {});

protected:
    bool TakeStartValues() override;
    void Apply(float t) override;
    void EndStep() override;

private:
    void Step(const engine::Vector3& cumulative);

    engine::Vector3 mAmount;
    engine::Vector3 mLastTotalMove;
    engine::Vector3 mLastStart;
    engine::Vector3 mLastEnd;
    MoveByTweenClip* mPreviousClip = nullptr;
    bool mMoveToModefier = false;
    bool mLocal = false;
};
