#pragma once
// A check-up tool on the shelf. Held, it follows the finger along the scene's back wall, grows
// its contact area (unless _colliderDoesGrow is off) and keeps the marks of its group it touches
// (the shared tool base, CareItem). Let go, it hops back to its shelf spot (set
// "CheckupItemReturn" + its name) with its contact area reset. A drag that ends with the tool's
// group complete tells the place (HandleCompleteCheckup).
//
// The subclasses (tissue, thermometer, eye checker, measuring tape, heart monitor, bandage) work
// their marks in OnTrigger / CleanEffect and add their own readings and animations.

#include "care/checkup/CheckupPetEffect.h"
#include "care/checkup/CheckupPetEffects.h"
#include "care/checkup/CheckupTool.h"
#include "care/tools/CareItem.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
class Animator;
}

namespace Checkup {

class CheckupLocation;

class CheckupItem : public CareItem<CheckupLocation, CheckupPetEffect, CheckupTool, CheckupPetEffects::PetEffect> {
public:
    CheckupItem() : CareItem("CheckupItemReturn") {}

    // Scene data.
    engine::Ref<engine::Animator> _animator;
    bool _colliderDoesGrow = true;
    engine::Ref<engine::BoxCollider> _scrubCollider;

    float GroupCompletion() const;

    virtual void Initialize(engine::GameObject* burst);
    void DragStart(const engine::Vector3& position, const engine::Vector3& hitPoint) override;
    void DragEnd(const engine::Vector3& position) override;

    void PlayBurst(engine::Transform* at);
    void UpdateBrushSize();

protected:
    bool ColliderGrows() const override { return _colliderDoesGrow; }
    // Works an unclean mark at `rate` for this physics step; true when that completed the group
    // (the tool then bursts at `burstAt` and reports the finished check).
    bool WorkMark(CheckupPetEffect* mark, float rate, engine::Transform* burstAt);

    float _scrubTime = 0.0f;
    engine::Ref<engine::GameObject> _burstEffect;
};

}  // namespace Checkup

extern template class CareItem<Checkup::CheckupLocation, Checkup::CheckupPetEffect, Checkup::CheckupTool,
                               Checkup::CheckupPetEffects::PetEffect>;
