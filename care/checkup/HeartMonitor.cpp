/*
 * Simulates a pulse reading that climbs while the tool is on the heart and drains once it is off.
 * TriggerEnter and TriggerExit switch _isOnHeart, OnTrigger raises _number toward the pet's beat,
 * and Update lowers it when the flag is off. The text is rewritten from _number after each of
 * these changes.
 */
#include "care/checkup/HeartMonitor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "care/checkup/CheckupLocation.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "pets/live/PetController.h"

namespace Checkup {

// Rounds down and then clamps, so 74.9 shows 74 and -0.5 shows 0.
int HeartMonitor::Shown(float number) { return std::max(0, static_cast<int>(std::floor(number))); }

void HeartMonitor::ShowNumber() {
    if (_text) _text->SetText(std::to_string(Shown(_number)));
}

float HeartMonitor::BeatFor(PetWeight weight) {
    switch (weight) {
        case PetWeight::Light: return 105.0f;
        case PetWeight::Medium: return 75.0f;
        case PetWeight::Heavy: return 105.0f;
        case PetWeight::ExtraHeavy: return 30.0f;
        default: return 100.0f;
    }
}

// Without a location or a pet it falls back to 100, the same value BeatFor gives for an unlisted
// weight.
float HeartMonitor::TargetBeat() const {
    PetController* pet = _location ? _location->Pet() : nullptr;
    return pet ? BeatFor(pet->Data().Weight) : 100.0f;
}

void HeartMonitor::Start() {
    CheckupItem::Start();
    ShowNumber();
    if (_ekg) _ekg->SetActive(false);
}

void HeartMonitor::Update() {
    CheckupItem::Update();
    const float dt = engine::Time::deltaTime();
    if (_heart) {
        // PingPong runs between 0 and 0.5, so the scale swings from 0.2 to 0.3 and back once a
        // second, whatever the reading is.
        const float s = 0.2f + 0.2f * engine::Mathf::PingPong(engine::Time::time(), 0.5f);
        _heart->SetLocalScale(engine::Vector3(s, s, s));
    }
    // A reading of 75 takes 0.75 s to drain; the clamp keeps the last step from going below zero.
    if (_number > 0.0f && !_isOnHeart) _number = std::max(0.0f, _number - 100.0f * dt);
    ShowNumber();
}

void HeartMonitor::OnTrigger() {
    // Closes a share of the remaining gap, so the climb slows near the target. At 60 frames a
    // second and a target of 75, the first call goes from 0 to 2.5 and the second to about 4.9.
    _number = engine::Mathf::Lerp(_number, TargetBeat(), 2.0f * engine::Time::deltaTime());
    ShowNumber();
}

void HeartMonitor::TriggerEnter(engine::Collider* other) {
    if (!_dragging || EffectOf(other) == nullptr) return;
    _isOnHeart = true;
    if (_ekg) _ekg->SetActive(true);
    Play(SoundId::Checkup_Heartbeat_Loop);
}

void HeartMonitor::TriggerExit(engine::Collider* other) {
    CheckupItem::TriggerExit(other);
    // After the drag has ended this returns early; DragEnd clears the flag and hides _ekg itself.
    if (!_dragging || EffectOf(other) == nullptr) return;
    Stop(SoundId::Checkup_Heartbeat_Loop);
    if (_ekg) _ekg->SetActive(false);
    _isOnHeart = false;
}

void HeartMonitor::PlayAnimation(bool on) {
    if (on) {
        Play(SoundId::Checkup_Heart_Monitor_Scanning_Loop);
    } else {
        Stop(SoundId::Checkup_Heart_Monitor_Scanning_Loop);
        // The heartbeat loop is started by TriggerEnter, not here, but it has to end with the
        // scanning loop.
        Stop(SoundId::Checkup_Heartbeat_Loop);
    }
}

void HeartMonitor::OnDisable() {
    CheckupItem::OnDisable();
    Stop(SoundId::Checkup_Heart_Monitor_Scanning_Loop);
    Stop(SoundId::Checkup_Heartbeat_Loop);
}

void HeartMonitor::DragEnd(const engine::Vector3& position) {
    CheckupItem::DragEnd(position);
    _isOnHeart = false;
    if (_ekg) _ekg->SetActive(false);
}

void HeartMonitor::OnReset() {
    _number = 0.0f;
    _isOnHeart = false;
    if (_text) _text->SetText("0");
    if (_ekg) _ekg->SetActive(false);
}

void HeartMonitor::CleanEffect(engine::Collider* other, CheckupPetEffect* mark) {
    CheckupItem::CleanEffect(other, mark);
    WorkMark(mark, 0.5f, _heart ? _heart.Get() : transform());
}

}  // namespace Checkup
