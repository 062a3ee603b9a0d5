/*
 * Builds an inventory of painting items, keyed by kind and id, from the data tables and
 * asynchronous asset loads, and gives the assets back on unload or destruction. LoadColoringAssets
 * runs the kinds one after another; within a kind the requests run side by side and share a
 * pending set that WaitFor watches. The _generation counter ties loading to unloading: EndLoads
 * raises it, and an asset arriving for an older generation is released instead of stored. Brushes,
 * patterns and effects wait in _building until their parts have arrived, so an unload can reach
 * half-built ones.
 */
#include "painting/inventory/ColoringAssets.h"

#include <utility>

#include "content/assets/AssetManager.h"
#include "content/assets/AssetRelease.h"
#include "content/inventory/StampItem.h"
#include "content/inventory/StickerItem.h"
#include "content/inventory/ToolItem.h"
#include "content/tables/AccessoriesData.h"
#include "content/tables/ColorsData.h"
#include "content/tables/DataManager.h"
#include "content/tables/LineArtData.h"
#include "content/tables/StampsData.h"
#include "content/tables/StickersData.h"
#include "content/tables/ToolsData.h"
#include "core/managers/Manager.h"
#include "core/util/CoroutineJoin.h"
#include "core/util/EnumUtils.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "places/framework/LocationManager.h"

namespace {

using Template = engine::ObjectTemplate;

constexpr const char* kStudio = "Coloring";

// Writes one line per ColoringAssets component on the object, with the item count of the kinds
// listed below.
void PrintInventory(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ColoringAssets* assets : object.GetComponents<ColoringAssets>()) {
        engine::StateFields& line = out.emplace_back();
        for (InvType type : {InvType::Tool, InvType::Brush, InvType::Pattern, InvType::Stamp, InvType::Sticker,
                             InvType::Color, InvType::LineArt, InvType::Effect})
            line.Whole(EnumUtils::ToString(type), assets->Count(type));
    }
}

// The constant exists for its initializer, which registers the printer during static
// initialization without any explicit call.
const bool kState = engine::StateTable::Add({"ColoringAssets", PrintInventory});

// Null when there is no data manager or it has no such table; the loaders and name lookups test
// for this before reading rows.
template <typename T>
const T* Table() {
    DataManager* data = Manager::DataManager();
    return data ? data->GetData<T>() : nullptr;
}

// Asks for the current location at the moment of the call. It decides whether effects are loaded
// and whether they are unloaded; without a location manager the answer is false.
bool InStudio() {
    LocationManager* places = Manager::LocationManager();
    return places != nullptr && places->CurrentLocationName() == kStudio;
}

// The shared mesh of the template's mesh filter: the template is built once, read and destroyed.
std::shared_ptr<engine::Mesh> MeshOf(const Template& build) {
    engine::GameObject* made = build.Instantiate(nullptr);
    if (made == nullptr) return nullptr;
    std::shared_ptr<engine::Mesh> mesh;
    if (auto* filter = made->GetComponent<engine::MeshFilter>()) mesh = filter->sharedMesh();
    // The mesh is taken out before its object is destroyed, and the shared pointer keeps it alive
    // afterwards. A template without a mesh filter yields null.
    engine::Object::DestroyImmediate(made);
    return mesh;
}

// BrushMesh is only dropped, not released, because it was read out of BrushMeshPrefab, which is
// released. Clearing the fields keeps a second pass from releasing the same assets again.
void ReleaseBrush(BrushItem& brush) {
    AssetRelease::Release(brush.BrushMaterial);
    AssetRelease::Release(brush.BrushMeshPrefab);
    AssetRelease::Release(brush.Tip);
    AssetRelease::Release(brush.Pattern);
    AssetRelease::Release(brush.ExtraImage);
    AssetRelease::Release(brush.StrokeMaterial);
    brush.BrushMaterial = nullptr;
    brush.BrushMesh = nullptr;
    brush.BrushMeshPrefab = nullptr;
    brush.Tip = brush.Pattern = brush.ExtraImage = nullptr;
    brush.StrokeMaterial = nullptr;
}

