/*
 * Passes a clip's eased progress to a callback, skipping the curve at the start and the end.
 */
#include "core/tween/FunctionClip.h"

#include <utility>

FunctionClip::FunctionClip(TweenFunction function, float time, EaseType ease, LumoTweenTrack* track,
                           TweenAction endAction)
    : LumoTweenClip(LumoTweenType::Function, time, ease, track, std::move(endAction)),
      mFunctionTween(std::move(function)) {
    // Tests the member because the parameter has been moved from. Apply calls both without a
    // check.
    mInitialized = Curve() && mFunctionTween;
}

bool FunctionClip::TakeStartValues() {
    if (mFunctionTween) mFunctionTween(0.0f);
    return true;
}

void FunctionClip::Apply(float t) { mFunctionTween(Curve()(0.0f, 1.0f, t)); }

void FunctionClip::EndStep() {
    if (mFunctionTween) mFunctionTween(1.0f);
}
