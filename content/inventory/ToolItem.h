#pragma once
// A tool of the tool box resolved from its row, with its loaded icon template.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/tables/BaseInventoryData.h"
#include "content/tables/ToolsData.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Sprite.h"

class ToolItem : public BaseInventoryData {
public:
    std::shared_ptr<engine::Sprite> Tool;
    std::string Name;
    std::shared_ptr<engine::ObjectTemplate> Prefab;

    // Id = the row's Id, Name = the row's Asset.
    ToolItem(ToolData row, std::shared_ptr<engine::ObjectTemplate> prefab)
        : BaseInventoryData(row.Id), Name(row.Asset), Prefab(std::move(prefab)), _data(std::move(row)) {}

    ToolType Type() const { return static_cast<ToolType>(_data.ToolType); }
    bool IsBrush() const { return _data.IsBrush; }
    const std::string& MainBrush() const { return _data.MainBrushId; }
    const std::vector<std::string>& Brushes() const { return _data.Brushes; }
    const ToolData& Data() const { return _data; }

private:
    ToolData _data;
};
