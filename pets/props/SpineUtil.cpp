/*
 * Forwards play requests to a skeleton and turns its completion and event signals into calls of
 * stored callbacks. Awake caches the skeleton's object and default animation and hooks the events;
 * PlayAnimation stores the end callback and subscribes on demand; HandleComplete drops that
 * subscription and then calls back. Calls made after the skeleton is gone do nothing to it,
 * because its references are tested before use.
 */
#include "pets/props/SpineUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

void SpineUtil::Awake() {
    engine::SkeletonAnimation* skeleton = Animation.Get();
    if (!skeleton) {
        engine::Log::Error("SpineUtil on '" + gameObject()->name() + "': the skeletal animation is missing");
        return;
    }
    _skeletonObject = skeleton->gameObject();
    mName = skeleton->gameObject()->name();
    mDefaultAnimation = skeleton->AnimationName();
    engine::Ref<SpineUtil> self(this);
    // The listener captures a Ref instead of this, so an event that arrives after the wrapper is
    // gone is ignored. The returned id is kept for OnDestroy.
    _eventListener = skeleton->AddEventListener([self](engine::TrackEntry& entry, const engine::SkeletonEvent& e) {
        if (SpineUtil* s = self.Get()) s->AnimationActionEvent(entry, e);
    });
}

void SpineUtil::OnDestroy() {
    Unsubscribe();
    if (engine::SkeletonAnimation* skeleton = Animation.Get(); skeleton && _eventListener != 0)
        skeleton->RemoveEventListener(_eventListener);
    _eventListener = 0;
}

void SpineUtil::PlayAnimation(const std::string& name, bool loop, Action onEnd, float timeScale) {
    engine::SkeletonAnimation* skeleton = Animation.Get();
    if (!skeleton) return;
    // 1. What plays on track 0 now.
    std::shared_ptr<engine::TrackEntry> current = skeleton->GetCurrent(0);
    // 2. The callback replaces any earlier one (none clears it).
    const bool hasCallback = static_cast<bool>(onEnd);
    // hasCallback is read before this line because a moved-from std::function is left in an
    // unspecified state. A play without a callback keeps an existing subscription; the next
    // completion then finds nothing to run and only unsubscribes.
    mEndAction = std::move(onEnd);
    // 3. One subscription at a time.
    if (hasCallback && _completeListener == 0) {
        engine::Ref<SpineUtil> self(this);
        _completeListener = skeleton->AddCompleteListener([self](engine::TrackEntry& entry) {
            if (SpineUtil* s = self.Get()) s->HandleComplete(entry);
        });
    }
    // 4. Restart the same animation, or switch.
    skeleton->SetLoop(loop);
    skeleton->SetTimeScale(timeScale);
    // The same name rewinds the running entry to 0 and gives it the new loop flag directly; an
    // empty track or another name goes through SetAnimationName.
    if (current && current->animationName() == name) {
        current->SetTrackTime(0.0f);
        current->loop = loop;
    } else {
        skeleton->SetAnimationName(name);
    }
}

void SpineUtil::PlayAnimation(const std::string& triggerName, bool, Action, Action) {
    engine::Log::Error("SpineUtil: PlayAnimation with a trigger and an idle callback is not implemented ('" +
                       triggerName + "' not played)");
}

void SpineUtil::HandleComplete(engine::TrackEntry&) {
    engine::SkeletonAnimation* skeleton = Animation.Get();
    engine::Log::Info("Animation Ended " + (skeleton ? skeleton->AnimationName() : std::string()));
    // Must come before the callback: an action that plays again with a new callback has to find
    // _completeListener at 0 to subscribe, and unsubscribing afterwards would remove that new
    // subscription.
    Unsubscribe();
    if (mEndAction) {
        Action action = mEndAction;  // stays stored; a copy survives a replacement from inside
        action();
    }
}

void SpineUtil::Unsubscribe() {
    if (_completeListener == 0) return;
    if (engine::SkeletonAnimation* skeleton = Animation.Get()) skeleton->RemoveCompleteListener(_completeListener);
    _completeListener = 0;
}

void SpineUtil::Reset() {
    engine::SkeletonAnimation* skeleton = Animation.Get();
    if (!skeleton) return;
    // A subscription may still be open here; with the callback gone, its completion only
    // unsubscribes. The speed and loop flag of the last play are not set back.
    mEndAction = nullptr;
    skeleton->ClearTracks();
    skeleton->SetAnimationName(mDefaultAnimation);
}

void SpineUtil::SetDepth(int depth) {
    engine::GameObject* object = _skeletonObject.Get();
    if (!object) return;
    if (auto* renderer = object->GetComponentInChildren<engine::Renderer>(true)) renderer->SetSortingOrder(depth);
}

// A result of 0 means either a sorting order of 0 or that no object or renderer was found.
int SpineUtil::GetDepth() const {
    engine::GameObject* object = _skeletonObject.Get();
    if (!object) return 0;
    auto* renderer = object->GetComponentInChildren<engine::Renderer>(true);
    return renderer ? renderer->sortingOrder() : 0;
}

void SpineUtil::SetSpeed(float timeScale) {
    if (engine::SkeletonAnimation* skeleton = Animation.Get()) skeleton->SetTimeScale(timeScale);
}

void SpineUtil::Loop(bool loop) {
    if (engine::SkeletonAnimation* skeleton = Animation.Get()) skeleton->SetLoop(loop);
}

void SpineUtil::SetLayer(int layer) {
    engine::GameObject* object = _skeletonObject.Get();
    if (!object) return;
    for (engine::Transform* t : object->GetComponentsInChildren<engine::Transform>(true))
        t->gameObject()->SetLayer(layer);
}

void SpineUtil::ParentToObject(engine::Transform* parent) {
    engine::GameObject* object = _skeletonObject.Get();
    if (!object || !parent) return;
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(engine::Vector3::Zero());
}

void SpineUtil::ActionOnEvent(const std::string& eventName, Action action) {
    mEventActions[eventName] = std::move(action);
}

void SpineUtil::AnimationActionEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    auto it = mEventActions.find(event.name);
    if (it == mEventActions.end() || !it->second) return;
    // Runs a copy, so that an action which replaces its own entry through ActionOnEvent does not
    // destroy the function being executed.
    Action action = it->second;
    action();
}
