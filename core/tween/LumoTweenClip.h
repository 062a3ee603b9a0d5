#pragma once
// LumoTweenClip: one timed step of a tween track. It drives one property of one target from a
// start value (taken when the clip starts) towards an end value, shaped by an easing curve, and
// lands exactly on the end value when its time is up. The track starts the clip, updates it with
// the set's scaled time and carries the time left over at its end into the next clip.
//
// Targets are held through weak handles: a clip whose target is destroyed while it runs ends
// early (logged, no end value, no end action); a target already missing when the clip starts
// makes it end at once (its end action still runs).

#include <cstdint>
#include <memory>
#include <string>

#include "core/tween/Easing.h"
#include "core/tween/LumoTweenType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LumoTweenTrack;

class LumoTweenClip {
public:
    virtual ~LumoTweenClip() = default;
    LumoTweenClip(const LumoTweenClip&) = delete;
    LumoTweenClip& operator=(const LumoTweenClip&) = delete;

    // Advances by `delta`. True when the clip is done; `remainder` is then the part of the delta
    // beyond the clip's end (0 when it ended for another reason).
    bool Update(float delta, float& remainder);
    // Applies the end value, then runs the end action.
    virtual void EndClip();
    // Begins the clip: on becoming current, and again on every pass of a looping track.
    virtual void Start();

    // Replace the action run after the end value is applied / each time the clip starts.
    void SetEndAction(TweenAction action) { _cold->endAction = std::move(action); }
    void SetStarAction(TweenAction action) { _cold->startAction = std::move(action); }
    // Text appended to the clip's warnings.
    void SetSource(const std::string& source) { _cold->source = source; }

    float Length() const { return mTime; }
    LumoTweenType TweenType() const { return static_cast<LumoTweenType>(_type); }

    // Logs a warning: the message, then the caller text set by SetSource.
    void PrintWarning(const std::string& message) const;

protected:
    LumoTweenClip(LumoTweenType type, float time, EaseType ease, LumoTweenTrack* track, TweenAction endAction);

    // Stores the target (the reference object), whether the clip needs it, and its name.
    void BaseInit(bool requireReferenceObject, engine::GameObject* object);

    // The kind's start values; false when its target is missing, which ends the clip at its start.
    virtual bool TakeStartValues() { return true; }
    // The kind's value for progress t (0 <= t < 1).
    virtual void Apply(float t) { (void)t; }
    // The kind's end value; must cope with a missing target.
    virtual void EndStep() {}

    // The reference object's transform, or nullptr once it is gone. Looked up once per start.
    engine::Transform* ReferenceTransform() const;

    // The clip's curve, none for an unknown ease.
    Easing::Function Curve() const { return Easing::EaseFunction(static_cast<EaseType>(_ease)); }
    Easing::VectorFunction VectorCurve() const { return Easing::EaseVectorFunction(static_cast<EaseType>(_ease)); }

    // What every update reads comes first; the shared part takes 64 bytes, so that a move, a
    // scale or a step function takes at most 96.
    float mTime = 0.0f;
    float mTicker = 0.0f;

private:
    std::uint8_t _type = 0;  // LumoTweenType
    // EaseType; curves number fewer than 255, so kUnknownEase reads as no curve.
    static constexpr std::uint8_t kUnknownEase = 255;
    std::uint8_t _ease = kUnknownEase;

protected:
    bool mInitialized = false;
    bool mActive = false;
    bool _requireReferenceObject = false;

private:
    bool _endedAtStart = false;

protected:
    engine::Ref<engine::GameObject> _referenceObject;
    mutable engine::Transform* _referenceTransform = nullptr;

private:
    // What only starts, ends and log lines read, out of line so that a running clip stays small.
    struct Cold {
        TweenAction endAction;
        TweenAction startAction;
        LumoTweenTrack* track = nullptr;
        std::string source;
        std::string refName;
    };
    std::unique_ptr<Cold> _cold;

    void LogReferenceDestroyed() const;
};
