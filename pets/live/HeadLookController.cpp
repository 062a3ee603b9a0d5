/*
 * Blends a look at a target over the animated head and eye rotations. Initialize stores the rest
 * pose that LateUpdate, EndLook and ResetEyes rely on, so it has to run before them. LateUpdate
 * works out one target point, turns the head, then passes each eye to LookWithEye. _endLook
 * decides who writes the eyes: LateUpdate while it is false, EndLook and ResetEyes once it is
 * true.
 */
#include "pets/live/HeadLookController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using engine::Quaternion;
using engine::Vector3;

void HeadLookController::OnEnable() {
    // Runs on each enable, so switching the component on from elsewhere is undone while
    // ForceDisabled is set.
    if (ForceDisabled) SetEnabled(false);
}

engine::Routine HeadLookController::Initialize() {
    engine::Transform* left = LeftEyeTransform.Get();
    engine::Transform* right = RightEyeTransform.Get();
    // 1. The eyes' current and goal rotations start where the eyes are.
    if (left) _leftEyeRotation = _leftEyeTargetRotation = left->rotation();
    if (right) _rightEyeRotation = _rightEyeTargetRotation = right->rotation();
    // 2. The head's rest rotation.
    if (engine::Transform* head = HeadTransform.Get()) _originalHeadRotation = head->rotation();
    // 3. The eyes' rest pose.
    _endLook = false;
    if (left) {
        // Rest is kept in two forms: local angles for ResetEyes and the world rotation that
        // EndLook blends toward.
        _lEyeOrigin = left->localEulerAngles();
        _lEyeOriginQ = left->rotation();
    }
    if (right) {
        _rEyeOrigin = right->localEulerAngles();
        _rEyeOriginQ = right->rotation();
    }
    engine::Log::Warning("Origin - Left: " + _lEyeOrigin.ToString() + " - Right: " + _rEyeOrigin.ToString());
    // 4. One frame.
    co_await engine::NextFrame();
}

void HeadLookController::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (engine::Mathf::Approximately(dt, 0.0f) || engine::Mathf::Approximately(effect, 0.0f)) return;

    if (engine::Transform* target = _targetTransform.Get()) _targetPos = target->position();
    // The offset is added along world axes: a target at (1, 5, 3) with the default offset gives
    // (1, 3, 3).
    _headTarget = _targetPos + HeadTargetOffset;

    if (engine::Transform* head = HeadTransform.Get()) {
        // The fixed angles and the rest angles are summed per component, and the result is applied
        // in the look rotation's own frame.
        const Quaternion look = Quaternion::LookRotation(_headTarget - head->position(), Vector3::Up()) *
                                Quaternion::Euler(Vector3(180.0f, 10.0f, 180.0f) + _originalHeadRotation.EulerAngles());
        // Starts from the rotation the animation wrote this frame, so an effect of 0.25 goes a
        // quarter of the way and does not build up over frames.
        head->SetRotation(Quaternion::Slerp(head->rotation(), look, effect));
    }

    engine::Transform* left = LeftEyeTransform.Get();
    engine::Transform* right = RightEyeTransform.Get();
    if (_endLook || !left || !right) return;
    // With EyeTracking 0.75, an effect of 0.5 passes unchanged and an effect of 1 becomes 0.75.
    const float t = engine::Mathf::Clamp(effect, 0.0f, EyeTracking);
    // The eyes come after the head, because turning the head moves eyes parented under it and
    // their aim starts from their position.
    LookWithEye(*left, LeftEyeTargetOffset, LeftEyeRotationModifier, t, dt, _leftEyeRotation, _leftEyeTargetRotation);
    LookWithEye(*right, RightEyeTargetOffset, RightEyeRotationModifier, t, dt, _rightEyeRotation,
                _rightEyeTargetRotation);
}

void HeadLookController::LookWithEye(engine::Transform& eye, const Vector3& targetOffset, const Vector3& modifier,
                                     float t, float dt, Quaternion& lastWritten, Quaternion& goal) {
    const Vector3 eyeTarget = _headTarget + targetOffset;
    goal = Quaternion::LookRotation(eyeTarget - eye.position(), eye.up()) * Quaternion::Euler(modifier);
    Quaternion next;
    if (EyeTrackEasing) {
        // The start lies between the animated rotation and last frame's result, nearer the latter
        // as t grows. The step to the goal then depends on frame time: 30 per second at 0.02 s
        // gives 0.6.
        const Quaternion from = Quaternion::Slerp(eye.rotation(), lastWritten, t);
        lastWritten = from;
        next = Quaternion::Slerp(from, goal, dt * EyeTrackEase);
    } else {
        next = Quaternion::Slerp(eye.rotation(), goal, t);
    }
    lastWritten = next;
    eye.SetRotation(next);
}

void HeadLookController::EndLook(float progress) {
    engine::Transform* left = LeftEyeTransform.Get();
    engine::Transform* right = RightEyeTransform.Get();
    // Only the first call of an ending records the start rotations; recording again would shift
    // the start of the blend each frame. StartLook re-arms this.
    if (!_endLook) {
        if (left) _lEyeFrom = left->rotation();
        if (right) _rEyeFrom = right->rotation();
    }
    _endLook = true;
    if (!left || !right) return;
    left->SetRotation(Quaternion::Slerp(_lEyeFrom, _lEyeOriginQ, progress));
    right->SetRotation(Quaternion::Slerp(_rEyeFrom, _rEyeOriginQ, progress));
}

void HeadLookController::ResetEyes() {
    _endLook = true;
    engine::Transform* left = LeftEyeTransform.Get();
    engine::Transform* right = RightEyeTransform.Get();
    if (!left || !right) return;
    left->SetLocalEulerAngles(_lEyeOrigin);
    right->SetLocalEulerAngles(_rEyeOrigin);
}

// With axis (0, 0, 1), going from (1, 0, 0) to (0, 1, 0) gives 90, and swapping the two directions
// gives -90.
float HeadLookController::AngleAroundAxis(const Vector3& dirA, const Vector3& dirB, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    const Vector3 a = dirA - Vector3::Project(dirA, n);
    const Vector3 b = dirB - Vector3::Project(dirB, n);
    const float angle = Vector3::Angle(a, b);
    return Vector3::Dot(n, Vector3::Cross(a, b)) < 0.0f ? -angle : angle;
}
