/*
 * On leaving a state, writes the configured values to the animator in the order bool, int, float,
 * trigger. There is one slot per kind, so two parameters of the same kind need two behaviours.
 */
#include "pets/live/ResetParamOnExitBehaviour.h"

#include "engine/animation/Animator.h"

void ResetParamOnExitBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!BoolParamName.empty()) animator.SetBool(BoolParamName, BoolParamValue);
    if (!IntParamName.empty()) animator.SetInteger(IntParamName, IntParamValue);
    if (!FloatParamName.empty()) animator.SetFloat(FloatParamName, FloatParamValue);
    if (!TriggerParamName.empty()) {
        if (TriggerParamValue)
            animator.SetTrigger(TriggerParamName);
        else
            animator.ResetTrigger(TriggerParamName);
    }
}
