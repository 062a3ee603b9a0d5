#include "pets/habitat/Cloud.h"

#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void Cloud::Awake() {
    _sprite = GetComponent<engine::SpriteRenderer>();
    _positionDefault = transform()->localPosition();
    if (_sprite) _colorDefault = _sprite->color();
}

void Cloud::OnEnable() {
    if (_sprite) _sprite->SetColor(_colorDefault);
    transform()->SetLocalPosition(_positionDefault);
    AnimateCloud();
}

void Cloud::OnDisable() { KillLoop(); }

void Cloud::OnDestroy() { KillLoop(); }

void Cloud::AnimateCloud() {
    KillLoop();
    SetupTween();
    _animSet->Play();
}

void Cloud::SetupTween() {
    _actualLifeDuration = BaseLife + RandomLifeAdd.RandomValue();
    _positionTarget = _positionDefault + engine::Vector3(MoveRange.RandomValue(), 0, 0);
    engine::Ref<Cloud> self(this);
    _animSet = LumoTween::CreateSet("Cloud", [self] {
        if (self && self->isActiveAndEnabled()) self->AnimateCloud();
    });
    _animSet->Track(1)->AddLocalMoveTo(gameObject(), _positionTarget, _actualLifeDuration, EaseType::Linear);
    _animSet->Track(2)->AddWait(_actualLifeDuration - FadeDuration);
    if (_sprite) _animSet->Track(2)->AddSpriteFadeTo(_sprite.Get(), 0.0f, FadeDuration, EaseType::EaseInQuad);
    if (!_firstTime) {
        transform()->SetLocalPosition(_positionDefault);
        if (_sprite)
            _animSet->Track(3)->AddSpriteFadeTo(_sprite.Get(), _colorDefault.a, FadeDuration, EaseType::EaseInOutQuad);
        _animSet->SetDelay(LoopDelay.RandomValue());
    }
    _firstTime = false;
}
