#pragma once
// The heart monitor: checks the heart mark at 0.5 a second; on the heart its reading moves toward
// a beat for the pet's size class (Light and Heavy 105, Medium 75, ExtraHeavy 30), off the heart
// it falls by 100 a second, never shown below 0.

#include "care/checkup/CheckupItem.h"
#include "content/tables/PetsData.h"
#include "engine/render/TextMesh.h"

namespace Checkup {

class HeartMonitor : public CheckupItem {
public:
    engine::Ref<engine::TextMesh> _text;
    engine::Ref<engine::GameObject> _ekg;
    engine::Ref<engine::Transform> _heart;

    float Number() const { return _number; }
    void SetNumber(float number) { _number = number; }
    bool IsOnHeart() const { return _isOnHeart; }
    // The whole beats shown for a reading.
    static int Shown(float number);
    // The beat the reading moves toward on the heart, by the pet's size class.
    static float BeatFor(PetWeight weight);
    float TargetBeat() const;

    void OnReset() override;
    void DragEnd(const engine::Vector3& position) override;
    void PlayAnimation(bool on) override;
    void OnTrigger() override;
    void CleanEffect(engine::Collider* other, CheckupPetEffect* mark) override;
    void TriggerEnter(engine::Collider* other) override;
    void TriggerExit(engine::Collider* other) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowNumber();

    float _number = 0.0f;
    bool _isOnHeart = false;
};

}  // namespace Checkup
