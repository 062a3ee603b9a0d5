// Console commands that read the engine's world.

#include <ostream>

#include "engine/console/CommandTable.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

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
    }});

}  // namespace
}  // namespace engine
