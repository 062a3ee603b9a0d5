#pragma once
// A sticker or line-art row: the key of its texture (its icon is Asset + "_Icon").

#include <string>
#include <utility>

#include "content/tables/BaseInventoryData.h"

class StickerData : public BaseInventoryData {
public:
    std::string Asset;

    StickerData() = default;
    explicit StickerData(std::string asset) : Asset(std::move(asset)) {}
};
JSON_DECLARE_RECORD(StickerData)
