#pragma once
// The colours drawer: every colour of the inventory on one list, its swatches made from the tool
// in hand's template (tool name + "_Swatch") at the tool's spacing. Its selection is the colour
// last chosen in it, else the HUD's colour.

#include <memory>
#include <string>
#include <vector>

#include "content/tables/ColorsData.h"
#include "content/tables/ToolsData.h"
#include "engine/core/Ref.h"
#include "painting/coloring/ColoringDrawer.h"

class InfiniteScroll;

class ColorsDrawer : public ColoringDrawer {
public:
    engine::Ref<InfiniteScroll> Scroll;  // template data

    const std::shared_ptr<SwatchData>& SelectedColor() const { return _selectedColor; }
    std::string SelectedItemId() const override { return _selectedColor ? _selectedColor->Id : std::string(); }
    // The swatch spacing of a tool: 110 for the marker and glitter dot, 85 for the pencil, 92 otherwise.
    static float SpacingFor(ToolType tool);

    void Activate() override;
    void Reset(DialogController* owner) override;
    void HandleOpen() override;
    void HandleClose() override;
    void HandleColorSelect(const SwatchData& swatch);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    std::vector<std::shared_ptr<SwatchData>> _itemsData;
    std::shared_ptr<SwatchData> _selectedColor;
};