// TemplateImage is a loaded texture and is released directly; the thumbnail and roller are sprites
// made around loaded textures, so they go through ReleaseSprite.
void ReleasePattern(PatternItem& pattern) {
    AssetRelease::Release(pattern.TemplateImage);
    AssetRelease::ReleaseSprite(pattern.Thumbnail);
    AssetRelease::ReleaseSprite(pattern.Roller);
    pattern.TemplateImage = nullptr;
    pattern.Thumbnail = pattern.Roller = nullptr;
}

void ReleaseEffect(EffectItem& effect) {
    AssetRelease::Release(effect.SpawnEffect);
    AssetRelease::Release(effect.FollowEffect);
    AssetRelease::ReleaseSprite(effect.Thumb);
    effect.SpawnEffect = effect.FollowEffect = nullptr;
    effect.Thumb = nullptr;
}

// The first row with the id wins, and an unknown id gives an empty string.
template <typename Row>
std::string AssetOfRow(const std::vector<Row>& rows, const std::string& id) {
    for (const Row& row : rows)
        if (row.Id == id) return row.Asset;
    return {};
}

}  // namespace

// Starts one load and hands its result to arrive, which gets null when the asset could not be had.
// key names the asset; pendingKey is only the mark kept in the caller's pending set while the load
// runs. arrive is skipped once the inventory is gone or has moved to another generation, which is
// why callers may capture this in it.
template <typename T>
void ColoringAssets::Request(const std::string& key, const std::string& pendingKey, const Pending& pending,
                             std::function<void(std::shared_ptr<T>)> arrive) {
    AssetManager* assets = Manager::AssetManager();
    if (assets == nullptr) {
        engine::Log::Error("[Inventory] There is no asset manager to load " + key + ".");
        // The caller's null branch runs at once here, before anything enters the pending set, so a
        // wait on that set is not held up.
        arrive(nullptr);
        return;
    }
    // Marked before the load starts: if the callback ran inside LoadAsset, a later insert would
    // leave a mark that nothing removes, and WaitFor would not end.
    pending->insert(pendingKey);
    engine::Ref<ColoringAssets> self(this);
    const uint64_t generation = _generation;
    assets->LoadAsset<T>(key, [self, generation, pendingKey, pending, arrive = std::move(arrive)](
                                  AsyncResult, std::shared_ptr<T> asset) {
        // The mark goes first, even for a stale load, so that a routine still waiting on the set
        // can finish.
        pending->erase(pendingKey);
        ColoringAssets* inventory = self.Get();
        if (inventory == nullptr || inventory->_generation != generation) {
            // No item will own this asset any more, so it is given back here instead of being
            // passed on.
            AssetRelease::Release(asset);
            return;
        }
        arrive(std::move(asset));
    });
}

// Checks the set once a frame and returns without waiting when it is already empty. The set is
// shared with the load callbacks, so it outlives whichever side ends first.
engine::Routine ColoringAssets::WaitFor(Pending pending) {
    while (!pending->empty()) co_await engine::NextFrame();
}

// coloring covers tools, brushes, patterns, stamps, stickers and colours, while stickers covers
// only the line art. skb merely picks the table the tools come from. Both flags are remembered
// because UnloadColoringAssets uses them to choose what to unload.
engine::Routine ColoringAssets::LoadColoringAssets(bool coloring, bool stickers, bool skb) {
    engine::Log::Info("[Inventory] Loading all ColoringAssets.");
    _colorsLoaded = coloring;
    _stickersLoaded = stickers;
    // An unload ends the load: no later kind starts.
    const uint64_t generation = _generation;
    // Tested after the waits between kinds. The first kind needs no test, as nothing has been
    // awaited before it.
    auto current = [this, generation] { return _generation == generation; };
    if (coloring) {
        co_await LoadTools(skb);
        if (current()) co_await LoadBrushes();
        if (current()) co_await LoadPatterns();
        if (current()) co_await LoadStamps();
        if (current()) co_await LoadStickers();
        if (current()) co_await LoadColors();
    }
    if (stickers && current()) co_await LoadLineArt();
    if (InStudio() && current()) co_await LoadEffects();
}

