#pragma once
// AnimTimeDriver: on a state; every update jumps the state to the normalised time that the float
// parameter ParamName gives: its place in ParamRange (clamped) mapped onto AnimRange.

#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Vector2.h"

class AnimTimeDriver : public engine::StateMachineBehaviour {
public:
    std::string ParamName;
    engine::Vector2 ParamRange{0.0f, 1.0f};
    engine::Vector2 AnimRange{0.0f, 1.0f};

    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // The normalised time for a parameter value.
    static float DrivenTime(float value, const engine::Vector2& paramRange, const engine::Vector2& animRange);
};
