// Console commands for the application's life-cycle events.

#include "engine/console/CommandTable.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

// Initialising the constant is what registers the command; its value is not read here.
const bool kPause = CommandTable::Add({
    "pause", "pause", "the app loses focus and is paused, then one frame runs", CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext& ctx, std::string&) {
        // Focus changes first, so focus listeners still see IsPaused false; resume undoes the two
        // in reverse order.
        Application::SetFocused(false);
        Application::SetPaused(true);
        // Runs even when the app was already paused and no listener was called.
        ctx.Step();
        return true;
    },
    HelpGroup::Run});

const bool kResume = CommandTable::Add({
    "resume", "resume", "the app is resumed and focused, then one frame runs", CommandTable::NoArgs,
    [](const CommandArgs&, CommandContext& ctx, std::string&) {
        Application::SetPaused(false);
        Application::SetFocused(true);
        ctx.Step();
        return true;
    },
    HelpGroup::Run});

}  // namespace
}  // namespace engine
