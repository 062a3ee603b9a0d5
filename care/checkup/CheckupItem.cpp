/*
 * Runs the drag cycle shared by the check-up tools and detects when a group of marks is finished.
 * DragStart hides the old burst and picks the tool up, WorkMark cleans a mark and bursts when the
 * group reaches 1.0, and DragEnd undoes the drag state and reports a complete group to the
 * location.
 */
#include "care/checkup/CheckupItem.h"

#include "care/checkup/CheckupLocation.h"
#include "care/tools/CareItem.inl"

// Matches the extern template in the header; the .inl include above supplies the member bodies
// this needs.
template class CareItem<Checkup::CheckupLocation, Checkup::CheckupPetEffect, Checkup::CheckupTool,
                        Checkup::CheckupPetEffects::PetEffect>;

namespace Checkup {

namespace {

// One draw is split into uneven bands: roughly 20, 5, 8, 50 and 17 percent for Grab_1 to Grab_5.
SoundId GrabSound() {
    const float r = engine::Random::Value();
    if (r < 0.2f) return SoundId::Checkup_Grab_1;
    if (r < 0.25f) return SoundId::Checkup_Grab_2;
    if (r < 0.33f) return SoundId::Checkup_Grab_3;
    if (r > 0.5f) return SoundId::Checkup_Grab_4;
    return SoundId::Checkup_Grab_5;
}

}  // namespace

void CheckupItem::Initialize(engine::GameObject* burst) {
    _burstEffect = burst;
    ResetContactArea();
}

float CheckupItem::GroupCompletion() const {
    CheckupPetEffects::PetEffect* group = Group();
    return group ? group->CompletePercent() : 0.0f;
}

void CheckupItem::DragStart(const engine::Vector3&, const engine::Vector3&) {
    if (_burstEffect) _burstEffect->SetActive(false);
    Play(GrabSound());
    PickUp();
    PlayAnimation(true);
}

void CheckupItem::PlayBurst(engine::Transform* at) {
    engine::GameObject* burst = _burstEffect.Get();
    if (burst == nullptr || at == nullptr) return;
    burst->transform()->SetPosition(at->position() + engine::Vector3(0.0f, 2.0f, -5.0f));
    burst->SetActive(true);
    Play(SoundId::Checkup_Completion);
}

// Growth waits until the group is 30 percent done, then takes three seconds of calls. At
// _scrubTime 1.5, t is 0.5 and the size is (2.75, 3.25, 7.5).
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
    SetEffectsActive(false, 0.0f);
    if (_rotationObject) _rotationObject->SetLocalRotation(engine::Quaternion::Identity());
    UpdateShadow();
    _scrubTime = 0.0f;
    HopHome();

    CheckupPetEffects::PetEffect* group = Group();
    // Tested on each release, so letting go with an already complete group reports it again.
    if (group != nullptr && group->CompletePercent() >= 1.0f && _location) _location->HandleCompleteCheckup();
    Play(engine::Random::Value() > 0.5f ? SoundId::Checkup_Tool_Put_On_Shelf_1 : SoundId::Checkup_Tool_Put_On_Shelf_2);
    ClearList();
}

bool CheckupItem::WorkMark(CheckupPetEffect* mark, float rate, engine::Transform* burstAt) {
    if (mark == nullptr || mark->IsClean()) return false;
    SetEffectsActive(true, 1.0f);
    const float before = GroupCompletion();
    mark->Clean(rate * engine::Time::deltaTime());
    const float after = GroupCompletion();
    // True just on the crossing step: 0.98 to 1.0 bursts, 0.5 to 0.6 does not.
    if (before >= 1.0f || after < 1.0f) return false;
    PlayBurst(burstAt);
    if (_location) _location->UpdateRequestProgress(1.0f);
    return true;
}

}  // namespace Checkup
