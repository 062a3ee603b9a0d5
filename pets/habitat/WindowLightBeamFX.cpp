/*
 * Loops a beam by chaining tween sets: OnEnable captures the start state and calls AnimateBeam,
 * which builds and plays one set, and that set's callback calls AnimateBeam again. Each round
 * draws a new lifetime, drift distance and delay.
 */
#include "pets/habitat/WindowLightBeamFX.h"

#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void WindowLightBeamFX::OnEnable() {
    _sprite = GetComponent<engine::SpriteRenderer>();
    _positionDefault = transform()->position();
    if (_sprite) {
        // The opacity is read once: a beam disabled mid-fade must not take that alpha as its own.
        if (!_captured) {
            _colorDefault = _sprite->color();
            _beamOpactiy = _colorDefault.a;
            _captured = true;
        }
        // Done at each enabling, since the sprite may still hold the alpha at which it was last
        // disabled.
        engine::Color c = _sprite->color();
        c.a = 0.0f;
        _sprite->SetColor(c);
    }
    AnimateBeam();
}

// Only its own loop: other beams keep theirs.
void WindowLightBeamFX::OnDestroy() { KillLoop(); }

void WindowLightBeamFX::AnimateBeam() {
    KillLoop();
    SetupTween();
    _animSet->Play();
}

// Tracks run side by side. With a fade of 1 s and a life of 3 s, the beam fades in during 0-1,
// starts fading out at 3 and is gone at 4, just as the move ends.
void WindowLightBeamFX::SetupTween() {
    _actualLifeDuration = BaseLife + RandomLifeAdd.RandomValue();
    _positionTarget = _positionDefault + engine::Vector3(MoveRange.RandomValue(), 0, 0);
    engine::Ref<WindowLightBeamFX> self(this);
    _animSet = LumoTween::CreateSet("Beam", [self] {
        // A disabled beam ends its chain here; OnEnable starts a new one.
        if (self && self->isActiveAndEnabled()) self->AnimateBeam();
    });
    _animSet->Track(1)->AddMoveTo(gameObject(), _positionTarget, FadeDuration + _actualLifeDuration, EaseType::Linear);
    if (_sprite) {
        _animSet->Track(3)->AddSpriteFadeTo(_sprite.Get(), _beamOpactiy, FadeDuration, EaseType::EaseInQuad);
        _animSet->Track(2)->AddWait(_actualLifeDuration);
        _animSet->Track(2)->AddSpriteFadeTo(_sprite.Get(), 0.0f, FadeDuration, EaseType::EaseInQuad);
    }
    // Later rounds begin where the last drift ended, so the beam is put back while it is faded
    // out.
    if (!_firstTime) transform()->SetPosition(_positionDefault);
    _animSet->SetDelay(LoopDelay.RandomValue());
    _firstTime = false;
}
