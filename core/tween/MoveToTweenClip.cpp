/*
 * Moves an object from its position at the clip's start to a fixed target, in world or local
 * space. TakeStartValues records the origin, Apply places the object between origin and target,
 * and EndStep places it on the target.
 */
#include "core/tween/MoveToTweenClip.h"

#include <utility>

MoveToTweenClip::MoveToTweenClip(engine::GameObject* target, const engine::Vector3& position, float time,
                                 EaseType ease, bool local, LumoTweenTrack* track, TweenAction endAction)
    : LumoTweenClip(local ? LumoTweenType::LocalMoveTo : LumoTweenType::MoveTo, time, ease, track,
                    std::move(endAction)),
      mTarget(position),
      mLocal(local) {
    BaseInit(true, target);
    mInitialized = Curve() && target != nullptr;
}

bool MoveToTweenClip::TakeStartValues() {
    engine::Transform* trans = ReferenceTransform();
    if (!trans) return false;
    // Read at the start rather than in the constructor, so moves made in between count; it must
    // use the same space as Place.
    mOrigin = mLocal ? trans->localPosition() : trans->position();
    return true;
}

void MoveToTweenClip::Apply(float t) { Place(Easing::EaseVector(VectorCurve(), mOrigin, mTarget, t)); }

void MoveToTweenClip::EndStep() { Place(mTarget); }

void MoveToTweenClip::Place(const engine::Vector3& position) const {
    engine::Transform* trans = ReferenceTransform();
    if (!trans) return;
    if (mLocal)
        trans->SetLocalPosition(position);
    else
        trans->SetPosition(position);
}
