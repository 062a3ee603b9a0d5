/*
 * Moves a rectangle by differences: Apply adds the share gained since the last step to the current
 * position, and EndStep adds what is still owed. mTotalMoved links the two.
 */
#include "core/tween/UIMoveByTweenClip.h"

#include <utility>

UIMoveByTweenClip::UIMoveByTweenClip(engine::RectTransform* rect, const engine::Vector3& amount, float time,
                                     EaseType ease, LumoTweenTrack* track, TweenAction endAction)
    : LumoTweenClip(LumoTweenType::UIMoveBy, time, ease, track, std::move(endAction)), mRect(rect), mAmount(amount) {
    BaseInit(true, rect ? rect->gameObject() : nullptr);
    mInitialized = Curve() && rect != nullptr;
}

bool UIMoveByTweenClip::TakeStartValues() {
    mLastPercent = 0.0f;
    mTotalMoved = engine::Vector3::Zero();
    return true;
}

void UIMoveByTweenClip::Apply(float t) {
    engine::RectTransform* rect = mRect.Get();
    if (!rect) return;
    // Easing 0 to 1 gives the fraction of the offset due by now. With an amount of 100, going from
    // 0.3 to 0.5 adds 20; a curve that falls back gives a negative step.
    const float percent = Curve()(0.0f, 1.0f, t);
    const engine::Vector3 step = mAmount * (percent - mLastPercent);
    const engine::Vector2 position = rect->anchoredPosition();
    rect->SetAnchoredPosition(engine::Vector2(position.x + step.x, position.y + step.y));
    mTotalMoved += step;
    mLastPercent = percent;
}

void UIMoveByTweenClip::EndStep() {
    engine::RectTransform* rect = mRect.Get();
    if (!rect) {
        PrintWarning(
            "Warning!: Rect Transform has been deleted before EndClip was called, and con no longer be moved.");
        return;
    }
    // Makes up for skipped steps, overshoot and rounding.
    const engine::Vector3 rest = mAmount - mTotalMoved;
    const engine::Vector2 position = rect->anchoredPosition();
    rect->SetAnchoredPosition(engine::Vector2(position.x + rest.x, position.y + rest.y));
    mTotalMoved = mAmount;
}
