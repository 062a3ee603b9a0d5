/*
 * Builds a season's history from its first instance and leaves JSON conversion to the save file
 * writer and reader.
 */
#include "content/saves/SeasonHistory.h"

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"

// The braces make a one-element list: 3 gives {3}, where parentheses would give three zeros.
SeasonHistory::SeasonHistory(std::string seasonId, int32_t instance)
    : SeasonId(std::move(seasonId)), Instances{instance} {}

nlohmann::ordered_json SeasonHistory::ToJson() const { return SaveFileWriter::Write(*this); }

SeasonHistory SeasonHistory::FromJson(const nlohmann::json& json, SaveFileReader& reader) {
    return reader.ReadRecord<SeasonHistory>(json);
}
