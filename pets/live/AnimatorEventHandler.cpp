/*
 * Turns the callbacks of one animator state into numbered calls on the AnimationEventHandler of
 * the animator's object. Entry re-arms _firedPercEvent, which the update pass uses as its
 * once-per-visit latch.
 */
#include "pets/live/AnimatorEventHandler.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "pets/live/AnimationEventHandler.h"

void AnimatorEventHandler::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int layerIndex) {
    engine::Log::Info("Entering StateMachine for: " + name + " animator: " +
                      animator.GetCurrentAnimatorStateInfo(layerIndex).ToString());
    _firedPercEvent = false;
    Fire(animator, OnEnterAnimEventIndex);
}

void AnimatorEventHandler::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
    if (_firedPercEvent || engine::Mathf::Approximately(OnUpdateAnimEventPerc, 0.0f) ||
        engine::Mathf::Approximately(OnUpdateAnimEventPerc, 100.0f))
        return;
    // The percentage is scaled to a fraction first: a setting of 25 waits for a normalised time of
    // 0.25.
    if (stateInfo.normalizedTime < OnUpdateAnimEventPerc * 0.01f) return;
    _firedPercEvent = true;
    Fire(animator, OnUpdateAnimEventIndex);
}

void AnimatorEventHandler::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    Fire(animator, OnExitAnimEventIndex);
}

void AnimatorEventHandler::Fire(engine::Animator& animator, int index) {
    // Zero and negative numbers stop before the component lookup; numbers above 4 pass and end in
    // the handler's default case.
    if (index <= 0) return;
    if (auto* handler = animator.GetComponent<AnimationEventHandler>()) handler->Fire(index);
}
