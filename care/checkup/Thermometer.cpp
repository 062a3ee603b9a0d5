/*
 * Runs a timed scan that begins at the first mark touched in a drag and reports the check complete
 * when its own timer fills. TriggerEnter starts the timer, OnTrigger advances it, and DragEnd or
 * Reset lets a new scan begin. Cleaning the mark goes on separately in CleanEffect.
 */
#include "care/checkup/Thermometer.h"

#include "care/checkup/CheckupLocation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"

namespace Checkup {

void Thermometer::Trigger(const char* name) {
    if (_animator) _animator->SetTrigger(name);
}

void Thermometer::Initialize(engine::GameObject* burst) {
    CheckupItem::Initialize(burst);
    _isChecking = false;
    if (_scan) _scan->SetActive(false);
}

void Thermometer::Reset() {
    CheckupItem::Reset();
    _isChecking = false;
    if (_scan) _scan->SetActive(false);
}

void Thermometer::DragEnd(const engine::Vector3& position) {
    CheckupItem::DragEnd(position);
    _isChecking = false;
}

void Thermometer::PlayAnimation(bool on) {
    Trigger(on ? "On" : "Off");
    if (_scan) _scan->SetActive(on);
    if (on)
        Play(SoundId::Checkup_Temperature_Tool_Scan_Loop);
    else
        Stop(SoundId::Checkup_Temperature_Tool_Scan_Loop);
}

void Thermometer::OnDisable() {
    CheckupItem::OnDisable();
    Stop(SoundId::Checkup_Temperature_Tool_Scan_Loop);
}

void Thermometer::TriggerEnter(engine::Collider* other) {
    CheckupItem::TriggerEnter(other);
    // _isChecking stays set until the drag ends, so leaving a mark and touching one again
    // continues the same scan. After a drop, the next touch starts over from 0.
    if (!_dragging || _isChecking || EffectOf(other) == nullptr) return;
    Trigger("Cycle");
    _isChecking = true;
    _checkPercent = 0.0f;
}

void Thermometer::OnTrigger() {
    const float before = _checkPercent;
    _checkPercent += 0.5f * engine::Time::deltaTime();
    // At 0.5 a second the scan takes two seconds of contact. Testing the value before and after
    // the step lets the finish run once, on the call that crosses 1.
    if (before >= 1.0f || _checkPercent < 1.0f) return;
    if (_scan) _scan->SetActive(false);
    Stop(SoundId::Checkup_Temperature_Tool_Scan_Loop);
    if (_location) _location->UpdateRequestProgress(1.0f);
    Play(engine::Random::Value() > 0.5f ? SoundId::Checkup_Temperature_Tool_Happy_Beep : SoundId::Checkup_Temperature_Tool_Smiley_Face);
    // The second draw splits the remaining 70 percent, so ThumbsUp has a 30 percent chance and
    // Smiles and Check have 35 each.
    if (engine::Random::Value() < 0.3f)
        Trigger("ThumbsUp");
    else
        Trigger(engine::Random::Value() < 0.5f ? "Smiles" : "Check");
    PlayBurst(transform());
}

void Thermometer::CleanEffect(engine::Collider* other, CheckupPetEffect* mark) {
    CheckupItem::CleanEffect(other, mark);
    if (mark == nullptr) return;
    if (!mark->IsClean()) SetEffectsActive(true, 1.0f);
    mark->Clean(1.5f * engine::Time::deltaTime());
}

}  // namespace Checkup
