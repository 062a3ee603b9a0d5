// State printers of the colouring HUD, the tool box, its drawers and the page preview.

#include <string>

#include "core/util/EnumUtils.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "painting/coloring/ColoringDrawer.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringPagePreview_Ctrl.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "places/dialogs/DCState.h"

namespace {

// An empty id means nothing is chosen; it prints as the word "none", so the field is still filled.
std::string IdOrNone(const std::string& id) { return id.empty() ? std::string("none") : id; }

// Adds one row for each HUD component on the object, so an object without one adds nothing; the
// other printers here work the same way.
void PrintHuds(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ColoringHud_Ctrl* hud : object.GetComponents<ColoringHud_Ctrl>()) {
        out.emplace_back()
            .Word("tool", EnumUtils::ToString(hud->SelectedTool()))
            .Word("color", IdOrNone(hud->SelectedColorData().Id))
            .Word("pattern", IdOrNone(hud->SelectedPattern))
            .Word("stamp", IdOrNone(hud->SelectedStamp))
            .Word("sticker", IdOrNone(hud->SelectedSticker))
            .Word("effect", IdOrNone(hud->SelectedEffect))
            .Flag("undo", hud->UndoShown())
            .Flag("redo", hud->RedoShown());
    }
}

// With no drawer open both drawer fields read "none", and "tool" reads "none" for a missing tool
// as well as for a tool with an empty id.
void PrintToolBoxes(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ColoringTools_Ctrl* box : object.GetComponents<ColoringTools_Ctrl>()) {
        // Null while no drawer is active, as between the closing of one drawer and the opening of
        // the next, so both uses below test it.
        ColoringDrawer* drawer = box->ActiveDrawer();
        out.emplace_back()
            .Word("state", EnumUtils::ToString(box->State()))
            .Flag("hidden", box->Hidden())
            .Word("tool", box->SelectedToolItem() ? IdOrNone(box->SelectedToolItem()->Id) : std::string("none"))
            .Word("drawer", drawer ? EnumUtils::ToString(drawer->Type) : std::string("none"))
            .Word("drawerstate", drawer ? EnumUtils::ToString(drawer->State()) : std::string("none"))
            .Word("last", IdOrNone(box->LastSelected()))
            .Number("lid", box->LidAngle());
    }
}

void PrintDrawers(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ColoringDrawer* drawer : object.GetComponents<ColoringDrawer>())
        out.emplace_back()
            .Word("type", EnumUtils::ToString(drawer->Type))
            .Word("state", EnumUtils::ToString(drawer->State()))
            .Word("selected", IdOrNone(drawer->SelectedItemId()));
}

// "shown" follows activeInHierarchy, so it is also false when a parent of the preview is switched
// off.
void PrintPreviews(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ColoringPagePreview_Ctrl* preview : object.GetComponents<ColoringPagePreview_Ctrl>())
        out.emplace_back().Word("page", IdOrNone(preview->Page().Id)).Flag("shown", preview->gameObject()->activeInHierarchy());
}

// These constants exist for their initialisers: each Add call runs during static initialisation
// and ties a component name to its printer, so a new printer needs its own line here.
const bool kHudState = engine::StateTable::Add({"ColoringHud_Ctrl", PrintHuds});
const bool kToolBoxState = engine::StateTable::Add({"ColoringTools_Ctrl", PrintToolBoxes});
const bool kDrawerState = engine::StateTable::Add({"ColoringDrawer", PrintDrawers});
const bool kPreviewState = engine::StateTable::Add({"ColoringPagePreview_Ctrl", PrintPreviews});

}  // namespace
