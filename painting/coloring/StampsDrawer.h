#pragma once
// The stamps drawer: the inventory's stamps on a grouped list (groups of the stamp table) and,
// below, the stamp colours of the colour table's StampColors (an id the inventory lacks gives an
// empty entry). Opening it arms the brush with its selected stamp. A stamp choice is remembered
// and becomes the box's last selection; a stamp colour choice is remembered and binds the stamp
// panels again, keeping the selected stamp in the centre, so they take the new colour.

#include <memory>
#include <string>
#include <vector>

#include "content/inventory/StampItem.h"
#include "content/tables/ColorsData.h"
#include "content/tables/InventoryGroupData.h"
#include "engine/core/Ref.h"
#include "painting/coloring/ColoringDrawer.h"

class InfiniteGroupScroll;
class InfiniteScroll;

class StampsDrawer : public ColoringDrawer {
public:
    // Template data.
    engine::Ref<InfiniteGroupScroll> StampsScroll;
    engine::Ref<InfiniteScroll> ColorsScroll;

    const std::shared_ptr<StampItem>& Selected() const { return _selectedStamp; }
    const std::shared_ptr<SwatchData>& SelectedColor() const { return _selectedColor; }
    const std::vector<std::shared_ptr<SwatchData>>& ColorsData() const { return _colorsData; }
    std::string SelectedItemId() const override { return _selectedStamp ? _selectedStamp->Id : std::string(); }

    void Activate() override;
    void Reset(DialogController* owner) override;
    void HandleOpen() override;
    void HandleClose() override;
    void HandleStampSelect(const StampItem& stamp);
    void HandleStampColorSelect(const SwatchData& swatch);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void LoadItems();

    std::vector<std::shared_ptr<StampItem>> _itemsData;
    std::vector<std::shared_ptr<SwatchData>> _colorsData;
    std::vector<InventoryGroupData> _groups;
    std::shared_ptr<StampItem> _selectedStamp;
    std::shared_ptr<SwatchData> _selectedColor;
};
