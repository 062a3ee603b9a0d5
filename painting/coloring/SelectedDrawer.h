#pragma once
// A drawer showing one tool model (kind Selected) under ToolContainer, swapped and recoloured
// with a sideways slide. The tool box never opens it and no flow calls its operations. Tool
// models load from the built-in templates "Coloring/BrushToolPrefabs/" + the tool row's Asset.

#include <map>
#include <memory>
#include <string>

#include "content/tables/ColorsData.h"
#include "content/tables/ToolsData.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "painting/coloring/ColoringDrawer.h"

class SelectedDrawer : public ColoringDrawer {
public:
    static constexpr const char* kToolPrefabs = "Coloring/BrushToolPrefabs/";

    engine::Ref<engine::RectTransform> ToolContainer;  // template data
    std::map<ToolType, std::string> Tools;

    engine::GameObject* ShownTool() const { return _selectedTool.Get(); }
    bool ChangingColor() const { return _changingColor; }
    const engine::Color& CurrentColor() const { return _currentColor; }

    void Activate() override;
    void Reset(DialogController* owner) override;
    void HandleOpen() override { Opened(); }
    void HandleClose() override { Closed(); }

    void SelectTool(ToolType tool);
    void SelectColor(const SwatchData& swatch);
    void SetCurrentColor(const SwatchData& swatch);
    void SelectSticker() {}
    void ToggleOpen();

protected:
    void OnDestroy() override;

private:
    static void Tint(engine::GameObject* tool, const engine::Color& color);

    engine::Ref<engine::GameObject> _selectedTool;
    bool _changingColor = false;
    engine::Color _currentColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    std::shared_ptr<LumoTweenSet> _change;
};
