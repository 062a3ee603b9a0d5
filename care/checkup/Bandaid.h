#pragma once
// A bandage: dropped on the boo-boo it sticks there (the mark clean at once) and sends the other
// bandages home; picked up again it peels off and the mark is unclean again. The mark it is
// stuck on is held by weak handle.

#include <vector>

#include "care/checkup/CheckupItem.h"

namespace Checkup {

class Bandaid : public CheckupItem {
public:
    engine::Ref<engine::Renderer> _bandaidRenderer;
    std::vector<engine::Ref<Bandaid>> _others;

    CheckupPetEffect* StuckOn() const { return _effect.Get(); }

    void SetColor() override;
    void Initialize(engine::GameObject* burst) override;
    void Reset() override;
    void OnReset() override;
    void DragStart(const engine::Vector3& position, const engine::Vector3& hitPoint) override;
    void DragEnd(const engine::Vector3& position) override;
    void TriggerEnter(engine::Collider* other) override;
    void TriggerStay(engine::Collider* other) override;

private:
    void BackHome();

    engine::Ref<engine::Transform> _parent;
    engine::Quaternion _bandaidStartRotation = engine::Quaternion::Identity();
    engine::Vector3 _bandaidStartScale{1.0f, 1.0f, 1.0f};
    engine::Ref<CheckupPetEffect> _effect;
};

}  // namespace Checkup
