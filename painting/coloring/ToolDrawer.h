#pragma once
// A drawer of every tool (kind Tools). The tool box never opens it: it destroys itself as soon
// as it is made, and its opening and closing end at once.

#include <memory>
#include <vector>

#include "content/inventory/ToolItem.h"
#include "engine/core/Ref.h"
#include "painting/coloring/ColoringDrawer.h"

class InfiniteScroll;

class ToolDrawer : public ColoringDrawer {
public:
    engine::Ref<InfiniteScroll> Scroll;  // template data

    void Activate() override;
    void Reset(DialogController* owner) override;
    void HandleOpen() override { Opened(); }
    void HandleClose() override { Closed(); }

private:
    std::vector<std::shared_ptr<ToolItem>> _itemsData;
    std::shared_ptr<ToolItem> _selectedTool;
};
