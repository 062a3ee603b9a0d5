/*
 * Pairs each bundle's inherited id with a list of texts, under the table fields that DataFile
 * supplies.
 */
#pragma once
// The audio bundles table (asset "AudioData").

#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"

class AudioItemData : public BaseData {
public:
    std::vector<std::string> Items;
};
JSON_DECLARE_RECORD(AudioItemData)

class AudioData : public DataFile {
public:
    std::vector<AudioItemData> Bundles;
};
JSON_DECLARE_RECORD(AudioData)
