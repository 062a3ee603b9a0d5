#include "pets/habitat/AutoPetSpawner.h"

#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "core/shadows/ShadowComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/HeadLookController.h"
#include "pets/live/PetController.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"

void AutoPetSpawner::Awake() {
    if (ManagerDirector::Inst() == nullptr || Manager::PetBuilder() == nullptr) return;
    StartRoutine(Create());
}

engine::Routine AutoPetSpawner::Create() {
    PetBuilder* builder = Manager::PetBuilder();
    if (builder == nullptr) co_return;
    // 2.
    engine::Ref<PetController> made;
    co_await builder->InstantiatePet(PetId, transform(), engine::Vector3::Zero(),
                                     [&made](PetController* pet) { made = pet; }, false, false);
    PetController* pet = made.Get();
    // 3.
    if (pet == nullptr) {
        engine::Log::Error("Pet did not instantiate correctly.");
        co_return;
    }
    _pet = pet;
    if (AI) {
        pet->EnableBehaviorOnStart = true;
        if (pet->Brain) pet->Brain->SetEnabled(true);
        if (pet->NavMeshAgent) pet->NavMeshAgent->SetEnabled(true);
    }
    if (!Movable) pet->EnablePetCollider(false);
    if (auto* look = pet->GetComponent<HeadLookController>()) look->SetEnabled(false);
    // 4.
    co_await engine::WaitUntil([] {
        LocationManager* places = Manager::LocationManager();
        return places != nullptr && places->ActiveScrollScene;
    });
    if (!_pet) co_return;
    if (LocationManager* places = Manager::LocationManager())
        if (ScrollScene* scene = places->ActiveScrollScene.Get()) scene->RegisterPet(_pet.Get());
    if (_pet->Object)
        if (ShadowComponent* shadow = _pet->Object->Shadow()) shadow->gameObject()->SetActive(true);
}
