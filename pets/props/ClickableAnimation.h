#pragma once
// Plays an animation-state-machine trigger or a particle burst when scene events ask for it.
// A trigger is set once until ResetTrigger (bound to the animation's end) opens it again.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

class ClickableAnimation : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> Particles;  // scene data, optional

    void TriggerAnimation(const std::string& triggerName);
    void TriggerParticles();
    void ResetTrigger() { _animating = false; }
    bool Animating() const { return _animating; }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Animator> _animator;
    bool _animating = false;
};
