// The studio's colouring inventory (tools of "SkBToolsData", brushes, patterns, stamps,
// stickers and colours of the shipped tables) loaded and unloaded through ColoringAssets, beside
// the bare catalogue loads and releases of the same keys in the same run: every key requested
// at once, finished by the catalogue's update, then every asset released.
// Target: the inventory within 1.2x of the bare loads.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/assets/AssetManager.h"
#include "content/tables/BrushesData.h"
#include "content/tables/DataManager.h"
#include "content/tables/PatternsData.h"
#include "content/tables/StampsData.h"
#include "content/tables/StickersData.h"
#include "content/tables/ToolsData.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "core/managers/ManagerInitSequence.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "painting/inventory/ColoringAssets.h"

namespace {

using engine::ContentCatalog;
using Template = engine::ObjectTemplate;

// An engine with the asset and data managers started on the shipped assets.
struct World {
    // As a member, the engine is already running when the constructor body creates its game
    // objects.
    engine::Engine engine;
    // Not owned here: it points at the component created at the end of the constructor, and World
    // never deletes it.
    ColoringAssets* inventory = nullptr;

    // Order matters: the assets path and the wiring come first, then the objects, then
    // registration. The asset manager's start is run to its end before the data manager's begins.
    World() {
        engine::Application::SetStreamingAssetsPath(PETAPP_ASSETS_DIR);
        Manager::Wire<AssetManager>();
        Manager::Wire<DataManager>();
        auto* director = engine::GameObject::Create("ManagerDirector")->AddComponent<ManagerDirector>();
        auto* assets = engine::GameObject::Create("AssetManager")->AddComponent<AssetManager>();
        auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        ManagerInitGroup group;
        group.GroupName = "Content";
        group.Managers = {assets, data};
        director->InitializationSequence.Groups.push_back(group);
        director->RegisterManagers();
        Run(assets, assets->BaseInitialize());
        Run(data, data->BaseInitialize());
        inventory = engine::GameObject::Create("Surfaces")->AddComponent<ColoringAssets>();
    }

    // Drives a routine from plain code by stepping whole engine frames until it finishes. A
    // routine already done when started costs no frame, and one that never finishes is given up
    // after 1000 frames without an error, so a stuck load shows up as missing results, not as a
    // hang.
    void Run(engine::Component* owner, engine::Routine routine) {
        engine::RoutineHandle handle = owner->StartRoutine(std::move(routine));
        for (int i = 0; i < 1000 && !handle.IsDone(); ++i) engine.Step();
    }
};

// Split by asset type because each list is requested with a different LoadAssetAsync type.
// Duplicates stay in: a tip shared by two brushes is requested twice and released twice.
struct Keys {
    std::vector<std::string> textures, templates, materials;
};

// The keys the studio inventory loads, from the same tables.
Keys StudioKeys(World& world) {
    Keys keys;
    std::shared_ptr<ToolsData> tools;
    DataManager* data = Manager::DataManager();
    // This table is handed over through a callback, so the load is run here before the loop below
    // reads it; the other tables are read directly with GetData.
    world.Run(world.inventory, data->LoadDataAsync<ToolsData>("SkBToolsData", [&tools](std::shared_ptr<ToolsData> t) { tools = t; }));
    for (const ToolData& row : tools->Tools) keys.templates.push_back("Tool_Icon_" + row.Asset);
    for (const BrushData& row : data->GetData<BrushesData>()->Brushes) {
        // Brush fields may be empty and are then skipped. A brush with only a BrushMaterial and a
        // Tip adds one material and one texture, while a full one adds two materials, a template
        // and three textures.
        for (const std::string* key : {&row.BrushMaterial, &row.StrokeMaterial})
            if (!key->empty()) keys.materials.push_back(*key);
        if (!row.BrushMesh.empty()) keys.templates.push_back(row.BrushMesh);
        for (const std::string* key : {&row.Tip, &row.Pattern, &row.ExtraImage})
            if (!key->empty()) keys.textures.push_back(*key);
    }
    // Three textures a pattern: id "P1" gives "P1", its thumbnail and "P1_Roller".
    for (const PatternData& row : data->GetData<PatternsData>()->Patterns)
        for (const std::string& key : {row.PatternId, row.TextureThumb, row.PatternId + "_Roller"}) keys.textures.push_back(key);
    for (const StampData& row : data->GetData<StampsData>()->Stamps) keys.textures.push_back(row.Asset);
    // Two textures a sticker, the picture and its icon, so 10 stickers add 20 keys.
    for (const StickerData& row : data->GetData<StickersData>()->Stickers)
        for (const std::string& key : {row.Asset, row.Asset + "_Icon"}) keys.textures.push_back(key);
    return keys;
}

void BM_InventoryLoad(benchmark::State& state) {
    // Built outside the loop, so starting the engine and managers is not timed.
    World world;
    int tools = 0;
    for (auto _ : state) {
        world.Run(world.inventory, world.inventory->LoadColoringAssets(true, false, true));
        // Counted before the unload, while the items are still held.
        tools = world.inventory->Count(InvType::Tool);
        world.inventory->UnloadColoringAssets();
    }
    // Without this check, a load that ended early would be reported as a fast one.
    if (tools != 12) state.SkipWithError("the studio's tools did not load");
}
BENCHMARK(BM_InventoryLoad)->Unit(benchmark::kMillisecond);

void BM_BareCatalogueLoads(benchmark::State& state) {
    World world;
    // Gathered before the loop, so reading the tables stays out of the timing.
    const Keys keys = StudioKeys(world);
    for (auto _ : state) {
        // The handles are kept because the releases below need them; filling these vectors is part
        // of the measured time.
        std::vector<engine::AssetHandle<std::shared_ptr<engine::Texture2D>>> textures;
        std::vector<engine::AssetHandle<std::shared_ptr<Template>>> templates;
        std::vector<engine::AssetHandle<std::shared_ptr<engine::Material>>> materials;
        for (const std::string& key : keys.textures) textures.push_back(ContentCatalog::LoadAssetAsync<engine::Texture2D>(key));
        for (const std::string& key : keys.templates) templates.push_back(ContentCatalog::LoadAssetAsync<Template>(key));
        for (const std::string& key : keys.materials) materials.push_back(ContentCatalog::LoadAssetAsync<engine::Material>(key));
        // Runs once, after the last request and before the first release.
        ContentCatalog::Update();
        for (const auto& handle : textures) ContentCatalog::Release(handle);
        for (const auto& handle : templates) ContentCatalog::Release(handle);
        for (const auto& handle : materials) ContentCatalog::Release(handle);
    }
}
BENCHMARK(BM_BareCatalogueLoads)->Unit(benchmark::kMillisecond);

}  // namespace
