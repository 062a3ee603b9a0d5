// The live pet's state line:
//     state NAME PetController id=ID active=0|1 behaviour=0|1 pos=X,Y,Z tier=N glow=MAIN/JOINTS/HEAD
//         moving=0|1 nav=0|1 speed=S dragged=0|1 held=NAME|none tile=I
// (speed: the agent's speed, 0 without one; held: the drop target holding the pet; tile: the
// habitat tile's ring index, -1 on none)

#include <string>
#include <vector>

#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "pets/habitat/Habitat.h"
#include "pets/live/PetController.h"
#include "pets/live/PetTagFade.h"
#include "pets/scroll/DragIntercept.h"
#include "pets/scroll/SceneMovable.h"
#include "pets/scroll/SceneObject.h"

namespace {

// Registration happens while statics are initialised; the constant is there only to make Add run.
// The callback adds one set of fields per PetController on the object, so an object with two pets
// gives two lines and an object with none gives none.
const bool kState = engine::StateTable::Add({"PetController", [](engine::GameObject& object,
                                                                  std::vector<engine::StateFields>& out) {
    for (PetController* pet : object.GetComponents<PetController>()) {
        const engine::Vector3 p = pet->transform()->position();
        // Both links are optional. A null at either step makes movable null, which reads below as
        // dragged=0 and held=none.
        const SceneMovable* movable = pet->Object ? pet->Object->Movable.Get() : nullptr;
        const DragIntercept* holder = movable != nullptr ? movable->InterceptedBy.Get() : nullptr;
        // Only the middle part is a count. A tier effect, three joint glows and no head glow read
        // as "1/3/0".
        const std::string glow = std::to_string(pet->TierEffect() ? 1 : 0) + "/" +
                                 std::to_string(pet->JointGlows().size()) + "/" +
                                 std::to_string(pet->HeadGlow() ? 1 : 0);
        // An empty id is written as "-" so that the field still shows a value. active comes from
        // the object's place in the hierarchy and behaviour from the pet's own switch, so the two
        // can differ.
        out.emplace_back()
            .Word("id", pet->Id.empty() ? "-" : pet->Id)
            .Flag("active", object.activeInHierarchy())
            .Flag("behaviour", pet->IsBehaviorEnabled())
            .Numbers("pos", {p.x, p.y, p.z})
            .Whole("tier", pet->TierLevel())
            .Word("glow", glow)
            .Flag("moving", pet->IsMoving())
            .Flag("nav", pet->NavigationEnabled())
            .Number("speed", pet->NavMeshAgent ? pet->NavMeshAgent->speed() : 0.0f)
            .Flag("dragged", movable != nullptr && movable->IsDragged())
            .Word("held", holder != nullptr ? holder->gameObject()->name() : "none")
            .Whole("tile", pet->CurrentHabitat() != nullptr ? pet->CurrentHabitat()->HabitatIndex : -1);
    }
}});

}  // namespace

// state NAME PetTagFade fade=Active|Inactive
const bool kTagFadeState = engine::StateTable::Add({"PetTagFade", [](engine::GameObject& object,
                                                                    std::vector<engine::StateFields>& out) {
    // The test is for Active alone, so whatever else the fade holds is printed as Inactive.
    for (PetTagFade* tag : object.GetComponents<PetTagFade>())
        out.emplace_back().Word("fade", tag->fadeState == PetTagFade::Fade::Active ? "Active" : "Inactive");
}});
