#pragma once
// The templates of the painting screens, built in code: the HUD's strip and buttons, the tool
// box (box, lid halves and lip, shaded images, background and close buttons, the tool list), the
// five drawer templates ("ColorsDrawer", "StampsDrawer", "StickersDrawer", "PatternsDrawer",
// "EffectsDrawer") with their lists, and the tool models "Coloring/BrushToolPrefabs/" + a tool
// row's Asset (a tool panel of that tool), registered with the built-in resources.

#include <vector>

#include "places/dialogs/DialogController.h"

class ColoringHud_Ctrl;
class ColoringTools_Ctrl;

class ColoringToolsTemplates {
public:
    ColoringToolsTemplates() = delete;

    static void BuildHud(ColoringHud_Ctrl& hud);
    static void BuildToolBox(ColoringTools_Ctrl& box);
    // The drawer templates and the item panel templates the tool box carries.
    static std::vector<DialogController::ModuleTemplate> ToolBoxModules();

    static engine::GameObject* BuildColorsDrawer(engine::Transform* parent);
    static engine::GameObject* BuildStampsDrawer(engine::Transform* parent);
    static engine::GameObject* BuildStickersDrawer(engine::Transform* parent);
    static engine::GameObject* BuildPatternsDrawer(engine::Transform* parent);
    static engine::GameObject* BuildEffectsDrawer(engine::Transform* parent);
};
