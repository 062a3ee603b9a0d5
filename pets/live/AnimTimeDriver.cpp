/*
 * Makes an animator parameter, not the clock, choose the point shown in an animation.
 */
#include "pets/live/AnimTimeDriver.h"

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"

float AnimTimeDriver::DrivenTime(float value, const engine::Vector2& paramRange, const engine::Vector2& animRange) {
    // With ranges 0 to 10 and 0.2 to 0.8, a value of 5 gives t = 0.5 and time 0.5.
    const float t = engine::Mathf::InverseLerp(paramRange.x, paramRange.y, value);
    return animRange.x + (animRange.y - animRange.x) * t;
}

void AnimTimeDriver::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                   int layerIndex) {
    // Replaying the current state on each update overrides its own progress.
    animator.Play(stateInfo.name, layerIndex, DrivenTime(animator.GetFloat(ParamName), ParamRange, AnimRange));
}