// Takes its rows either from a separately loaded table or from the one the data manager already
// holds. A tool enters the inventory only when its icon prefab arrives; a failed load leaves an
// error in the log and no entry.
engine::Routine ColoringAssets::LoadTools(bool skbTools) {
    std::shared_ptr<ToolsData> studioTools;
    const ToolsData* tools = nullptr;
    if (skbTools) {
        if (DataManager* data = Manager::DataManager()) {
            engine::Routine load = data->LoadDataAsync<ToolsData>(
                "SkBToolsData", [&studioTools](std::shared_ptr<ToolsData> t) { studioTools = std::move(t); });
            co_await load;
        }
        // studioTools keeps the loaded table alive while this raw pointer is in use.
        tools = studioTools.get();
    } else {
        tools = Table<ToolsData>();
    }
    if (tools == nullptr) {
        engine::Log::Error("[Inventory] Tools Data is not found.");
        co_return;
    }
    // The rows are copied: the start-up's table may go while the loads run.
    const std::vector<ToolData> rows = tools->Tools;
    auto pending = std::make_shared<std::set<std::string>>();
    for (const ToolData& row : rows) {
        // The callback takes its own copy of the row, since it may run long after the loop has
        // moved on.
        Request<Template>("Tool_Icon_" + row.Asset, row.Id, pending, [this, row](std::shared_ptr<Template> prefab) {
            if (!prefab) {
                engine::Log::Error("[Inventory] Unable to Load Brush Tool: " + row.Asset + " - " + row.Id);
                return;
            }
            Store(InvType::Tool, std::make_shared<ToolItem>(row, std::move(prefab)));
            engine::Log::Info("[Inventory] Loaded Brush Tool: " + row.Asset + " - " + row.Id);
        });
    }
    co_await WaitFor(pending);
    engine::Log::Info("[Inventory] Loading Tools Complete.");
}

// Starts a subtask per row and waits for them all, so brushes load side by side. The table is read
// only while the subtasks are started, before the first wait, and so is not copied as in
// LoadTools.
engine::Routine ColoringAssets::LoadBrushes() {
    const BrushesData* table = Table<BrushesData>();
    if (table == nullptr) {
        engine::Log::Error("[Inventory] Brushes Data is not found.");
        co_return;
    }
    const uint64_t generation = _generation;
    CoroutineJoin join(this);
    for (const BrushData& row : table->Brushes)
        join.StartSubtask(CreateBrushFromDataAsync(row, [this, generation](std::shared_ptr<BrushItem> brush) {
            if (brush && _generation == generation) Store(InvType::Brush, brush);
        }));
    co_await join.WaitForAll();
}

// Creates the item first, requests a part for each non-empty key, waits for the parts and then
// hands the brush to finished. A part that fails to load stays null and the brush is still
// delivered. The row is taken by value so that the coroutine keeps its own copy across the wait.
engine::Routine ColoringAssets::CreateBrushFromDataAsync(BrushData data, std::function<void(std::shared_ptr<BrushItem>)> finished) {
    // The row's keys and stroke parameters; its sound does not reach the item.
    auto brush = std::make_shared<BrushItem>(data);
    const uint64_t generation = _generation;
    // Registered before any part is requested, so that EndLoads can release the parts that have
    // arrived if an unload comes first.
    _building.push_back(brush);
    auto pending = std::make_shared<std::set<std::string>>();
    if (!data.BrushMaterial.empty())
        Request<engine::Material>(data.BrushMaterial, data.BrushMaterial, pending,
                                  [brush](std::shared_ptr<engine::Material> material) { brush->BrushMaterial = std::move(material); });
    if (!data.BrushMesh.empty())
        Request<Template>(data.BrushMesh, data.BrushMesh, pending, [brush, key = data.BrushMesh](std::shared_ptr<Template> mesh) {
            if (!mesh) {
                engine::Log::Warning("[Inventory] Could not load Brush Mesh: " + key);
                return;
            }
            // The mesh is read while the template pointer is still valid; the next step moves it
            // into the item.
            brush->BrushMesh = MeshOf(*mesh);
            brush->BrushMeshPrefab = std::move(mesh);
        });
    // The helper may capture by reference because it is called only before the wait below. The
    // inner callback runs later and therefore copies the brush, key, field and warning.
    auto texture = [&](const std::string& key, std::shared_ptr<engine::Texture2D> BrushItem::*field, const char* warning) {
        if (key.empty()) return;
        Request<engine::Texture2D>(key, key, pending, [brush, key, field, warning](std::shared_ptr<engine::Texture2D> tex) {
            if (!tex) engine::Log::Warning(warning + key);
            (*brush).*field = std::move(tex);
        });
    };
    texture(data.Tip, &BrushItem::Tip, "[Inventory] Could not load Brush Tip: ");
    texture(data.Pattern, &BrushItem::Pattern, "[Inventory] Could not load Brush Pattern: ");
    texture(data.ExtraImage, &BrushItem::ExtraImage, "[Inventory] Could not load Brush Extra Image: ");
    if (!data.StrokeMaterial.empty())
        Request<engine::Material>(data.StrokeMaterial, data.StrokeMaterial, pending,
                                  [brush, key = data.StrokeMaterial](std::shared_ptr<engine::Material> material) {
                                      if (!material) engine::Log::Warning("[Inventory] Could not load Brush Stroke Material: " + key);
                                      brush->StrokeMaterial = std::move(material);
                                  });
    co_await WaitFor(pending);
    if (_generation != generation) co_return;  // unloaded meanwhile: its parts went then
    // From here the receiver owns the brush. Left in the list, a later EndLoads would release the
    // parts of a brush already in the inventory.
    std::erase(_building, brush);
    engine::Log::Info("[Inventory] Loaded Brush Item: " + data.Name + " - " + data.Id);
    if (finished) finished(brush);
}

