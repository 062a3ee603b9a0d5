/*
 * Hands saving and loading to the shared writer and reader, which both go by the record's Fields
 * list.
 */
#include "content/saves/DeviceSaveData.h"

#include <nlohmann/json.hpp>

#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"

nlohmann::ordered_json DeviceSaveData::ToJson() const { return SaveFileWriter::Write(*this); }

DeviceSaveData DeviceSaveData::FromJson(const nlohmann::json& json, SaveFileReader& reader) {
    return reader.ReadRecord<DeviceSaveData>(json);
}
