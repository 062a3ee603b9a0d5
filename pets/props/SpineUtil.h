#pragma once
// SpineUtil: the props' small wrapper around one skeleton (engine::SkeletonAnimation) and its
// track 0: plays a named animation with a loop flag and a time scale, runs a callback when it
// completes, returns to the skeleton's default animation, sets its draw order and runs callbacks
// for named skeleton events.
//
// `Animation` is scene data: set it before the object first becomes active (the wrapper reads the
// skeleton's object, its name and its default animation when it awakes, and does nothing without
// one). Playing the animation that plays already restarts it from its beginning. The end callback
// runs at every completion of the entry (a loop's too) while the completion handler is
// subscribed: one play with a callback subscribes it once (plays before the next completion keep
// that one subscription) and each completion takes it off, so a looping animation calls back at
// the end of its first pass only. The callback stays stored until replaced or Reset.

#include <functional>
#include <map>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SpineUtil : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::SkeletonAnimation> Animation;

    void PlayAnimation(const std::string& name, bool loop, Action onEnd = {}, float timeScale = 1.0f);
    // Not supported: logs an error and does nothing.
    void PlayAnimation(const std::string& triggerName, bool flag, Action onEnd, Action onIdle);
    // Back to the default animation, without callback.
    void Reset();

    void SetDepth(int depth);
    int GetDepth() const;
    void SetSpeed(float timeScale);
    void Loop(bool loop);
    // The skeleton's object and everything under it.
    void SetLayer(int layer);
    // Attaches the skeleton's object to `parent` at the parent's origin.
    void ParentToObject(engine::Transform* parent);
    // Adds, or replaces, the callback for the skeleton event of that name.
    void ActionOnEvent(const std::string& eventName, Action action);
    void AnimationActionEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);

    const std::string& Name() const { return mName; }
    engine::GameObject* SkeletonObject() const { return _skeletonObject.Get(); }
    bool Live() const { return _live; }
    void SetLive(bool live) { _live = live; }
    const std::string& DefaultAnimation() const { return mDefaultAnimation; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleComplete(engine::TrackEntry& entry);
    void Unsubscribe();

    engine::Ref<engine::GameObject> _skeletonObject;
    std::string mName;
    std::string mDefaultAnimation;
    Action mEndAction;
    std::map<std::string, Action> mEventActions;
    bool _live = false;
    int _completeListener = 0;  // 0: not subscribed
    int _eventListener = 0;
};
