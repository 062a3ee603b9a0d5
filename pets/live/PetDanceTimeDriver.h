#pragma once
// PetDanceTimeDriver: on a dance state; entered through a transition that does not come from any
// state, it cross-fades into itself (a tenth of the state's length) starting at the normalised
// time the float parameter ParamName gives (as AnimTimeDriver).

#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Vector2.h"

class PetDanceTimeDriver : public engine::StateMachineBehaviour {
public:
    std::string ParamName;
    engine::Vector2 ParamRange{0.0f, 1.0f};
    engine::Vector2 AnimRange{0.0f, 1.0f};

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
