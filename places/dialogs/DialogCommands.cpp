// Console commands that show, hide and remove screens by id and list them.

#include "core/managers/Manager.h"
#include "engine/console/CommandTable.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"

namespace {

using engine::CommandArgs;
using engine::CommandContext;
using engine::CommandTable;

// The dialog manager and the table entry of the screen named by the first argument.
bool FindScreen(const CommandArgs& args, DialogManager*& dialogs, const DialogScreenTable::Entry*& entry,
                std::string& why) {
    // Reads args[0], so each command's argument check has to ensure one argument. The screen is
    // looked up first: an unknown name is reported as such even while there is no manager.
    entry = DialogScreenTable::Find(args[0]);
    if (entry == nullptr) {
        why = "there is no screen \"" + args[0] + "\"";
        return false;
    }
    dialogs = Manager::DialogManager();
    if (dialogs == nullptr) {
        why = "there is no dialog manager yet";
        return false;
    }
    return true;
}

// Adds one record for each dialog manager on the object. The ids of all canvases are joined into
// one list: canvases holding A, B and C, D, E give 2 canvases, 5 screens and "A,B,C,D,E".
void PrintDialogManager(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (DialogManager* dialogs : object.GetComponents<DialogManager>()) {
        engine::StateFields& f = out.emplace_back();
        std::string screens;
        int count = 0;
        const auto canvases = dialogs->DialogsByCanvas();
        for (const auto& [canvas, ids] : canvases)
            for (const std::string& id : ids) {
                screens += (screens.empty() ? "" : ",") + id;
                ++count;
            }
        f.Whole("canvases", static_cast<long long>(canvases.size())).Whole("screens", count).Text("registered", screens);
    }
}

// Initialising this constant is what adds the entry to the table; the commands below are
// registered in the same way.
const bool kDialogState = engine::StateTable::Add({"DialogManager", PrintDialogManager});

const bool kShow = CommandTable::Add({
    "show", "show \"SCREEN\" [\"CANVAS\"]", "show a screen by its class name (on \"DefaultCanvas\" unless named)",
    [](const CommandArgs& args) -> std::string {
        // The empty test comes first, so the quotes are only looked at on arguments that exist.
        // One or two quoted names pass; a bare word in either place is refused with the usage
        // text.
        if (args.empty() || args.size() > 2 || !args.quoted(0) || (args.size() == 2 && !args.quoted(1)))
            return "show needs a quoted screen name and an optional quoted canvas name";
        // An empty text means the arguments are accepted.
        return "";
    },
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        DialogManager* dialogs = nullptr;
        const DialogScreenTable::Entry* entry = nullptr;
        // FindScreen has already put the reason into why, so returning false is enough.
        if (!FindScreen(args, dialogs, entry, why)) return false;
        // True means the request was passed on; the screen may still be initialising or may fail
        // later, as the outcome is not waited for.
        entry->Show(*dialogs, args.size() == 2 ? args[1] : std::string(DialogManager::kDefaultCanvasId));
        return true;
    },
    engine::HelpGroup::Places});

const bool kHide = CommandTable::Add({
    "hide", "hide \"SCREEN\"", "let a screen exit and keep it for a later show", CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        DialogManager* dialogs = nullptr;
        const DialogScreenTable::Entry* entry = nullptr;
        if (!FindScreen(args, dialogs, entry, why)) return false;
        // The screen's exit may go on after the command has reported success.
        entry->Hide(*dialogs);
        return true;
    },
    engine::HelpGroup::Places});

const bool kRemove = CommandTable::Add({
    "remove", "remove \"SCREEN\"", "let a screen exit and destroy it", CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        DialogManager* dialogs = nullptr;
        const DialogScreenTable::Entry* entry = nullptr;
        if (!FindScreen(args, dialogs, entry, why)) return false;
        entry->Remove(*dialogs);
        return true;
    },
    engine::HelpGroup::Places});

const bool kDialogs = CommandTable::Add({
    "dialogs", "dialogs", "log the registered screens by canvas", CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext&, std::string& why) {
        // No screen is named here, so the manager is fetched directly instead of through
        // FindScreen.
        DialogManager* dialogs = Manager::DialogManager();
        if (dialogs == nullptr) {
            why = "there is no dialog manager yet";
            return false;
        }
        dialogs->PrintDialogs();
        return true;
    },
    engine::HelpGroup::Places});

}  // namespace
