#pragma once
// The operating system's names of the permissions the app asks for, and the mapping between them
// and PermissionType.

#include <string>

#include "content/saves/PermissionType.h"
#include "engine/platform/Permissions.h"

class AndroidPermissions {
public:
    AndroidPermissions() = delete;

    static constexpr const char* CAMERA = engine::Permissions::kCamera;
    static constexpr const char* MICROPHONE = engine::Permissions::kMicrophone;
    static constexpr const char* PHOTOLIB = engine::Permissions::kPhotoLibrary;

    // The type's name; any value other than PHOTOLIB and MICROPHONE gives the camera's.
    static std::string NameOf(PermissionType type);
    // The name's type; any other text gives CAMERA.
    static PermissionType TypeOf(const std::string& name);
};
