#pragma once
// IdleBreakTrigger: on an idle state; on entry resets the trigger IdleBreakTriggerParam and draws
// a wait from IdleBreakWaitRange; once that much game time has passed in the visit it sets the
// integer IdleBreakIndexParam to a random whole number of IdleBreakIndexRange (both ends truncated
// toward zero and included) and then sets the trigger. Once per visit; empty names are skipped.

#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Vector2.h"

class IdleBreakTrigger : public engine::StateMachineBehaviour {
public:
    std::string IdleBreakTriggerParam;
    std::string IdleBreakIndexParam;
    engine::Vector2 IdleBreakWaitRange{0.0f, 0.0f};
    engine::Vector2 IdleBreakIndexRange{0.0f, 0.0f};

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // Sets the index (when named) and the trigger (when named).
    void FireIdleBreak(engine::Animator& animator) const;

private:
    float _idleBreakWait = 0.0f;
    float _startTime = 0.0f;
};
