// The runner's walking command:
//     walk "PETID" X Y Z
// sends the first live pet of that id to the point at speed 1.5 with an arrival action (the pet
// logs ID + " arrived at Destination." when it gets there).

#include <string>

#include "engine/console/CommandTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/live/PetController.h"

namespace {

using engine::CommandArgs;
using engine::CommandContext;

const bool kWalk = engine::CommandTable::Add({
    "walk", "walk \"PETID\" X Y Z",
    "switches the first live pet of that id's mind off and sends it walking to the point at speed 1.5; it logs "
    "its arrival",
    [](const CommandArgs& args) -> std::string {
        if (args.size() != 4 || !args.quoted(0)) return "takes a quoted pet id and three numbers";
        for (size_t i = 1; i < 4; ++i)
            if (!args.IsNumber(i)) return "'" + args[i] + "' is not a number";
        return "";
    },
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        for (PetController* pet : engine::Object::FindObjectsOfType<PetController>(false)) {
            if (pet->Id != args[0] || pet->IsDestroyPending() || pet->gameObject()->IsDestroyPending()) continue;
            const engine::Vector3 to(static_cast<float>(args.NumberOr(1, 0)), static_cast<float>(args.NumberOr(2, 0)),
                                     static_cast<float>(args.NumberOr(3, 0)));
            if (pet->Brain) pet->Brain->SetEnabled(false);  // else its next choice sends it elsewhere
            pet->SetDestination(to, 1.5f, [] {});
            return true;
        }
        why = "no live pet " + args[0];
        return false;
    },
    engine::HelpGroup::Places});

}  // namespace
