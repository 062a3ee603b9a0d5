/*
 * Starts and stops a bobbing tween on a draggable prop, depending on whether a downward ray finds
 * water. LateUpdate reacts to changes and to the end of a drag, and EndDrop makes its own test
 * with a longer ray. Both go through ToggleBobbingAnim, which kills the running tween first.
 * DropTargetOverride sets Sunk, which holds off both tests.
 */
#include "pets/props/SceneFloatable.h"

#include <string>

#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/tween/LumoTweenTrack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/platform/Random.h"
#include "pets/scroll/ScrollScene.h"

void SceneFloatable::Start() {
    if (MoveTarget) _startPos = MoveTarget->transform()->localPosition();
}

void SceneFloatable::LateUpdate() {
    if (!MoveTarget || Sunk) return;
    if (IsDragged()) {
        if (_isPlayingAnim) ToggleBobbingAnim(false);
        _wasDragging = true;
        return;
    }
    OnWater = WaterBelow(0.1f);
    // Acts only on a change or just after a drag; otherwise the bob would be killed and rebuilt in
    // each frame.
    if (OnWater != _wasOnWater || _wasDragging) {
        _wasOnWater = OnWater;
        ToggleBobbingAnim(OnWater);
    }
    _wasDragging = false;
}

bool SceneFloatable::WaterBelow(float distance) const {
    if (!MoveTarget) return false;
    engine::RaycastHit hit;
    const engine::Vector3 origin = MoveTarget->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    return engine::Physics::Raycast(origin, engine::Vector3(0.0f, -1.0f, 0.0f), hit, distance, WaterMask);
}

bool SceneFloatable::Bobbing() const { return _isPlayingAnim && _anim && _anim->Active(); }

void SceneFloatable::KillBob() {
    if (_anim) _anim->Kill();
    _anim.reset();
    _isPlayingAnim = false;
}

// Takes the rest position from the part's current x and z with height 0, so the offset of an
// interrupted bob does not add up. Stopping leaves the part at its present height.
void SceneFloatable::ToggleBobbingAnim(bool play) {
    KillBob();
    if (!MoveTarget) return;
    engine::GameObject* part = MoveTarget.Get();
    const engine::Vector3 local = part->transform()->localPosition();
    _startPos = engine::Vector3(local.x, 0.0f, local.z);
    if (!play) return;
    const int phase = engine::Random::Range(0, 100);
    const engine::Vector3 top = _startPos + engine::Vector3(0.0f, YAmount, 0.0f);
    _anim = LumoTween::CreateSet("animateFloatable_" + std::to_string(GetInstanceID()));
    LumoTweenTrack* track = _anim->Track(0);
    // About half the floats start at the top and the rest at the bottom, so neighbours do not move
    // in step. With YAmount 0.1 the part moves between heights 0 and 0.1.
    if (phase <= 50) {
        part->transform()->SetLocalPosition(top);
        track->AddLocalMoveTo(part, _startPos, Speed, EaseDown);
        track->AddLocalMoveTo(part, top, Speed, EaseUp);
    } else {
        track->AddLocalMoveTo(part, top, Speed, EaseUp);
        track->AddLocalMoveTo(part, _startPos, Speed, EaseDown);
    }
    track->Loop(-1);
    _anim->Play();
    _isPlayingAnim = true;
}

engine::Vector3 SceneFloatable::DropTargetOverride(const engine::Vector3& target) {
    if (target.y >= 0.0f) {
        Sunk = false;
        return target;
    }
    // For a target height of -0.5, a sinkable prop keeps -0.5 and counts as sunk, while another
    // one comes to rest at 0.
    if (Sinkable) {
        ToggleBobbingAnim(false);
        Sunk = true;
        return target;
    }
    Sunk = false;
    return engine::Vector3(target.x, 0.0f, target.z);
}

void SceneFloatable::EndDrop() {
    SceneMovable::EndDrop();
    // A sunk prop makes no water test until it is dropped above the surface.
    if (Sunk || Bobbing()) return;
    // Starting 1 above the part, this ray reaches 3 below it.
    OnWater = WaterBelow(4.0f);
    if (OnWater) ToggleBobbingAnim(true);
}

void SceneFloatable::PlaySplashFX() {
    // Relies on the result of the latest water test and makes none itself.
    if (!OnWater || !MoveTarget) return;
    if (ScrollScene* scene = Scene())
        scene->PlaySplashFX(MoveTarget->transform()->position() + engine::Vector3(0.0f, 0.25f, 0.0f),
                            engine::Color::White());
}

// The tween moves the part, so it must not outlive the prop.
void SceneFloatable::OnDestroy() { KillBob(); }
