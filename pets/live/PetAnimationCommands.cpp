// The pets' runner command: `animate "PETID" KIND` requests an animation kind on the first live
// instance of a pet (in scene order) at speed 1, and logs when its end is reported.

#include <string>

#include "content/tables/CharacterAnimationData.h"
#include "core/util/EnumUtils.h"
#include "engine/console/CommandTable.h"
#include "engine/console/NameList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"

namespace {

// The kind of an exact member name.
bool KindOf(const std::string& word, AnimType& kind) {
    // The comparison is exact and case-sensitive: "Happy" is found, "happy" is not. On a miss
    // `kind` keeps the value the caller gave it.
    for (AnimType value : EnumUtils::GetEnumArray<AnimType>()) {
        if (EnumUtils::ToString(value) != word) continue;
        kind = value;
        return true;
    }
    return false;
}

std::vector<std::string> KindNames() {
    std::vector<std::string> names;
    for (AnimType value : EnumUtils::GetEnumArray<AnimType>()) names.push_back(EnumUtils::ToString(value));
    return names;
}

// Registered while statics initialise. The first function checks the arguments and returns an
// error text, empty when they are fine; the second does the work and explains a failure through
// `why`.
const bool kAnimate = engine::CommandTable::Add({
    "animate", "animate \"PETID\" KIND", "request an animation kind on a live pet, logging when it ends",
    [](const engine::CommandArgs& args) -> std::string {
        AnimType kind = AnimType::None;
        // The id has to be quoted and the kind must not be: animate "cat" Happy passes, animate
        // cat Happy does not.
        if (args.size() != 2 || !args.quoted(0) || args.quoted(1)) return "animate needs a quoted pet id and a kind";
        if (!KindOf(args[1], kind))
            return "no kind \"" + args[1] + "\" (" + engine::NameList::Join(KindNames()) + ")";
        return {};
    },
    [](const engine::CommandArgs& args, engine::CommandContext&, std::string& why) {
        AnimType kind = AnimType::None;
        // The result is not looked at, because the argument check has already accepted this word;
        // for an unknown word `kind` would stay None.
        KindOf(args[1], kind);
        for (PetController* pet : engine::Object::FindObjectsOfType<PetController>()) {
            if (pet->Data().Id != args[0]) continue;
            auto* animation = pet->GetComponentInChildren<PetAnimatorController>();
            // The search ends at the first pet with this id, even when it has no controller; later
            // pets with the same id are not tried.
            if (!animation) {
                why = "the pet \"" + args[0] + "\" has no PetAnimatorController";
                return false;
            }
            // Built now and captured by value, so the end action does not depend on `args` still
            // being there.
            const std::string line = "[petapp] animation " + args[1] + " ended for " + args[0];
            animation->GoToState(kind, 1.0f, [line] { engine::Log::Info(line); });
            // True means the request was handed over. GoToState returns nothing, so a request
            // dropped for an inactive object is not noticed here.
            return true;
        }
        why = "no live pet \"" + args[0] + "\"";
        return false;
    },
    engine::HelpGroup::Places});

}  // namespace
