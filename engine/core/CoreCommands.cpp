// Console commands that read the engine's world.

#include <ostream>

#include "engine/console/CommandTable.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

// Initialising the constant registers the command. A handler that returns false leaves its reason
// in `why`.
const bool kTree = CommandTable::Add({
    "tree", "tree", "print every loaded scene's objects, flags and components", CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext& ctx, std::string& why) {
        Engine* engine = Engine::Instance();
        if (!engine) {
            why = "no engine is running";
            return false;
        }
        ctx.out() << engine->DumpHierarchy();
        ctx.out().flush();
        return true;
    },
    HelpGroup::Look});

// args[0] relies on the OneText check. Returning true means only that the load was requested: the
// scene is built later, in the SceneLoading stage of a frame, so a `tree` straight afterwards may
// not list it yet.
const bool kLoad = CommandTable::Add({
    "load", "load \"SCENE\"", "load a registered scene beside the loaded ones", CommandTable::OneText,
    [](const CommandArgs& args, CommandContext&, std::string& why) {
        // Checked first so a mistyped name is answered at once and no load is requested.
        if (!SceneManager::IsRegistered(args[0])) {
            why = "there is no scene \"" + args[0] + "\"";
            return false;
        }
        SceneManager::LoadSceneAsync(args[0], LoadSceneMode::Additive);
        return true;
    },
    HelpGroup::Places});

}  // namespace
}  // namespace engine
