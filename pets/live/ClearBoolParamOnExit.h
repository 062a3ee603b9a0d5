#pragma once
// ClearBoolParamOnExit: on a state; sets the bool BoolParam to false when the state is left for
// another state (a transition to itself leaves it set).

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

class ClearBoolParamOnExit : public engine::StateMachineBehaviour {
public:
    std::string BoolParam;

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
