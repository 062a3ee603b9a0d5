/*
 * Sets up a new player record and passes saving and loading to the shared writer and reader.
 */
#include "content/saves/PlayerSaveData.h"

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"
#include "engine/platform/Clock.h"

// ReadRecord starts from this too, so a file without DailyChallengeTime loads with the daily photo
// due.
PlayerSaveData::PlayerSaveData() : DailyChallengeTime(engine::Clock::UtcNow().AddDays(-1).Ticks()) {}

nlohmann::ordered_json PlayerSaveData::ToJson() const { return SaveFileWriter::Write(*this); }

PlayerSaveData PlayerSaveData::FromJson(const nlohmann::json& json, SaveFileReader& reader) {
    return reader.ReadRecord<PlayerSaveData>(json);
}
