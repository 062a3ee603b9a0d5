// Inventory keys and the resolved items built from table rows.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "content/inventory/BrushItem.h"
#include "content/inventory/InventoryKey.h"
#include "content/inventory/LineArtItem.h"
#include "content/inventory/PatternItem.h"
#include "content/inventory/StickerItem.h"
#include "content/inventory/ToolItem.h"

namespace {

TEST(InventoryItemsTest, KeysCompareAndHashByKindAndId) {
    struct Case {
        InventoryKey a, b;
        bool equal;
    };
    // A missing id and an empty one are different keys, while two missing ids are equal only if
    // the kind matches too. The first row builds one id from a std::string, so equality has to
    // rest on the characters.
    const Case cases[] = {
        {{InvType::Sticker, "a"}, {InvType::Sticker, std::string("a")}, true},
        {{InvType::Sticker, "a"}, {InvType::Stamp, "a"}, false},
        {{InvType::Sticker, "a"}, {InvType::Sticker, "A"}, false},  // ordinal
        {{InvType::Sticker, std::nullopt}, {InvType::Sticker, std::nullopt}, true},
        {{InvType::Sticker, std::nullopt}, {InvType::Sticker, ""}, false},
        {{InvType::Tool, std::nullopt}, {InvType::Brush, std::nullopt}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.ToString() << " / " << c.b.ToString();
        // Only equal keys must hash alike. Unequal keys may share a hash, so nothing is asked of
        // them.
        if (c.equal) {
            EXPECT_EQ(c.a.GetHashCode(), c.b.GetHashCode()) << c.a.ToString();
        }
    }
    // Without an id the hash is just the kind's number, so a missing id adds nothing to it.
    EXPECT_EQ(InventoryKey(InvType::Sticker, std::nullopt).GetHashCode(), static_cast<std::size_t>(InvType::Sticker));
    EXPECT_EQ(InventoryKey(InvType::Sticker, "a").ToString(), "Sticker,a");
    EXPECT_EQ(InventoryKey(InvType::PetTreatFlavor, "mint").ToString(), "PetTreatFlavor,mint");

    std::unordered_map<InventoryKey, int> items;
    // The third write finds the first key again and replaces 1 with 3, while Stamp with the same
    // id stays apart, which leaves two entries.
    items[{InvType::Sticker, "a"}] = 1;
    items[{InvType::Stamp, "a"}] = 2;
    items[{InvType::Sticker, "a"}] = 3;
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(items.at({InvType::Sticker, "a"}), 3);
}

TEST(InventoryItemsTest, ABrushFromItsRowAndApplyingAnother) {
    BrushData row;
    row.Id = "crayon";
    row.BrushMaterial = "Mat_Crayon";
    row.Tip = "Tip_Crayon";
    row.Size = 12.0f;
    // The row stores the ease as a plain integer, and the item turns it back into the enum.
    row.TaperEaseType = static_cast<int32_t>(EaseType::EaseOutQuad);
    row.SoundId = "Coloring_Drawing";
    BrushItem crayon(row);
    EXPECT_EQ(crayon.Id, "crayon");
    EXPECT_EQ(crayon.MaterialId, "Mat_Crayon");
    EXPECT_EQ(crayon.TipId, "Tip_Crayon");
    EXPECT_EQ(crayon.Size, 12.0f);
    EXPECT_EQ(crayon.StrokeOpacity, 1.0f);
    EXPECT_EQ(crayon.TaperEaseType, EaseType::EaseOutQuad);
    EXPECT_EQ(crayon.SoundId, SoundId::Unkknown);  // the row's sound is not taken
    // Only the identity of this material matters: the checks below compare pointers to see that it
    // is shared.
    crayon.BrushMaterial = std::make_shared<engine::Material>(nullptr, "crayon");

    BrushItem working;
    working.Id = "working";
    working.Group = "tools";
    working.MaterialId = "Mat_Working";
    // ApplyItem takes over the id, the size and the loaded material, but not the asset ids or the
    // group. Afterwards MaterialId still says Mat_Working while BrushMaterial is the crayon's, so
    // the id cannot be used to tell which material is held.
    working.ApplyItem(crayon);
    EXPECT_EQ(working.Id, "crayon");
    EXPECT_EQ(working.Size, 12.0f);
    EXPECT_EQ(working.BrushMaterial, crayon.BrushMaterial);  // shared, not duplicated
    EXPECT_EQ(working.MaterialId, "Mat_Working");
    EXPECT_EQ(working.TipId, "");
    EXPECT_EQ(working.Group, "tools");

    // Unlike ApplyItem, Copy carries MaterialId along as well; the material object is still shared
    // between the two items.
    const BrushItem copy = crayon.Copy();
    EXPECT_EQ(copy.MaterialId, "Mat_Crayon");
    EXPECT_EQ(copy.BrushMaterial, crayon.BrushMaterial);
}

TEST(InventoryItemsTest, PatternStickerToolAndLineArtItemsFromTheirRows) {
    PatternData pattern;
    pattern.Id = "stripes";
    pattern.TextureThumb = "Thumb_Stripes";
    pattern.PatternId = "Pattern_Stripes";
    pattern.BushPresetId = "roller";
    pattern.InputColors = {engine::Color(1, 0, 0, 1)};
    const PatternItem patternItem(pattern);
    // The row's PatternId serves twice: unchanged as the asset id, and with _Roller added as the
    // roller id. The row's own Id appears only in the printed text, next to the thumbnail's name.
    EXPECT_EQ(patternItem.RollerId, "Pattern_Stripes_Roller");
    EXPECT_EQ(patternItem.AssetId, "Pattern_Stripes");
    EXPECT_TRUE(patternItem.BasicType);
    EXPECT_EQ(patternItem.InputColors.size(), 1u);
    EXPECT_EQ(patternItem.ToString(), "Pattern: Thumb_Stripes - ID: stripes\n    Brush: roller\n");

    // The constructor argument is the asset name, from which the icon id is made by adding _Icon.
    StickerData sticker("Sticker_Star");
    sticker.Id = "star";
    sticker.Group = "space";
    const StickerItem plain(sticker);
    EXPECT_EQ(plain.StickerId, "star");
    EXPECT_EQ(plain.IconId, "Sticker_Star_Icon");
    EXPECT_EQ(plain.Group, "space");
    // The group passed here wins over the row's own: the result is spring, not space.
    const StickerItem lineArt("spring", sticker, nullptr);
    EXPECT_EQ(lineArt.Group, "spring");
    EXPECT_EQ(lineArt.AssetId, "Sticker_Star");

    ToolData tool;
    tool.Id = "t1";
    tool.Asset = "Crayon";
    tool.ToolType = static_cast<int32_t>(ToolType::Crayon);
    tool.IsBrush = true;
    tool.MainBrushId = "crayon";
    const ToolItem toolItem(tool, {});
    // The name comes from the row's Asset and not from its Id, which is t1.
    EXPECT_EQ(toolItem.Name, "Crayon");
    EXPECT_EQ(toolItem.Type(), ToolType::Crayon);
    EXPECT_EQ(toolItem.MainBrush(), "crayon");
    EXPECT_EQ(toolItem.Group, "");

    // Theme-like part and number are joined by an underscore, so farm and 3 give farm_3.
    EXPECT_EQ(LineArtItem("farm", "3").Id, "farm_3");
}

}  // namespace
