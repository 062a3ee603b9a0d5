#pragma once
// Moves a UI rectangle's anchored position (x and y) to a target, starting from where it is
// when the clip starts.

#include "core/tween/LumoTweenClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

class UIMoveToTweenClip : public LumoTweenClip {
public:
    UIMoveToTweenClip(engine::RectTransform* rect, const engine::Vector3& position, float time, EaseType ease,
                      LumoTweenTrack* track, TweenAction endAction = {});

protected:
    bool TakeStartValues() override;
    void Apply(float t) override;
    void EndStep() override;

private:
    void Place(const engine::Vector3& position) const;

    engine::Ref<engine::RectTransform> mRect;
    engine::Vector3 mTarget;
    engine::Vector3 mOrigin;
};