// Same scheme as LoadBrushes: a subtask per row, with the generation checked again before a
// finished pattern is stored.
engine::Routine ColoringAssets::LoadPatterns() {
    const PatternsData* table = Table<PatternsData>();
    if (table == nullptr) {
        engine::Log::Error("Patterns Data is not found.");
        co_return;
    }
    const uint64_t generation = _generation;
    CoroutineJoin join(this);
    for (const PatternData& row : table->Patterns)
        join.StartSubtask(LoadPatternItem(row, [this, generation](std::shared_ptr<PatternItem> pattern) {
            if (pattern && _generation == generation) Store(InvType::Pattern, pattern);
        }));
    co_await join.WaitForAll();
    if (_generation == generation) engine::Log::Info("[Inventory] Finished Loading All Patterns.");
}

// Collects up to three images: the pattern texture, a thumbnail and a roller. Missing ones are
// logged and left null, and the pattern is still delivered.
engine::Routine ColoringAssets::LoadPatternItem(PatternData data, std::function<void(std::shared_ptr<PatternItem>)> finished) {
    auto pattern = std::make_shared<PatternItem>(data);
    const uint64_t generation = _generation;
    _building.push_back(pattern);
    auto pending = std::make_shared<std::set<std::string>>();
    if (!data.PatternId.empty())
        Request<engine::Texture2D>(data.PatternId, data.PatternId, pending,
                                   [pattern, key = data.PatternId](std::shared_ptr<engine::Texture2D> tex) {
                                       if (!tex) engine::Log::Warning("[Inventory] Could not load Pattern Texture: " + key);
                                       pattern->TemplateImage = std::move(tex);
                                   });
    auto sprite = [&](const std::string& key, std::shared_ptr<engine::Sprite> PatternItem::*field) {
        // The texture is wrapped in a sprite on arrival; MakeSprite turns a failed load into a
        // null field.
        Request<engine::Texture2D>(key, key, pending, [pattern, key, field](std::shared_ptr<engine::Texture2D> tex) {
            if (!tex) engine::Log::Warning("[Inventory] Could not load Sprite for Pattern: " + key);
            (*pattern).*field = MakeSprite(tex);
        });
    };
    if (!data.TextureThumb.empty()) sprite(data.TextureThumb, &PatternItem::Thumbnail);
    // The condition looks at PatternId, but the asset requested is the item's RollerId, so a row
    // without a pattern id asks for neither image.
    if (!data.PatternId.empty()) sprite(pattern->RollerId, &PatternItem::Roller);
    co_await WaitFor(pending);
    if (_generation != generation) co_return;
    std::erase(_building, pattern);
    engine::Log::Info("[Inventory] Loaded Pattern Item: " + data.PatternId + " - " + data.Id);
    if (finished) finished(pattern);
}

