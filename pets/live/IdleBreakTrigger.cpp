/*
 * Arms a random wait when the state is entered and fires one idle break when it has run out.
 * _idleBreakWait is also the armed flag: above zero means a break is still due.
 */
#include "pets/live/IdleBreakTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"

void IdleBreakTrigger::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // A trigger left set from before would otherwise still be pending in this visit.
    if (!IdleBreakTriggerParam.empty()) animator.ResetTrigger(IdleBreakTriggerParam);
    _idleBreakWait = engine::Random::Range(IdleBreakWaitRange.x, IdleBreakWaitRange.y);
    _startTime = engine::Time::time();
}

void IdleBreakTrigger::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // A drawn wait of 0, as from the default range, never fires.
    if (_idleBreakWait <= 0.0f || engine::Time::time() - _startTime < _idleBreakWait) return;
    _idleBreakWait = 0.0f;
    FireIdleBreak(animator);
}

void IdleBreakTrigger::FireIdleBreak(engine::Animator& animator) const {
    if (!IdleBreakIndexParam.empty()) {
        const int low = static_cast<int>(IdleBreakIndexRange.x);
        const int high = static_cast<int>(IdleBreakIndexRange.y);
        animator.SetInteger(IdleBreakIndexParam, engine::Random::Range(low, high + 1));
    }
    // Set after the index, so a transition started by the trigger finds the new index.
    if (!IdleBreakTriggerParam.empty()) animator.SetTrigger(IdleBreakTriggerParam);
}
