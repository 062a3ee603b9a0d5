#include "pets/habitat/CheckupCabinet.h"

#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pets/live/PetController.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"

void CheckupCabinet::InterceptObject(SceneMovable* movable) {
    if (movable == nullptr) return;
    engine::Log::Info("[Checkup Cabinet] Intercepted pet: " + movable->gameObject()->name());
    SetObject(movable);
    movable->InterceptedBy = this;
    engine::Ref<CheckupCabinet> self(this);
    InterceptAnimation([self] {
        if (self) self->GoOn("PetCheckup");
    });
}

void CheckupCabinet::OnTap() {
    LocationManager* places = Manager::LocationManager();
    const ScrollScene* scene = places != nullptr ? places->ActiveScrollScene.Get() : nullptr;
    PetController* pet = scene != nullptr ? scene->GetCurrentPetController() : nullptr;
    if (pet == nullptr || !pet->Object || !pet->Object->Movable) return;
    HoldWithoutReaction(pet->Object->Movable.Get());
    WalkIn("PetCheckup");
}