// Stamps have a single asset, so the item is made on arrival and needs no place in _building. A
// stamp whose texture fails to load gets no entry.
engine::Routine ColoringAssets::LoadStamps() {
    const StampsData* table = Table<StampsData>();
    if (table == nullptr) {
        engine::Log::Error("Stamps Data is not found.");
        co_return;
    }
    auto pending = std::make_shared<std::set<std::string>>();
    for (const StampData& row : table->Stamps)
        Request<engine::Texture2D>(row.Asset, row.Asset, pending, [this, row](std::shared_ptr<engine::Texture2D> tex) {
            if (!tex) {
                engine::Log::Warning("Could not find Sprite for Stamp: " + row.Asset);
                return;
            }
            Store(InvType::Stamp, std::make_shared<StampItem>(row.Id, row.Asset, row.Group, MakeSprite(tex)));
            engine::Log::Info("[Inventory] Loaded Stamp Item: " + row.Asset + " - " + row.Id);
        });
    co_await WaitFor(pending);
    engine::Log::Info("[Inventory] Finished Loading All Stamps.");
}

// Unlike stamps, a sticker enters the inventory before its images are there. Its entry can be
// found at once with its images still to come, and it stays even when a load fails.
engine::Routine ColoringAssets::LoadStickers() {
    const StickersData* table = Table<StickersData>();
    if (table == nullptr) {
        engine::Log::Error("Sticker Data is not found.");
        co_return;
    }
    auto pending = std::make_shared<std::set<std::string>>();
    for (const StickerData& row : table->Stickers) {
        auto sticker = std::make_shared<StickerItem>(row);
        Store(InvType::Sticker, sticker);
        const InventoryKey key(InvType::Sticker, row.Id);
        // A texture for a sticker that another row of its id replaced meanwhile is given back.
        Request<engine::Texture2D>(row.Asset, row.Asset, pending, [this, sticker, key, row](std::shared_ptr<engine::Texture2D> tex) {
            if (!tex) engine::Log::Warning("Could not find Sprite for Sticker: " + row.Asset);
            if (tex && _inventory.Find(key) != sticker) return AssetRelease::Release(tex);
            // Sticker and Thumb share one sprite, so the release code gives back only Sticker and
            // then clears or drops the other.
            sticker->Sticker = sticker->Thumb = MakeSprite(tex);
        });
        Request<engine::Texture2D>(sticker->IconId, sticker->IconId, pending,
                                   [this, sticker, key](std::shared_ptr<engine::Texture2D> tex) {
                                       if (!tex) engine::Log::Warning("Could not find Sprite for Sticker Icon: " + sticker->IconId);
                                       // Same ownership test as for the main image: the icon
                                       // belongs only to the sticker object the inventory holds
                                       // under this id.
                                       if (tex && _inventory.Find(key) != sticker) return AssetRelease::Release(tex);
                                       sticker->StickerIcon = MakeSprite(tex);
                                   });
    }
    co_await WaitFor(pending);
    engine::Log::Info("[Inventory] Finished Loading All Stickers.");
}

engine::Routine ColoringAssets::LoadColors() {
    const ColorsData* table = Table<ColorsData>();
    if (table == nullptr) {
        engine::Log::Error("Colors Data is not found.");
        co_return;
    }
    // Swatches carry no loaded assets, so they are added directly, without a request, a wait or
    // the release step of Store.
    for (const SwatchData& row : table->Colors) AddItem(InvType::Color, std::make_shared<SwatchData>(row));
    engine::Log::Info("[Inventory] Finished Loading All Colors");
}

