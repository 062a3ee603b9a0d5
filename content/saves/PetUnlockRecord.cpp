/*
 * Stamps new unlocks with the time and passes saving and loading to the shared writer and reader.
 */
#include "content/saves/PetUnlockRecord.h"

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"
#include "engine/platform/Clock.h"

// Members not listed keep their class defaults, so a new unlock starts uncoloured and with
// FirstTimeUnlock true.
PetUnlockRecord::PetUnlockRecord(std::string id, UnlockMethod method, std::string code)
    : Id(std::move(id)),
      Timestamp(engine::Clock::UtcNow().Ticks()),
      UnlockType(method),
      UnlockCode(std::move(code)) {}

nlohmann::ordered_json PetUnlockRecord::ToJson() const { return SaveFileWriter::Write(*this); }

PetUnlockRecord PetUnlockRecord::FromJson(const nlohmann::json& json, SaveFileReader& reader) {
    return reader.ReadRecord<PetUnlockRecord>(json);
}
