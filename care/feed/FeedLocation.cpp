/*
 * Fills and empties the place's inventory from the PetTreatsData table. For each row a routine
 * creates an empty item, requests its assets through LoadForData, waits for them on a join and
 * hands the item over to be filed. Until then the item sits in _building, afterwards in
 * _petInventory, so its assets have one place to be released from. Every routine and callback
 * remembers _generation from its start; EndLoads raises the number, and whatever finishes later
 * sees the difference and drops its result.
 */
#include "care/feed/FeedLocation.h"

#include "engine/assets/ObjectTemplate.h"

#include <utility>

#include "care/feed/PetTreat.h"
#include "content/assets/AssetManager.h"
#include "content/assets/AssetRelease.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"

namespace {

using Template = engine::ObjectTemplate;

// The colour of a table's hexadecimal text without "#"; white when it is none.
engine::Color ParseColor(const std::string& text) {
    engine::Color color;
    // An unreadable colour only costs the tint; the flavour is still built.
    if (!engine::Color::TryParseHex("#" + text, color)) return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    return color;
}

// Needs a real texture, as it reads its size; LoadForData passes on only assets that arrived. A
// 256 by 128 texture gives a sprite of 2.56 by 1.28 units.
std::shared_ptr<engine::Sprite> MakeSprite(const std::shared_ptr<engine::Texture2D>& texture) {
    return engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                                  engine::Vector2(0.5f, 0.5f), 100.0f, texture->name());
}

// The template builds its copies with the treat row's id on their PetTreat. The catalogue's
// template itself changes, so every copy made from it carries the id.
void StampTreatId(Template& prefab, const std::string& id) {
    // The old builder is kept and wrapped, so the copy is made as before and stamped afterwards.
    // Stamping one template twice nests the wrappers; the outer one runs last, so its id stays.
    engine::ContentCatalog::TemplateBuilder build = prefab.Builder();
    prefab.SetBuilder([build, id](engine::Transform* parent) -> engine::GameObject* {
        engine::GameObject* made = build ? build(parent) : nullptr;
        if (made != nullptr)
            if (auto* treat = made->GetComponent<PetTreat>()) treat->TypeId = id;
        return made;
    });
}

}  // namespace

// One loader serves both kinds: the member pointers choose the table's list and the routine that
// builds one row. Without the table it logs an error and adds nothing.
template <typename Row, typename Built>
engine::Routine FeedLocation::LoadTreatRows(std::vector<Row> PetTreatsData::*rows, InvType type,
                                            engine::Routine (FeedLocation::*create)(Row, std::function<void(std::shared_ptr<Built>)>)) {
    DataManager* data = Manager::DataManager();
    const PetTreatsData* table = data ? data->GetData<PetTreatsData>() : nullptr;
    if (table == nullptr) {
        engine::Log::Error("PetTreatsData is not found.");
        co_return;
    }
    const uint64_t generation = _generation;
    CoroutineJoin join(this);
    // Starts every row before waiting for any, so one slow asset does not hold up the other rows.
    for (const Row& row : table->*rows)
        join.StartSubtask((this->*create)(row, [this, generation, type](std::shared_ptr<Built> built) {
            if (_generation != generation) return;
            // The later of two rows of one id stays; the earlier one's assets go back.
            ReleaseItem(GetItem(type, built->Id));
            // Must follow the release above: once the new item has taken the key, the earlier one
            // can no longer be looked up.
            AddItem(type, std::move(built));
        }));
    co_await join.WaitForAll();
}

engine::Routine FeedLocation::LoadPetTreats() {
    return LoadTreatRows(&PetTreatsData::Treats, InvType::PetTreat, &FeedLocation::CreatePetTreatItem);
}

engine::Routine FeedLocation::LoadPetTreatFlavors() {
    return LoadTreatRows(&PetTreatsData::Flavors, InvType::PetTreatFlavor, &FeedLocation::CreatePetTreatFlavorItem);
}

