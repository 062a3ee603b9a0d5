#include "core/motion/Shake.h"

#include "core/motion/ShakePattern.h"
#include "engine/core/Transform.h"

void Shake::OnEnable() {
    if (!Target) Target = gameObject();
    if (ShakeOnEnabled) Play();
}

void Shake::Play() {
    engine::GameObject* target = Target.Get();
    if (!target || !target->activeInHierarchy()) return;
    if (!_recOrigin) {
        _origin = target->transform()->localPosition();
        _recOrigin = true;
    }
    Stop();
    _animShake = ShakePattern::Create(target, true, _origin, ShakeFrequency, ShakeTime,
                                      ShakePattern::Axes{ShakeX, ShakeY, ShakeZ}, ShakeIntensity);
    LumoTweenTrack* track = _animShake->Track(0);
    if (Loop) track->Loop(LoopCount);
    const engine::Ref<Shake> self(this);
    track->AddWait(0.0f, [self] {
        if (self) self->Stop();
    });
    _animShake->Play();
}

void Shake::Stop() {
    if (_animShake) {
        const std::shared_ptr<LumoTweenSet> set = std::move(_animShake);
        set->ForceEnd();
        set->Kill();
    }
    // Only a rest taken in this enabled period: a shaker that never played moves nothing.
    if (_recOrigin)
        if (engine::GameObject* target = Target.Get()) target->transform()->SetLocalPosition(_origin);
}

void Shake::OnDisable() {
    Stop();
    _recOrigin = false;
}

void Shake::OnDestroy() { Stop(); }
