#include "content/saves/PlayerSaveData.h"

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"
#include "engine/platform/Clock.h"

PlayerSaveData::PlayerSaveData() : DailyChallengeTime(engine::Clock::UtcNow().AddDays(-1).Ticks()) {}

nlohmann::ordered_json PlayerSaveData::ToJson() const {
    using Json = nlohmann::ordered_json;
    Json json = Json::object();
    json["Unlocked"] = SaveFileWriter::Records(Unlocked);
    json["Photos"] = SaveFileWriter::Records(Photos);
    json["Progress"] = Progress;
    json["DailyChallengeTime"] = DailyChallengeTime;
    json["NewlyUnlockedPets"] = NewlyUnlockedPets;
    json["LastUnlockedPet"] = LastUnlockedPet;
    json["savedLanguage"] = savedLanguage;
    json["LastColoredPet"] = LastColoredPet;
    json["ProgressModifierIndex"] = ProgressModifierIndex;
    json["SavedRegion"] = SavedRegion;
    json["ViewedSeasons"] = SaveFileWriter::Records(ViewedSeasons);
    return json;
}

PlayerSaveData PlayerSaveData::FromJson(const nlohmann::json& json, SaveFileReader& reader) {
    PlayerSaveData record;
    reader.ReadRecords<PetUnlockRecord>(json, "Unlocked", record.Unlocked);
    reader.ReadRecords<ArtRecord>(json, "Photos", record.Photos);
    reader.Read(json, "Progress", record.Progress);
    reader.Read(json, "DailyChallengeTime", record.DailyChallengeTime);
    reader.Read(json, "NewlyUnlockedPets", record.NewlyUnlockedPets);
    reader.Read(json, "LastUnlockedPet", record.LastUnlockedPet);
    reader.Read(json, "savedLanguage", record.savedLanguage);
    reader.Read(json, "LastColoredPet", record.LastColoredPet);
    reader.Read(json, "ProgressModifierIndex", record.ProgressModifierIndex);
    reader.Read(json, "SavedRegion", record.SavedRegion);
    reader.ReadRecords<SeasonHistory>(json, "ViewedSeasons", record.ViewedSeasons);
    return record;
}
