#include "content/saves/DeviceSaveData.h"

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"

nlohmann::ordered_json DeviceSaveData::ToJson() const {
    using Json = nlohmann::ordered_json;
    Json json = Json::object();
    json["InitialInstall"] = InitialInstall;
    json["ExitSessionTime"] = ExitSessionTime;
    json["SoundOn"] = SoundOn;
    json["MusicOn"] = MusicOn;
    json["_savedPermissions"] = SaveFileWriter::Records(_savedPermissions);
    return json;
}

DeviceSaveData DeviceSaveData::FromJson(const nlohmann::json& json, SaveFileReader& reader) {
    DeviceSaveData record;
    reader.Read(json, "InitialInstall", record.InitialInstall);
    reader.Read(json, "ExitSessionTime", record.ExitSessionTime);
    reader.Read(json, "SoundOn", record.SoundOn);
    reader.Read(json, "MusicOn", record.MusicOn);
    reader.ReadRecords<PermissionSetting>(json, "_savedPermissions", record._savedPermissions);
    return record;
}
