#pragma once
// The eye checker: checks both eyes at 0.75 a second; while it touches an eye the pet looks at
// _lookPoint.

#include "care/checkup/CheckupItem.h"

namespace Checkup {

class EyeChecker : public CheckupItem {
public:
    engine::Ref<engine::Transform> _lookPoint;
    engine::Ref<engine::GameObject> _effect;

    int Touching() const { return _isColliding; }

    void Initialize(engine::GameObject* burst) override;
    void OnReset() override;
    void DragEnd(const engine::Vector3& position) override;
    void PlayAnimation(bool on) override;
    void CleanEffect(engine::Collider* other, CheckupPetEffect* mark) override;
    void TriggerEnter(engine::Collider* other) override;
    void TriggerExit(engine::Collider* other) override;

protected:
    void OnDisable() override;

private:
    int _isColliding = 0;
};

}  // namespace Checkup
