/*
 * Answers permission questions from a table of settings held in one engine service, with no real
 * system behind it. Check only reads the table, while Request also settles it: a question that is
 * still open is counted, answered from the setting and stored as granted or denied. Later calls
 * for that name then read the settled answer until Set or Reset changes it.
 */
#include "engine/platform/Permissions.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

struct PermissionWorld : Service {
    std::map<std::string, PermissionAnswer> answers;  // names nobody set ask and get granted
    std::map<std::string, int> asked;
    int openSettings = 0;
};

PermissionWorld& World() { return Services::Get<PermissionWorld>(); }

// Looks up with find rather than operator[], so asking about an unknown name adds no entry.
PermissionAnswer AnswerOf(const std::string& name) {
    const auto& answers = World().answers;
    auto it = answers.find(name);
    return it == answers.end() ? PermissionAnswer::AsksGrant : it->second;
}

}  // namespace

PermissionStatus Permissions::Check(const std::string& name) {
    switch (AnswerOf(name)) {
        case PermissionAnswer::Granted: return PermissionStatus::Granted;
        case PermissionAnswer::Denied: return PermissionStatus::Denied;
        // Both open settings look the same to the caller; how the user will answer shows only in
        // Request.
        case PermissionAnswer::AsksGrant:
        case PermissionAnswer::AsksDeny: break;
    }
    return PermissionStatus::ShouldAsk;
}

bool Permissions::Request(const std::string& name) {
    const PermissionAnswer answer = AnswerOf(name);
    if (answer == PermissionAnswer::Granted) return true;
    if (answer == PermissionAnswer::Denied) return false;
    auto& world = World();
    ++world.asked[name];
    const bool granted = answer == PermissionAnswer::AsksGrant;
    // Settles the question. With AsksDeny the first Request gives false, stores Denied and brings
    // the count to 1; a second one returns false above and the count stays 1.
    world.answers[name] = granted ? PermissionAnswer::Granted : PermissionAnswer::Denied;
    Log::Info("[Permissions] " + name + (granted ? " granted" : " denied"));
    return granted;
}

void Permissions::OpenSettings() {
    Log::Info("[Permissions] OpenSettings");
    ++World().openSettings;
}

int Permissions::OpenSettingsCount() { return World().openSettings; }

// Leaves the asked count alone: after setting AsksGrant again on a settled name, the next Request
// asks once more and counts on.
void Permissions::Set(const std::string& name, PermissionAnswer answer) { World().answers[name] = answer; }

int Permissions::AskedCount(const std::string& name) {
    const auto& asked = World().asked;
    auto it = asked.find(name);
    return it == asked.end() ? 0 : it->second;
}

// Emptying the map is enough to restore the default, because AnswerOf reads a missing name as
// AsksGrant.
void Permissions::Reset() {
    auto& world = World();
    world.answers.clear();
    world.asked.clear();
    world.openSettings = 0;
}

// The match is exact, so "Granted" or a text with a trailing space gives nothing.
std::optional<PermissionAnswer> Permissions::ParseAnswer(std::string_view text) {
    if (text == "granted") return PermissionAnswer::Granted;
    if (text == "denied") return PermissionAnswer::Denied;
    if (text == "asks-grant") return PermissionAnswer::AsksGrant;
    if (text == "asks-deny") return PermissionAnswer::AsksDeny;
    return std::nullopt;
}

std::optional<std::string> Permissions::SystemName(std::string_view shortName) {
    if (shortName == "camera") return std::string(kCamera);
    if (shortName == "microphone") return std::string(kMicrophone);
    if (shortName == "photolib") return std::string(kPhotoLibrary);
    return std::nullopt;
}

}  // namespace engine
