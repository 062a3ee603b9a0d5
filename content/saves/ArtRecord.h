#pragma once
// One saved photo of the player save file.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

class SaveFileReader;

class ArtRecord {
public:
    ArtRecord() = default;
    // A photo created now (UTC ticks).
    ArtRecord(std::string id, bool challenge);

    std::string Id;  // the photo's file id
    int64_t CreationDate = 0;
    bool Challenge = false;  // answered the daily inspiration

    nlohmann::ordered_json ToJson() const;
    static ArtRecord FromJson(const nlohmann::json& json, SaveFileReader& reader);
};
