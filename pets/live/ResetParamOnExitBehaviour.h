#pragma once
// ResetParamOnExitBehaviour: on a state; when it is left, sets each named parameter to its value
// (a trigger set for true, reset for false); a parameter with an empty name is skipped.

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

class ResetParamOnExitBehaviour : public engine::StateMachineBehaviour {
public:
    std::string BoolParamName;
    bool BoolParamValue = false;
    std::string IntParamName;
    int IntParamValue = 0;
    std::string FloatParamName;
    float FloatParamValue = 0.0f;
    std::string TriggerParamName;
    bool TriggerParamValue = false;

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
