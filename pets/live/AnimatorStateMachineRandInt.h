#pragma once
// AnimatorStateMachineRandInt: on a state; sets the integer parameter ParamName to a uniform
// random whole number from MinMaxValue.x to MinMaxValue.y (each rounded, halves to even, both
// ends included) in the pass chosen by Trigger.

#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Vector2.h"

class AnimatorStateMachineRandInt : public engine::StateMachineBehaviour {
public:
    enum class AnimatorStateTrigger { Enter = 0, Update = 1, Exit = 2, Move = 3, IK = 4 };

    AnimatorStateTrigger Trigger = AnimatorStateTrigger::Exit;
    std::string ParamName;
    engine::Vector2 MinMaxValue{0.0f, 1.0f};

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        if (Trigger == AnimatorStateTrigger::Enter) Draw(animator);
    }
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        if (Trigger == AnimatorStateTrigger::Update) Draw(animator);
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        if (Trigger == AnimatorStateTrigger::Exit) Draw(animator);
    }
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        if (Trigger == AnimatorStateTrigger::Move) Draw(animator);
    }
    void OnStateIK(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
        if (Trigger == AnimatorStateTrigger::IK) Draw(animator);
    }

    // The drawn number, also set on the animator when ParamName is given.
    int Draw(engine::Animator& animator) const;
};
