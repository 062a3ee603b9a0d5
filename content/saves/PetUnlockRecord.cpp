#include "content/saves/PetUnlockRecord.h"

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"
#include "engine/platform/Clock.h"

PetUnlockRecord::PetUnlockRecord(std::string id, UnlockMethod method, std::string code)
    : Id(std::move(id)),
      Timestamp(engine::Clock::UtcNow().Ticks()),
      UnlockType(method),
      UnlockCode(std::move(code)) {}

nlohmann::ordered_json PetUnlockRecord::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["Id"] = Id;
    json["Timestamp"] = Timestamp;
    json["Favorite"] = Favorite;
    json["UnlockType"] = static_cast<int32_t>(UnlockType);
    json["UnlockCode"] = UnlockCode;
    json["PrimaryColor"] = SaveFileWriter::Color(PrimaryColor);
    json["SecondaryColor"] = SaveFileWriter::Color(SecondaryColor);
    json["HasBeenColored"] = HasBeenColored;
    json["petTexture"] = SaveFileWriter::ImageReference(petTexture);
    json["RecentlyUnlocked"] = RecentlyUnlocked;
    json["FirstTimeUnlock"] = FirstTimeUnlock;
    json["tier"] = tier;
    return json;
}

PetUnlockRecord PetUnlockRecord::FromJson(const nlohmann::json& json, SaveFileReader& reader) {
    PetUnlockRecord record;
    reader.Read(json, "Id", record.Id);
    reader.Read(json, "Timestamp", record.Timestamp);
    reader.Read(json, "Favorite", record.Favorite);
    reader.Read(json, "UnlockType", record.UnlockType);
    reader.Read(json, "UnlockCode", record.UnlockCode);
    reader.Read(json, "PrimaryColor", record.PrimaryColor);
    reader.Read(json, "SecondaryColor", record.SecondaryColor);
    reader.Read(json, "HasBeenColored", record.HasBeenColored);
    reader.Read(json, "RecentlyUnlocked", record.RecentlyUnlocked);
    reader.Read(json, "FirstTimeUnlock", record.FirstTimeUnlock);
    reader.Read(json, "tier", record.tier);
    return record;
}
