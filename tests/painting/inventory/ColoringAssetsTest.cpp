/*
 * Runs the colouring inventory over small JSON tables and content made in code, and checks which
 * items it builds and whether asset references come back on unload. SetUp fills the fixture's
 * table and texture lists, a test may change them, and Start then registers what is left and
 * starts the managers, so the lists have to be changed before Start. Loading is a routine that
 * spreads over steps; the tests run it to its end or break into it, then compare items, log lines
 * and the catalogue's reference counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/assets/AssetManager.h"
#include "content/inventory/StampItem.h"
#include "content/inventory/StickerItem.h"
#include "content/inventory/ToolItem.h"
#include "content/tables/AccessoriesData.h"
#include "content/tables/ColorsData.h"
#include "content/tables/DataManager.h"
#include "content/tables/RoughPatternsData.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "painting/coloring/ColoringLocation.h"
#include "tests/painting/coloring/ColoringTestKit.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/inventory/PatternOrganizer.h"
#include "places/framework/LocationManager.h"
#include "tests/places/PlacesTestKit.h"

namespace {

using engine::ContentCatalog;

// Small tables of every kind, over textures, templates and materials made in code; a test
// drops a table or an asset before the start.
class ColoringInventoryTest : public PlacesTestKit {
protected:
    ColoringInventoryTest() {
        Only({"AssetManager", "DataManager", "SoundManager", "DialogManager", "LocationManager", "UnlockManager",
              "ArtOrganizer"});
    }
    // The colouring place needs today's page.
    void AddManagers() override {
        PlacesTestKit::AddManagers();
        Manager::Wire<UnlockManager>();
        Manager::Wire<ArtOrganizer>();
        Add<UnlockManager>("UnlockManager");
        Add<ArtOrganizer>("ArtOrganizer");
    }

    void SetUp() override {
        PlacesTestKit::SetUp();
        UseEmptyAssets();
        // Rows the tests rely on: circle and ring share one texture, both lost rows name textures
        // that are missing below, and frame belongs to two groups.
        tables_ = {
            {"ToolsData", R"({"Id": "ToolsData", "Tools": [{"Id": "crayon", "Asset": "Crayon", "ToolType": 1},
                                                          {"Id": "stamp", "Asset": "Stamp", "ToolType": 7}]})"},
            {"BrushesData", R"({"Id": "BrushesData", "Brushes": [
                {"Id": "0", "Name": "Crayon", "BrushMaterial": "Mat", "BrushMesh": "Quad", "Tip": "Tip", "Pattern": "Paper",
                 "Size": 22, "SoundId": "Coloring_Drawing"},
                {"Id": "1", "Name": "Glitter", "BrushMaterial": "Mat", "Tip": "Tip", "ExtraImage": "Noise",
                 "StrokeMaterial": "Stroke"}]})"},
            {"PatternsData", R"({"Id": "PatternsData", "Patterns": [
                {"Id": "20", "PatternId": "Pattern_Dots", "TextureThumb": "Thumb_Dots", "BushPresetId": "6"},
                {"Id": "21", "PatternId": "Pattern_Bare", "TextureThumb": "Thumb_Bare", "BushPresetId": "6"}]})"},
            {"StampsData", R"({"Id": "StampsData", "Stamps": [{"Id": "circle", "Asset": "Stamp_Circle"},
                                                             {"Id": "ring", "Asset": "Stamp_Circle"},
                                                             {"Id": "lost", "Asset": "Stamp_Lost"}]})"},
            {"StickersData", R"({"Id": "StickersData", "Stickers": [{"Id": "bone", "Asset": "Sticker_Bone"},
                                                                   {"Id": "lost", "Asset": "Sticker_Lost"}]})"},
            {"ColorsData", R"({"Id": "ColorsData", "Colors": [{"Id": "0", "Color": "D7263D"}, {"Id": "1", "Color": "EE2A26"}]})"},
            {"LineArtData", R"({"Id": "LineArtData",
                "LineArt": [{"Id": "cat", "Group": "LA_Pets", "Asset": "LineArt_Cat"},
                            {"Id": "frame", "Group": "LA_Pets,LA_Whimsy", "Asset": "LineArt_Frame"}],
                "Groups": [{"Id": "LA_Pets"}, {"Id": "LA_Whimsy"}]})"},
        };
        // Some names are derived from a row's asset: Pattern_Dots_Roller from the pattern,
        // Sticker_Bone_Icon from the sticker.
        textures_ = {"Tip",         "Paper",     "Noise",         "Pattern_Dots", "Thumb_Dots", "Pattern_Dots_Roller",
                     "Pattern_Bare", "Thumb_Bare", "Pattern_Bare_Roller", "Stamp_Circle", "Sticker_Bone", "Sticker_Bone_Icon", "LineArt_Cat",
                     "LineArt_Frame"};
    }

    // Registers what is left of the content and starts the managers.
    void Start() {
        for (const auto& [name, text] : tables_) ContentCatalog::RegisterText(name, text, {"Data"});
        // The key is captured by value because the maker runs later, when the asset is asked for
        // and the loop variable is gone.
        for (const std::string& key : textures_)
            ContentCatalog::RegisterAsset<engine::Texture2D>(key, [key] { return engine::Texture2D::Create(4, 4, key); });
        for (const std::string key : {"Mat", "Stroke"})
            ContentCatalog::RegisterAsset<engine::Material>(
                key, [key] { return engine::Material::Create(engine::Shader::Find("Unlit/Texture"), key); });
        // The tool icon names are Tool_Icon_ plus the row's asset.
        for (const std::string key : {"Tool_Icon_Crayon", "Tool_Icon_Stamp", "Quad"})
            ContentCatalog::RegisterTemplate(key, [key](engine::Transform* parent) { return engine::GameObject::Create(key, parent); });
        // Comes after the registrations, since the data manager needs its tables when it starts.
        ASSERT_TRUE(InitializeAll());
        inventory_ = engine::GameObject::Create("Surfaces")->AddComponent<ColoringAssets>();
    }

    // Runs the loading routine to its end, within a limit of 120. Tests assert on the result
    // first, because items checked halfway through a load would be incomplete.
    bool Load(bool coloring, bool stickers, bool skb) {
        return Run(inventory_, inventory_->LoadColoringAssets(coloring, stickers, skb), 120);
    }

    // References the catalogue holds on every asset the content names.
    int HeldReferences() const {
        int held = 0;
        // Covers the textures still in the list, so a key that a test erased is left out; it was
        // not registered either.
        for (const std::string& key : textures_) held += ContentCatalog::ReferenceCount(key);
        for (const char* key : {"Mat", "Stroke", "Tool_Icon_Crayon", "Tool_Icon_Stamp", "Quad"})
            held += ContentCatalog::ReferenceCount(key);
        return held;
    }

    std::map<std::string, int> Counts() const {
        std::map<std::string, int> counts;
        // Kinds without items are left out, so an expected map names just the kinds that have
        // some, and an empty map means that none of these kinds has an item.
        for (InvType type : {InvType::Tool, InvType::Brush, InvType::Pattern, InvType::Stamp, InvType::Sticker,
                             InvType::Color, InvType::LineArt, InvType::Effect})
            if (int n = inventory_->Count(type)) counts[EnumUtils::ToString(type)] = n;
        return counts;
    }

    std::map<std::string, std::string> tables_;
    std::vector<std::string> textures_;
    // Null until Start. The first test uses this to start once and then load three times.
    ColoringAssets* inventory_ = nullptr;
};

// The same inventory is loaded and unloaded in turn for three sets of flags, so a leftover from
// one pass would show up in the counts of the next.
TEST_F(ColoringInventoryTest, TheFlagsChooseTheKindsAndUnloadingGivesEverythingBack) {
    struct Case {
        bool coloring, stickers;
        std::map<std::string, int> counts;
    };
    // A stamp without texture gives no item; the sticker without textures stays; the line-art row
    // of two groups is listed once. Outside the studio no effects load.
    const std::map<std::string, int> all = {{"Tool", 2},  {"Brush", 2}, {"Pattern", 2},
                                            {"Stamp", 2}, {"Sticker", 2}, {"Color", 2}};
    // The first flag brings the six kinds from Tool to Color; the second brings the line art, not
    // the kind named Sticker.
    for (const Case& c : {Case{false, false, {}}, Case{true, false, all}, Case{false, true, {{"LineArt", 2}}}}) {
        SCOPED_TRACE(testing::Message() << c.coloring << c.stickers);
        if (inventory_ == nullptr) Start();
        engine::LogCapture log;
        ASSERT_TRUE(Load(c.coloring, c.stickers, false));
        EXPECT_EQ(Counts(), c.counts);
        if (!c.coloring && !c.stickers) {
            EXPECT_EQ(log.Count("[Inventory]"), 1);
        }
        inventory_->UnloadColoringAssets();
        // Only the sticker that has no texture stays, with its error.
        const std::map<std::string, int> left = c.coloring ? std::map<std::string, int>{{"Sticker", 1}} : std::map<std::string, int>{};
        EXPECT_EQ(Counts(), left);
        if (c.coloring) {
            EXPECT_TRUE(log.Contains("Sticker Item: lost is null. Cannot Unload Sticker"));
            // The sticker that stayed has to be removed by hand: the next pass expects just
            // LineArt, and a left Sticker entry would break its count.
            inventory_->RemoveItemType(InvType::Sticker);
        }
        EXPECT_EQ(HeldReferences(), 0);
    }
}

// Each case drops one of the six tables: the load still ends, its error line is logged, and five
// kinds remain.
TEST_F(ColoringInventoryTest, AMissingTableLeavesItsKindEmptyAndTheOthersLoad) {
    struct Case {
        const char* table;
        const char* error;
        const char* kind;
    };
    for (const Case c : {Case{"ToolsData", "[Inventory] Tools Data is not found.", "Tool"},
                         Case{"BrushesData", "[Inventory] Brushes Data is not found.", "Brush"},
                         Case{"PatternsData", "Patterns Data is not found.", "Pattern"},
                         Case{"StampsData", "Stamps Data is not found.", "Stamp"},
                         Case{"StickersData", "Sticker Data is not found.", "Sticker"},
                         Case{"ColorsData", "Colors Data is not found.", "Color"}}) {
        SCOPED_TRACE(c.table);
        // SetUp fills the tables anew, so the table erased in the last pass is back and exactly
        // one is missing.
        TearDown();
        SetUp();
        tables_.erase(c.table);
        Start();
        engine::LogCapture log;
        ASSERT_TRUE(Load(true, false, false));
        EXPECT_TRUE(log.Contains(c.error));
        const auto counts = Counts();
        EXPECT_EQ(counts.count(c.kind), 0u);
        EXPECT_EQ(counts.size(), 5u);
    }
}

TEST_F(ColoringInventoryTest, ItemsAreBuiltFromTheirRowsAndLookUpsAddNothing) {
    textures_.erase(std::find(textures_.begin(), textures_.end(), "Sticker_Bone_Icon"));
    Start();
    engine::LogCapture log;
    ASSERT_TRUE(Load(true, true, false));

    // Two stamps over one texture both arrive; the one without texture is warned about.
    EXPECT_NE(inventory_->GetItem<StampItem>(InvType::Stamp, "circle"), nullptr);
    EXPECT_NE(inventory_->GetItem<StampItem>(InvType::Stamp, "ring"), nullptr);
    EXPECT_TRUE(log.Contains("Could not find Sprite for Stamp: Stamp_Lost"));
    // A sticker without its icon keeps its sprite.
    auto bone = inventory_->GetItem<StickerItem>(InvType::Sticker, "bone");
    ASSERT_NE(bone, nullptr);
    EXPECT_NE(bone->Sticker, nullptr);
    EXPECT_EQ(bone->StickerIcon, nullptr);
    EXPECT_TRUE(log.Contains("Could not find Sprite for Sticker Icon: Sticker_Bone_Icon"));
    // The line-art row of two groups carries the later one.
    auto frame = inventory_->GetItem<StickerItem>(InvType::LineArt, "frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Group, "LA_Whimsy");
    EXPECT_EQ(inventory_->GetInventoryKeyList(InvType::LineArt).size(), 2u);
    // The brush has its parts and no sound; the quad's mesh is read from its template.
    auto brush = inventory_->GetItem<BrushItem>(InvType::Brush, "0");
    ASSERT_NE(brush, nullptr);
    EXPECT_NE(brush->BrushMaterial, nullptr);
    EXPECT_NE(brush->BrushMeshPrefab, nullptr);
    EXPECT_NE(brush->Tip, nullptr);
    EXPECT_EQ(brush->SoundId, SoundId::Unkknown);
    EXPECT_FLOAT_EQ(brush->Size, 22.0f);
    // The sprites cover their textures, pivot at the centre, 100 pixels a unit.
    auto circle = inventory_->GetItem<StampItem>(InvType::Stamp, "circle");
    EXPECT_FLOAT_EQ(circle->Stamp->rect().width, 4.0f);
    EXPECT_FLOAT_EQ(circle->Stamp->pixelsPerUnit(), 100.0f);
    // Typed look-ups of another class give none; colours list in table order.
    EXPECT_EQ(inventory_->GetItem<ToolItem>(InvType::Stamp, "circle"), nullptr);
    auto colors = inventory_->GetItemList<SwatchData>(InvType::Color);
    ASSERT_EQ(colors.size(), 2u);
    EXPECT_EQ(colors[0]->Color, "D7263D");

    const size_t before = inventory_->GetInventoryKeyList(InvType::Brush).size();
    // Asked for twice, because a first miss that stored an empty entry would show in the second
    // look-up or in the size of the key list.
    EXPECT_EQ(inventory_->GetItem(InvType::Brush, "nosuch", true), nullptr);
    EXPECT_EQ(inventory_->GetItem(InvType::Brush, "nosuch", true), nullptr);
    EXPECT_EQ(inventory_->GetInventoryKeyList(InvType::Brush).size(), before);
    // Exact keys: another case is another id.
    EXPECT_EQ(inventory_->GetItem(InvType::Stamp, "Circle"), nullptr);
}

TEST_F(ColoringInventoryTest, APatternWhoseRollerFailedStaysAndKeepsItsTextures) {
    textures_.erase(std::find(textures_.begin(), textures_.end(), "Pattern_Bare_Roller"));
    Start();
    engine::LogCapture log;
    ASSERT_TRUE(Load(true, false, false));
    EXPECT_TRUE(log.Contains("[Inventory] Could not load Sprite for Pattern: Pattern_Bare_Roller"));
    inventory_->UnloadColoringAssets();
    auto bare = inventory_->GetItem<PatternItem>(InvType::Pattern, "21");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(inventory_->GetItem(InvType::Pattern, "20"), nullptr);
    // The item that stayed still holds one reference each on its pattern and its thumbnail, while
    // the complete pattern has given its own back.
    EXPECT_EQ(ContentCatalog::ReferenceCount("Pattern_Bare"), 1);
    EXPECT_EQ(ContentCatalog::ReferenceCount("Thumb_Bare"), 1);
    EXPECT_EQ(ContentCatalog::ReferenceCount("Pattern_Dots"), 0);
}

TEST_F(ColoringInventoryTest, AReplacedItemGivesItsAssetsBackAndAnAddKeepsTheKeysPlace) {
    // Three rows, two ids: crayon comes first with the asset Crayon and last with Stamp, so one of
    // its two templates has to be released.
    tables_["ToolsData"] = R"({"Id": "ToolsData", "Tools": [{"Id": "crayon", "Asset": "Crayon"},
                                                           {"Id": "stamp", "Asset": "Stamp"},
                                                           {"Id": "crayon", "Asset": "Stamp"}]})";
    Start();
    ASSERT_TRUE(Load(true, false, false));
    // Equal ids: one entry, the later row's; the earlier row's template went back.
    ASSERT_EQ(inventory_->GetInventoryKeyList(InvType::Tool).size(), 2u);
    // The rows give no name, and the item's Name is the asset, so Stamp proves that the last row
    // won.
    EXPECT_EQ(inventory_->GetItem<ToolItem>(InvType::Tool, "crayon")->Name, "Stamp");
    EXPECT_EQ(ContentCatalog::ReferenceCount("Tool_Icon_Crayon"), 0);

    const auto before = inventory_->GetInventoryKeyList(InvType::Color);
    // Takes the id of the first colour, whose row held D7263D. The key list must stay equal in
    // order as well as in size: the new item goes into the old place, not to the end.
    inventory_->AddItem(InvType::Color, std::make_shared<SwatchData>(std::string("00FF00"), before.front().ID().value()));
    EXPECT_EQ(inventory_->GetInventoryKeyList(InvType::Color), before);
    EXPECT_EQ(inventory_->GetItem<SwatchData>(InvType::Color, before.front().ID().value())->Color, "00FF00");
    inventory_->UnloadColoringAssets();
    // The sticker without textures outlives the unload, as in the first test, and is removed
    // before the references are counted.
    inventory_->RemoveItemType(InvType::Sticker);
    EXPECT_EQ(HeldReferences(), 0);
}

// Deliveries that arrive after the inventory was unloaded, or destroyed, are released at once
// and add nothing.
TEST_F(ColoringInventoryTest, LateDeliveriesAreReleasedAndAddNothing) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "unloaded");
        TearDown();
        SetUp();
        Start();
        // Started rather than run to the end, so the test can step in while the load is under way.
        inventory_->StartRoutine(inventory_->LoadColoringAssets(true, true, false));
        Step(3);  // into the brushes, whose parts are on their way
        EXPECT_GT(inventory_->Count(InvType::Tool), 0);
        // Without pending deliveries the rest would prove nothing. Being fatal, the check ends the
        // test here.
        ASSERT_GT(ContentCatalog::PendingCount(), 0);
        if (destroy) {
            engine::Object::DestroyImmediate(inventory_->gameObject());
        } else {
            inventory_->UnloadColoringAssets();
            inventory_->RemoveItemType(InvType::Sticker);
        }
        // Enough steps for the pending assets to arrive; each has to be released on arrival for
        // the count to be zero.
        Step(30);
        EXPECT_EQ(HeldReferences(), 0);
        // After the destruction inventory_ points at an object that no longer exists, so its
        // counts must not be read.
        if (!destroy) {
            EXPECT_EQ(Counts(), (std::map<std::string, int>{}));
        }
    }
}

TEST_F(ColoringInventoryTest, TheStudioLoadsItsOwnToolsAndTheEffects) {
    // One row here against two in ToolsData, so the count of 1 below tells which table was read.
    tables_["SkBToolsData"] = R"({"Id": "SkBToolsData", "Tools": [{"Id": "crayon", "Asset": "Crayon"}]})";
    // Follow_Lost is registered nowhere, while the thumbnail Tip is among the fixture's textures.
    tables_["EffectsData"] = R"({"Id": "EffectsData", "Effects": [
        {"Id": "fx", "SpawnEffect": "", "FollowEffect": "Follow_Lost", "BrushId": "10", "Thumb": "Tip"}]})";
    Start();
    // A named local, so it lives until the test ends; a temporary would be gone before the place
    // opens.
    TodaysColoringPage today(*Get<ArtOrganizer>("ArtOrganizer"), TodaysColoringPage::ShippedRow("page_01"));
    // The colouring place loads its inventory itself.
    auto* places = Get<LocationManager>("LocationManager");
    places->GoTo("Coloring");
    // Steps until the place is ready, at most 600 times, so a place that hangs cannot keep the
    // test running for ever.
    for (int i = 0; i < 600 && places->StateName() != "Ready"; ++i) Step();
    ASSERT_EQ(places->CurrentLocationName(), "Coloring");
    ColoringAssets* studio = places->GetCurrentLocation<ColoringLocation>()->ColorAssets.Get();
    ASSERT_NE(studio, nullptr);
    EXPECT_EQ(studio->Count(InvType::Tool), 1);
    auto effect = studio->GetItem<EffectItem>(InvType::Effect, "fx");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->SpawnEffect, nullptr);
    EXPECT_EQ(effect->FollowEffect, nullptr);
    EXPECT_NE(effect->Thumb, nullptr);
}

// Needs no loaded inventory: the names come from the tables through static calls, and the
// organizer builds its templates from the parsed table.
TEST_F(ColoringInventoryTest, ThumbnailNamesAndPatternTemplatesComeFromTheirTables) {
    Start();
    auto* data = Get<DataManager>("DataManager");
    data->ParseData<AccessoriesData>("AccessoriesData", std::make_shared<engine::TextAsset>(
        "AccessoriesData", R"({"Accessories": [{"Id": "hat", "Icon": "Icon_Hat"}, {"Id": "hat", "Icon": "Icon_Second"}]})"));
    data->ParseData<RoughPatternsData>("RoughPatternsData", std::make_shared<engine::TextAsset>(
        "RoughPatternsData", R"({"Patterns": [{"Id": "r1", "PatternId": "Rough_A"}, {"Id": "r2", "PatternId": "Rough_B"}]})"));
    struct Case {
        InvType type;
        const char* id;
        const char* name;
    };
    // Of two rows with the id hat the first counts, unlike the tools, where the later row replaces
    // the earlier. An unknown id gives an empty name, and so do the pattern and the tool.
    for (const Case c : {Case{InvType::Stamp, "ring", "Stamp_Circle"}, Case{InvType::Sticker, "bone", "Sticker_Bone"},
                         Case{InvType::LineArt, "frame", "LineArt_Frame"}, Case{InvType::AccessoryUI, "hat", "Icon_Hat"},
                         Case{InvType::Stamp, "nosuch", ""}, Case{InvType::Pattern, "20", ""}, Case{InvType::Tool, "crayon", ""}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ColoringAssets::GetThumbnailNameForInventory(c.type, c.id), c.name);
    }
    EXPECT_EQ(ColoringAssets::GetPatternThumbName("20"), "");

    auto* organizer = engine::GameObject::Create("Patterns")->AddComponent<PatternOrganizer>();
    // Put in before Initialize to show that old entries are cleared: with it kept, the size would
    // be 3, not 2.
    organizer->PatternTemplates["stale"] = RoughPatternData();
    organizer->Initialize();
    ASSERT_EQ(organizer->PatternTemplates.size(), 2u);
    // The key is the row's Id, r2, not its PatternId.
    EXPECT_EQ(organizer->PatternTemplates.at("r2").PatternId, "Rough_B");
}

}  // namespace
