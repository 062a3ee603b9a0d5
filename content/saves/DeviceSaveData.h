#pragma once
// The device save record ("Save/DeviceSave.txt"): sound and music switches, permission answers
// and the exit time of the last new session.

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/saves/PermissionSetting.h"

class SaveFileReader;

class DeviceSaveData {
public:
    int64_t InitialInstall = 0;
    int64_t ExitSessionTime = 0;  // UTC ticks
    bool SoundOn = true;
    bool MusicOn = true;
    std::vector<PermissionSetting> _savedPermissions;  // at most one per permission

    nlohmann::ordered_json ToJson() const;
    static DeviceSaveData FromJson(const nlohmann::json& json, SaveFileReader& reader);
};