// Takes the row by value, because the routine is suspended while assets load and must own what it
// reads.
engine::Routine FeedLocation::CreatePetTreatItem(PetTreatData row, std::function<void(std::shared_ptr<PetTreatItem>)> finished) {
    auto treat = std::make_shared<PetTreatItem>(row.Id);
    const uint64_t generation = _generation;
    // Registered before the first request, so an unload at any moment finds the parts that have
    // already arrived.
    _building.push_back(treat);
    CoroutineJoin join(this);
    LoadSpriteForData(row.Icon, row, join, [treat](std::shared_ptr<engine::Sprite> sprite) { treat->Icon = std::move(sprite); });
    LoadSpriteForData(row.Thumbnail, row, join,
                      [treat](std::shared_ptr<engine::Sprite> sprite) { treat->Thumbnail = std::move(sprite); });
    LoadPrefabForData(row.TreatPrefab, row, join, [treat, id = row.Id](std::shared_ptr<Template> prefab) {
        StampTreatId(*prefab, id);
        treat->TreatPrefab = std::move(prefab);
    });
    co_await join.WaitForAll();
    if (_generation != generation) co_return;  // unloaded meanwhile: its parts went then
    // Leaves the list just before the hand-over, with no wait in between. Were it to stay, the
    // next EndLoads would strip the assets from an item already in the inventory.
    std::erase(_building, treat);
    if (finished) finished(treat);
}

engine::Routine FeedLocation::CreatePetTreatFlavorItem(PetTreatFlavorData row,
                                                       std::function<void(std::shared_ptr<PetTreatFlavorItem>)> finished) {
    auto flavor = std::make_shared<PetTreatFlavorItem>(row.Id, ParseColor(row.BaseColor), ParseColor(row.AccentColor),
                                                       ParseColor(row.ShadeColor));
    const uint64_t generation = _generation;
    _building.push_back(flavor);
    CoroutineJoin join(this);
    using SpriteField = std::shared_ptr<engine::Sprite> PetTreatFlavorItem::*;
    for (const auto& entry : {std::pair<const std::string&, SpriteField>{row.Icon, &PetTreatFlavorItem::Icon},
                              {row.Icon2, &PetTreatFlavorItem::Icon2},
                              {row.Background, &PetTreatFlavorItem::Background},
                              {row.Particle, &PetTreatFlavorItem::Particle}}) {
        // Copied out of the entry, because the callback may run after the loop's list is gone.
        const SpriteField field = entry.second;
        LoadSpriteForData(entry.first, row, join, [flavor, field](std::shared_ptr<engine::Sprite> sprite) { (*flavor).*field = std::move(sprite); });
    }
    LoadTextureForData(row.TreatTexture, row, join,
                       [flavor](std::shared_ptr<engine::Texture2D> texture) { flavor->TreatTexture = std::move(texture); });
    LoadPrefabForData(row.EffectsPrefab, row, join,
                      [flavor](std::shared_ptr<Template> prefab) { flavor->EffectsPrefab = std::move(prefab); });
    co_await join.WaitForAll();
    if (_generation != generation) co_return;
    std::erase(_building, flavor);
    if (finished) finished(flavor);
}

// Holds a share of the flag, so it stays valid however late the callback comes. If the asset
// arrives before the first check, the routine ends without waiting a frame.
engine::Routine FeedLocation::Await(std::shared_ptr<bool> done) {
    while (!*done) co_await engine::NextFrame();
}

template <typename T>
void FeedLocation::LoadForData(const std::string& assetName, const BaseData& row, CoroutineJoin& join, const char* warning,
                               std::function<void(std::shared_ptr<T>)> success) {
    // No task joins for an empty name; the item's field stays null and the item can still be
    // completed.
    if (assetName.empty()) return;
    const std::string rowType = dynamic_cast<const PetTreatFlavorData*>(&row) ? "PetTreatFlavorData" : "PetTreatData";
    // Built now, because the callback may come after the row reference has ended.
    const std::string why = std::string(warning) + ": '" + assetName + "', for Inventory data: '" + rowType +
                            ", id = " + row.Id + "'.";
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) {
        engine::Log::Warning(why);
        return;
    }
    auto done = std::make_shared<bool>(false);
    engine::Ref<FeedLocation> self(this);
    const uint64_t generation = _generation;
    // The callback sets the flag before any of its exits, so a missing or outdated asset still
    // lets the join finish.
    assets->LoadAsset<T>(assetName, [self, generation, done, why, success = std::move(success)](AsyncResult,
                                                                                                std::shared_ptr<T> asset) {
        *done = true;
        FeedLocation* place = self.Get();
        // For example, a request made in generation 3 that arrives after an unload finds 4, so its
        // asset goes straight back and the item is not touched.
        if (place == nullptr || place->_generation != generation) {
            AssetRelease::Release(asset);
            return;
        }
        if (!asset) {
            engine::Log::Warning(why);
            return;
        }
        success(std::move(asset));
    });
    join.StartSubtask(Await(done));
}