engine::Routine ColoringAssets::LoadLineArt() {
    const LineArtData* table = Table<LineArtData>();
    if (table == nullptr) {
        engine::Log::Error("LineArt Data is not found.");
        co_return;
    }
    auto pending = std::make_shared<std::set<std::string>>();
    for (const InventoryGroupData& group : table->Groups)
        for (const StickerData& row : table->LineArt) {
            // Membership is a substring test: a row whose Group is "sea farm" is requested for
            // group "sea" and again for "farm". An empty group id is skipped because find would
            // report it in any string.
            if (group.Id.empty() || row.Group.find(group.Id) == std::string::npos) continue;
            // One entry per request: a row of two groups is requested twice.
            Request<engine::Texture2D>(row.Asset, group.Id + "\n" + row.Id, pending,
                                       [this, row, groupId = group.Id](std::shared_ptr<engine::Texture2D> tex) {
                                           if (!tex) {
                                               engine::Log::Warning("Could not find Sprite for LineArt" + row.Asset);
                                               return;
                                           }
                                           Store(InvType::LineArt, std::make_shared<StickerItem>(groupId, row, MakeSprite(tex)));
                                       });
        }
    co_await WaitFor(pending);
}

// Runs a subtask per effect row and stores the finished effects, provided no unload came in
// between.
engine::Routine ColoringAssets::LoadEffects() {
    const EffectsData* table = Table<EffectsData>();
    if (table == nullptr) {
        engine::Log::Error("Effects Data is not found.");
        co_return;
    }
    const uint64_t generation = _generation;
    CoroutineJoin join(this);
    for (const EffectData& row : table->Effects)
        join.StartSubtask(CreateEffectFromDataAsync(row, [this, generation](std::shared_ptr<EffectItem> effect) {
            if (effect && _generation == generation) Store(InvType::Effect, effect);
        }));
    co_await join.WaitForAll();
}

// Built like a brush: two optional prefabs and an optional thumbnail are requested together.
// Missing ones are logged as errors, yet the effect is still delivered with those fields null.
engine::Routine ColoringAssets::CreateEffectFromDataAsync(EffectData data, std::function<void(std::shared_ptr<EffectItem>)> finished) {
    auto effect = std::make_shared<EffectItem>(data.Id, data.BrushId, data.FollowEffectKillDelay);
    const uint64_t generation = _generation;
    _building.push_back(effect);
    auto pending = std::make_shared<std::set<std::string>>();
    auto prefab = [&](const std::string& key, std::shared_ptr<Template> EffectItem::*field, const char* error) {
        if (key.empty()) return;
        Request<Template>(key, key, pending, [effect, key, field, error](std::shared_ptr<Template> made) {
            if (!made) engine::Log::Error(error + key);
            (*effect).*field = std::move(made);
        });
    };
    prefab(data.SpawnEffect, &EffectItem::SpawnEffect, "Effect Spawn Effect not found: ");
    prefab(data.FollowEffect, &EffectItem::FollowEffect, "Effect Follow Effect not found: ");
    if (!data.Thumb.empty())
        Request<engine::Texture2D>(data.Thumb, data.Thumb, pending, [effect, key = data.Thumb](std::shared_ptr<engine::Texture2D> tex) {
            if (!tex) engine::Log::Error("Effect Thumb not found: " + key);
            effect->Thumb = MakeSprite(tex);
        });
    co_await WaitFor(pending);
    if (_generation != generation) co_return;
    // Handed over from here on, so EndLoads must no longer find it among the half-built items.
    std::erase(_building, effect);
    if (finished) finished(effect);
}

// Loads are ended first; otherwise an asset arriving later could put an item back into the emptied
// inventory. The flags of the last load then choose the kinds, and effects depend on the current
// location.
void ColoringAssets::UnloadColoringAssets() {
    EndLoads();
    if (_colorsLoaded) {
        UnloadTools();
        UnloadBrushes();
        UnloadPatterns();
        UnloadStamps();
        UnloadStickers();
        UnloadColors();
    }
    if (_stickersLoaded) UnloadLineArt();
    if (InStudio()) UnloadEffects();
}

// The entry is removed even if it is not a ToolItem; only the release depends on the cast.
void ColoringAssets::UnloadTools() {
    for (const InventoryKey& key : GetInventoryKeyList(InvType::Tool)) {
        if (auto tool = std::dynamic_pointer_cast<ToolItem>(_inventory.Find(key))) AssetRelease::Release(tool->Prefab);
        _inventory.Remove(key);
    }
}

