#include "pets/habitat/GroomingTruck.h"

#include "core/managers/Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"

void GroomingTruck::InterceptObject(SceneMovable* movable) {
    if (movable == nullptr) return;
    engine::Log::Info("[Grooming Truck] Intercepted pet: " + movable->gameObject()->name());
    SetObject(movable);
    movable->InterceptedBy = this;
    WalkIn("PetGrooming");
}

void GroomingTruck::OnTap() {
    LocationManager* places = Manager::LocationManager();
    const ScrollScene* scene = places != nullptr ? places->ActiveScrollScene.Get() : nullptr;
    GoToWithPet("PetGrooming", scene != nullptr ? scene->CurrentPet() : std::string());
}
