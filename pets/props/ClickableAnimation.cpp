/*
 * Passes named triggers to the object's animator and starts the particles, with its methods
 * registered by name in the call table. The _animating flag gates the animator path alone.
 */
#include "pets/props/ClickableAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/CallTable.h"
#include "engine/effects/ParticleSystem.h"

namespace {
const bool kClickableAnimationCalls =
    engine::CallTable::Add<ClickableAnimation>("TriggerAnimation", &ClickableAnimation::TriggerAnimation) &&
    engine::CallTable::Add<ClickableAnimation>("TriggerParticles", &ClickableAnimation::TriggerParticles) &&
    engine::CallTable::Add<ClickableAnimation>("ResetTrigger", &ClickableAnimation::ResetTrigger);
}  // namespace

void ClickableAnimation::OnEnable() { _animator = GetComponent<engine::Animator>(); }

void ClickableAnimation::TriggerAnimation(const std::string& triggerName) {
    if (_animating) return;
    if (_animator) _animator->SetTrigger(triggerName);
    // Set even without an animator, so a second call does nothing until ResetTrigger.
    _animating = true;
}

void ClickableAnimation::TriggerParticles() {
    if (Particles) Particles->Play();
}
