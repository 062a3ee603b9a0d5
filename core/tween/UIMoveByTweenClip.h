#pragma once
// Moves a UI rectangle's anchored position by an offset (x and y), adding eased steps so that
// other movers may act on it at the same time; the steps add up to exactly the offset.

#include "core/tween/LumoTweenClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

class UIMoveByTweenClip : public LumoTweenClip {
public:
    UIMoveByTweenClip(engine::RectTransform* rect, const engine::Vector3& amount, float time, EaseType ease,
                      LumoTweenTrack* track, TweenAction endAction = {});

protected:
    bool TakeStartValues() override;
    void Apply(float t) override;
    void EndStep() override;

private:
    engine::Ref<engine::RectTransform> mRect;
    engine::Vector3 mAmount;
    float mLastPercent = 0.0f;
    engine::Vector3 mTotalMoved;
};
