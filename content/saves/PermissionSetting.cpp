/*
 * Saves and loads one permission answer through the shared writer and reader, with bad values
 * noted in the caller's reader.
 */
#include "content/saves/PermissionSetting.h"

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"

nlohmann::ordered_json PermissionSetting::ToJson() const { return SaveFileWriter::Write(*this); }

PermissionSetting PermissionSetting::FromJson(const nlohmann::json& json, SaveFileReader& reader) {
    return reader.ReadRecord<PermissionSetting>(json);
}
