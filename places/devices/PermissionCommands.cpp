// The permissions' console command: a request with its explanation, or the start-up chain.

#include <optional>
#include <string>

#include "core/managers/Manager.h"
#include "engine/console/CommandTable.h"
#include "engine/core/Log.h"
#include "places/devices/PermissionsManager.h"

namespace {

// Matches the exact lower-case word. The empty result for an unknown word is what makes the check
// below refuse the command.
std::optional<PermissionType> TypeOfWord(const std::string& word) {
    if (word == "camera") return PermissionType::CAMERA;
    if (word == "microphone") return PermissionType::MICROPHONE;
    if (word == "photolib") return PermissionType::PHOTOLIB;
    return std::nullopt;
}

// Registered while the program's static objects are set up. The run function uses args[0] and
// dereferences TypeOfWord without testing, so it relies on the check having accepted the arguments
// first.
const bool kPermission = engine::CommandTable::Add({
    "permission", "permission ask NAME | permission startup",
    "ask for camera, microphone or photolib with the explanation first (logs \"[petapp] permission TYPE STATE\"), "
    "or run the start-up chain (logs \"[petapp] permission startup done\")",
    [](const engine::CommandArgs& args) -> std::string {
        // An empty string means accepted. The keywords must be unquoted, so "startup" in quotes is
        // refused.
        if (args.size() == 1 && !args.quoted(0) && args[0] == "startup") return "";
        if (args.size() == 2 && !args.quoted(0) && args[0] == "ask" && TypeOfWord(args[1])) return "";
        return "permission needs 'ask camera|microphone|photolib' or 'startup'";
    },
    [](const engine::CommandArgs& args, engine::CommandContext&, std::string& why) {
        PermissionsManager* permissions = Manager::PermissionsManager();
        if (permissions == nullptr) {
            why = "there is no permissions manager yet";
            return false;
        }
        if (args[0] == "startup") {
            permissions->DoStartupPermissionsRequest([] { engine::Log::Info("[petapp] permission startup done"); });
            return true;
        }
        // The explanation comes first, and the empty title and body select the localized texts for
        // the type. The command succeeds once the request is made; the state is logged when the
        // request ends, possibly after waiting behind another one.
        permissions->RequestPermission(*TypeOfWord(args[1]), true, "", "", [](PermissionType type, PermissionState state) {
            engine::Log::Info("[petapp] permission " + EnumUtils::ToString(type) + " " + EnumUtils::ToString(state));
        });
        return true;
    },
    engine::HelpGroup::Devices});

}  // namespace
