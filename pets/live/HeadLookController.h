#pragma once
// HeadLookController: turns a pet's head, and its two eyes, toward a target on top of the
// animated pose. Runs in LateUpdate, after the frame's animation, so it bends this frame's pose.
//
// The caller owns the look: it runs Initialize once the pet is placed (captures the rest pose),
// sets targetTransform, fades `effect` in (up to EffectLimit) and out, calls StartLook, then
// EndLook every frame of its fade-out with the progress, and finally ResetEyes. With `effect`
// (about) 0 nothing is touched. The eyes look only while both are set and the look has not ended;
// their strength is `effect` capped by EyeTracking. With the target gone the last known target
// position stays the goal.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class HeadLookController : public engine::Component {
public:
    HeadLookController() = default;

    float effect = 0.0f;
    engine::Ref<engine::Transform> HeadTransform;
    engine::Ref<engine::Transform> LeftEyeTransform;
    engine::Ref<engine::Transform> RightEyeTransform;
    engine::Vector3 HeadTargetOffset{0.0f, -2.0f, 0.0f};
    float EyeTracking = 0.75f;
    engine::Vector3 LeftEyeTargetOffset{1.2f, 2.0f, 0.0f};
    engine::Vector3 RightEyeTargetOffset{-1.2f, 2.0f, 0.0f};
    engine::Vector3 LeftEyeRotationModifier{0.0f, 90.0f, 0.0f};
    engine::Vector3 RightEyeRotationModifier{0.0f, 90.0f, 0.0f};
    bool EyeTrackEasing = false;
    float EyeTrackEase = 30.0f;  // per second
    float EffectLimit = 1.0f;
    bool ForceDisabled = false;

    engine::Transform* targetTransform() const { return _targetTransform.Get(); }
    void SetTargetTransform(engine::Transform* target) { _targetTransform = target; }

    // Captures the rest pose in its first step, then ends a frame later.
    engine::Routine Initialize();
    void StartLook() { _endLook = false; }
    // Glides the eyes from where they were when the end began back to rest, by `progress` (0..1).
    void EndLook(float progress);
    // Snaps the eyes back to their rest angles and stops the eye look.
    void ResetEyes();
    bool lookEnded() const { return _endLook; }

    // Degrees between two directions seen along `axis` (their parts along it removed); negative
    // when their cross product points against the axis.
    static float AngleAroundAxis(const engine::Vector3& dirA, const engine::Vector3& dirB, const engine::Vector3& axis);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void LookWithEye(engine::Transform& eye, const engine::Vector3& targetOffset, const engine::Vector3& modifier,
                     float t, float dt, engine::Quaternion& lastWritten, engine::Quaternion& goal);

    engine::Ref<engine::Transform> _targetTransform;
    engine::Quaternion _originalHeadRotation;
    engine::Vector3 _targetPos;
    engine::Vector3 _headTarget;
    engine::Quaternion _leftEyeRotation, _rightEyeRotation;
    engine::Quaternion _leftEyeTargetRotation, _rightEyeTargetRotation;
    engine::Vector3 _lEyeOrigin, _rEyeOrigin;
    engine::Quaternion _lEyeOriginQ, _rEyeOriginQ;
    engine::Quaternion _lEyeFrom, _rEyeFrom;
    bool _endLook = false;
};
