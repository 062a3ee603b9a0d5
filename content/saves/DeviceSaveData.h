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

    // The saved fields in file order; SaveFileWriter::Write and SaveFileReader::ReadRecord both
    // walk this list.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& v) {
        v("InitialInstall", self.InitialInstall);
        v("ExitSessionTime", self.ExitSessionTime);
        v("SoundOn", self.SoundOn);
        v("MusicOn", self.MusicOn);
        v("_savedPermissions", self._savedPermissions);
    }

    bool operator==(const DeviceSaveData&) const = default;

    nlohmann::ordered_json ToJson() const;
    static DeviceSaveData FromJson(const nlohmann::json& json, SaveFileReader& reader);
};
