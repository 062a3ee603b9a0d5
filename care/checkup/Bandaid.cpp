/*
 * Moves a bandage between two parents, its recorded home and the mark it is dropped on, and keeps
 * that mark's clean state in step. Initialize records the home, so it must run while the bandage
 * is there; BackHome restores it on pick-up, on reset and when another bandage sticks. During a
 * drag the trigger callbacks fill the contact list, which DragEnd reads to choose between sticking
 * and going home.
 */
#include "care/checkup/Bandaid.h"

#include "care/checkup/CheckupLocation.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"

namespace Checkup {

void Bandaid::SetColor() {
    if (_possibleColors.empty() || !_bandaidRenderer) return;
    const engine::Color color = _possibleColors.front();
    for (const auto& material : _bandaidRenderer->materials())
        if (material) material->SetColor("_Color", engine::Color(color.r, color.g, color.b, 1.0f));
}

void Bandaid::Initialize(engine::GameObject* burst) {
    CheckupItem::Initialize(burst);
    _parent = transform()->parent();
    _bandaidStartRotation = transform()->localRotation();
    _bandaidStartScale = transform()->localScale();
}

// Position is left alone here; Reset zeroes it separately.
void Bandaid::BackHome() {
    transform()->SetParent(_parent.Get(), true);
    transform()->SetLocalRotation(_bandaidStartRotation);
    transform()->SetLocalScale(_bandaidStartScale);
}

void Bandaid::Reset() {
    CheckupItem::Reset();
    BackHome();
    transform()->SetLocalPosition(engine::Vector3());
    _effect = nullptr;
}

void Bandaid::OnReset() { transform()->SetLocalRotation(_bandaidStartRotation); }

void Bandaid::DragStart(const engine::Vector3& position, const engine::Vector3& hitPoint) {
    CheckupItem::DragStart(position, hitPoint);
    BackHome();
    Play(engine::Random::Value() > 0.5f ? SoundId::Checkup_Bandage_Remove_1 : SoundId::Checkup_Bandage_Remove_2);
    if (CheckupPetEffect* stuck = _effect.Get()) {
        stuck->SetCleanPercent(0.0f);
        stuck->SetClean(false);
    }
    _effect = nullptr;
}

void Bandaid::TriggerEnter(engine::Collider* other) {
    if (!_dragging) return;
    if (CheckupPetEffect* mark = EffectOf(other)) List(mark);
}

void Bandaid::TriggerStay(engine::Collider* other) {
    if (!_dragging) return;
    CheckupPetEffect* mark = EffectOf(other);
    if (mark == nullptr) return;
    // OnTrigger may end with the mark destroyed, so the weak handle is tested before the raw
    // pointer is used again.
    engine::Ref<CheckupPetEffect> held(mark);
    OnTrigger();
    if (!held) return;
    List(mark);
    CheckupItem::CleanEffect(other, mark);
}

void Bandaid::DragEnd(const engine::Vector3& position) {
    std::vector<CheckupPetEffect*> listed = CollidingPetEffects();
    if (listed.empty()) {
        _effect = nullptr;
        CheckupItem::DragEnd(position);
        return;
    }
    CheckupPetEffect* mark = listed.front();
    _effect = mark;
    if (!mark->IsClean()) SetEffectsActive(true, 1.0f);
    transform()->SetParent(mark->transform(), true);
    transform()->SetLocalScale(engine::Vector3(0.03f, 0.03f, 0.03f));
    transform()->SetLocalRotation(engine::Quaternion::Identity());
    if (_bandaidRenderer) _bandaidRenderer->transform()->SetLocalPosition(engine::Vector3());
    for (const auto& other : _others) {
        Bandaid* bandage = other.Get();
        if (bandage == nullptr || bandage == this) continue;
        // Going home and emptying the list first sends this nested DragEnd down its empty-list
        // branch, which stops the bandages from calling each other in turn.
        bandage->BackHome();
        bandage->ClearList();
        bandage->DragEnd(position);
    }
    const float before = GroupCompletion();
    Play(engine::Random::Value() > 0.5f ? SoundId::Checkup_Bandage_Stick_On_1 : SoundId::Checkup_Bandage_Stick_On_2);
    if (_location) _location->UpdateRequestProgress(1.0f);
    if (_effect) _effect->Clean(1.1f);
    if (before < 1.0f && GroupCompletion() >= 1.0f) PlayBurst(transform());
    // Runs last because the base takes _targetPos from the current parent, now the mark, and tests
    // group completion after Clean.
    CheckupItem::DragEnd(position);
}

}  // namespace Checkup
