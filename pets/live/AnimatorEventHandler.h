#pragma once
// AnimatorEventHandler: on a state of a pet's state machine; fires the numbered events of the
// AnimationEventHandler beside the state machine (1 to 4, 0 for none) when the state is entered,
// left, and once per visit when its normalised time first reaches OnUpdateAnimEventPerc percent
// (skipped for 0 and 100).

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

class AnimatorEventHandler : public engine::StateMachineBehaviour {
public:
    int OnEnterAnimEventIndex = 0;
    int OnExitAnimEventIndex = 0;
    int OnUpdateAnimEventIndex = 0;
    float OnUpdateAnimEventPerc = 0.0f;
    std::string name = "AnimatorEventHandler";  // for the log line

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

private:
    static void Fire(engine::Animator& animator, int index);

    bool _firedPercEvent = false;
};
