#pragma once
// A grooming tool on the table (its rest place is its parent: local position zero). Held, it
// follows the finger along the scene's drag wall, grows its contact volume until the next
// Initialize and keeps the spots of its kind it touches (the shared tool base, CareItem); it
// shows the request of its kind when picked up and fills it while held. Let go, it hops back to
// rest (set "GroomingItemReturn" + its name); a drop with its own set complete, in Cleaning and
// with the leaves clean, asks the place to finish.
//
// The subclasses (brush, buffer, clippers, dryer, perfume, accessory) clean spots in OnTrigger /
// CleanEffect by their own amounts. Amounts use the frame time of the latest frame, however many
// physics steps run in it.

#include "care/grooming/GroomingPetEffect.h"
#include "care/grooming/GroomingPetEffects.h"
#include "care/grooming/GroomingTool.h"
#include "care/tools/CareItem.h"

namespace Grooming {

class GroomingLocation;

class GroomingItem : public CareItem<GroomingLocation, GroomingPetEffect, GroomingTool, GroomingPetEffects::PetEffect> {
public:
    GroomingItem() : CareItem("GroomingItemReturn") {}

    virtual void Initialize() { ResetContactArea(); }
    void DragStart(const engine::Vector3& screenPos, const engine::Vector3& hitPos) override;
    void DragEnd(const engine::Vector3& screenPos) override;

protected:
    void Awake() override;
    void Update() override;
    void WhileHeld() override;

    // The frame time of the latest frame (also inside the physics steps).
    float FrameTime() const { return _frameTime; }

    bool _playingSFX = false;
    float _frameTime = 0.0f;
};

}  // namespace Grooming

extern template class CareItem<Grooming::GroomingLocation, Grooming::GroomingPetEffect, Grooming::GroomingTool,
                               Grooming::GroomingPetEffects::PetEffect>;
