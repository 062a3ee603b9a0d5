/*
 * Copies the row and derives the asset keys in one constructor, to which the two others delegate
 * before they set their sprites.
 */
#include "content/inventory/StickerItem.h"

#include <utility>

// An Asset of "Cat" gives the IconId "Cat_Icon".
StickerItem::StickerItem(const StickerData& row)
    : BaseInventoryData(row.Id), Data(row), StickerId(row.Id), AssetId(row.Asset), IconId(row.Asset + "_Icon") {
    Group = row.Group;
}

StickerItem::StickerItem(const StickerData& row, std::shared_ptr<engine::Sprite> sprite,
                         std::shared_ptr<engine::Sprite> icon)
    : StickerItem(row) {
    // Copied before the move below; in the other order Thumb would be null.
    Thumb = sprite;
    Sticker = std::move(sprite);
    StickerIcon = std::move(icon);
}

StickerItem::StickerItem(const std::string& group, const StickerData& row, std::shared_ptr<engine::Sprite> sprite)
    : StickerItem(row) {
    // Replaces the row's group, which the delegated constructor has just set.
    Group = group;
    Thumb = sprite;
    Sticker = std::move(sprite);
}
