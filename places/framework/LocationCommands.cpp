// Console commands that move between places and tell where the app is.

#include <ostream>

#include "core/managers/Manager.h"
#include "engine/console/CommandTable.h"
#include "engine/console/NameList.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationManager.h"

namespace {

using engine::CommandArgs;
using engine::CommandContext;
using engine::CommandTable;

// Gives nullptr and fills in `why` when there is no manager. Each command below then returns false
// at once, with the reason already set.
LocationManager* Places(std::string& why) {
    LocationManager* places = Manager::LocationManager();
    if (places == nullptr) why = "there is no place manager yet";
    return places;
}

// Adds one row for each LocationManager on the object, so an object without one adds nothing.
void PrintPlaces(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (LocationManager* places : object.GetComponents<LocationManager>()) {
        const std::string name = places->CurrentLocationName();
        std::string memory;  // ID:X,Y,Z:TILE;... by id
        for (const auto& [id, pose] : places->GetPetPositions()) {
            // The separator goes in front of every pet but the first, so the text has no trailing
            // ";". Pets "a" on tile 3 and "b" on tile 0 give a:X,Y,Z:3;b:X,Y,Z:0.
            if (!memory.empty()) memory += ";";
            memory += id + ":" + engine::StateFields::NumberText(pose.Position.x) + "," +
                      engine::StateFields::NumberText(pose.Position.y) + "," +
                      engine::StateFields::NumberText(pose.Position.z) + ":" + std::to_string(pose.HabitatIndex);
        }
        // Empty values are written as "none", so a reader can tell them from a missing field.
        out.emplace_back()
            .Text("place", name.empty() ? "none" : name)
            .Text("state", places->StateName())
            .Word("memory", memory.empty() ? "none" : memory);
    }
}

// Initialising this constant is what registers the printer; the value itself is not read here. The
// commands below register in the same way.
const bool kPlaceState = engine::StateTable::Add({"LocationManager", PrintPlaces});

const bool kGoTo = CommandTable::Add({
    "goto", "goto \"PLACE\"", "go to a place by its scene name", CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        LocationManager* places = Places(why);
        if (places == nullptr) return false;
        // An unknown name is refused before the manager hears of it. The scene manager decides,
        // while the names listed in the message come from the place table.
        if (!engine::SceneManager::IsRegistered(args[0])) {
            why = "there is no place \"" + args[0] + "\" (places: " + engine::NameList::Join(LocationSceneTable::Scenes()) +
                  ")";
            return false;
        }
        // True means only that the request was handed over; the command does not wait for the
        // arrival.
        places->GoTo(args[0]);
        return true;
    },
    engine::HelpGroup::Places});

const bool kBack = CommandTable::Add({
    "back", "back", "go back from the current place to its parent", CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext&, std::string& why) {
        LocationManager* places = Places(why);
        if (places == nullptr) return false;
        // Succeeds whenever a manager exists, whatever the back step then does.
        places->GoBack();
        return true;
    },
    engine::HelpGroup::Places});

const bool kPlace = CommandTable::Add({
    "place", "place", "print the current place (or none) and the place manager's state", CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext& ctx, std::string& why) {
        LocationManager* places = Places(why);
        if (places == nullptr) return false;
        const std::string name = places->CurrentLocationName();
        // With no current place this prints "place: none" followed by the manager's state. The
        // flush sends the line out at once.
        ctx.out() << "place: " << (name.empty() ? std::string("none") : name) << " " << places->StateName() << "\n";
        ctx.out().flush();
        return true;
    },
    engine::HelpGroup::Places});

}  // namespace
