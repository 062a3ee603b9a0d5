#pragma once
// The line-art table (asset "LineArtData"). A row belongs to every group whose Id
// occurs in the row's Group text.

#include <string>
#include <vector>

#include "content/DataFile.h"
#include "content/InventoryGroupData.h"
#include "content/StickerData.h"

class LineArtData : public DataFile {
public:
    std::vector<StickerData> LineArt;
    std::vector<InventoryGroupData> Groups;
    std::string Default;
};
JSON_DERIVED_RECORD(LineArtData, DataFile, LineArt, Groups, Default)
