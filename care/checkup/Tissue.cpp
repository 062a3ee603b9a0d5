/*
 * Runs the nose-wiping tool on top of CheckupItem. A drag shows the tissue and its animated
 * object, tells the live nose marks that a tool is at work and starts the drip loop; the end of
 * the drag undoes all of this. In between, LateUpdate turns the sideways movement since the last
 * frame into a tilt and a blend value.
 */
#include "care/checkup/Tissue.h"

#include <algorithm>
#include <cmath>

#include "care/checkup/CheckupLocation.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Random.h"

namespace Checkup {

void Tissue::Initialize(engine::GameObject* burst) {
    CheckupItem::Initialize(burst);
    if (_tissue) _previousPosition = _tissue->transform()->position();
    if (_spline) _spline->gameObject()->SetActive(false);
}

void Tissue::OnReset() {
    if (!_tissue) return;
    _tissue->transform()->SetLocalRotation(engine::Quaternion::Identity());
    _previousPosition = _tissue->transform()->position();
}

void Tissue::SetNoseDragging(bool active) {
    if (CheckupPetEffects::PetEffect* nose = Group())
        for (CheckupPetEffect* mark : nose->LiveEffects()) mark->SetToolDragging(active);
}

// Both halves are needed: killing only the loop would let the current sound ring on, and stopping
// only the sound would let the loop start it again within half a second.
void Tissue::StopDrip() {
    Stop(SoundId::Checkup_Nose_Drip);
    LumoTween::KillTweensWithTag("drip");
}

void Tissue::DragStart(const engine::Vector3& position, const engine::Vector3& hitPoint) {
    CheckupItem::DragStart(position, hitPoint);
    if (_tissue) _tissue->SetActive(true);
    if (_spline) _spline->gameObject()->SetActive(true);
    SetNoseDragging(true);
    Play(SoundId::Checkup_Temperature_Tissue_Remove);
    LumoTween::KillTweensWithTag("drip");
    auto drip = LumoTween::CreateSet("drip");
    drip->Track(0)->AddWait(0.5f, [] { Play(SoundId::Checkup_Nose_Drip); });
    drip->Track(0)->Loop(-1);
    drip->Play();
}

void Tissue::DragEnd(const engine::Vector3& position) {
    CheckupItem::DragEnd(position);
    if (_tissue) _tissue->SetActive(false);
    if (_spline) _spline->gameObject()->SetActive(false);
    SetNoseDragging(false);
    StopDrip();
    if (_tissue) _tissue->transform()->SetLocalRotation(engine::Quaternion::Identity());
}

// Ends the drip here too, so a tissue disabled in mid-drag does not depend on DragEnd for silence.
void Tissue::OnDisable() {
    CheckupItem::OnDisable();
    StopDrip();
}

void Tissue::TriggerEnter(engine::Collider* other) {
    CheckupItem::TriggerEnter(other);
    if (_dragging && EffectOf(other) != nullptr)
        Play(engine::Random::Value() > 0.5f ? SoundId::Checkup_Temperature_Tissue_Rub_1 : SoundId::Checkup_Temperature_Tissue_Rub_2);
}

void Tissue::CleanEffect(engine::Collider* other, CheckupPetEffect* mark) {
    CheckupItem::CleanEffect(other, mark);
    if (WorkMark(mark, 0.7f, transform())) StopDrip();
}

void Tissue::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (_dragging && _tissue) {
        engine::Transform* t = _tissue->transform();
        const engine::Vector3 now = t->position();
        const float dx = now.x - _previousPosition.x;
        engine::Vector3 angles = t->localEulerAngles();
        // Folds the angle into -180 to 180, so that the limits below work on a signed tilt: 350
        // becomes -10.
        float a = std::fmod(angles.z, 360.0f);
        if (a > 180.0f) a -= 360.0f;
        if (a <= -180.0f) a += 360.0f;
        // Tilts against the movement by 10 degrees a unit: from 0, a dx of 0.2 gives -2. Each
        // direction can only overrun one limit, so each branch clamps one side.
        const float b = a - 10.0f * dx;
        if (dx > 0.001f) {
            // The target grows with speed but stops at 1: a dx of 0.2 aims at 0.7. The leftward
            // branch mirrors this down to 0.
            _blendValue = engine::Mathf::Lerp(_blendValue, 0.5f + std::min(0.5f, dx), 3.0f * dt);
            angles.z = std::max(-60.0f, b);
        } else if (dx < -0.001f) {
            _blendValue = engine::Mathf::Lerp(_blendValue, 0.5f + std::max(-0.5f, dx), 3.0f * dt);
            angles.z = std::min(60.0f, b);
        } else {
            _blendValue = engine::Mathf::Lerp(_blendValue, 0.5f, 10.0f * dt);
            angles.z = engine::Mathf::Lerp(a, 0.0f, 3.0f * dt);
        }
        t->SetLocalEulerAngles(angles);
        _previousPosition = t->position();
    }
    // Sent outside a drag as well; the value then stays where the last drag left it.
    if (_spline) _spline->SetFloat("Blend", _blendValue);
}

}  // namespace Checkup
