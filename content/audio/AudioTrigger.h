#pragma once
// A behaviour on states of a pet's animation controller: while the state runs, the pet speaks
// Sound in the voice of its weight class. Entries are counted, so a state re-entered from itself
// (entered again before it is left) keeps its voice; the voice stops when the last entry is left.

#include <string>

#include "content/audio/SoundId.h"
#include "content/tables/PetsData.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"

class AudioTrigger : public engine::StateMachineBehaviour {
public:
    // Animation data: a generic pet sound (Pet_...).
    SoundId Sound = SoundId::Unkknown;

    AudioTrigger() = default;
    AudioTrigger(const AudioTrigger&) = default;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // The voice of that weight class for the sound.
    void PlaySound(PetWeight weight, SoundId sound);
    // The plain sound (not a voice) at the animated object's position.
    void PlaySound(engine::GameObject* animated);
    void StopSound();
    // Five debugging lines about the state and the layer's current and next state and transition.
    void logStateInfo(engine::GameObject* animated, const engine::AnimatorStateInfo& stateInfo, int layer) const;

    const std::string& SoundInstance() const { return _soundInstance; }
    int RefCount() const { return _refCount; }

private:
    std::string _soundInstance;
    int _refCount = 0;
};
