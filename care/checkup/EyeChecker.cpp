/*
 * Drives the sight test tool, which makes the pet look at a fixed point while the tool touches an
 * eye. The trigger callbacks count the touched marks, and that count decides when the look target
 * is released.
 */
#include "care/checkup/EyeChecker.h"

#include "care/checkup/CheckupLocation.h"

namespace Checkup {

void EyeChecker::Initialize(engine::GameObject* burst) {
    CheckupItem::Initialize(burst);
    OnReset();
}

// Also run by Initialize, so a new tool and a reset one start alike, with the effect hidden and no
// mark touched.
void EyeChecker::OnReset() {
    if (_effect) _effect->SetActive(false);
    _isColliding = 0;
}

void EyeChecker::DragEnd(const engine::Vector3& position) {
    CheckupItem::DragEnd(position);
    if (_location) _location->ClearLookTarget(0.0f);
    if (_effect) _effect->SetActive(false);
}

void EyeChecker::PlayAnimation(bool on) {
    if (on) {
        if (_effect) _effect->SetActive(true);
        Play(SoundId::Checkup_Sight_Test_Tool_Loop);
    } else {
        Stop(SoundId::Checkup_Sight_Test_Tool_Loop);
    }
}

void EyeChecker::OnDisable() {
    CheckupItem::OnDisable();
    Stop(SoundId::Checkup_Sight_Test_Tool_Loop);
}

void EyeChecker::TriggerEnter(engine::Collider* other) {
    CheckupItem::TriggerEnter(other);
    if (!_dragging || EffectOf(other) == nullptr) return;
    ++_isColliding;
    if (_location) _location->SetLookTarget(_lookPoint.Get());
}

// A count is needed because two eyes can be touched at once: entering both gives 2, leaving one
// gives 1 and the pet keeps looking, leaving the other gives 0 and releases it. Entries outside a
// drag are not counted but their exits are, so the count is held at 0.
void EyeChecker::TriggerExit(engine::Collider* other) {
    CheckupItem::TriggerExit(other);
    if (EffectOf(other) == nullptr) return;
    if (--_isColliding <= 0) {
        _isColliding = 0;
        if (_location) _location->ClearLookTarget(0.0f);
    }
}

void EyeChecker::CleanEffect(engine::Collider* other, CheckupPetEffect* mark) {
    CheckupItem::CleanEffect(other, mark);
    WorkMark(mark, 0.75f, transform());
}

}  // namespace Checkup
