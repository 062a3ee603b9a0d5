// State printer of the pet viewer's screen: the pet shown, the chosen skin and animation, and
// whether the pet list is out or sliding.

#include <string>
#include <vector>

#include "collection/viewer/AnimViewerBtn.h"
#include "collection/viewer/PetViewer_Ctrl.h"
#include "collection/viewer/TextureViewerBtn.h"
#include "core/util/EnumUtils.h"
#include "engine/console/StateFields.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "pets/live/PetController.h"

namespace {

// Registers the printer during static initialisation, as the initialiser of a namespace-scope
// constant. The callback adds one row of fields for each viewer component on the object, and no
// row for an object without one.
const bool kState = engine::StateTable::Add({"PetViewer_Ctrl", [](engine::GameObject& object,
                                                                   std::vector<engine::StateFields>& out) {
    for (PetViewer_Ctrl* viewer : object.GetComponents<PetViewer_Ctrl>()) {
        // Each of these three pointers can be null, when nothing of that kind is chosen, and is
        // then printed as the word "none". That keeps the fields of a row the same in every state.
        const PetController* pet = viewer->ActivePet();
        const TextureViewerBtn* texture = viewer->ActiveTextureButton();
        const AnimViewerBtn* animation = viewer->ActiveAnimationButton();
        out.emplace_back()
            .Word("pet", pet != nullptr ? pet->Data().Id : std::string("none"))
            .Word("texture", texture != nullptr ? texture->Id() : std::string("none"))
            .Word("anim", animation != nullptr ? std::string(EnumUtils::ToString(animation->Type())) : std::string("none"))
            .Whole("pets", viewer->PetsShowing() ? 1 : 0)
            .Whole("sliding", viewer->Sliding() ? 1 : 0);
    }
}});

}  // namespace
