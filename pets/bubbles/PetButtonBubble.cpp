/*
 * Runs a care button from its icon trigger through one accepted tap to the delayed callback.
 * SetIcon stores and fires the trigger, AnimateIn fires it again for the showing, and OnTouched
 * starts the timer that ends in TouchCallback.
 */
#include "pets/bubbles/PetButtonBubble.h"

#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"

void PetButtonBubble::SetIconScale(float scale) {
    _iconScale = scale;
    if (_iconTransform) _iconTransform->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void PetButtonBubble::SetIcon(const std::string& iconName, const engine::Color&, float iconScale) {
    SetIconScale(iconScale);
    _iconTrigger = iconName;
    if (_iconAnimator && !iconName.empty()) _iconAnimator->SetTrigger(iconName);
}

void PetButtonBubble::OnTouched() {
    // Nothing clears the flag again, so further taps are ignored for the life of the bubble.
    if (_isTouched) return;
    _isTouched = true;
    if (_iconAnimator) _iconAnimator->SetBool("IsPressed", true);
    engine::Ref<PetButtonBubble> self(this);
    _touchAnim = LumoTween::Wait(0.5f, [self] {
        if (!self) return;
        self->_touchAnim.reset();
        if (self->TouchCallback) {
            // Copied first, as the callback may replace TouchCallback or destroy the bubble while
            // it runs.
            const auto callback = self->TouchCallback;
            callback(self.Get());
        }
    }, "touch");
}

void PetButtonBubble::AnimateIn(float delay) {
    engine::Ref<PetButtonBubble> self(this);
    PlayShow(delay, 0.35f, [self] {
        if (self && self->_iconAnimator && !self->_iconTrigger.empty()) self->_iconAnimator->SetTrigger(self->_iconTrigger);
    });
}

void PetButtonBubble::AnimateOut(float delay) { PlayHide(delay, {}); }

void PetButtonBubble::OnDestroy() {
    // Drops a tap still waiting out its 0.5 s.
    Kill(_touchAnim);
    PetBubble::OnDestroy();
}
