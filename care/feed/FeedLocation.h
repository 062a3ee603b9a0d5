#pragma once
// The feeding place ("PetFeed"): no bars. Its parent is the place it was opened from, read from
// "ReturnLocation" ("Habitat" when none). Its pet is the destination field "PetId", else "pet",
// else the focus pet; when it exits it hands the pet on as "FocusPet". For now a stand-in.
//
// Its inventory: while it initialises it loads the treats and flavours of PetTreatsData side by
// side (each item once all its assets have arrived, so items list in load-completion order) and
// when it terminates it releases them. Catalogue callbacks hold the place by a Ref and the load's
// generation: a delivery after the inventory was unloaded, or the place destroyed, releases its
// asset at once and adds nothing; parts of items still being built then are released too.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/inventory/InvType.h"
#include "content/inventory/InventoryKey.h"
#include "content/inventory/InventoryMap.h"
#include "content/inventory/PetTreatFlavorItem.h"
#include "content/inventory/PetTreatItem.h"
#include "content/tables/PetTreatsData.h"
#include "core/util/CoroutineJoin.h"
#include "engine/platform/Clock.h"
#include "places/framework/LocationStandIn.h"

class FeedLocation : public LocationStandIn {
public:
    using Item = std::shared_ptr<BaseInventoryData>;

    bool ShowBars() const override { return false; }
    std::string Parent() const override { return _returnLocation; }
    void Terminate() override;

    const std::string& Pet() const { return _pet; }

    // The inventory.
    engine::Routine LoadPetTreats();
    engine::Routine LoadPetTreatFlavors();
    engine::Routine CreatePetTreatItem(PetTreatData row, std::function<void(std::shared_ptr<PetTreatItem>)> finished);
    engine::Routine CreatePetTreatFlavorItem(PetTreatFlavorData row,
                                             std::function<void(std::shared_ptr<PetTreatFlavorItem>)> finished);
    // One asset of a row as a task of the join: nothing for an empty name; a warning naming the
    // asset, the row's type and id when it does not arrive; else the sprite (whole texture,
    // centred, 100 pixels a unit), texture or template goes to `success`.
    void LoadSpriteForData(const std::string& assetName, const BaseData& row, CoroutineJoin& join,
                           std::function<void(std::shared_ptr<engine::Sprite>)> success);
    void LoadTextureForData(const std::string& assetName, const BaseData& row, CoroutineJoin& join,
                            std::function<void(std::shared_ptr<engine::Texture2D>)> success);
    void LoadPrefabForData(const std::string& assetName, const BaseData& row, CoroutineJoin& join,
                           std::function<void(std::shared_ptr<engine::ObjectTemplate>)> success);

    void AddItem(InvType type, Item item);
    // The item under (type, id), or null; addIfNotFound changes nothing.
    Item GetItem(InvType type, const std::string& id, bool addIfNotFound = false) const;
    template <typename T>
    std::shared_ptr<T> GetItem(InvType type, const std::string& id, bool addIfNotFound = false) const {
        return std::dynamic_pointer_cast<T>(GetItem(type, id, addIfNotFound));
    }
    // Every item of the kind as a T (null slots for others), in inventory order.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetItemList(InvType type) const {
        return _petInventory.ItemsAs<T>(type);
    }
    std::vector<InventoryKey> GetInventoryKeyList(InvType type) const { return _petInventory.Keys(type); }
    int Count(InvType type) const { return _petInventory.Count(type); }
    // Removes every entry of the kind without releasing anything.
    void RemoveItemType(InvType type) { _petInventory.RemoveType(type); }
    void UnloadPetTreats();
    void UnloadPetTreatFlavors();

    // Swaps every entry i, first to last, with an entry j drawn uniformly from i to the last, with
    // a generator seeded from the engine clock.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937_64 random(static_cast<uint64_t>(engine::Clock::UtcNow().Ticks()));
        for (size_t i = 0; i < list.size(); ++i) {
            std::uniform_int_distribution<size_t> pick(i, list.size() - 1);
            std::swap(list[i], list[pick(random)]);
        }
    }

protected:
    engine::Routine Prepare() override;
    void OnExit() override;
    void OnDestroy() override;

private:
    // Builds each row of the table's list `rows` with `create` and files it under `type`.
    template <typename Row, typename Built>
    engine::Routine LoadTreatRows(std::vector<Row> PetTreatsData::*rows, InvType type,
                                  engine::Routine (FeedLocation::*create)(Row, std::function<void(std::shared_ptr<Built>)>));
    template <typename T>
    void LoadForData(const std::string& assetName, const BaseData& row, CoroutineJoin& join, const char* warning,
                     std::function<void(std::shared_ptr<T>)> success);
    static engine::Routine Await(std::shared_ptr<bool> done);
    // Releases the parts of items still being built and makes every later delivery stale.
    void EndLoads();
    static void ReleaseItem(const Item& item);

    std::string _returnLocation = "Habitat";
    std::string _pet;
    InventoryMap _petInventory;
    uint64_t _generation = 0;
    std::vector<Item> _building;
};
