/*
 * Places a rectangle between a stored origin and the target. Apply and EndStep both write through
 * Place, which drops z and does nothing once the rectangle is gone.
 */
#include "core/tween/UIMoveToTweenClip.h"

#include <utility>

UIMoveToTweenClip::UIMoveToTweenClip(engine::RectTransform* rect, const engine::Vector3& position, float time,
                                     EaseType ease, LumoTweenTrack* track, TweenAction endAction)
    : LumoTweenClip(LumoTweenType::UIMoveTo, time, ease, track, std::move(endAction)), mRect(rect), mTarget(position) {
    BaseInit(true, rect ? rect->gameObject() : nullptr);
    mInitialized = Curve() && rect != nullptr;
}

bool UIMoveToTweenClip::TakeStartValues() {
    // Read at the start rather than in the constructor, so earlier movement counts.
    if (engine::RectTransform* rect = mRect.Get()) mOrigin = rect->anchoredPosition();
    return true;
}

void UIMoveToTweenClip::Apply(float t) { Place(Easing::EaseVector(VectorCurve(), mOrigin, mTarget, t)); }

void UIMoveToTweenClip::EndStep() {
    // Checked here only for the warning; Place makes its own check.
    if (!mRect) {
        PrintWarning(
            "Warning!: Rect Transform has been deleted before EndClip was called, and con no longer be moved.");
        return;
    }
    Place(mTarget);
}

void UIMoveToTweenClip::Place(const engine::Vector3& position) const {
    if (engine::RectTransform* rect = mRect.Get()) rect->SetAnchoredPosition(engine::Vector2(position.x, position.y));
}
