/*
 * Brings up the painting HUD and tool box for a test and records the signals they cause. The calls
 * have an order: anything that shapes the data is set first, then come Start, ShowHud and OpenBox,
 * since OpenBox goes through the HUD that ShowHud stored. Start registers the tables as JSON text,
 * starts the managers, reads tool and colour rows back through the DataManager and puts them in
 * the inventory. From then until TearDown the notes object listens to the signals, so a test can
 * compare its lists and counts before and after an action.
 */
#pragma once
// The painting screens on the places kit at 60 frames per second on a 2048 x 1536 screen: small
// data tables registered in code (12 tools, 40 colours, three stamps in two groups, three
// stickers), a painting stack whose inventory is filled by hand from them (plus two patterns and
// two wand effects), the HUD shown on "DefaultCanvas" and the tool box opened from it.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/inventory/EffectItem.h"
#include "content/inventory/InvType.h"
#include "content/inventory/PatternItem.h"
#include "content/inventory/StampItem.h"
#include "content/inventory/StickerItem.h"
#include "content/inventory/ToolItem.h"
#include "content/tables/ColorsData.h"
#include "content/tables/DataManager.h"
#include "content/tables/ToolsData.h"
#include "core/signals/Signal.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/Log.h"
#include "painting/coloring/ColoringDrawer.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringToolsSetup.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/InfiniteScroll.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "tests/places/PlacesTestKit.h"

// What the screens send, in order.
struct ScreenSignalNotes {
    // Repeats are kept as they come, so a list shows how often something was sent as well as in
    // which order.
    std::vector<ToolType> Tools;
    std::vector<std::string> Colors;
    std::vector<std::string> Brushes;
    std::vector<ColorDrawer> ClosedDrawers;
    // Only a count is kept and not the sticker pointer, so the notes do not depend on how long a
    // sticker lives.
    int Drawn = 0;
    void OnTool(ToolType t) { Tools.push_back(t); }
    void OnColor(const SwatchData& s) { Colors.push_back(s.Id); }
    void OnBrush(std::string id) { Brushes.push_back(id); }
    void OnClosed(ColorDrawer kind) { ClosedDrawers.push_back(kind); }
    void OnDrawn(Sticker*) { ++Drawn; }
};

class ColoringScreensTestKit : public PlacesTestKit {
public:
    // This array and kTypes run in parallel: index i gives one tool's id and its type. The index
    // is also the brush number in the table, so the marker at index 2 has brush "2". A new tool
    // needs an entry in both arrays and a higher loop bound in ToolsTable.
    static constexpr const char* kTools[] = {"crayon", "pencil", "marker", "brush", "pen",    "glitterdot",
                                             "bucket", "pattern", "stamp", "sticker", "wand", "eraser"};
    static constexpr ToolType kTypes[] = {ToolType::Crayon, ToolType::Pencil, ToolType::Marker, ToolType::Brush,
                                          ToolType::Pen,    ToolType::GlitterDot, ToolType::Bucket, ToolType::Pattern,
                                          ToolType::Stamp,  ToolType::Sticker, ToolType::Wand, ToolType::Eraser};

    // These settings are made in the constructor, ahead of SetUp, so a derived fixture can replace
    // them in its own constructor, which runs after this one.
    ColoringScreensTestKit() {
        Only({"AssetManager", "DataManager", "SoundManager", "DialogManager", "LocationManager"});
        ScreenSize(2048, 1536);
        FrameRate(60);
        colorRows = 40;
    }

    void SetUp() override {
        PlacesTestKit::SetUp();
        UseEmptyAssets();
    }

    void TearDown() override {
        // The signals hold the address of notes, a member of this fixture. The listeners are
        // removed before the fixture goes, or a later signal would call into a dead object.
        Signal::RemoveListener<SignalType::SelectColoringTool>(&notes, &ScreenSignalNotes::OnTool);
        Signal::RemoveListener<SignalType::SelectColor>(&notes, &ScreenSignalNotes::OnColor);
        Signal::RemoveListener<SignalType::SelectBrush>(&notes, &ScreenSignalNotes::OnBrush);
        Signal::RemoveListener<SignalType::ColoringDrawerClosed>(&notes, &ScreenSignalNotes::OnClosed);
        Signal::RemoveListener<SignalType::DrawSticker>(&notes, &ScreenSignalNotes::OnDrawn);
        PlacesTestKit::TearDown();
    }

