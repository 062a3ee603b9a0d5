#pragma once
// The item panels' templates as the studio's screens carry them: "Tool_Swatch", a colour swatch
// per tool type (its name + "_Swatch"), "PatternSwatch", "Stamp_Swatch", "StampColor_Swatch",
// "Sticker_Swatch", "EffectSwatch", and the HUD's tool displays ("Tool_" + the type's name).
// Each is a square panel with its Fill, Highlight and (for stamps and stickers) Divider children.

#include <vector>

#include "places/dialogs/DialogController.h"

class ItemPanelTemplates {
public:
    static std::vector<DialogController::ModuleTemplate> DrawerPanels();
    static std::vector<DialogController::ModuleTemplate> ToolDisplays();

    static engine::GameObject* BuildSwatch(engine::Transform* parent);
    static engine::GameObject* BuildPattern(engine::Transform* parent);
    static engine::GameObject* BuildStamp(engine::Transform* parent);
    static engine::GameObject* BuildStampColor(engine::Transform* parent);
    static engine::GameObject* BuildSticker(engine::Transform* parent);
    static engine::GameObject* BuildEffect(engine::Transform* parent);
    static engine::GameObject* BuildTool(engine::Transform* parent);
};
