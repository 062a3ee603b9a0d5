#include "care/checkup/CheckupItem.h"

#include <algorithm>

#include "care/checkup/CheckupLocation.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/util/MathUtils.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"

namespace Checkup {

namespace {

constexpr float kEffectsOffTimer = 100000.0f;

SoundId GrabSound() {
    const float r = engine::Random::Value();
    if (r < 0.2f) return SoundId::Checkup_Grab_1;
    if (r < 0.25f) return SoundId::Checkup_Grab_2;
    if (r < 0.33f) return SoundId::Checkup_Grab_3;
    if (r > 0.5f) return SoundId::Checkup_Grab_4;
    return SoundId::Checkup_Grab_5;
}

}  // namespace

void CheckupItem::Play(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->PlaySound(sound);
}

void CheckupItem::Stop(SoundId sound) {
    if (SoundManager* sounds = Manager::SoundManager()) sounds->StopSounds(sound);
}

float CheckupItem::ReturnScale(float distance) { return std::clamp(distance / 10.0f, 0.25f, 1.0f); }

bool CheckupItem::Returning() const { return _endAnim && _endAnim->Active(); }

void CheckupItem::Awake() {
    if (_hitCollider) _hitColliderStartSize = _hitCollider->transform()->localScale();
}

void CheckupItem::Start() {
    if (_shadow) _shadowBaseColor = _shadow->color();
    SetEffectsActive(false, kEffectsOffTimer);
}

void CheckupItem::OnEnable() {
    if (!_listening) {
        Signal::AddListener<SignalType::PetWashReset>(this, &CheckupItem::HandleWashReset);
        _listening = true;
    }
    if (_shadow) _shadow->gameObject()->SetActive(true);
}

void CheckupItem::OnDisable() {
    if (_listening) {
        Signal::RemoveListener<SignalType::PetWashReset>(this, &CheckupItem::HandleWashReset);
        _listening = false;
    }
    if (_shadow) _shadow->gameObject()->SetActive(false);
}

void CheckupItem::HandleWashReset() { OnReset(); }

void CheckupItem::Initialize(engine::GameObject* burst) {
    _burstEffect = burst;
    if (!_colorSet) {
        _colorSet = true;
        SetColor();
    }
    if (_hitCollider) {
        if (_hitColliderStartSize == engine::Vector3()) _hitColliderStartSize = _hitCollider->transform()->localScale();
        _hitCollider->transform()->SetLocalScale(_hitColliderStartSize);
    }
}

void CheckupItem::Reset() { ClearList(); }

void CheckupItem::SetColor() {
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

std::vector<CheckupPetEffect*> CheckupItem::CollidingPetEffects() const { return _collidingPetEffects.Live(); }

CheckupPetEffects::PetEffect* CheckupItem::Group() const {
    return _location ? _location->PetEffect(_tool) : nullptr;
}

float CheckupItem::GroupCompletion() const {
    CheckupPetEffects::PetEffect* group = Group();
    return group ? group->CompletePercent() : 0.0f;
}

void CheckupItem::DragStart(const engine::Vector3&, const engine::Vector3&) {
    if (_burstEffect) _burstEffect->SetActive(false);
    Play(GrabSound());
    LumoTween::KillTweensWithTag("CheckupItemReturn" + gameObject()->name());
    _endAnim = nullptr;
    _dragging = true;
    if (_touchCollider) _touchCollider->SetEnabled(false);
    for (const auto& effect : _effects)
        if (effect) effect->gameObject()->SetActive(false);
    _targetPos = transform()->position();
    engine::Transform* turn = _rotationObject ? _rotationObject.Get() : transform();
    _targetRot = turn->rotation() * engine::Quaternion::Euler(_pickUpRotationModifier);
    PlayAnimation(true);
}

void CheckupItem::DragUpdate(const engine::Vector3& position) {
    if (!_location) return;
    engine::RaycastHit hit;
    if (!_location->DragWallCast(position, hit)) return;
    _targetPos = hit.point;
    _targetRot = engine::Quaternion::LookRotation(-hit.normal, engine::Vector3::Up()) * engine::Quaternion::Euler(_pickUpRotationModifier);
}

void CheckupItem::Update() { FrameStep(); }

void CheckupItem::FrameStep() {
    const float dt = engine::Time::deltaTime();
    if (_effectEndTimer > 0.0f) {
        _effectEndTimer -= dt;
        if (_effectEndTimer <= 0.0f) SetEffectsActive(false, kEffectsOffTimer);
    }
    if (!_dragging) return;
    transform()->SetPosition(MathUtils::SmoothedVector(transform()->position(), _targetPos, _positionSmoothing, dt));
    if (engine::Transform* turn = _rotationObject.Get())
        turn->SetRotation(MathUtils::SmoothedRotation(turn->rotation(), _targetRot, _rotationSmoothing, 5.0f * dt));
    UpdateShadow();
    if (_hitCollider && _colliderDoesGrow) {
        const float rate = CollidingPetEffects().empty() ? 1.5f : 0.5f;
        engine::Transform* area = _hitCollider->transform();
        area->SetLocalScale(area->localScale() + engine::Vector3(1.0f, 1.0f, 1.0f) * (dt * rate));
    }
}

void CheckupItem::SetEffectsActive(bool active, float endTimer) {
    _effectEndTimer = active ? endTimer : -1.0f;
    for (const auto& effect : _effects) {
        if (!effect) continue;
        if (active) effect->gameObject()->SetActive(true);
        effect->emission().enabled = active;
    }
}

void CheckupItem::PlayBurst(engine::Transform* at) {
    engine::GameObject* burst = _burstEffect.Get();
    if (burst == nullptr || at == nullptr) return;
    burst->transform()->SetPosition(at->position() + engine::Vector3(0.0f, 2.0f, -5.0f));
    burst->SetActive(true);
    Play(SoundId::Checkup_Completion);
}

void CheckupItem::UpdateShadow() {
    if (!_shadow) return;
    const float fraction = _shadowFadeDist > 0.0f ? engine::Mathf::Clamp01(transform()->localPosition().Magnitude() / _shadowFadeDist) : 1.0f;
    engine::Color color = _shadowBaseColor;
    color.a = engine::Mathf::Lerp(_shadowBaseColor.a, 0.0f, fraction);
    _shadow->SetColor(color);
}

void CheckupItem::UpdateBrushSize() {
    if (!_scrubCollider || GroupCompletion() < 0.3f) return;
    _scrubTime += engine::Time::deltaTime();
    const float t = engine::Mathf::Clamp01(_scrubTime / 3.0f);
    _scrubCollider->SetSize(engine::Vector3::Lerp(engine::Vector3(0.5f, 0.5f, 3.0f), engine::Vector3(5.0f, 6.0f, 12.0f), t));
    _scrubCollider->SetCenter(engine::Vector3::Lerp(engine::Vector3(0.0f, 0.94f, 0.8f), engine::Vector3(0.0f, 1.0f, 4.0f), t));
}

void CheckupItem::DragEnd(const engine::Vector3&) {
    _dragging = false;
    if (engine::Transform* parent = transform()->parent()) _targetPos = parent->position();
    if (_touchCollider) _touchCollider->SetEnabled(true);
    if (_hitCollider) _hitCollider->transform()->SetLocalScale(_hitColliderStartSize);
    PlayAnimation(false);
    SetEffectsActive(false, kEffectsOffTimer);
    if (_rotationObject) _rotationObject->SetLocalRotation(engine::Quaternion::Identity());
    UpdateShadow();
    _scrubTime = 0.0f;

    const float c = ReturnScale(transform()->localPosition().Magnitude());
    const float t = c * 0.5f;
    engine::Ref<CheckupItem> self(this);
    engine::GameObject* object = gameObject();
    auto set = LumoTween::CreateSet("CheckupItemReturn" + object->name(), [self] {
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
    set->Play();
    _endAnim = set;

    CheckupPetEffects::PetEffect* group = Group();
    if (group != nullptr && group->CompletePercent() >= 1.0f && _location) _location->HandleCompleteCheckup();
    Play(engine::Random::Value() > 0.5f ? SoundId::Checkup_Tool_Put_On_Shelf_1 : SoundId::Checkup_Tool_Put_On_Shelf_2);
    ClearList();
}

CheckupPetEffect* CheckupItem::MarkOf(engine::Collider* other) const { return TouchingEffects<CheckupPetEffect>::Of(other, _tool); }

void CheckupItem::TriggerEnter(engine::Collider* other) {
    if (!_dragging) return;
    CheckupPetEffect* mark = MarkOf(other);
    if (mark == nullptr) return;
    if (!mark->IsClean())
        List(mark);
    else
        Unlist(mark);
}

void CheckupItem::TriggerStay(engine::Collider* other) {
    if (!_dragging) return;
    CheckupPetEffect* mark = MarkOf(other);
    if (mark == nullptr) return;
    engine::Ref<CheckupPetEffect> held(mark);
    OnTrigger();
    if (!held) return;
    if (!mark->IsClean()) {
        List(mark);
        CleanEffect(other, mark);
    } else {
        Unlist(mark);
    }
}

void CheckupItem::TriggerExit(engine::Collider* other) {
    if (_dragging)
        if (CheckupPetEffect* mark = MarkOf(other)) Unlist(mark);
    if (other != nullptr && other->gameObject()->CompareTag("InterestArea")) {
        _cleaning = false;
        PetController* pet = _location ? _location->Pet() : nullptr;
        if (pet != nullptr && pet->AnimationController && pet->AnimationController->GetLastRequestedState() == AnimType::Disgust)
            _location->TriggerPetAnimation(AnimType::Idle);
    }
}

void CheckupItem::CleanEffect(engine::Collider* other, CheckupPetEffect*) {
    if (other != nullptr && other->gameObject()->CompareTag("InterestArea")) {
        _cleaning = true;
        if (_location) _location->TriggerPetAnimation(AnimType::Disgust);
    }
}

bool CheckupItem::WorkMark(CheckupPetEffect* mark, float rate, engine::Transform* burstAt) {
    if (mark == nullptr || mark->IsClean()) return false;
    SetEffectsActive(true, 1.0f);
    const float before = GroupCompletion();
    mark->Clean(rate * engine::Time::deltaTime());
    const float after = GroupCompletion();
    if (before >= 1.0f || after < 1.0f) return false;
    PlayBurst(burstAt);
    if (_location) _location->UpdateRequestProgress(1.0f);
    return true;
}

}  // namespace Checkup