// An entry that is not a BrushItem is skipped and stays in the inventory.
void ColoringAssets::UnloadBrushes() {
    for (const InventoryKey& key : GetInventoryKeyList(InvType::Brush)) {
        auto brush = std::dynamic_pointer_cast<BrushItem>(_inventory.Find(key));
        if (!brush) continue;
        ReleaseBrush(*brush);
        _inventory.Remove(key);
    }
}

void ColoringAssets::UnloadPatterns() {
    for (const InventoryKey& key : GetInventoryKeyList(InvType::Pattern)) {
        auto pattern = std::dynamic_pointer_cast<PatternItem>(_inventory.Find(key));
        // A pattern without its thumbnail or roller stays, and nothing of it is released.
        if (!pattern || !pattern->Thumbnail || !pattern->Roller) continue;
        ReleasePattern(*pattern);
        _inventory.Remove(key);
    }
}

// A stamp without its sprite is logged and keeps its entry; OnDestroy clears out what remains.
void ColoringAssets::UnloadStamps() {
    for (const InventoryKey& key : GetInventoryKeyList(InvType::Stamp)) {
        auto stamp = std::dynamic_pointer_cast<StampItem>(_inventory.Find(key));
        if (!stamp || !stamp->Stamp) {
            engine::Log::Error("Stamp Item: " + key.ID().value_or("") + " is null. Cannot Unload Stamp");
            continue;
        }
        AssetRelease::ReleaseSprite(stamp->Stamp);
        _inventory.Remove(key);
    }
}

// The main sprite decides: without it the entry stays, together with an icon that may have loaded.
// Thumb needs no release of its own, as it is the same sprite as Sticker.
void ColoringAssets::UnloadStickers() {
    for (const InventoryKey& key : GetInventoryKeyList(InvType::Sticker)) {
        auto sticker = std::dynamic_pointer_cast<StickerItem>(_inventory.Find(key));
        if (!sticker || !sticker->Sticker) {
            engine::Log::Error("Sticker Item: " + key.ID().value_or("") + " is null. Cannot Unload Sticker");
            continue;
        }
        AssetRelease::ReleaseSprite(sticker->Sticker);
        AssetRelease::ReleaseSprite(sticker->StickerIcon);
        _inventory.Remove(key);
    }
}

// Line art pages are StickerItem objects under their own kind, hence the cast; the image to
// release sits in the Sticker field.
void ColoringAssets::UnloadLineArt() {
    for (const InventoryKey& key : GetInventoryKeyList(InvType::LineArt)) {
        auto page = std::dynamic_pointer_cast<StickerItem>(_inventory.Find(key));
        if (!page || !page->Sticker) {
            engine::Log::Error("LineArt Item: " + key.ID().value_or("") + " is null. Cannot Unload Sticker");
            continue;
        }
        AssetRelease::ReleaseSprite(page->Sticker);
        _inventory.Remove(key);
    }
}

void ColoringAssets::UnloadEffects() {
    for (const InventoryKey& key : GetInventoryKeyList(InvType::Effect)) {
        if (auto effect = std::dynamic_pointer_cast<EffectItem>(_inventory.Find(key))) ReleaseEffect(*effect);
        _inventory.Remove(key);
    }
}

// The unnamed bool is ignored: the result depends on kind and id alone.
ColoringAssets::Item ColoringAssets::GetItem(InvType type, const std::string& id, bool) const {
    return _inventory.Find(InventoryKey(type, id));
}

void ColoringAssets::AddItem(InvType type, Item item) {
    if (!item) return;
    // Copied before the call below, because the item is moved in the same argument list that needs
    // its id.
    const std::string id = item->Id;
    _inventory.Set(InventoryKey(type, id), std::move(item));
}

// Drops the entries without calling ReleaseItem, so their assets are not given back here.
void ColoringAssets::RemoveItemType(InvType type) { _inventory.RemoveType(type); }

// The old item must be found before AddItem puts the new one under its key. If two tool rows share
// an id, the first prefab is released when the second arrives. Do not pass the object already
// stored there: its own assets would be released.
void ColoringAssets::Store(InvType type, Item item) {
    // A load that replaces an item of its own kind gives the replaced item's assets back.
    if (item) ReleaseItem(_inventory.Find(InventoryKey(type, item->Id)));
    AddItem(type, std::move(item));
}

