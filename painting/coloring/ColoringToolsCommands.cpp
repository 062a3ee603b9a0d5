// State printers of the colouring HUD and the tool box.

#include <string>

#include "core/util/EnumUtils.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "painting/coloring/ColoringDrawer.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "places/dialogs/DCState.h"

namespace {

std::string IdOrNone(const std::string& id) { return id.empty() ? std::string("none") : id; }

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

void PrintToolBoxes(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (ColoringTools_Ctrl* box : object.GetComponents<ColoringTools_Ctrl>()) {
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

const bool kHudState = engine::StateTable::Add({"ColoringHud_Ctrl", PrintHuds});
const bool kToolBoxState = engine::StateTable::Add({"ColoringTools_Ctrl", PrintToolBoxes});

}  // namespace
