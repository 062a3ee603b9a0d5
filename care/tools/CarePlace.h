#pragma once
// What the grooming and the check-up places share of their frame: the touch ray and the tool
// under a touch, the pet's build request and placement, its entrance on the chair, the rig from
// the pet's template, the sound labels, the reaction to a step of care, the head-look blend and
// the end of the activity's tracking.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/input/InputManager.h"
#include "core/managers/Manager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetController.h"

class HeadLookController;
class LocationController;
class LumoTweenSet;

namespace CarePlace {

constexpr float kTouchRayLength = 50.0f;

// "SceneObject" (else 8) and "SceneWall" (else 10).
int ObjectLayer();
int WallLayer();

// A ray from the place's camera through the screen point; false without a camera.
bool Cast(const LocationController& place, const engine::Vector3& position, int layerMask, float length, engine::RaycastHit& hit);
// The object the touch ray hits on the layers, with the hit point (zero when nothing is hit).
engine::GameObject* CheckTouch(const LocationController& place, const engine::Vector3& position, int layerMask,
                               engine::Vector3& hitPoint);
// The tool of type Item on the object the touch ray hits on "SceneObject", with the hit point.
template <class Item>
Item* ItemAt(const LocationController& place, const engine::Vector3& position, engine::Vector3& hitPoint) {
    engine::GameObject* hit = CheckTouch(place, position, 1 << ObjectLayer(), hitPoint);
    return hit ? hit->GetComponent<Item>() : nullptr;
}
// The wall ray of held tools: "SceneWall", 50 units.
bool DragWallCast(const LocationController& place, const engine::Vector3& position, engine::RaycastHit& hit);

// The place as drag listener and as tap listener (its OnTap), once.
template <class Place>
void RegisterInput(Place* place, bool& registered) {
    InputManager* input = Manager::InputManager();
    if (input == nullptr || registered) return;
    input->AddDragListener(place);
    input->AddTapListener(InputPosition(place, &Place::OnTap, "OnTap"));
    registered = true;
}
template <class Place>
void UnregisterInput(Place* place, bool& registered) {
    if (!registered) return;
    registered = false;
    if (InputManager* input = Manager::InputManager()) {
        input->RemoveDragListener(place);
        input->RemoveTapListener(InputPosition(place, &Place::OnTap, "OnTap"));
    }
}

// The build callback of a place's pet: the place's `built` gets the pet (none, logged
// "<tag> Could not build the pet '<id>'.", when it failed); a pet built after the place went is
// handed back to the builder.
template <class Place>
PetBuilder::InstantiatePetCallback PetBuilt(Place* place, const std::string& tag, const std::string& petId,
                                            void (Place::*built)(PetController*)) {
    engine::Ref<Place> self(place);
    return [self, tag, petId, built](PetController* pet) {
        if (self) {
            if (pet == nullptr) engine::Log::Error(tag + " Could not build the pet '" + petId + "'.");
            (self.Get()->*built)(pet);
        } else if (pet != nullptr) {
            if (PetBuilder* owner = Manager::PetBuilder()) owner->DestroyPet(pet);
        }
    };
}
// The error of a place without a pet builder.
void LogNoBuilder(const std::string& tag, const std::string& petId);
// The wash placement of the pet's catalogue row, when filled in: local position, scale, turn.
void ApplyWashPlacement(PetController& pet);
// The pet down by `drop` (world y) and turned +90 degrees about y; tracks 1 and 2 of the set
// bring it to its local origin in 1.5 s and back to its angles in 1.6 s (EaseOutCubic).
void AddPetEntrance(LumoTweenSet& set, PetController& pet, float drop);

// Loads the template `key`, then (unless `owner` went, which releases it) hands it over, none
// with a warning "<tag> Could not load the <what> '<key>'." when it failed.
engine::Routine LoadTemplate(std::string key, engine::Ref<engine::Component> owner, std::string tag, std::string what,
                             std::function<void(std::shared_ptr<engine::ObjectTemplate>)> loaded);
// The rig component made from the template under the pet (a made object without one is
// destroyed, with `missing` logged as a warning), else the default rig's, else `current`.
template <class Rig>
Rig* ChooseRig(const std::shared_ptr<engine::ObjectTemplate>& rigTemplate, PetController* pet,
               const engine::Ref<engine::GameObject>& defaultRig, Rig* current,
               const std::function<std::string(const std::string& templateName)>& missing) {
    Rig* rig = nullptr;
    if (rigTemplate && pet != nullptr) {
        if (engine::GameObject* made = rigTemplate->Instantiate(pet->transform())) {
            rig = made->GetComponent<Rig>();
            if (rig == nullptr) {
                engine::Log::Warning(missing(rigTemplate->Name()));
                engine::Object::DestroyImmediate(made);
            }
        }
    }
    if (rig == nullptr && defaultRig) rig = defaultRig->GetComponent<Rig>();
    if (rig == nullptr) rig = current;
    return rig;
}

// The sound labels one after another (each waited for); `loaded` lists those added.
engine::Routine AddSoundLabels(std::vector<std::string> labels, std::vector<std::string>& loaded);
// "Wash", "Lobby", the activity, then the pet's weight class when it has one.
std::vector<std::string> CareLabels(const std::string& activity, PetController* pet);

// The pet reacts to being groomed, its bubble from `anchor` toward `direction` (scaled when
// `scale` is above 0).
void ReactToCare(PetController* pet, const engine::Vector3& direction, float scale, engine::Transform* anchor);

// Head look toward the target at the strength; the blend runs in StepHeadLook.
void EnableHeadLook(HeadLookController* look, engine::Transform* target, float strength, bool& enabled, float& strengthTarget);
// The look's effect eased toward the target; below 0.01 the look is switched off.
void StepHeadLook(HeadLookController* look, bool& enabled, float strengthTarget, float dt);

// Ends the tracking of the activity, not completed, with its name.
void EndActivity(const std::string& activity);

}  // namespace CarePlace
