#pragma once
// The operating system's runtime permissions, by their system names ("android.permission.CAMERA").
//
// Check tells whether the app holds a permission, is refused it, or may still ask. Request asks
// the user and returns the answer before it returns (the system's question blocks); the answer is
// remembered for the run, so a later Check gives it. Asking for a permission already granted
// gives true and asks nobody; one already refused gives false (the system no longer asks).
//
// The headless device answers from its settings (the runner's --permission NAME=STATE): a
// permission is held, refused, or not yet asked with the user granting (the default, also for a
// name nobody set) or refusing when asked. The state belongs to the running engine
// (engine::Services). Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a check finds.
enum class PermissionStatus { Granted, Denied, ShouldAsk };

// A permission's setting on the headless device.
enum class PermissionAnswer {
    Granted,    // held
    Denied,     // refused; asking gives false
    AsksGrant,  // not yet asked; the user grants when asked
    AsksDeny,   // not yet asked; the user refuses when asked
};

class Permissions {
public:
    Permissions() = delete;

    static constexpr const char* kCamera = "android.permission.CAMERA";
    static constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";
    static constexpr const char* kPhotoLibrary = "android.permission.WRITE_EXTERNAL_STORAGE";

    static PermissionStatus Check(const std::string& name);
    // Asks the user when the permission may still be asked; true when it is held afterwards.
    // Logs "[Permissions] <name> granted" or "... denied" for an answer the user gave.
    static bool Request(const std::string& name);
    // Opens the app's page of the system settings: logs "[Permissions] OpenSettings".
    static void OpenSettings();
    static int OpenSettingsCount();

    // The device's setting of a permission (before or after any question).
    static void Set(const std::string& name, PermissionAnswer answer);
    // How often the user has been asked for a permission in this run.
    static int AskedCount(const std::string& name);
    // Back to the defaults: every permission not yet asked, granted when asked.
    static void Reset();

    // "granted", "denied", "asks-grant", "asks-deny".
    static std::optional<PermissionAnswer> ParseAnswer(std::string_view text);
    // "camera", "microphone", "photolib" to their system names; nothing for another word.
    static std::optional<std::string> SystemName(std::string_view shortName);
};

}  // namespace engine
