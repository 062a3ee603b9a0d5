/*
 * Stamps new photo records with the current time and leaves their JSON form to the save file's
 * writer and reader.
 */
#include "content/saves/ArtRecord.h"

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"
#include "engine/platform/Clock.h"

// A default-constructed record has a CreationDate of 0 instead.
ArtRecord::ArtRecord(std::string id, bool challenge)
    : Id(std::move(id)), CreationDate(engine::Clock::UtcNow().Ticks()), Challenge(challenge) {}

// ordered_json keeps insertion order, where plain json sorts its keys.
nlohmann::ordered_json ArtRecord::ToJson() const { return SaveFileWriter::Write(*this); }

ArtRecord ArtRecord::FromJson(const nlohmann::json& json, SaveFileReader& reader) {
    return reader.ReadRecord<ArtRecord>(json);
}
