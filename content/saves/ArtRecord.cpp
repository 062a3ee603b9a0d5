#include "content/saves/ArtRecord.h"

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"
#include "engine/platform/Clock.h"

ArtRecord::ArtRecord(std::string id, bool challenge)
    : Id(std::move(id)), CreationDate(engine::Clock::UtcNow().Ticks()), Challenge(challenge) {}

nlohmann::ordered_json ArtRecord::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["Id"] = Id;
    json["CreationDate"] = CreationDate;
    json["Challenge"] = Challenge;
    return json;
}

ArtRecord ArtRecord::FromJson(const nlohmann::json& json, SaveFileReader& reader) {
    ArtRecord record;
    reader.Read(json, "Id", record.Id);
    reader.Read(json, "CreationDate", record.CreationDate);
    reader.Read(json, "Challenge", record.Challenge);
    return record;
}
