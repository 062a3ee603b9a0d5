/*
 * Restarts a just-entered dance state at a time mapped from an animator parameter.
 */
#include "pets/live/PetDanceTimeDriver.h"

#include "engine/animation/Animator.h"
#include "pets/live/AnimTimeDriver.h"

void PetDanceTimeDriver::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                      int layerIndex) {
    // Without a running transition there is no transition info worth asking for, so that test
    // comes first.
    if (!animator.IsInTransition(layerIndex) || animator.GetAnimatorTransitionInfo(layerIndex).anyState) return;
    animator.CrossFade(stateInfo.name, 0.1f, layerIndex,
                       AnimTimeDriver::DrivenTime(animator.GetFloat(ParamName), ParamRange, AnimRange));
}
