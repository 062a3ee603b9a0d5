#pragma once
// The colouring inventory of a painting place: tools, brushes, patterns, stamps, stickers,
// colours, line art and wand effects, resolved from the data tables and the content catalogue
// and looked up by kind and id. The place that owns it loads it once while it initialises
// (LoadColoringAssets) and unloads it once when it terminates (UnloadColoringAssets).
//
// Loads: each kind's loader issues all its catalogue requests at once and waits until none is
// pending (equal keys share one pending entry); brushes, patterns and effects build one item per
// row as routines of one CoroutineJoin. Items of one kind enter the map in load-completion order;
// stickers and colours in table order.
//
// Late deliveries: every catalogue callback holds the inventory by a Ref and the load's
// generation; a delivery that arrives after the inventory was unloaded or destroyed releases its
// asset at once and adds nothing. Parts of items still being built when the inventory is unloaded
// or destroyed are released then, and a destroyed inventory gives back every item it still holds.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/inventory/BrushItem.h"
#include "content/inventory/EffectItem.h"
#include "content/inventory/InvType.h"
#include "content/inventory/InventoryKey.h"
#include "content/inventory/InventoryMap.h"
#include "content/inventory/PatternItem.h"
#include "content/tables/BaseInventoryData.h"
#include "content/tables/BrushesData.h"
#include "content/tables/EffectsData.h"
#include "content/tables/PatternsData.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

class ColoringAssets : public engine::Component {
public:
    using Item = std::shared_ptr<BaseInventoryData>;

    // Fills the inventory: tools (from "SkBToolsData" when skb, else the start-up's ToolsData),
    // brushes, patterns, stamps, stickers and colours when coloring; line art when stickers;
    // wand effects when the current place is "Coloring".
    engine::Routine LoadColoringAssets(bool coloring, bool stickers, bool skb);
    // Releases what the last load's flags loaded and removes those entries (some kinds keep
    // entries they cannot release).
    void UnloadColoringAssets();

    // The item under (type, id), or null; addIfNotFound adds nothing.
    Item GetItem(InvType type, const std::string& id, bool addIfNotFound = false) const;
    // The same item when it is a T, else null.
    template <typename T>
    std::shared_ptr<T> GetItem(InvType type, const std::string& id, bool addIfNotFound = false) const {
        return std::dynamic_pointer_cast<T>(GetItem(type, id, addIfNotFound));
    }
    // Every item of the kind in map order; an item that is not a T gives a null slot.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetItemList(InvType type) const {
        return _inventory.ItemsAs<T>(type);
    }
    // Key (type, item's Id): replaces the item of an existing key, else adds the key at the end.
    void AddItem(InvType type, Item item);
    // Removes every entry of the kind without releasing anything.
    void RemoveItemType(InvType type);
    std::vector<InventoryKey> GetInventoryKeyList(InvType type) const { return _inventory.Keys(type); }
    int Count(InvType type) const { return _inventory.Count(type); }

    // One kind each.
    engine::Routine LoadTools(bool skbTools);
    engine::Routine LoadBrushes();
    engine::Routine LoadPatterns();
    engine::Routine LoadStamps();
    engine::Routine LoadStickers();
    engine::Routine LoadColors();
    engine::Routine LoadLineArt();
    engine::Routine LoadEffects();
    // Build one item each and hand it to the callback (the brush and effect even with parts
    // missing; the pattern only when a callback is given).
    engine::Routine CreateBrushFromDataAsync(BrushData data, std::function<void(std::shared_ptr<BrushItem>)> finished);
    engine::Routine LoadPatternItem(PatternData data, std::function<void(std::shared_ptr<PatternItem>)> finished);
    engine::Routine CreateEffectFromDataAsync(EffectData data, std::function<void(std::shared_ptr<EffectItem>)> finished);

    void UnloadTools();
    void UnloadBrushes();
    void UnloadPatterns();
    void UnloadStamps();
    void UnloadStickers();
    void UnloadColors() { RemoveItemType(InvType::Color); }
    void UnloadLineArt();
    void UnloadEffects();

    // The thumbnail asset name of a row: a stamp's, sticker's or line-art page's Asset, an
    // accessory's Icon; empty when no row has the id or for any other kind.
    static std::string GetThumbnailNameForInventory(InvType type, const std::string& id);
    static std::string GetStampThumbName(const std::string& id);
    static std::string GetStickerThumbName(const std::string& id);
    static std::string GetLineArtThumbName(const std::string& id);
    static std::string GetAccessoryThumbName(const std::string& id);
    static std::string GetPatternThumbName(const std::string&) { return {}; }

    // A sprite over the whole texture, pivot at the centre, 100 pixels a unit; null for none.
    static std::shared_ptr<engine::Sprite> MakeSprite(const std::shared_ptr<engine::Texture2D>& texture);

protected:
    void OnDestroy() override;

private:
    using Pending = std::shared_ptr<std::set<std::string>>;

    // Requests the asset of the key, with pendingKey in the pending set until its callback; `arrive`
    // gets the asset, or null on failure, only while this load is current. A stale delivery is
    // released at once.
    template <typename T>
    void Request(const std::string& key, const std::string& pendingKey, const Pending& pending,
                 std::function<void(std::shared_ptr<T>)> arrive);
    static engine::Routine WaitFor(Pending pending);
    // AddItem for loads: the assets of an item of the key that it replaces are given back.
    void Store(InvType type, Item item);
    // Gives back every asset the item holds.
    static void ReleaseItem(const Item& item);
    // Releases the parts of items still being built and makes every later delivery stale.
    void EndLoads();

    InventoryMap _inventory;
    bool _colorsLoaded = false;
    bool _stickersLoaded = false;
    // Bumped by every unload; deliveries of older loads are stale.
    uint64_t _generation = 0;
    // Items whose parts are still arriving (brushes, patterns, effects).
    std::vector<Item> _building;
};
