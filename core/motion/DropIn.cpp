#include "core/motion/DropIn.h"

#include "core/tween/LumoTween.h"

void DropIn::Start() {
    auto set = LumoTween::CreateSet("");
    set->Track(0)->AddLocalMoveTo(gameObject(), TargetPos, Time, EaseType::EaseOutBack);
    set->Track(1)->AddScaleTo(gameObject(), TargetScale, Time, EaseType::EaseOutBack);
    set->Play();
}
