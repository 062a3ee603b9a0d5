/*
 * Binds the inventory's tools to a scroll list with a crayon as the selected entry, and
 * deactivates itself on Reset.
 */
#include "painting/coloring/ToolDrawer.h"

#include "content/inventory/InvType.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/InfiniteScroll.h"

void ToolDrawer::Activate() {
    ColoringAssets* assets = Assets();
    if (assets == nullptr) return;
    _itemsData = assets->GetItemList<ToolItem>(InvType::Tool);
    ToolData row;
    row.ToolType = static_cast<int32_t>(ToolType::Crayon);
    row.IsBrush = true;
    // This selection is built from a bare row with no prefab, not looked up in the list, so it
    // exists even when the inventory has no tools.
    _selectedTool = std::make_shared<ToolItem>(row, nullptr);
    if (!Scroll || _itemsData.empty()) return;
    Scroll->HorzSpacing = 300.0f;
    InfiniteScroll::Items items(_itemsData.begin(), _itemsData.end());
    Scroll->SetItems(items, Parent.Get(), InvType::Tool, "Tool_Swatch", _selectedTool);
}

void ToolDrawer::Reset(DialogController* owner) {
    (void)owner;
    Deactivate();
}
