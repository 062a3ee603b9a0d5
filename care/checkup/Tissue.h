#pragma once
// The tissue: wipes the nose marks at 0.7 a second; while held it swings with its sideways motion
// (the animator's "Blend") and the nose drips (set "drip", every 0.5 s) until the nose is clean
// or the tissue is put back.

#include "care/checkup/CheckupItem.h"
#include "engine/animation/Animator.h"

namespace Checkup {

class Tissue : public CheckupItem {
public:
    engine::Ref<engine::GameObject> _tissue;
    engine::Ref<engine::Animator> _spline;

    float BlendValue() const { return _blendValue; }

    void Initialize(engine::GameObject* burst) override;
    void OnReset() override;
    void DragStart(const engine::Vector3& position, const engine::Vector3& hitPoint) override;
    void DragEnd(const engine::Vector3& position) override;
    void CleanEffect(engine::Collider* other, CheckupPetEffect* mark) override;
    void TriggerEnter(engine::Collider* other) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void SetNoseDragging(bool active);
    void StopDrip();

    engine::Vector3 _previousPosition;
    float _blendValue = 0.5f;
};

}  // namespace Checkup
