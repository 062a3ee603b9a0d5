/*
 * Moves an object by an offset, adding on each update only the part not yet applied. Apply and
 * EndStep both pass the total due so far to Step, which turns it into a difference and writes the
 * position. In modifier mode Step also carries the offset over when another mover has placed the
 * object anew.
 */
#include "core/tween/MoveByTweenClip.h"

#include <utility>

namespace {

LumoTweenType MoveByType(bool local, bool linked) {
    if (local) return LumoTweenType::LocalMoveBy;
    return linked ? LumoTweenType::MoveToModifier : LumoTweenType::MoveBy;
}

}  // namespace

MoveByTweenClip::MoveByTweenClip(engine::GameObject* target, const engine::Vector3& amount, float time,
                                 EaseType ease, bool local, bool modifier, MoveByTweenClip* previousClip,
                                 LumoTweenTrack* track, TweenAction endAction)
    : LumoTweenClip(MoveByType(local, previousClip != nullptr), time, ease, track, std::move(endAction)),
      mAmount(amount),
      mPreviousClip(previousClip),
      mMoveToModefier(modifier),
      mLocal(local) {
    BaseInit(true, target);
    mInitialized = Curve() && target != nullptr;
}

bool MoveByTweenClip::TakeStartValues() {
    if (!ReferenceTransform()) return false;
    mLastTotalMove = engine::Vector3::Zero();
    // A linked clip continues from the previous clip's last base and result, so the offset that
    // clip built up is not lost at the handover.
    if (mPreviousClip) {
        mLastStart = mPreviousClip->mLastStart;
        mLastEnd = mPreviousClip->mLastEnd;
    }
    return true;
}

void MoveByTweenClip::Apply(float t) {
    Step(Easing::EaseVector(VectorCurve(), engine::Vector3::Zero(), mAmount, t));
}

void MoveByTweenClip::EndStep() { Step(mAmount); }

void MoveByTweenClip::Step(const engine::Vector3& cumulative) {
    engine::Transform* trans = ReferenceTransform();
    if (!trans) return;
    // With an amount of 10 and totals of 4 and then 10, the steps are 4 and 6, so they sum to the
    // amount.
    const engine::Vector3 step = cumulative - mLastTotalMove;
    mLastTotalMove = cumulative;
    const engine::Vector3 current = mLocal ? trans->localPosition() : trans->position();
    engine::Vector3 base = current;
    if (mMoveToModefier && current != mLastEnd) {
        // Something else placed the object since this clip last wrote it: keep the offset.
        base = mLastEnd + (current - mLastStart);
        mLastStart = current;
    }
    const engine::Vector3 next = base + step;
    mLastEnd = next;
    if (mLocal)
        trans->SetLocalPosition(next);
    else
        trans->SetPosition(next);
}
