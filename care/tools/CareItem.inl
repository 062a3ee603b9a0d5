#pragma once
// The members of CareItem; included by the one source file of each place's tool class, after
// the place's header, and instantiated there.

#include <algorithm>

#include "care/tools/CareItem.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/util/MathUtils.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::Play(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::Stop(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->StopSounds(sound);
}

template <class P, class E, class K, class G>
float CareItem<P, E, K, G>::ReturnScale(float distance) {
    return std::clamp(distance / 10.0f, 0.25f, 1.0f);
}

template <class P, class E, class K, class G>
bool CareItem<P, E, K, G>::Returning() const {
    return _endAnim && _endAnim->Active();
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::Awake() {
    if (_hitCollider) _hitColliderStartSize = _hitCollider->transform()->localScale();
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::Start() {
    if (_shadow) _shadowBaseColor = _shadow->color();
    SetEffectsActive(false, 0.0f);
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::OnEnable() {
    if (!_listening) {
        Signal::AddListener<SignalType::PetWashReset>(this, &CareItem::HandleWashReset);
        _listening = true;
    }
    if (_shadow) _shadow->gameObject()->SetActive(true);
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::OnDisable() {
    if (_listening) {
        Signal::RemoveListener<SignalType::PetWashReset>(this, &CareItem::HandleWashReset);
        _listening = false;
    }
    if (_shadow) _shadow->gameObject()->SetActive(false);
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::ResetContactArea() {
    if (!_colorSet) {
        _colorSet = true;
        SetColor();
    }
    if (_hitCollider) {
        if (_hitColliderStartSize == engine::Vector3()) _hitColliderStartSize = _hitCollider->transform()->localScale();
        _hitCollider->transform()->SetLocalScale(_hitColliderStartSize);
    }
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::SetColor() {
    if (_possibleColors.empty()) return;
    const engine::Color color = _possibleColors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_possibleColors.size())))];
    for (const auto& particles : _coloredParticles) {
        if (!particles) continue;
        engine::Color start = particles->main().startColor.Evaluate(0.0f);
        start.r = color.r;
        start.g = color.g;
        start.b = color.b;
        particles->main().startColor = start;
    }
    for (const auto& renderer : _coloredRenderers)
        if (renderer)
            for (const auto& material : renderer->materials())
                if (material) material->SetColor("_Color", engine::Color(color.r, color.g, color.b, 1.0f));
}

template <class P, class E, class K, class G>
G* CareItem<P, E, K, G>::Group() const {
    return _location ? _location->PetEffect(_tool) : nullptr;
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::SetEffectsActive(bool active, float endTimer) {
    _effectEndTimer = active ? endTimer : -1.0f;
    for (const auto& effect : _effects) {
        if (!effect) continue;
        if (active) effect->gameObject()->SetActive(true);
        effect->emission().enabled = active;
    }
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::FrameStep() {
    const float dt = engine::Time::deltaTime();
    if (_effectEndTimer > 0.0f) {
        _effectEndTimer -= dt;
        if (_effectEndTimer <= 0.0f) SetEffectsActive(false, 0.0f);
    }
    if (!_dragging) return;
    transform()->SetPosition(MathUtils::SmoothedVector(transform()->position(), _targetPos, _positionSmoothing, dt));
    if (engine::Transform* turn = _rotationObject.Get())
        turn->SetRotation(MathUtils::SmoothedRotation(turn->rotation(), _targetRot, _rotationSmoothing, 5.0f * dt));
    UpdateShadow();
    WhileHeld();
    if (_hitCollider && ColliderGrows()) {
        const float rate = CollidingPetEffects().empty() ? 1.5f : 0.5f;
        engine::Transform* area = _hitCollider->transform();
        area->SetLocalScale(area->localScale() + engine::Vector3(1.0f, 1.0f, 1.0f) * (dt * rate));
    }
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::UpdateShadow() {
    if (!_shadow) return;
    const float d = transform()->localPosition().Magnitude();
    const float fraction = _shadowFadeDist > 0.0f ? engine::Mathf::Clamp01(d / _shadowFadeDist) : 1.0f;
    engine::Color color = _shadowBaseColor;
    color.a = engine::Mathf::Lerp(_shadowBaseColor.a, 0.0f, fraction);
    _shadow->SetColor(color);
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::PickUp() {
    LumoTween::KillTweensWithTag(_returnTag + gameObject()->name());
    _endAnim = nullptr;
    _dragging = true;
    if (_touchCollider) _touchCollider->SetEnabled(false);
    for (const auto& effect : _effects)
        if (effect) effect->gameObject()->SetActive(false);
    _targetPos = transform()->position();
    engine::Transform* turn = _rotationObject ? _rotationObject.Get() : transform();
    _targetRot = turn->rotation() * engine::Quaternion::Euler(_pickUpRotationModifier);
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::DragUpdate(const engine::Vector3& position) {
    if (!_location) return;
    engine::RaycastHit hit;
    if (!_location->DragWallCast(position, hit)) return;
    _targetPos = hit.point;
    _targetRot = engine::Quaternion::LookRotation(-hit.normal, engine::Vector3::Up()) * engine::Quaternion::Euler(_pickUpRotationModifier);
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::HopHome() {
    const float c = ReturnScale(transform()->localPosition().Magnitude());
    const float t = c * 0.5f;
    engine::Ref<CareItem> self(this);
    engine::GameObject* object = gameObject();
    auto set = LumoTween::CreateSet(_returnTag + object->name(), [self] {
        if (!self) return;
        self->transform()->SetLocalPosition(engine::Vector3());
        self->UpdateShadow();
        self->_endAnim = nullptr;
    });
    LumoTweenTrack* fly = set->Track(0);
    fly->AddLocalMoveTo(object, engine::Vector3(), t, EaseType::Linear);
    fly->AddStepFunction(
        [self](float) {
            if (self) self->UpdateShadow();
        },
        t, EaseType::Linear);
    LumoTweenTrack* hop = set->Track(1);
    hop->AddMoveToModifier(object, engine::Vector3(0.0f, 3.0f * c, 0.0f), 0.6f * t, EaseType::EaseOutCubic);
    hop->AddMoveToModifier(object, engine::Vector3(0.0f, -3.0f * c, 0.0f), 0.4f * t, EaseType::EaseInQuint);
    _endAnim = set;
    set->Play();
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::TriggerEnter(engine::Collider* other) {
    if (!_dragging) return;
    E* effect = EffectOf(other);
    if (effect == nullptr) return;
    if (!effect->IsClean())
        List(effect);
    else
        Unlist(effect);
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::TriggerStay(engine::Collider* other) {
    if (!_dragging) return;
    E* effect = EffectOf(other);
    if (effect == nullptr) return;
    engine::Ref<E> held(effect);
    OnTrigger();
    if (!held) return;
    if (!effect->IsClean()) {
        List(effect);
        CleanEffect(other, effect);
    } else {
        Unlist(effect);
    }
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::TriggerExit(engine::Collider* other) {
    if (_dragging)
        if (E* effect = EffectOf(other)) Unlist(effect);
    if (other != nullptr && other->gameObject()->CompareTag("InterestArea")) {
        _cleaning = false;
        PetController* pet = _location ? _location->Pet() : nullptr;
        if (pet != nullptr && pet->AnimationController && pet->AnimationController->GetLastRequestedState() == AnimType::Disgust)
            _location->TriggerPetAnimation(AnimType::Idle);
    }
}

template <class P, class E, class K, class G>
void CareItem<P, E, K, G>::CleanEffect(engine::Collider* other, E*) {
    if (other != nullptr && other->gameObject()->CompareTag("InterestArea")) {
        _cleaning = true;
        if (_location) _location->TriggerPetAnimation(AnimType::Disgust);
    }
}
