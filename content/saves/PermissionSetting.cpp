#include "content/saves/PermissionSetting.h"

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"

nlohmann::ordered_json PermissionSetting::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["Permission"] = static_cast<int>(Permission);
    json["State"] = static_cast<int>(State);
    return json;
}

PermissionSetting PermissionSetting::FromJson(const nlohmann::json& json, SaveFileReader& reader) {
    PermissionSetting setting;
    reader.Read(json, "Permission", setting.Permission);
    reader.Read(json, "State", setting.State);
    return setting;
}
