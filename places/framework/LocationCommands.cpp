// Console commands that move between places and tell where the app is.

#include <ostream>

#include "core/managers/Manager.h"
#include "engine/console/CommandTable.h"
#include "places/framework/LocationManager.h"

namespace {

using engine::CommandArgs;
using engine::CommandContext;
using engine::CommandTable;

LocationManager* Places(std::string& why) {
    LocationManager* places = Manager::LocationManager();
    if (places == nullptr) why = "there is no place manager yet";
    return places;
}

const bool kGoTo = CommandTable::Add({
    "goto", "goto \"PLACE\"", "go to a place by its scene name", CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        LocationManager* places = Places(why);
        if (places == nullptr) return false;
        places->GoTo(args[0]);
        return true;
    }});

const bool kBack = CommandTable::Add({
    "back", "back", "go back from the current place to its parent", CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext&, std::string& why) {
        LocationManager* places = Places(why);
        if (places == nullptr) return false;
        places->GoBack();
        return true;
    }});

const bool kPlace = CommandTable::Add({
    "place", "place", "print the current place (or none) and the place manager's state", CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext& ctx, std::string& why) {
        LocationManager* places = Places(why);
        if (places == nullptr) return false;
        const std::string name = places->CurrentLocationName();
        ctx.out() << "place: " << (name.empty() ? std::string("none") : name) << " " << places->StateName() << "\n";
        ctx.out().flush();
        return true;
    }});

}  // namespace
