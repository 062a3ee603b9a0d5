#pragma once
// The patterns drawer: every pattern of the inventory on one list ("PatternSwatch" panels).
// Opening it arms the brush with its selected pattern; a choice is armed and remembered, and
// becomes the box's last selection.

#include <memory>
#include <string>
#include <vector>

#include "content/inventory/PatternItem.h"
#include "engine/core/Ref.h"
#include "painting/coloring/ColoringDrawer.h"

class InfiniteScroll;

class PatternsDrawer : public ColoringDrawer {
public:
    engine::Ref<InfiniteScroll> Scroll;  // template data

    const std::shared_ptr<PatternItem>& Selected() const { return _selectedPattern; }
    std::string SelectedItemId() const override { return _selectedPattern ? _selectedPattern->Id : std::string(); }

    void Activate() override;
    void Reset(DialogController* owner) override;
    void HandleOpen() override;
    void HandleClose() override;
    void HandlePatternSelect(std::string id);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    std::vector<std::shared_ptr<PatternItem>> _items;
    std::shared_ptr<PatternItem> _selectedPattern;
};
