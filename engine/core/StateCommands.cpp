// Console commands that print the state of objects through the components' state printers.

#include "engine/console/CommandTable.h"
#include "engine/console/NameList.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPath.h"

namespace engine {
namespace {

// Registration is a side effect of initializing this constant; the bool itself is not read here.
const bool kState = CommandTable::Add({
    "state", "state \"OBJECT\"",
    "log a line per component of the object that has a state printer: state OBJECT COMPONENT key=value ...",
    CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        GameObject* go = GameObject::Find(args[0]);
        if (!go) {
            why = ObjectPath::Missing(args[0]);
            return false;
        }
        bool any = false;
        // Walks the printers rather than the object's components, so lines come out in the order
        // of StateTable::All(), and a printer with no lines for this object adds nothing.
        for (const StatePrinter* printer : StateTable::All()) {
            for (const std::string& line : StateTable::Lines(*printer, *go, go->name())) {
                Log::Info(line);
                any = true;
            }
        }
        // An object with nothing to print still counts as success, and this line tells it apart
        // from a command that did not run.
        if (!any) Log::Info("state " + StateTable::ObjectName(go->name()) + " (no component with a state printer)");
        return true;
    },
    HelpGroup::Look});

const bool kObjects = CommandTable::Add({
    "objects", "objects \"COMPONENT\"", "log the state line of every live object carrying that component, in scene order",
    CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        const StatePrinter* printer = StateTable::Find(args[0]);
        if (!printer) {
            // The failure text lists the names that have a printer, so a mistyped component can be
            // corrected from the message.
            why = "no component \"" + args[0] + "\" has a state printer (" + NameList::Join(StateTable::Names()) + ")";
            return false;
        }
        int count = 0;
        for (GameObject* go : Object::FindObjectsOfType<GameObject>(true)) {
            for (const std::string& line : StateTable::Lines(*printer, *go, go->name())) {
                Log::Info(line);
                // Counts lines, not objects: an object that yields two lines adds 2 to the total.
                ++count;
            }
        }
        // Logged even when nothing matched, giving a total of 0.
        Log::Info("objects " + args[0] + ": " + std::to_string(count));
        return true;
    },
    HelpGroup::Look});

}  // namespace
}  // namespace engine
