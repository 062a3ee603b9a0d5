// The permissions' runner option: how the headless device answers for each permission.

#include <string>

#include "engine/console/OptionTable.h"
#include "engine/platform/Permissions.h"

namespace {

// "camera=asks-deny" -> the system name and the answer; "" or why not.
std::string ParseSetting(const std::string& value, std::string& name, engine::PermissionAnswer& answer) {
    // Splits at the first '=': "camera=asks-deny" gives "camera" and "asks-deny". A second '='
    // stays in the state part, which ParseAnswer then refuses.
    const size_t eq = value.find('=');
    if (eq == std::string::npos) return "needs NAME=STATE, not '" + value + "'";
    std::optional<std::string> systemName = engine::Permissions::SystemName(value.substr(0, eq));
    if (!systemName) return "NAME is camera, microphone or photolib, not '" + value.substr(0, eq) + "'";
    std::optional<engine::PermissionAnswer> parsed = engine::Permissions::ParseAnswer(value.substr(eq + 1));
    if (!parsed) return "STATE is granted, denied, asks-grant or asks-deny, not '" + value.substr(eq + 1) + "'";
    // The outputs are written only once both halves have parsed, so a refused setting leaves the
    // caller's variables as they were.
    name = *systemName;
    answer = *parsed;
    return "";
}

const bool kPermissionOption = engine::OptionTable::Add({
    "--permission", "NAME=STATE",
    "a permission (camera, microphone, photolib) is granted, denied, or not yet asked and the user grants "
    "(asks-grant, the default) or refuses (asks-deny); may be repeated",
    [](const std::string& value) {
        // The check needs only the reason; the parsed name and answer are dropped.
        std::string name;
        engine::PermissionAnswer answer{};
        return ParseSetting(value, name, answer);
    },
    [](const std::string& value) {
        std::string name;
        engine::PermissionAnswer answer{};
        // Parses again, since the check kept nothing. Permissions::Set replaces the earlier
        // answer, so of two settings applied for the same permission the later one holds.
        std::string why = ParseSetting(value, name, answer);
        if (why.empty()) engine::Permissions::Set(name, answer);
        return why;
    },
    true, engine::HelpGroup::Devices});

}  // namespace