// Chooses by the object's actual class, not by its inventory kind, so line art falls under the
// sticker branch. A colour swatch matches no branch and nothing is released for it.
void ColoringAssets::ReleaseItem(const Item& item) {
    if (!item) return;
    if (auto* tool = dynamic_cast<ToolItem*>(item.get())) AssetRelease::Release(tool->Prefab);
    if (auto* brush = dynamic_cast<BrushItem*>(item.get())) ReleaseBrush(*brush);
    if (auto* pattern = dynamic_cast<PatternItem*>(item.get())) ReleasePattern(*pattern);
    if (auto* stamp = dynamic_cast<StampItem*>(item.get())) AssetRelease::ReleaseSprite(stamp->Stamp);
    if (auto* sticker = dynamic_cast<StickerItem*>(item.get())) {
        AssetRelease::ReleaseSprite(sticker->Sticker);
        AssetRelease::ReleaseSprite(sticker->StickerIcon);
        // Thumb is cleared along with the sprite it shares, so it does not point to released
        // content.
        sticker->Sticker = sticker->Thumb = sticker->StickerIcon = nullptr;
    }
    if (auto* effect = dynamic_cast<EffectItem*>(item.get())) ReleaseEffect(*effect);
}

// Raising the counter turns loads still running into stale ones, whose assets Request releases on
// arrival. Parts that had already arrived sit in the half-built items and are released here, so
// both halves are covered.
void ColoringAssets::EndLoads() {
    ++_generation;
    for (const Item& item : _building) ReleaseItem(item);
    _building.clear();
}

void ColoringAssets::OnDestroy() {
    // Gone without an unload (or with entries an unload kept): nothing it holds stays loaded.
    EndLoads();
    // Colours are missing from this list because swatches hold no assets; Clear drops their
    // entries with the rest.
    for (InvType type : {InvType::Tool, InvType::Brush, InvType::Pattern, InvType::Stamp, InvType::Sticker,
                         InvType::LineArt, InvType::Effect})
        for (const Item& item : _inventory.Items(type)) ReleaseItem(item);
    _inventory.Clear();
}

// Covers the whole texture and takes over its name. Null in gives null out, which lets the load
// callbacks pass a failed texture straight through.
std::shared_ptr<engine::Sprite> ColoringAssets::MakeSprite(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture) return nullptr;
    return engine::Sprite::Create(texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                                  engine::Vector2(0.5f, 0.5f), 100.0f, texture->name());
}

// Answers from the data tables, not from the inventory, so it works for items whose assets are not
// loaded. Kinds without a case, as well as unknown ids, give an empty string.
std::string ColoringAssets::GetThumbnailNameForInventory(InvType type, const std::string& id) {
    switch (type) {
        case InvType::Stamp: return GetStampThumbName(id);
        case InvType::Sticker: return GetStickerThumbName(id);
        case InvType::LineArt: return GetLineArtThumbName(id);
        case InvType::AccessoryUI: return GetAccessoryThumbName(id);
        default: return {};
    }
}

// The name is the row's Asset, the same key LoadStamps requests the texture with.
std::string ColoringAssets::GetStampThumbName(const std::string& id) {
    const StampsData* table = Table<StampsData>();
    return table ? AssetOfRow(table->Stamps, id) : std::string();
}

std::string ColoringAssets::GetStickerThumbName(const std::string& id) {
    const StickersData* table = Table<StickersData>();
    return table ? AssetOfRow(table->Stickers, id) : std::string();
}

// Looks only at the row id, not at the groups; a page listed under several groups has one name.
std::string ColoringAssets::GetLineArtThumbName(const std::string& id) {
    const LineArtData* table = Table<LineArtData>();
    return table ? AssetOfRow(table->LineArt, id) : std::string();
}

// Has its own loop because accessory rows supply Icon, where AssetOfRow would read Asset.
std::string ColoringAssets::GetAccessoryThumbName(const std::string& id) {
    const AccessoriesData* table = Table<AccessoriesData>();
    if (table == nullptr) return {};
    for (const AccessoryData& row : table->Accessories)
        if (row.Id == id) return row.Icon;
    return {};
}
