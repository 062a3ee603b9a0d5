#include "core/motion/CelebrateEffects.h"

#include "core/tween/LumoTween.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"

using engine::Vector3;

void CelebrateEffects::Start() {
    engine::SpriteRenderer* burst = Burst.Get();
    if (!burst) {
        engine::Log::Warning("[CelebrateEffects] " + name() + " has no Burst sprite.");
        return;
    }
    engine::Color colour = burst->color();
    colour.a = 0.0f;
    burst->SetColor(colour);
    engine::Transform* t = burst->transform();
    _burstDefaultScale = t->localScale();
    t->SetLocalScale(Vector3::Zero());
    Vector3 angles = t->localEulerAngles();
    angles.z = engine::Random::Range(-RotationRandom, RotationRandom);
    t->SetLocalEulerAngles(angles);
    // Read back as the engine reports it (0..360), so the turn goes forward by 45 degrees.
    const Vector3 turned = t->localEulerAngles() + Vector3(0.0f, 0.0f, 45.0f);

    engine::GameObject* go = burst->gameObject();
    auto set = LumoTween::CreateSet(Tag);
    LumoTweenTrack* fade = set->Track(0);
    fade->AddSpriteFadeTo(burst, 1.0f, fadeIn / 2.0f, EaseType::EaseOutQuint);
    fade->AddSpriteFadeTo(burst, 0.0f, fadeOut + fadeIn / 2.0f, EaseType::EaseInQuad);
    LumoTweenTrack* scale = set->Track(1);
    scale->AddScaleTo(go, _burstDefaultScale, fadeIn, EaseType::EaseOutQuint);
    scale->AddScaleTo(go, Vector3::Zero(), fadeOut, EaseType::EaseInQuint);
    set->Track(2)->AddLocalRotateTo(go, turned, fadeIn + fadeOut, EaseType::Linear);
    set->Play();
}
