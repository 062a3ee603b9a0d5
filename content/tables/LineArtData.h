#pragma once
// The line-art table (asset "LineArtData"). A row belongs to every group whose Id
// occurs in the row's Group text.

#include <string>
#include <vector>

#include "content/tables/DataFile.h"
#include "content/tables/InventoryGroupData.h"
#include "content/tables/StickerData.h"

class LineArtData : public DataFile {
public:
    std::vector<StickerData> LineArt;
    std::vector<InventoryGroupData> Groups;
    std::string Default;
};
JSON_DECLARE_RECORD(LineArtData)
