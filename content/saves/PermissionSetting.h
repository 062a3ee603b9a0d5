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

    // The saved fields in file order; SaveFileWriter::Write and SaveFileReader::ReadRecord both
    // walk this list.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v("Permission", self.Permission);
        v("State", self.State);
    }

    bool operator==(const PermissionSetting&) const = default;

    nlohmann::ordered_json ToJson() const;
    static PermissionSetting FromJson(const nlohmann::json& json, SaveFileReader& reader);
};
