/*
 * Keeps stickers and their groups as separate lists; a sticker belongs to the group whose Id
 * equals its Group text.
 */
#pragma once
// The stickers table (asset "StickersData").

#include <string>
#include <vector>

#include "content/tables/DataFile.h"
#include "content/tables/InventoryGroupData.h"
#include "content/tables/StickerData.h"

class StickersData : public DataFile {
public:
    std::vector<StickerData> Stickers;
    std::vector<InventoryGroupData> Groups;
    std::string Default;
};
JSON_DECLARE_RECORD(StickersData)