    // A negative brush marks a tool without one: brush 2 gives "IsBrush": true and "MainBrushId":
    // "2", while -1 gives false and an empty id. The texts go in unescaped, so an id must not
    // contain quotes.
    static std::string ToolRow(const char* id, ToolType type, int brush) {
        const bool isBrush = brush >= 0;
        return std::string("{\"Id\": \"") + id + "\", \"Asset\": \"" + id + "\", \"ToolType\": " +
               std::to_string(static_cast<int>(type)) + ", \"IsBrush\": " + (isBrush ? "true" : "false") +
               ", \"MainBrushId\": \"" + (isBrush ? std::to_string(brush) : std::string()) + "\"}";
    }
    // The tool table: every tool, brushes numbered by row except the pattern, sticker and wand.
    static std::string ToolsTable(const char* name, int skipRow = -1) {
        std::string rows;
        for (int i = 0; i < 12; ++i) {
            // The default of -1 matches no row. Skipping row 4 leaves out the pen and gives 11
            // rows; the later tools keep their numbers, so the bucket still has brush "6".
            if (i == skipRow) continue;
            // The stamp does count as a brush: indexes 7, 9 and 10 get -1, while the stamp at 8
            // gets brush "8".
            const bool brush = kTypes[i] != ToolType::Pattern && kTypes[i] != ToolType::Sticker && kTypes[i] != ToolType::Wand;
            rows += (rows.empty() ? "" : ", ") + ToolRow(kTools[i], kTypes[i], brush ? i : -1);
        }
        return std::string("{\"Id\": \"") + name + "\", \"Tools\": [" + rows + "]}";
    }
    // Gives a fixed colour for each row. The multipliers are odd, so no channel value repeats for
    // rows below 256. Row 1 is "255B35"; in row 7 the red wraps, 7 * 37 = 259, and the result is
    // "037D73". The buffer holds the six digits and the end mark.
    static std::string Hex(int i) {
        char text[8];
        std::snprintf(text, sizeof(text), "%02X%02X%02X", (i * 37) % 256, (i * 91) % 256, (i * 53) % 256);
        return text;
    }

