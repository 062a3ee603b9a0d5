// The live pet's state line:
//     state NAME PetController id=ID active=0|1 behaviour=0|1 pos=X,Y,Z tier=N glow=MAIN/JOINTS/HEAD

#include <string>
#include <vector>

#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "pets/live/PetController.h"

namespace {

const bool kState = engine::StateTable::Add({"PetController", [](engine::GameObject& object,
                                                                  std::vector<engine::StateFields>& out) {
    for (PetController* pet : object.GetComponents<PetController>()) {
        const engine::Vector3 p = pet->transform()->position();
        const std::string glow = std::to_string(pet->TierEffect() ? 1 : 0) + "/" +
                                 std::to_string(pet->JointGlows().size()) + "/" +
                                 std::to_string(pet->HeadGlow() ? 1 : 0);
        out.emplace_back()
            .Word("id", pet->Id.empty() ? "-" : pet->Id)
            .Flag("active", object.activeInHierarchy())
            .Flag("behaviour", pet->IsBehaviorEnabled())
            .Numbers("pos", {p.x, p.y, p.z})
            .Whole("tier", pet->TierLevel())
            .Word("glow", glow);
    }
}});

}  // namespace
