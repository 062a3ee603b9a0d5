#pragma once
// An area of mud, lava, water or rainbow liquid. Each physics step it finds the pets standing
// within Radius (physics layers 8 and 9); a pet put down in it (never while carried) reacts,
// splashes, loses its shadow and gets the area's wet feet; a pet that did not wander in by
// itself earns a small award while the area is in view. A pet that leaves gets its shadow
// back and its wet feet linger.
//
// Pets are held as engine::Refs: a pet destroyed while listed leaves the list at the next check.
// A pet entering with wet feet of another type has those removed and gets this area's effect; a
// lingering effect of this area's type is renewed instead of doubled.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "pets/live/PetReactTrigger.h"

namespace engine {
class ObjectTemplate;
}
class PetController;

class PetWetArea : public engine::Component {
public:
    static constexpr int PetMask = (1 << 8) | (1 << 9);

    // Scene data.
    float Radius = 6.0f;
    bool HideShadowOnEnter = true;
    bool SplashFXOnEnter = true;
    engine::Color SplashFXColor = engine::Color::White();
    engine::Ref<engine::Transform> SplashFXGroundPos;  // empty: the area's own height
    std::shared_ptr<engine::ObjectTemplate> WetFeetFX;  // builds one PetWetFeetFX; none: no effect
    std::function<void()> OnPetEnter;
    std::function<void()> OnPetExit;
    PetReactTrigger _petReactTrigger = PetReactTrigger::None;

    void CheckForPets();
    void OnPetEnterArea(PetController* pet);
    void OnPetExitArea(PetController* pet);

    const std::vector<engine::Ref<PetController>>& PetsInArea() const { return _petsInArea; }

protected:
    void FixedUpdate() override { CheckForPets(); }

private:
    void GiveWetFeet(PetController* pet);
    void LogActivity(PetController* pet);

    std::vector<engine::Ref<PetController>> _petsInArea;
};
