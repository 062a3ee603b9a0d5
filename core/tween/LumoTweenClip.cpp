/*
 * Runs the life of one clip: Start resets it and takes the start values, Update adds time and
 * applies the eased value, and EndClip sets the end value and runs the end action. Derived kinds
 * supply TakeStartValues, Apply and EndStep. Start must come before Update, because it sets
 * mActive and clears the ticker.
 */
#include "core/tween/LumoTweenClip.h"

#include <utility>

#include "core/tween/LumoTweenTrack.h"
#include "engine/core/Log.h"

static_assert(sizeof(LumoTweenClip) <= 64, "the fields every clip shares fit one cache line");

LumoTweenClip::LumoTweenClip(LumoTweenType type, float time, EaseType ease, LumoTweenTrack* track,
                             TweenAction endAction)
    : // A negative (or NaN) time would hand on more time than the clip was given.
      mTime(time > 0.0f ? time : 0.0f),
      _type(static_cast<std::uint8_t>(type)),
      _ease(Easing::Known(ease) ? static_cast<std::uint8_t>(ease) : kUnknownEase),
      _cold(std::make_unique<Cold>()) {
    _cold->endAction = std::move(endAction);
    _cold->track = track;
}

void LumoTweenClip::BaseInit(bool requireReferenceObject, engine::GameObject* object) {
    _requireReferenceObject = requireReferenceObject;
    _referenceObject = object;
    // Copied now, because the log line about a destroyed target can no longer ask it for its name.
    _cold->refName = object ? object->name() : std::string();
}

engine::Transform* LumoTweenClip::ReferenceTransform() const {
    engine::GameObject* object = _referenceObject.Get();
    if (!object) return nullptr;
    // A transform taken over later (a RectTransform) keeps acting on the same pose.
    if (!_referenceTransform) _referenceTransform = object->transform();
    return _referenceTransform;
}

bool LumoTweenClip::Update(float delta, float& remainder) {
    remainder = 0.0f;
    // Start has already run EndClip; this keeps the end action from running twice.
    if (_endedAtStart) return true;
    if (!mInitialized || !mActive) {
        EndClip();
        return true;
    }
    mTicker += delta;
    // Tested before the target check and the division. With mTime 0.5, a ticker of 0.45 and a
    // delta of 0.1, about 0.05 goes to the next clip. A zero-length clip ends here, so mTime is
    // above 0 at the division.
    if (mTicker >= mTime) {
        remainder = mTicker - mTime;
        EndClip();
        return true;
    }
    if (_requireReferenceObject && !_referenceObject) {
        LogReferenceDestroyed();
        return true;
    }
    Apply(mTicker / mTime);
    return false;
}

void LumoTweenClip::EndClip() {
    EndStep();
    if (_cold->endAction) {
        TweenAction action = _cold->endAction;  // the action may replace the clip's own
        action();
    }
}

void LumoTweenClip::Start() {
    if (_cold->startAction) {
        TweenAction action = _cold->startAction;
        // Runs before the start values are taken, so a pose changed by the action becomes the
        // clip's start.
        action();
    }
    mActive = mInitialized;
    mTicker = 0.0f;
    _endedAtStart = false;
    _referenceTransform = nullptr;
    if (!TakeStartValues()) {
        _endedAtStart = true;
        EndClip();
    }
}

void LumoTweenClip::PrintWarning(const std::string& message) const {
    engine::Log::Warning(message + "\n-------------------------\nCALLER STACK;\n" + _cold->source +
                         "\n------------------------\n");
}

void LumoTweenClip::LogReferenceDestroyed() const {
    std::string text = "[LumoTween] - The reference Object " + _cold->refName +
                       " has been destroyed. End Clip: " + EnumUtils::ToString(TweenType());
    if (const LumoTweenTrack* track = _cold->track)
        text += " - Track: " + std::to_string(track->Id()) + " - Set: " + track->MySet();
    engine::Log::Info(text);
}
