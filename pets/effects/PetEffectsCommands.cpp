// State lines of the pets' effects.

#include <string>
#include <vector>

#include "core/util/EnumUtils.h"
#include "engine/console/StateTable.h"
#include "engine/core/CallTable.h"
#include "engine/core/GameObject.h"
#include "pets/effects/PetFootprintFX.h"
#include "pets/effects/PetRaceFlagWave.h"
#include "pets/effects/PetRaceTrailEffect.h"
#include "pets/effects/PetRainbowCloudFX.h"
#include "pets/effects/PetTierFX.h"
#include "pets/effects/PetWetArea.h"
#include "pets/effects/PetWetFeetFX.h"
#include "pets/live/PetController.h"

namespace {

// state NAME PetWetArea pets=PETID;PETID (- for none)
const bool kWetAreaState = engine::StateTable::Add({"PetWetArea", [](engine::GameObject& object,
                                                                     std::vector<engine::StateFields>& out) {
    // Each component on the object adds its own entry to out, so an object with two wet areas
    // yields two and an object with none yields nothing.
    for (PetWetArea* area : object.GetComponents<PetWetArea>()) {
        std::string pets;
        // Empty references are skipped, and the separator goes in only once the text has content:
        // ids "terrier" and "corgi" give "terrier;corgi", with no semicolon at either end.
        for (const auto& pet : area->PetsInArea())
            if (pet) pets += (pets.empty() ? "" : ";") + pet->Id;
        // The dash also stands for an area whose references are all empty, so the field is not
        // blank.
        out.emplace_back().Word("pets", pets.empty() ? "-" : pets);
    }
}});

// state NAME PetWetFeetFX type=TYPE fade=F
const bool kWetFeetState = engine::StateTable::Add({"PetWetFeetFX", [](engine::GameObject& object,
                                                                       std::vector<engine::StateFields>& out) {
    // The type is written as its enumerator's text, while fade is the number the effect reports at
    // the moment of the query.
    for (PetWetFeetFX* fx : object.GetComponents<PetWetFeetFX>())
        out.emplace_back().Word("type", EnumUtils::ToString(fx->FXType)).Number("fade", fx->Fade());
}});

// state NAME PetRainbowCloudFX pet=PETID|none lingering=0|1
const bool kRainbowState = engine::StateTable::Add({"PetRainbowCloudFX", [](engine::GameObject& object,
                                                                            std::vector<engine::StateFields>& out) {
    for (PetRainbowCloudFX* fx : object.GetComponents<PetRainbowCloudFX>()) {
        // The pet may be null, so the pointer is tested before its Id is read; a pet whose Id is
        // still empty is reported as "none" too.
        const PetController* pet = fx->Pet();
        out.emplace_back().Word("pet", pet != nullptr && !pet->Id.empty() ? pet->Id : "none").Flag("lingering", fx->Lingering());
    }
}});

// state NAME PetFootprintFX grounded=0|1
const bool kFootprintState = engine::StateTable::Add({"PetFootprintFX", [](engine::GameObject& object,
                                                                         std::vector<engine::StateFields>& out) {
    // This is the flag stored by the last update, not a fresh look at the pet. It starts as 0 and
    // keeps its last value while the component is disabled.
    for (PetFootprintFX* fx : object.GetComponents<PetFootprintFX>()) out.emplace_back().Flag("grounded", fx->Grounded());
}});

// state NAME PetTierFX tier=TierN
const bool kTierState = engine::StateTable::Add({"PetTierFX", [](engine::GameObject& object,
                                                                 std::vector<engine::StateFields>& out) {
    // CurrentTier is read straight from the component and turned into its enumerator's text.
    for (PetTierFX* fx : object.GetComponents<PetTierFX>()) out.emplace_back().Word("tier", EnumUtils::ToString(fx->CurrentTier));
}});

// state NAME PetRaceTrailEffect emitters=N trails=N
const bool kTrailState = engine::StateTable::Add({"PetRaceTrailEffect", [](engine::GameObject& object,
                                                                          std::vector<engine::StateFields>& out) {
    // Both counts are cast to long long so that they reach Whole as one signed type.
    for (PetRaceTrailEffect* fx : object.GetComponents<PetRaceTrailEffect>())
        out.emplace_back()
            .Whole("emitters", static_cast<long long>(fx->EmitterCount()))
            .Whole("trails", static_cast<long long>(fx->TrailCount()));
}});

// state NAME PetRaceFlagWave animating=0|1
const bool kFlagState = engine::StateTable::Add({"PetRaceFlagWave", [](engine::GameObject& object,
                                                                      std::vector<engine::StateFields>& out) {
    // Reads 1 while the set made by Show or Hide is active, and 0 before the first of them or
    // after StopAnimations. Wave creates no set, so it does not show here.
    for (PetRaceFlagWave* flag : object.GetComponents<PetRaceFlagWave>()) out.emplace_back().Flag("animating", flag->Animating());
}});

// The && chain registers in order and stops at the first Add that returns false, leaving the names
// after it unregistered.
const bool kTrailCalls = engine::CallTable::Add<PetRaceTrailEffect>("Init", &PetRaceTrailEffect::Init) &&
                         engine::CallTable::Add<PetRaceTrailEffect>("Enable", &PetRaceTrailEffect::Enable) &&
                         engine::CallTable::Add<PetRaceTrailEffect>("Disable", &PetRaceTrailEffect::Disable);

}  // namespace
