#pragma once
// The last answer to one device permission, kept in the device save file.

#include <nlohmann/json_fwd.hpp>

#include "content/saves/PermissionState.h"
#include "content/saves/PermissionType.h"

class SaveFileReader;

class PermissionSetting {
public:
    PermissionSetting() = default;
    PermissionSetting(PermissionType permission, PermissionState state) : Permission(permission), State(state) {}

    PermissionType Permission = PermissionType::CAMERA;
    PermissionState State = PermissionState::NOT_ASKED;

    nlohmann::ordered_json ToJson() const;
    static PermissionSetting FromJson(const nlohmann::json& json, SaveFileReader& reader);
};
