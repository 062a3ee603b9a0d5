/*
 * Clears an animator bool when a state ends, unless the layer's next state has the same full path
 * hash.
 */
#include "pets/live/ClearBoolParamOnExit.h"

#include "engine/animation/Animator.h"

void ClearBoolParamOnExit::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                       int layerIndex) {
    if (animator.GetNextAnimatorStateInfo(layerIndex).fullPathHash == stateInfo.fullPathHash) return;
    animator.SetBool(BoolParam, false);
}
