/*
 * Turns an object from its Euler angles at the clip's start to target angles, in world space or,
 * through the protected constructor, in local space. Apply and EndStep both write through Turn,
 * which does nothing once the transform is gone.
 */
#include "core/tween/RotateToTweenClip.h"

#include <utility>

RotateToTweenClip::RotateToTweenClip(engine::GameObject* target, const engine::Vector3& angles, float time,
                                     EaseType ease, LumoTweenTrack* track, TweenAction endAction)
    : RotateToTweenClip(target, angles, time, ease, false, track, std::move(endAction)) {}

// The clip type is RotateTo in both spaces; only mLocal tells them apart, and it governs both
// reading and writing.
RotateToTweenClip::RotateToTweenClip(engine::GameObject* target, const engine::Vector3& angles, float time,
                                     EaseType ease, bool local, LumoTweenTrack* track, TweenAction endAction)
    : LumoTweenClip(LumoTweenType::RotateTo, time, ease, track, std::move(endAction)),
      mTargetAngle(angles),
      mLocal(local) {
    BaseInit(true, target);
    mInitialized = Curve() && target != nullptr;
}

bool RotateToTweenClip::TakeStartValues() {
    engine::Transform* trans = ReferenceTransform();
    if (!trans) return false;
    mOriginAngle = mLocal ? trans->localEulerAngles() : trans->eulerAngles();
    return true;
}

void RotateToTweenClip::Apply(float t) { Turn(Easing::EaseVector(VectorCurve(), mOriginAngle, mTargetAngle, t)); }

void RotateToTweenClip::EndStep() {
    // Checked here as well as in Turn so that a lost transform is reported at the end, while Apply
    // passes over it silently.
    if (!ReferenceTransform()) {
        PrintWarning("Transform was destroyed while animating rotation");
        return;
    }
    Turn(mTargetAngle);
}

void RotateToTweenClip::Turn(const engine::Vector3& angles) const {
    engine::Transform* trans = ReferenceTransform();
    if (!trans) return;
    if (mLocal)
        trans->SetLocalEulerAngles(angles);
    else
        trans->SetEulerAngles(angles);
}
