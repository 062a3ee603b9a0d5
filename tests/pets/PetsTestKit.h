#pragma once
// The app test kit of the pets layer: the places kit's engine and managers, then the pets
// layer's managers of "Main" as the start-up builds them (the pet builder with its scene data).
// UsePetCatalogue swaps the shipped tables for an empty catalogue holding only the given
// PetsData text; PetBuilder's templates are in every catalogue.

#include <string>

#include "core/managers/Manager.h"
#include "engine/assets/ContentCatalog.h"
#include "pets/bubbles/PetBubbleManager.h"
#include "pets/bubbles/PetBubbleTemplates.h"
#include "pets/builder/PetBuilder.h"
#include "pets/builder/PetTemplates.h"
#include "pets/live/PetController.h"
#include "tests/places/PlacesTestKit.h"

class PetsTestKit : public PlacesTestKit {
protected:
    void AddManagers() override {
        PlacesTestKit::AddManagers();
        Manager::Wire<PetBuilder>();
        Manager::Wire<PetBubbleManager>();
        Add<PetBuilder>("PetBuilder", [](PetBuilder* builder) { PetTemplates::SetUpBuilder(*builder); });
        Add<PetBubbleManager>("PetBubbleManager", [](PetBubbleManager* bubbles) { PetBubbleTemplates::SetUpManager(*bubbles); });
    }

    // An empty catalogue with this PetsData table as the only data table.
    void UsePetCatalogue(const std::string& petsDataJson) {
        UseEmptyAssets();
        engine::ContentCatalog::RegisterText("PetsData", petsDataJson, {"Data"});
    }

    // Builds a pet through the builder and steps until its callback came (null when it gave none).
    PetController* BuildPet(const std::string& id, engine::Transform* parent, bool enableBehavior = false) {
        PetBuilder* builder = Manager::PetBuilder();
        if (builder == nullptr) return nullptr;
        PetController* made = nullptr;
        bool answered = false;
        builder->StartRoutine(builder->InstantiatePet(
            id, parent, engine::Vector3(0, 0, 0),
            [&made, &answered](PetController* pet) {
                made = pet;
                answered = true;
            },
            enableBehavior, false));
        for (int i = 0; i < 10 && !answered; ++i) Step();
        return made;
    }

    // Shipped assets, and the builder's default skin read from them.
    void UseShippedPets() {
        UseShippedAssets();
        if (PetBuilder* builder = Manager::PetBuilder()) PetTemplates::SetUpBuilder(*builder);
    }
};
