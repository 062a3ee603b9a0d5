/*
 * Starts a skeleton's intro and chains the loop from its end callback; without an intro the loop
 * starts at once.
 */
#include "painting/surfaces/SpineEffect.h"

#include "engine/platform/Random.h"

void SpineEffect::Init(const engine::Vector3&, int drawOrder) {
    if (::SpineUtil* spine = SpineUtil.Get()) spine->SetDepth(drawOrder);
}

void SpineEffect::Start() {
    ::SpineUtil* spine = SpineUtil.Get();
    if (spine == nullptr) return;
    if (StartAnim.empty()) {
        PlayLoop();
        return;
    }
    // The callback runs later, when the effect may be gone, so it tests a Ref instead of capturing
    // this.
    engine::Ref<SpineEffect> self(this);
    spine->PlayAnimation(
        StartAnim, false,
        [self] {
            if (SpineEffect* effect = self.Get()) effect->PlayLoop();
        },
        engine::Random::Range(SpeedRange.x, SpeedRange.y));
}

void SpineEffect::PlayLoop() {
    ::SpineUtil* spine = SpineUtil.Get();
    if (spine == nullptr || LoopAnim.empty()) return;
    spine->PlayAnimation(LoopAnim, true, {}, engine::Random::Range(SpeedRange.x, SpeedRange.y));
}
