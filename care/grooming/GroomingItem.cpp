#include "care/grooming/GroomingItem.h"

#include <algorithm>

#include "care/grooming/GroomingLocation.h"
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

namespace Grooming {

void GroomingItem::Play(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

void GroomingItem::StopAll(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->StopSounds(sound);
}

float GroomingItem::ReturnScale(float distance) { return std::clamp(distance / 10.0f, 0.25f, 1.0f); }

bool GroomingItem::Returning() const { return _endAnim && _endAnim->Active(); }

void GroomingItem::Awake() {
    if (_hitCollider) _hitColliderStartSize = _hitCollider->transform()->localScale();
    _frameTime = engine::Time::deltaTime();
}

void GroomingItem::Start() {
    if (_shadow) _shadowBaseColor = _shadow->color();
    SetEffectsActive(false, 0.0f);
}

void GroomingItem::OnEnable() {
    if (!_listening) {
        Signal::AddListener<SignalType::PetWashReset>(this, &GroomingItem::HandleWashReset);
        _listening = true;
    }
    if (_shadow) _shadow->gameObject()->SetActive(true);
}

void GroomingItem::OnDisable() {
    if (_listening) {
        Signal::RemoveListener<SignalType::PetWashReset>(this, &GroomingItem::HandleWashReset);
        _listening = false;
    }
    if (_shadow) _shadow->gameObject()->SetActive(false);
}

void GroomingItem::HandleWashReset() { OnReset(); }

void GroomingItem::Initialize() {
    if (!_colorSet) {
        _colorSet = true;
        SetColor();
    }
    if (_hitCollider) {
        if (_hitColliderStartSize == engine::Vector3()) _hitColliderStartSize = _hitCollider->transform()->localScale();
        _hitCollider->transform()->SetLocalScale(_hitColliderStartSize);
    }
}

void GroomingItem::Reset() { ClearList(); }

void GroomingItem::SetColor() {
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

std::vector<GroomingPetEffect*> GroomingItem::CollidingPetEffects() const { return _collidingPetEffects.Live(); }

GroomingPetEffects::PetEffect* GroomingItem::Set() const { return _location ? _location->PetEffect(_tool) : nullptr; }

void GroomingItem::SetEffectsActive(bool active, float endTimer) {
    _effectEndTimer = active ? endTimer : -1.0f;
    for (const auto& effect : _effects) {
        if (!effect) continue;
        if (active) effect->gameObject()->SetActive(true);
        effect->emission().enabled = active;
    }
}

void GroomingItem::Update() {
    const float dt = engine::Time::deltaTime();
    _frameTime = dt;
    if (_effectEndTimer > 0.0f) {
        _effectEndTimer -= dt;
        if (_effectEndTimer <= 0.0f) SetEffectsActive(false, 0.0f);
    }
    if (!_dragging) return;
    transform()->SetPosition(MathUtils::SmoothedVector(transform()->position(), _targetPos, _positionSmoothing, dt));
    if (engine::Transform* turn = _rotationObject.Get())
        turn->SetRotation(MathUtils::SmoothedRotation(turn->rotation(), _targetRot, _rotationSmoothing, 5.0f * dt));
    UpdateShadow();
    if (GroomingPetEffects::PetEffect* set = Set(); set != nullptr && _location) _location->UpdateRequestProgress(set->CompletePercent());
    if (_hitCollider) {
        const float rate = CollidingPetEffects().empty() ? 1.5f : 0.5f;
        engine::Transform* area = _hitCollider->transform();
        area->SetLocalScale(area->localScale() + engine::Vector3(1.0f, 1.0f, 1.0f) * (dt * rate));
    }
}

void GroomingItem::UpdateShadow() {
    if (!_shadow) return;
    const float d = transform()->localPosition().Magnitude();
    const float fraction = _shadowFadeDist > 0.0f ? engine::Mathf::Clamp01(d / _shadowFadeDist) : 1.0f;
    engine::Color color = _shadowBaseColor;
    color.a = engine::Mathf::Lerp(_shadowBaseColor.a, 0.0f, fraction);
    _shadow->SetColor(color);
}

void GroomingItem::DragStart(const engine::Vector3&, const engine::Vector3&) {
    LumoTween::KillTweensWithTag("GroomingItemReturn" + gameObject()->name());
    _endAnim = nullptr;
    _dragging = true;
    if (_touchCollider) _touchCollider->SetEnabled(false);
    for (const auto& effect : _effects)
        if (effect) effect->gameObject()->SetActive(false);
    _targetPos = transform()->position();
    engine::Transform* turn = _rotationObject ? _rotationObject.Get() : transform();
    _targetRot = turn->rotation() * engine::Quaternion::Euler(_pickUpRotationModifier);
    if (_location) _location->ShowRequest(_tool);
    PlayAnimation(true);
}

void GroomingItem::DragUpdate(const engine::Vector3& screenPos) {
    if (!_location) return;
    engine::RaycastHit hit;
    if (!_location->DragWallCast(screenPos, hit)) return;
    _targetPos = hit.point;
    _targetRot = engine::Quaternion::LookRotation(-hit.normal, engine::Vector3::Up()) * engine::Quaternion::Euler(_pickUpRotationModifier);
}

void GroomingItem::DragEnd(const engine::Vector3&) {
    _dragging = false;
    if (_touchCollider) _touchCollider->SetEnabled(true);
    PlayAnimation(false);
    SetEffectsActive(false, 0.0f);
    if (_rotationObject) _rotationObject->SetLocalRotation(engine::Quaternion::Identity());
    UpdateShadow();

    const float c = ReturnScale(transform()->localPosition().Magnitude());
    const float t = c * 0.5f;
    engine::Ref<GroomingItem> self(this);
    engine::GameObject* object = gameObject();
    auto set = LumoTween::CreateSet("GroomingItemReturn" + object->name(), [self] {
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

    if (GroomingLocation* place = _location.Get()) {
        GroomingPetEffects::PetEffect* own = Set();
        GroomingPetEffects* sets = place->PetEffects();
        if (own != nullptr && own->CompletePercent() == 1.0f && place->GetGroomingState() == GroomingState::Cleaning && sets != nullptr &&
            sets->LeavesEffect().IsClean())
            place->HandleCompleteGrooming();
    }
    ClearList();
}

GroomingPetEffect* GroomingItem::SpotOf(engine::Collider* other) const { return TouchingEffects<GroomingPetEffect>::Of(other, _tool); }

void GroomingItem::TriggerEnter(engine::Collider* other) {
    if (!_dragging) return;
    GroomingPetEffect* spot = SpotOf(other);
    if (spot == nullptr) return;
    if (!spot->IsClean())
        List(spot);
    else
        Unlist(spot);
}

void GroomingItem::TriggerStay(engine::Collider* other) {
    if (!_dragging) return;
    GroomingPetEffect* spot = SpotOf(other);
    if (spot == nullptr) return;
    engine::Ref<GroomingPetEffect> held(spot);
    OnTrigger();
    if (!held) return;
    if (!spot->IsClean()) {
        List(spot);
        CleanEffect(other, spot);
    } else {
        Unlist(spot);
    }
}

void GroomingItem::TriggerExit(engine::Collider* other) {
    if (_dragging)
        if (GroomingPetEffect* spot = SpotOf(other)) Unlist(spot);
    if (other != nullptr && other->gameObject()->CompareTag("InterestArea")) {
        _cleaning = false;
        PetController* pet = _location ? _location->Pet() : nullptr;
        if (pet != nullptr && pet->AnimationController && pet->AnimationController->GetLastRequestedState() == AnimType::Disgust)
            _location->TriggerPetAnimation(AnimType::Idle);
    }
}

void GroomingItem::CleanEffect(engine::Collider* other, GroomingPetEffect*) {
    if (other != nullptr && other->gameObject()->CompareTag("InterestArea")) {
        _cleaning = true;
        if (_location) _location->TriggerPetAnimation(AnimType::Disgust);
    }
}

}  // namespace Grooming
