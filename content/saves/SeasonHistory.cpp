#include "content/saves/SeasonHistory.h"

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"

SeasonHistory::SeasonHistory(std::string seasonId, int32_t instance)
    : SeasonId(std::move(seasonId)), Instances{instance} {}

nlohmann::ordered_json SeasonHistory::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["SeasonId"] = SeasonId;
    json["Instances"] = Instances;
    return json;
}

SeasonHistory SeasonHistory::FromJson(const nlohmann::json& json, SaveFileReader& reader) {
    SeasonHistory record;
    reader.Read(json, "SeasonId", record.SeasonId);
    reader.Read(json, "Instances", record.Instances);
    return record;
}
