/*
 * Plays one burst when the component starts: the sprite is first made transparent and shrunk to
 * nothing, then three tracks run side by side for its fade, scale and turn.
 */
#include "care/grooming/GroomingCelebrateEffects.h"

#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"

namespace Grooming {

void GroomingCelebrateEffects::Start() {
    engine::SpriteRenderer* burst = Burst.Get();
    if (burst == nullptr) return;
    engine::Color color = burst->color();
    color.a = 0.0f;
    burst->SetColor(color);
    engine::Transform* t = burst->transform();
    // Read before the scale is zeroed, as the growing tween needs it as its goal.
    _burstDefaultScale = t->localScale();
    t->SetLocalScale(engine::Vector3());
    engine::Vector3 angles = t->eulerAngles();
    angles.z = engine::Random::Range(-RotationRandom, RotationRandom);
    t->SetEulerAngles(angles);
    const engine::Vector3 turned = t->localEulerAngles() + engine::Vector3(0.0f, 0.0f, 45.0f);
    auto set = LumoTween::CreateSet("Fade Set");
    set->Track(1)->AddSpriteFadeTo(burst, 1.0f, fadeIn * 0.5f, EaseType::EaseOutQuint);
    // Takes up the half of fadeIn left by the first fade, so that this track ends with the others:
    // 0.575 + 1.375 = 1.95 s with the default values.
    set->Track(1)->AddSpriteFadeTo(burst, 0.0f, fadeOut + fadeIn * 0.5f, EaseType::EaseInQuad);
    set->Track(2)->AddScaleTo(burst->gameObject(), _burstDefaultScale, fadeIn, EaseType::EaseOutQuint);
    set->Track(2)->AddScaleTo(burst->gameObject(), engine::Vector3(), fadeOut, EaseType::EaseInQuint);
    set->Track(3)->AddLocalRotateTo(burst->gameObject(), turned, fadeIn + fadeOut, EaseType::Linear);
    set->Play();
}

}  // namespace Grooming