void FeedLocation::LoadSpriteForData(const std::string& assetName, const BaseData& row, CoroutineJoin& join,
                                     std::function<void(std::shared_ptr<engine::Sprite>)> success) {
    LoadForData<engine::Texture2D>(assetName, row, join, "Could not find Sprite Texture",
                                   [success = std::move(success)](std::shared_ptr<engine::Texture2D> texture) {
                                       success(MakeSprite(texture));
                                   });
}

void FeedLocation::LoadTextureForData(const std::string& assetName, const BaseData& row, CoroutineJoin& join,
                                      std::function<void(std::shared_ptr<engine::Texture2D>)> success) {
    LoadForData<engine::Texture2D>(assetName, row, join, "Could not find Texture", std::move(success));
}

void FeedLocation::LoadPrefabForData(const std::string& assetName, const BaseData& row, CoroutineJoin& join,
                                     std::function<void(std::shared_ptr<Template>)> success) {
    LoadForData<Template>(assetName, row, join, "Could not find Prefab", std::move(success));
}

void FeedLocation::AddItem(InvType type, Item item) {
    if (!item) return;
    // The id is copied first, since the order in which arguments are evaluated is not fixed and
    // the move could empty the item before its id is read.
    const std::string id = item->Id;
    _petInventory.Set(InventoryKey(type, id), std::move(item));
}

FeedLocation::Item FeedLocation::GetItem(InvType type, const std::string& id, bool) const {
    return _petInventory.Find(InventoryKey(type, id));
}

void FeedLocation::UnloadPetTreats() {
    // Comes first so that nothing still loading can be filed after the loop. It is not limited to
    // one kind: unloading treats also drops flavours still being built, while finished flavours
    // stay.
    EndLoads();
    // Walks a separate list of keys, so removing entries does not disturb the loop.
    for (const InventoryKey& key : GetInventoryKeyList(InvType::PetTreat)) {
        ReleaseItem(_petInventory.Find(key));
        _petInventory.Remove(key);
    }
}

void FeedLocation::UnloadPetTreatFlavors() {
    EndLoads();
    for (const InventoryKey& key : GetInventoryKeyList(InvType::PetTreatFlavor)) {
        ReleaseItem(_petInventory.Find(key));
        _petInventory.Remove(key);
    }
}

// Gives back the assets of either kind of item and clears the fields, so others who share the item
// do not keep using released assets. A null item fails both casts and nothing happens, which lets
// callers pass a failed lookup directly.
void FeedLocation::ReleaseItem(const Item& item) {
    if (auto* treat = dynamic_cast<PetTreatItem*>(item.get())) {
        AssetRelease::ReleaseSprite(treat->Icon);
        AssetRelease::ReleaseSprite(treat->Thumbnail);
        AssetRelease::Release(treat->TreatPrefab);
        treat->Icon = treat->Thumbnail = nullptr;
        treat->TreatPrefab = nullptr;
    }
    if (auto* flavor = dynamic_cast<PetTreatFlavorItem*>(item.get())) {
        // Loops over pointers to the fields, so that clearing them changes the item itself and not
        // copies.
        for (auto* sprite : {&flavor->Icon, &flavor->Icon2, &flavor->Background, &flavor->Particle}) {
            AssetRelease::ReleaseSprite(*sprite);
            *sprite = nullptr;
        }
        AssetRelease::Release(flavor->TreatTexture);
        AssetRelease::Release(flavor->EffectsPrefab);
        flavor->TreatTexture = nullptr;
        flavor->EffectsPrefab = nullptr;
    }
}

void FeedLocation::EndLoads() {
    // Raised before the parts are released, so any delivery from here on counts as outdated and
    // cannot refill an item that has just been emptied.
    ++_generation;
    for (const Item& item : _building) ReleaseItem(item);
    _building.clear();
}
