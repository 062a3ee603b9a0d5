// Runner commands that build, remove and unlock pets, and the builder's state line:
//     state PetBuilder PetBuilder catalogue=N default=ID cached=ID:COUNT,...

#include <string>

#include "content/saves/SaveManager.h"
#include "content/saves/UnlockMethod.h"
#include "core/managers/Manager.h"
#include "engine/console/CommandTable.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "pets/builder/PetBuilder.h"
#include "pets/live/PetController.h"
#include "pets/scroll/ScrollScene.h"
#include "places/framework/LocationManager.h"

namespace {

using engine::CommandArgs;
using engine::CommandContext;

// Fills why only when there is no builder, so a caller can return false straight away.
PetBuilder* Builder(std::string& why) {
    PetBuilder* builder = Manager::PetBuilder();
    if (builder == nullptr) why = "the pet builder is not registered yet";
    return builder;
}

// An empty string means the arguments are good; otherwise it is the complaint. The numbers come
// together or not at all: with numbers at 3, one argument or four pass and two are refused. The id
// is not looked up here, so an unknown one fails later in InstantiatePet.
std::string IdThenNumbers(const CommandArgs& args, size_t numbers) {
    if (args.empty() || !args.quoted(0)) return "needs a quoted pet id";
    if (args.size() != 1 && args.size() != 1 + numbers) return "takes a pet id and " + std::to_string(numbers) + " numbers or none";
    for (size_t i = 1; i < args.size(); ++i)
        if (!args.IsNumber(i)) return "'" + args[i] + "' is not a number";
    return "";
}

// Initialising this constant is what puts the command in the table, so nothing has to call a setup
// function.
const bool kSpawn = engine::CommandTable::Add({
    "spawn", "spawn \"PETID\" [X Y Z]",
    "builds a pet with its behaviour on (under \"PetsContainer\" when there is one, registered with the active "
    "scroll scene); logs \"[petapp] spawned ID\" "
    "or \"[petapp] spawn failed: ID\"",
    [](const CommandArgs& args) { return IdThenNumbers(args, 3); },
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        PetBuilder* builder = Builder(why);
        if (builder == nullptr) return false;
        // Copied because the callback can run after the command has returned. An empty quoted id
        // passes the check and builds the default pet.
        const std::string id = args[0];
        engine::Vector3 at(0.0f, 0.0f, 0.0f);
        if (args.size() == 4)
            at = engine::Vector3(static_cast<float>(args.NumberOr(1, 0)), static_cast<float>(args.NumberOr(2, 0)),
                                 static_cast<float>(args.NumberOr(3, 0)));
        engine::GameObject* container = engine::GameObject::Find("PetsContainer");
        // The routine can take many frames, so returning true means started, not spawned; the log
        // line gives the outcome. Without a container the pet goes to the scene root and the
        // numbers are world coordinates.
        builder->StartRoutine(builder->InstantiatePet(
            id, container ? container->transform() : nullptr, at,
            [id](PetController* pet) {
                engine::Log::Info(pet ? "[petapp] spawned " + pet->Id : "[petapp] spawn failed: " + id);
                LocationManager* places = Manager::LocationManager();
                // The active scene is looked up when the pet is ready, as it may have changed
                // during the load.
                if (pet && places && places->ActiveScrollScene) places->ActiveScrollScene->RegisterPet(pet);
            },
            true, false));
        return true;
    },
    engine::HelpGroup::Places});

const bool kDespawn = engine::CommandTable::Add({
    "despawn", "despawn \"PETID\"", "hands the first live pet of that id back to the pet builder",
    engine::CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        PetBuilder* builder = Builder(why);
        if (builder == nullptr) return false;
        for (PetController* pet : engine::Object::FindObjectsOfType<PetController>(true)) {
            // A destroyed pet can still be listed until its destruction is carried out. Skipping
            // pending ones makes two quick despawns take two pets, not the same one twice.
            if (pet->Id != args[0] || pet->IsDestroyPending() || pet->gameObject()->IsDestroyPending()) continue;
            builder->DestroyPet(pet);
            return true;
        }
        why = "no live pet " + args[0];
        return false;
    },
    engine::HelpGroup::Places});

const bool kUnlock = engine::CommandTable::Add({
    "unlock", "unlock \"PETID\" [TIER]", "unlocks the pet (Debug, tier 0 unless given) and writes the player save",
    [](const CommandArgs& args) {
        std::string why = IdThenNumbers(args, 1);
        long long tier = 0;
        // Runs only after the shared check has passed, so an earlier complaint is kept. A tier of
        // 3 is a number but is refused here.
        if (why.empty() && args.size() == 2 && (!args.Int(1, tier) || tier < -1 || tier > 2))
            why = "the tier is a whole number from -1 to 2";
        return why;
    },
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        SaveManager* save = Manager::SaveManager();
        if (save == nullptr) {
            why = "the save manager is not registered yet";
            return false;
        }
        long long tier = 0;
        // Parsed again because the check keeps its value to itself. It has passed there already,
        // so the result is not tested, and a value from -1 to 2 fits the cast below.
        if (args.size() == 2) args.Int(1, tier);
        save->UnlockPet(args[0], UnlockMethod::Debug, "", static_cast<int>(tier), true);
        return true;
    },
    engine::HelpGroup::Places});

const bool kState = engine::StateTable::Add({"PetBuilder", [](engine::GameObject& object,
                                                               std::vector<engine::StateFields>& out) {
    for (PetBuilder* builder : object.GetComponents<PetBuilder>()) {
        std::string cached;
        // The map is ordered by id, so two corgis and a pug give corgi:2,pug:1. A count of 0 can
        // show between a finished load and the making of its pet.
        for (const auto& [id, item] : builder->PetItems())
            cached += (cached.empty() ? "" : ",") + id + ":" + std::to_string(item.InstanceCount);
        out.emplace_back()
            .Whole("catalogue", static_cast<long long>(builder->PetData().size()))
            .Word("default", builder->DefaultPetId().empty() ? "-" : builder->DefaultPetId())
            .Word("cached", cached.empty() ? "-" : cached);
    }
}});

}  // namespace
