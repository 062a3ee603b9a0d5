#pragma once
// AnimEventSignaler: on a requested state of the pet state machine; sends PetAnimationEnter with
// its kind when the state is entered and PetAnimationEnd when it is left.

#include <string>

#include "content/tables/CharacterAnimationData.h"
#include "engine/animation/StateMachineBehaviour.h"

class AnimEventSignaler : public engine::StateMachineBehaviour {
public:
    explicit AnimEventSignaler(AnimType type = AnimType::None) : Type(type) {}

    AnimType Type = AnimType::None;
    std::string name = "AnimEventSignaler";  // for the log line

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
