/*
 * Feeds the swatch list of the inventory's colours and tracks which one is chosen. Activate takes
 * the tool from the box and a first selection from the HUD, then fills the scroll; later picks
 * arrive through the SelectColor signal while the listener is registered. Sliding in and out is
 * left to the base drawer.
 */
#include "painting/coloring/ColorsDrawer.h"

#include "content/inventory/InvType.h"
#include "core/signals/Signal.h"
#include "core/util/EnumUtils.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/InfiniteScroll.h"

float ColorsDrawer::SpacingFor(ToolType tool) {
    if (tool == ToolType::Marker || tool == ToolType::GlitterDot) return 110.0f;
    if (tool == ToolType::Pencil) return 85.0f;
    return 92.0f;
}

void ColorsDrawer::Activate() {
    ColoringTools_Ctrl* box = Controller();
    if (box == nullptr || !Scroll) return;
    ColoringAssets* assets = Assets();
    _itemsData = assets ? assets->GetItemList<SwatchData>(InvType::Color) : std::vector<std::shared_ptr<SwatchData>>();
    // Runs only while nothing is selected, so a colour chosen in this drawer survives another
    // Activate.
    if (!_selectedColor)
        if (ColoringHud_Ctrl* hud = Hud())
            for (const auto& swatch : _itemsData)
                if (swatch && swatch->Id == hud->SelectedColorData().Id) _selectedColor = swatch;
    const ToolType tool = box->SelectedTool();
    // Set ahead of SetItems, so the list is filled with this tool's spacing already in place.
    Scroll->HorzSpacing = SpacingFor(tool);
    InfiniteScroll::Items items(_itemsData.begin(), _itemsData.end());
    Scroll->SetItems(items, box, InvType::Color, EnumUtils::ToString(tool) + "_Swatch", _selectedColor);
}

void ColorsDrawer::Reset(DialogController* owner) {
    (void)owner;
    ResetFrame(engine::Vector2(0.0f, -240.0f), Scroll.Get());
}

void ColorsDrawer::HandleOpen() { SlideOpen(Scroll.Get()); }

void ColorsDrawer::HandleClose() { SlideClose(); }

void ColorsDrawer::HandleColorSelect(const SwatchData& swatch) {
    for (const auto& item : _itemsData)
        if (item && item->Id == swatch.Id) {
            _selectedColor = item;
            return;
        }
    // A colour outside the loaded list is kept as a copy, so SelectedItemId still returns its id.
    _selectedColor = std::make_shared<SwatchData>(swatch);
}

void ColorsDrawer::AddListeners() { Signal::AddListener<SignalType::SelectColor>(this, &ColorsDrawer::HandleColorSelect); }

void ColorsDrawer::RemoveListeners() {
    Signal::RemoveListener<SignalType::SelectColor>(this, &ColorsDrawer::HandleColorSelect);
}
