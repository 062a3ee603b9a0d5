/*
 * Steps the enabled animators and skeletons from a hook on the animation stage. They enter and
 * leave through Add and Remove, also in the middle of Step. During a step removal only empties an
 * entry, and the lists are compacted when the step ends. The static functions give the animation
 * code its logging and its reports of exceptions.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <exception>

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem::AnimationSystem() {
    _stage = StageHook(FrameStage::Animation, "Animation", 0, [this] { Step(); });
}

AnimationSystem::~AnimationSystem() {
}

void AnimationSystem::Add(Animator* animator) {
    Ref<Animator> ref(animator);
    // A second Add of a listed object does nothing, so it is not stepped twice in a frame.
    if (std::find(_animators.begin(), _animators.end(), ref) == _animators.end()) _animators.push_back(ref);
}

void AnimationSystem::Remove(Animator* animator) {
    Ref<Animator> ref(animator);
    // Entries are emptied, not erased, so the indices Step is walking keep their meaning.
    for (auto& a : _animators)
        if (a == ref) a.Reset();
    if (!_stepping) Compact(_animators);
}

void AnimationSystem::Add(SkeletonAnimation* skeleton) {
    Ref<SkeletonAnimation> ref(skeleton);
    if (std::find(_skeletons.begin(), _skeletons.end(), ref) == _skeletons.end()) _skeletons.push_back(ref);
}

void AnimationSystem::Remove(SkeletonAnimation* skeleton) {
    Ref<SkeletonAnimation> ref(skeleton);
    for (auto& s : _skeletons)
        if (s == ref) s.Reset();
    if (!_stepping) Compact(_skeletons);
}

template <class T>
void AnimationSystem::Compact(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

void AnimationSystem::Step() {
    _stepping = true;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Those enabled during the step take part from the next frame.
    const size_t animators = _animators.size();
    // Walks by index and reads the list anew each time, as an Add during a call may move the
    // vector's storage.
    for (size_t i = 0; i < animators; ++i) {
        Animator* a = _animators[i].Get();
        // Checked right before stepping, as an earlier animator's calls may have switched this one
        // off.
        if (a && a->isActiveAndEnabled()) a->Step(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
    }
    const size_t skeletons = _skeletons.size();
    for (size_t i = 0; i < skeletons; ++i) {
        SkeletonAnimation* s = _skeletons[i].Get();
        if (s && s->isActiveAndEnabled()) s->Step(scaled);
    }
    _stepping = false;
    Compact(_animators);
    Compact(_skeletons);
}

bool AnimationSystem::Logging() {
    // Find, not Get, so that without the service logging simply counts as off.
    auto* system = Services::Find<AnimationSystem>();
    return system && system->logging;
}

void AnimationSystem::LogLine(const Object* object, const std::string& text) {
    if (!Logging()) return;
    Log::Info("[Anim] " + (object ? object->name() : std::string("?")) + " " + text);
}

void AnimationSystem::ReportException(const Object* object, const char* what, const char* message) {
    std::string where = object ? std::string(" of ") + object->TypeName() + " on '" + object->name() + "'" : std::string();
    Log::Error(std::string("[Anim] ") + what + where + " threw: " + message);
}

}  // namespace engine
