#include "core/motion/OffsetAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"

void OffsetAnimator::Start() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    // The draw spans the current state's length in seconds, used as a normalised time.
    const float length = animator->GetCurrentAnimatorStateInfo(0).length;
    animator->Play("Idle", 0, engine::Random::Range(0.0f, length));
}
