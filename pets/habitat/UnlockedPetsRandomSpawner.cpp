/*
 * Fills the spots once with randomly drawn pets. Update waits for the save, collects the permitted
 * ids and starts one build per spot through PetBuilder; each pet is placed and configured in a
 * callback when its build ends. Initialized therefore means that the builds were requested, not
 * that the pets are there.
 */
#include "pets/habitat/UnlockedPetsRandomSpawner.h"

#include <algorithm>

#include "content/saves/SaveManager.h"
#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/Random.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/HeadLookController.h"
#include "pets/live/PetController.h"

bool UnlockedPetsRandomSpawner::IsExcluded(const std::string& id) {
    return id == "bison" || id == "boar" || id == "monkey" || id == "rhino";
}

void UnlockedPetsRandomSpawner::Update() {
    if (_initialized) return;
    SaveManager* save = Manager::SaveManager();
    // No flag is set here, so the next frame tries again.
    if (save == nullptr) return;
    _unlockedPets.clear();
    for (const auto& [id, record] : save->GetUnlockedPets())
        if (!IsExcluded(id)) _unlockedPets.push_back(id);
    SpawnUnlockedPets();
    _initialized = true;
}

void UnlockedPetsRandomSpawner::SpawnUnlockedPets() {
    for (const auto& spot : Spawners) {
        if (_unlockedPets.empty()) break;
        // The upper bound is exclusive: three ids left give an index from 0 to 2. The loop has
        // already stopped on an empty list, so the range is not empty.
        const int i = engine::Random::Range(0, static_cast<int>(_unlockedPets.size()));
        const std::string id = _unlockedPets[static_cast<size_t>(i)];
        // Removing the drawn id is what keeps a pet from appearing on two spots.
        _unlockedPets.erase(_unlockedPets.begin() + i);
        // The id is drawn before this test, so a missing spot still uses up a pet.
        if (spot) Create(id, spot.Get());
    }
}

void UnlockedPetsRandomSpawner::Create(const std::string& id, engine::GameObject* spot) {
    PetBuilder* builder = Manager::PetBuilder();
    if (builder == nullptr) return;
    engine::Ref<UnlockedPetsRandomSpawner> self(this);
    engine::Ref<engine::GameObject> spotRef(spot);
    // The routine runs on the builder and not on this component, so the callback may come after
    // the spawner or the spot is gone; hence the Refs.
    builder->StartRoutine(builder->InstantiatePet(
        id, transform(), engine::Vector3::Zero(),
        [self, spotRef](PetController* pet) {
            if (pet == nullptr) {
                engine::Log::Error("Pet did not instantiate correctly.");
                return;
            }
            if (!self) return;
            if (spotRef) {
                // The pet is created at zero under this transform, then takes the spot's world
                // pose.
                pet->transform()->SetPosition(spotRef->transform()->position());
                pet->transform()->SetRotation(spotRef->transform()->rotation());
            }
            if (self->AI) {
                pet->EnableBehaviorOnStart = true;
                if (pet->Brain) pet->Brain->SetEnabled(true);
                if (pet->NavMeshAgent) pet->NavMeshAgent->SetEnabled(true);
            }
            // AI and Movable are separate: a pet may walk by itself and still have its collider
            // off.
            if (!self->Movable) pet->EnablePetCollider(false);
            if (auto* look = pet->GetComponent<HeadLookController>()) look->SetEnabled(false);
            self->_pets.emplace_back(pet);
        },
        false, false));
}
