#pragma once
// The painting screen's HUD, on "DefaultCanvas" over the surfaces of the colouring book and the
// salon: a strip (ToolBoxContainer) with the tool box button, the panel of the tool in hand
// (a "Tool_" + tool name module under ToolContainer, tinted with the current colour), and the
// undo, redo and refresh buttons. It keeps the current selections (tool, colour, pattern, stamp,
// sticker, effect), which the tool box, its drawers and the item panels read; they reach it only
// as signals, from initialisation until Terminate.
//
// Each showing is a fresh instance, so every visit starts from marker, the 40th colour of the
// colour table, pattern "23" and the stamp table's default stamp. Redo is offered between an
// undo and the next new undoable action or the last redo.
//
// The tool table is "SkBToolsData" in the colouring book (loaded on demand; when it fails, the
// start-up ToolsData with an error line) and the start-up ToolsData elsewhere.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/tables/ColorsData.h"
#include "content/tables/ToolsData.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"

class BtnUtil;
class StampItem;
class StickerItem;
class Tool_Module;

class ColoringHud_Ctrl : public DialogController {
public:
    // Template data.
    engine::Ref<engine::RectTransform> ToolBoxContainer;
    engine::Ref<engine::RectTransform> ToolContainer;
    engine::Ref<engine::GameObject> RedoBtn;
    engine::Ref<engine::GameObject> UndoBtn;
    bool _showUndo = false;
    bool _hideToolBox = false;

    std::string SelectedPattern;
    std::string SelectedEffect;
    std::string SelectedStamp;
    std::string SelectedSticker;

    ToolType SelectedTool() const { return _selectedTool; }
    const SwatchData& SelectedColorData() const { return _selectedColorData; }
    const engine::Color& SelectedColor() const { return _selectedColor; }
    Tool_Module* SelectedModule() const { return _selectedModule.Get(); }
    const std::map<ToolType, std::string>& DefaultBrushes() const { return _defaultBrushes; }
    const std::vector<std::string>& ToolExclusions() const { return _toolExclusions; }
    // Whether the redo button is shown.
    bool RedoShown() const;
    bool UndoShown() const;

    engine::Routine Initialize() override;
    void Enter() override;
    void Exit() override;
    void Terminate() override;

    void OpenToolBox(BtnUtil* btn);
    void HandleUndo();
    void HandleRedo();
    void HandleRefresh();
    // Meant for before the screen initialises.
    void SetToolExclusions(std::vector<std::string> exclusions, bool showUndo);
    void LoadDefaultSelections() { SelectedPattern = "23"; }
    void ClickTest(const engine::Vector3& position);

    void HandleToolSelection(ToolType tool);
    void HandleColorSelection(const SwatchData& swatch);
    void HandlePatternSelection(std::string id);
    void HandleStampSelection(const StampItem& stamp);
    void HandleStickerSelection(const StickerItem& sticker, const engine::Vector2& position);
    void SetBrush(ToolType tool);
    void DeactivateRedo();

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void AddListeners();
    void RemoveListeners();
    void MapBrushes(const ToolsData& table);
    // The starting colour: row 39, the last row of a shorter table (warned), none for an empty one.
    bool PickDefaultSwatch();

    ToolType _selectedTool = ToolType::None;
    engine::Ref<Tool_Module> _selectedModule;
    std::map<ToolType, std::string> _defaultBrushes;
    SwatchData _defaultSwatch;
    SwatchData _selectedColorData;
    engine::Color _selectedColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::vector<std::string> _toolExclusions;
    std::shared_ptr<LumoTweenSet> _redoAnim;
    bool _listening = false;
};
