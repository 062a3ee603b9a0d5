/*
 * Fills a grouped stamp list and a colour list from the inventory and keeps the current choice of
 * both. Activate loads the data when it has none, settles which stamp is selected and then binds
 * the two scrolls. HandleOpen passes that stamp to the active coloring surface before the drawer
 * slides in. Later choices arrive as signals, whose handlers swap the stored pointers for the
 * matching entries of the loaded lists.
 */
#include "painting/coloring/StampsDrawer.h"

#include "content/inventory/InvType.h"
#include "content/tables/DataManager.h"
#include "content/tables/StampsData.h"
#include "core/managers/Manager.h"
#include "core/signals/Signal.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/InfiniteGroupScroll.h"
#include "painting/lists/InfiniteScroll.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"

namespace {

// Gives null when the location manager, its active surface manager or the coloring surface is
// absent; HandleOpen then slides open without setting a stamp.
ColoringSurface* StampPaint() {
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* surfaces = places ? places->ActiveSurfaceManager.Get() : nullptr;
    return surfaces ? surfaces->Coloring.Get() : nullptr;
}

}  // namespace

void StampsDrawer::LoadItems() {
    ColoringAssets* assets = Assets();
    if (assets == nullptr) return;
    _itemsData = assets->GetItemList<StampItem>(InvType::Stamp);
    DataManager* data = Manager::DataManager();
    const StampsData* stamps = data ? data->GetData<StampsData>() : nullptr;
    _groups = stamps ? stamps->Groups : std::vector<InventoryGroupData>();
    // The leading :: is needed: inside this class the plain name ColorsData finds the accessor
    // method, not the table type.
    const ::ColorsData* colors = data ? data->GetData<::ColorsData>() : nullptr;
    _colorsData.clear();
    if (colors)
        for (const std::string& id : colors->StampColors)
            _colorsData.push_back(assets->GetItem<SwatchData>(InvType::Color, id));
}

void StampsDrawer::Activate() {
    // Loaded lists are kept across activations, so later inventory changes are not picked up here.
    // An empty stamp list is tried again next time.
    if (_itemsData.empty()) LoadItems();
    ColoringAssets* assets = Assets();
    if (assets != nullptr) {
        // A non-empty _selectedId wins even over a stamp already held. Otherwise the held stamp
        // stays, and only when there is none is the HUD's SelectedStamp looked up.
        if (!_selectedId.empty())
            _selectedStamp = assets->GetItem<StampItem>(InvType::Stamp, _selectedId);
        else if (!_selectedStamp)
            if (ColoringHud_Ctrl* hud = Hud()) _selectedStamp = assets->GetItem<StampItem>(InvType::Stamp, hud->SelectedStamp);
    }
    if (StampsScroll && !_itemsData.empty()) {
        StampsScroll->HorzSpacing = 115.0f;
        InfiniteScroll::Items items(_itemsData.begin(), _itemsData.end());
        StampsScroll->SetGroupedItems(items, _groups, Parent.Get(), InvType::Stamp, "Stamp_Swatch", _selectedStamp);
    }
    if (ColorsScroll && !_colorsData.empty()) {
        ColorsScroll->HorzSpacing = 90.0f;
        InfiniteScroll::Items colors(_colorsData.begin(), _colorsData.end());
        ColorsScroll->SetItems(colors, Parent.Get(), InvType::None, "StampColor_Swatch", nullptr);
    }
}

void StampsDrawer::Reset(DialogController* owner) {
    (void)owner;
    ResetFrame(engine::Vector2(240.0f, 0.0f), StampsScroll.Get());
}

void StampsDrawer::HandleOpen() {
    if (_selectedStamp)
        if (ColoringSurface* paint = StampPaint()) paint->HandleSetStamp(*_selectedStamp);
    SlideOpen(StampsScroll.Get());
}

void StampsDrawer::HandleClose() { SlideClose(); }

// Prefers the drawer's own entry with the same id (the last one if several match) and falls back
// to a copy of the signal's stamp, so a selection exists after any choice.
void StampsDrawer::HandleStampSelect(const StampItem& stamp) {
    _selectedStamp.reset();
    for (const auto& item : _itemsData)
        if (item && item->Id == stamp.Id) _selectedStamp = item;
    if (!_selectedStamp) _selectedStamp = std::make_shared<StampItem>(stamp);
    if (ColoringTools_Ctrl* box = Controller()) box->SetSelected(stamp.Id);
}

void StampsDrawer::HandleStampColorSelect(const SwatchData& swatch) {
    _selectedColor.reset();
    // Entries can be null, because LoadItems stores a lookup's result untested; hence the check
    // before the id is read.
    for (const auto& item : _colorsData)
        if (item && item->Id == swatch.Id) _selectedColor = item;
    if (!_selectedColor) _selectedColor = std::make_shared<SwatchData>(swatch);
    // The list is bound again only once it has been initialized; before that, the colour is merely
    // remembered.
    if (StampsScroll && StampsScroll->Initialized()) StampsScroll->ResetItems(_selectedStamp, _selectedStamp);
}

void StampsDrawer::AddListeners() {
    Signal::AddListener<SignalType::SelectStamp>(this, &StampsDrawer::HandleStampSelect);
    Signal::AddListener<SignalType::SelectStampColor>(this, &StampsDrawer::HandleStampColorSelect);
}

// Mirrors AddListeners pair by pair: a signal added there needs its removal here with the same
// handler.
void StampsDrawer::RemoveListeners() {
    Signal::RemoveListener<SignalType::SelectStamp>(this, &StampsDrawer::HandleStampSelect);
    Signal::RemoveListener<SignalType::SelectStampColor>(this, &StampsDrawer::HandleStampColorSelect);
}
