#pragma once
// A sticker (or a line-art page, whose rows share the sticker row) resolved from its row. The
// colouring catalogue loads its textures with the keys AssetId and IconId.

#include <memory>
#include <string>

#include "content/tables/BaseInventoryData.h"
#include "content/tables/StickerData.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

class StickerItem : public BaseInventoryData {
public:
    std::shared_ptr<engine::Sprite> Thumb;
    std::shared_ptr<engine::Sprite> Sticker;
    std::shared_ptr<engine::Sprite> StickerIcon;
    // Set while the sticker drawer drags the item out.
    bool DragOut = false;
    bool Reselect = false;
    StickerData Data;
    std::string StickerId;
    engine::Vector3 DragOffset;
    bool UserGenerated = false;
    std::string AssetId;
    std::string IconId;

    // Id and StickerId = the row's Id, AssetId = its Asset, IconId = Asset + "_Icon", Group =
    // its Group.
    explicit StickerItem(const StickerData& row);
    // As above, with Thumb and Sticker = sprite and StickerIcon = icon.
    StickerItem(const StickerData& row, std::shared_ptr<engine::Sprite> sprite, std::shared_ptr<engine::Sprite> icon);
    // Line art: the given Group, Thumb and Sticker = sprite, the row's keys.
    StickerItem(const std::string& group, const StickerData& row, std::shared_ptr<engine::Sprite> sprite);
};
