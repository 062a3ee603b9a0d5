#pragma once
// The thermometer: cleans its mark at 1.5 a second, but reads only after 2 s of contact in one
// drag (a second touch in the same drag continues the count); each later drag reads again.

#include "care/checkup/CheckupItem.h"

namespace Checkup {

class Thermometer : public CheckupItem {
public:
    engine::Ref<engine::GameObject> _scan;

    bool IsChecking() const { return _isChecking; }
    float CheckPercent() const { return _checkPercent; }

    void Initialize(engine::GameObject* burst) override;
    void Reset() override;
    void DragEnd(const engine::Vector3& position) override;
    void PlayAnimation(bool on) override;
    void OnTrigger() override;
    void CleanEffect(engine::Collider* other, CheckupPetEffect* mark) override;
    void TriggerEnter(engine::Collider* other) override;

protected:
    void OnDisable() override;

private:
    void Trigger(const char* name);

    bool _isChecking = false;
    float _checkPercent = 0.0f;
};

}  // namespace Checkup
