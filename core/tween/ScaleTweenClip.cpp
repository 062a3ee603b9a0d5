/*
 * Eases an object's local scale from its value at the clip's start to a target. TakeStartValues
 * must run before Apply, which reads the recorded origin; EndStep needs only the target.
 */
#include "core/tween/ScaleTweenClip.h"

#include <utility>

ScaleTweenClip::ScaleTweenClip(engine::GameObject* target, const engine::Vector3& scale, float time, EaseType ease,
                               LumoTweenTrack* track, TweenAction endAction)
    : LumoTweenClip(LumoTweenType::ScaleTo, time, ease, track, std::move(endAction)), mTargetScale(scale) {
    BaseInit(true, target);
    mInitialized = Curve() && target != nullptr;
}

bool ScaleTweenClip::TakeStartValues() {
    engine::Transform* trans = ReferenceTransform();
    if (!trans) return false;
    mOriginScale = trans->localScale();
    return true;
}

void ScaleTweenClip::Apply(float t) {
    if (engine::Transform* trans = ReferenceTransform())
        trans->SetLocalScale(Easing::EaseVector(VectorCurve(), mOriginScale, mTargetScale, t));
}

void ScaleTweenClip::EndStep() {
    engine::Transform* trans = ReferenceTransform();
    if (!trans) {
        PrintWarning("Transform was destroyed while animating scale");
        return;
    }
    // Writes the target itself, so the final scale does not depend on the last eased value.
    trans->SetLocalScale(mTargetScale);
}