    // Registers the tables, starts the managers, builds the stack and fills its inventory.
    void Start() {
        // The colour ids are the row numbers as text, "0" to "39" by default. Tests ask for ids
        // such as "7", so a lower colorRows must still cover the ids in use.
        std::string colors;
        for (int i = 0; i < colorRows; ++i)
            colors += (i ? ", " : "") + std::string("{\"Id\": \"") + std::to_string(i) + "\", \"Color\": \"" + Hex(i) + "\"}";
        engine::ContentCatalog::RegisterText("ToolsData", ToolsTable("ToolsData"), {"Data"});
        // The second stamp colour names no row on purpose: the stamps drawer must keep an empty
        // place for it.
        engine::ContentCatalog::RegisterText("ColorsData",
                                             "{\"Id\": \"ColorsData\", \"Colors\": [" + colors +
                                                 "], \"StampColors\": [\"1\", \"missing\", \"4\"]}",
                                             {"Data"});
        engine::ContentCatalog::RegisterText("StampsData", R"({"Id": "StampsData", "Default": "stamp_paw",
            "Stamps": [{"Id": "stamp_paw", "Group": "g1"}, {"Id": "star", "Group": "g1"}, {"Id": "heart", "Group": "g2"}],
            "Groups": [{"Id": "g1", "Sort": 1}, {"Id": "g2", "Sort": 2}]})",
                                             {"Data"});
        engine::ContentCatalog::RegisterText("StickersData", R"({"Id": "StickersData",
            "Stickers": [{"Id": "cat"}, {"Id": "Bone"}, {"Id": "apple"}], "Groups": []})",
                                             {"Data"});
        // An empty skbTable registers nothing, which is how a test gets a missing studio table.
        if (!skbTable.empty()) engine::ContentCatalog::RegisterText("SkBToolsData", skbTable);
        // The tables must be in the catalogue by now, because the managers start here and the rows
        // are asked of the DataManager just below.
        ASSERT_TRUE(InitializeAll());
        data = Get<DataManager>("DataManager");
        dialogs = Get<DialogManager>("DialogManager");
        places = Get<LocationManager>("LocationManager");
        surfaces = SurfaceStack::Build(false);
        surfaces->Initialize();
        ColoringAssets* assets = surfaces->Assets.Get();
        for (const ToolData& row : data->GetData<ToolsData>()->Tools)
            assets->AddItem(InvType::Tool, std::make_shared<ToolItem>(row, nullptr));
        for (const SwatchData& row : data->GetData<::ColorsData>()->Colors)
            assets->AddItem(InvType::Color, std::make_shared<SwatchData>(row));
        // The group follows the first letter, so "heart" is in g2 and the other two are in g1, the
        // same as in the stamp table above.
        for (const char* id : {"stamp_paw", "star", "heart"})
            assets->AddItem(InvType::Stamp, std::make_shared<StampItem>(id, id, id[0] == 'h' ? "g2" : "g1", nullptr));
        for (const char* id : {"cat", "Bone", "apple"}) {
            StickerData row;
            row.Id = id;
            assets->AddItem(InvType::Sticker, std::make_shared<StickerItem>(row));
        }
        for (const char* id : {"23", "24"}) {
            PatternData row;
            row.Id = id;
            assets->AddItem(InvType::Pattern, std::make_shared<PatternItem>(row));
        }
        for (const char* id : {"sparkle", "bubbles"}) assets->AddItem(InvType::Effect, std::make_shared<EffectItem>(id, "", 0.0f));
        // Listening begins only after the stack is built and filled, so signals sent during the
        // start are not noted. Each listener added here has its removal in TearDown.
        Signal::AddListener<SignalType::SelectColoringTool>(&notes, &ScreenSignalNotes::OnTool);
        Signal::AddListener<SignalType::SelectColor>(&notes, &ScreenSignalNotes::OnColor);
        Signal::AddListener<SignalType::SelectBrush>(&notes, &ScreenSignalNotes::OnBrush);
        Signal::AddListener<SignalType::ColoringDrawerClosed>(&notes, &ScreenSignalNotes::OnClosed);
        Signal::AddListener<SignalType::DrawSticker>(&notes, &ScreenSignalNotes::OnDrawn);
    }

    ColoringHud_Ctrl* ShowHud() {
        dialogs->Show<ColoringHud_Ctrl>();
        StepSeconds(0.5f);
        hud = dialogs->GetDialog<ColoringHud_Ctrl>();
        return hud;
    }
    // The HUD opens the box; the box's entry ends.
    ColoringTools_Ctrl* OpenBox() {
        // Needs the HUD from ShowHud. The same call serves to open a closed box again, and the box
        // pointer is looked up anew each time.
        hud->OpenToolBox(nullptr);
        StepSeconds(1.5f);
        box = dialogs->GetDialog<ColoringTools_Ctrl>();
        return box;
    }
    // Copes with a missing box, since a test may remove the dialog and set the pointer to null;
    // DrawerKind then says "none".
    ColoringDrawer* Drawer() const { return box ? box->ActiveDrawer() : nullptr; }
    std::string DrawerKind() const { return Drawer() ? EnumUtils::ToString(Drawer()->Type) : "none"; }
    // A box on its way out no longer counts as shown, even though it is not hidden yet.
    bool BoxShown() const { return box && !box->IsHidden() && !box->IsExiting(); }
    std::shared_ptr<SwatchData> ColorOf(const std::string& id) const {
        return surfaces->Assets->GetItem<SwatchData>(InvType::Color, id);
    }
    // The id of the panel in the ring's middle slot (the centre, divider gaps aside).
    static std::string CentredId(const InfiniteScroll* list) {
        // A middle slot without a panel gives an empty id, so a comparison fails in the test
        // instead of reading through null.
        const InfiniteScrollModule* panel = list->Panel(list->Width / 2);
        return panel ? panel->Id() : std::string();
    }
    void PickTool(ToolType tool) {
        // Sends the tool choice as a signal, without touching a panel. One second covers the old
        // drawer sliding out and the new one coming in.
        Signal::Send<SignalType::SelectColoringTool>(tool);
        StepSeconds(1.0f);
    }

    // Read once in Start, as is skbTable; a change after that has no effect.
    int colorRows = 40;
    std::string skbTable;
    engine::LogCapture log;
    ScreenSignalNotes notes;
    DataManager* data = nullptr;
    DialogManager* dialogs = nullptr;
    LocationManager* places = nullptr;
    SurfaceManager* surfaces = nullptr;
    ColoringHud_Ctrl* hud = nullptr;
    ColoringTools_Ctrl* box = nullptr;
};
