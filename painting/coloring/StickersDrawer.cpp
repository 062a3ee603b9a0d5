/*
 * Shows the inventory's stickers on a grouped list and tracks whether the child made a choice
 * while the drawer was open. Activate rebuilds and sorts the list, then settles the selected
 * sticker. HandleOpen clears the choice flag, the two select handlers set it, and HandleClose
 * reads it to decide whether the surface gets its sticker back.
 */
#include "painting/coloring/StickersDrawer.h"

#include <algorithm>

#include "content/inventory/InvType.h"
#include "content/tables/DataManager.h"
#include "content/tables/StickersData.h"
#include "core/managers/Manager.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/InfiniteGroupScroll.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"

namespace {

StickerSurface* ActiveStickers() {
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* surfaces = places ? places->ActiveSurfaceManager.Get() : nullptr;
    return surfaces ? surfaces->Stickers.Get() : nullptr;
}

}  // namespace

void StickersDrawer::Activate() {
    ColoringAssets* assets = Assets();
    if (assets == nullptr) return;
    _items.clear();
    // Null entries are dropped here because the sort below and HandleStickerSelect dereference the
    // items without a check.
    for (const auto& item : assets->GetItemList<StickerItem>(InvType::Sticker))
        if (item) _items.push_back(item);
    // The stable sort keeps inventory order between stickers the comparer ranks as equal.
    std::stable_sort(_items.begin(), _items.end(),
                     [this](const auto& a, const auto& b) { return _comparer(*a, *b); });
    if (!_selectedId.empty())
        _selectedSticker = assets->GetItem<StickerItem>(InvType::Sticker, _selectedId);
    else if (!_selectedSticker)
        if (ColoringHud_Ctrl* hud = Hud()) _selectedSticker = assets->GetItem<StickerItem>(InvType::Sticker, hud->SelectedSticker);
    // The selection is settled before this exit, so it is set even when there is no list to show.
    if (!GroupScroll || _items.empty()) return;
    DataManager* data = Manager::DataManager();
    const StickersData* table = data ? data->GetData<StickersData>() : nullptr;
    std::vector<InventoryGroupData> groups = table ? table->Groups : std::vector<InventoryGroupData>();
    GroupScroll->HorzSpacing = 130.0f;
    InfiniteScroll::Items items(_items.begin(), _items.end());
    GroupScroll->SetGroupedItems(items, groups, Parent.Get(), InvType::Sticker, "Sticker_Swatch", _selectedSticker);
}

void StickersDrawer::Reset(DialogController* owner) {
    (void)owner;
    ResetFrame(engine::Vector2(240.0f, 0.0f), GroupScroll.Get());
}

void StickersDrawer::HandleOpen() {
    // Cleared at each opening, so a choice from an earlier one does not stop the reselect in
    // HandleClose.
    _stickerOrToolChosen = false;
    SlideOpen(GroupScroll.Get());
}

void StickersDrawer::HandleClose() {
    // Needs both no choice and a known sticker; the surface is asked before the slide starts.
    if (!_stickerOrToolChosen && _selectedSticker)
        if (StickerSurface* layer = ActiveStickers()) layer->HandleReselectSticker();
    SlideClose();
}

void StickersDrawer::HandleStickerSelect(const StickerItem& sticker) {
    _selectedSticker.reset();
    for (const auto& item : _items)
        if (item->Id == sticker.Id) _selectedSticker = item;
    // A sticker not on the list is copied, so the selection is not left null after a choice.
    if (!_selectedSticker) _selectedSticker = std::make_shared<StickerItem>(sticker);
    _stickerOrToolChosen = true;
    if (ColoringTools_Ctrl* box = Controller()) box->SetSelected(sticker.Id);
}

// Counts as a choice too, which keeps HandleClose from reselecting the sticker just drawn.
void StickersDrawer::HandleToolSelect() {
    _stickerOrToolChosen = true;
    if (StickerSurface* layer = ActiveStickers()) layer->DrawSticker();
}
