/*
 * Passes animator state changes on as signals that carry only Type, so a listener can tell states
 * apart by kind but not which animator sent them.
 */
#include "pets/live/AnimEventSignaler.h"

#include "core/signals/Signal.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

void AnimEventSignaler::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int layerIndex) {
    engine::Log::Info("Entering StateMachine for: " + name + " animator: " +
                      animator.GetCurrentAnimatorStateInfo(layerIndex).ToString());
    Signal::Send<SignalType::PetAnimationEnter>(Type);
}

void AnimEventSignaler::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    Signal::Send<SignalType::PetAnimationEnd>(Type);
}
