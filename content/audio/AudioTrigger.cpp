/*
 * Keeps one sound running between an animation state's entry and exit callbacks. OnStateEnter
 * looks up the pet's weight class and starts the voice on the first counted entry, and OnStateExit
 * stops it on the last. Both PlaySound overloads go through StopSound first, so _soundInstance
 * refers to at most one sound at a time.
 */
#include "content/audio/AudioTrigger.h"

#include <string>

#include "content/audio/SoundHooks.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

// Joins two labelled values: "this: ", 12, ", tag: " and "7" give "this: 12, tag: 7".
std::string TwoFields(const char* first, int a, const char* second, const std::string& b) {
    return std::string(first) + std::to_string(a) + second + b;
}

}  // namespace

void AudioTrigger::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                int layerIndex) {
    (void)stateInfo, (void)layerIndex;
    const std::optional<PetWeight> weight = SoundHooks::PetWeightOf(animator.gameObject());
    if (!weight) return;
    // Two entries and two exits take the count 0, 1, 2, 1, 0: the voice starts on the first entry
    // and stops on the second exit.
    if (_refCount++ == 0) PlaySound(*weight, Sound);
}

void AudioTrigger::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)animator, (void)stateInfo, (void)layerIndex;
    if (_refCount == 0) return;  // an entry that found no pet was not counted
    if (_refCount-- == 1) StopSound();
}

void AudioTrigger::PlaySound(PetWeight weight, SoundId sound) {
    StopSound();
    // The id stays empty without a manager, and StopSound then has nothing to stop.
    if (SoundManager* manager = Manager::SoundManager()) _soundInstance = manager->PlayPetVoiceSound(weight, sound);
}

void AudioTrigger::PlaySound(engine::GameObject* animated) {
    StopSound();
    SoundManager* manager = Manager::SoundManager();
    if (!manager || !animated) return;
    _soundInstance = manager->PlaySound(Sound, {}, animated->transform()->position());
}

void AudioTrigger::StopSound() {
    if (_soundInstance.empty()) return;
    if (SoundManager* manager = Manager::SoundManager()) manager->StopSound(_soundInstance);
    // Forgotten even when no manager is left to ask, so a stale id is not stopped later.
    _soundInstance.clear();
}

void AudioTrigger::logStateInfo(engine::GameObject* animated, const engine::AnimatorStateInfo& stateInfo,
                                int layer) const {
    // The layer is read from the object's own Animator; without one nothing is logged.
    engine::Animator* animator = animated ? animated->GetComponent<engine::Animator>() : nullptr;
    if (!animator) return;
    const engine::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(layer);
    const engine::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(layer);
    const engine::AnimatorTransitionInfo transition = animator->GetAnimatorTransitionInfo(layer);
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    engine::Log::Info(TwoFields("this: ", stateInfo.fullPathHash, ", tag: ", std::to_string(stateInfo.tagHash)));
    engine::Log::Info(TwoFields("curr: ", current.fullPathHash, ", tag: ", std::to_string(current.tagHash)));
    engine::Log::Info(TwoFields("next: ", next.fullPathHash, ", tag: ", std::to_string(next.tagHash)));
    engine::Log::Info("inTransition: " + flag(animator->IsInTransition(layer)));
    engine::Log::Info(TwoFields("Transition: ", transition.fullPathHash, ", AnyState: ", flag(transition.anyState)));
}
