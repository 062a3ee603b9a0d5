/*
 * Fills a scroll list with the inventory's patterns and hands the selected one to the active
 * painting surface. Activate settles the selection without touching the surface; HandleOpen
 * applies it before the slide, and a SelectPattern signal applies a new one at once. That signal
 * is heard only between AddListeners and RemoveListeners.
 */
#include "painting/coloring/PatternsDrawer.h"

#include "content/inventory/InvType.h"
#include "core/signals/Signal.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/InfiniteScroll.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/framework/LocationManager.h"
#include "core/managers/Manager.h"

namespace {

// Stops with null at the first missing link, so a pattern can be chosen while no painting is
// active.
ColoringSurface* ActivePaint() {
    LocationManager* places = Manager::LocationManager();
    SurfaceManager* surfaces = places ? places->ActiveSurfaceManager.Get() : nullptr;
    return surfaces ? surfaces->Coloring.Get() : nullptr;
}

}  // namespace

void PatternsDrawer::Activate() {
    ColoringAssets* assets = Assets();
    if (assets == nullptr) return;
    // Fetched anew on each call, so the list follows the inventory's present content.
    _items = assets->GetItemList<PatternItem>(InvType::Pattern);
    // _selectedId decides first, then the choice already held, and last the HUD's pattern.
    if (!_selectedId.empty())
        _selectedPattern = assets->GetItem<PatternItem>(InvType::Pattern, _selectedId);
    else if (!_selectedPattern)
        if (ColoringHud_Ctrl* hud = Hud()) _selectedPattern = assets->GetItem<PatternItem>(InvType::Pattern, hud->SelectedPattern);
    if (!Scroll) return;
    InfiniteScroll::Items items(_items.begin(), _items.end());
    Scroll->SetItems(items, Parent.Get(), InvType::Pattern, "PatternSwatch", _selectedPattern);
}

void PatternsDrawer::Reset(DialogController* owner) {
    (void)owner;
    ResetFrame(engine::Vector2(240.0f, 0.0f), Scroll.Get());
}

void PatternsDrawer::HandleOpen() {
    // A pattern settled by Activate has not reached the surface yet, so opening the drawer applies
    // it.
    if (_selectedPattern)
        if (ColoringSurface* paint = ActivePaint()) paint->HandleSetPattern(*_selectedPattern);
    SlideOpen(Scroll.Get());
}

void PatternsDrawer::HandleClose() { SlideClose(); }

void PatternsDrawer::HandlePatternSelect(std::string id) {
    ColoringAssets* assets = Assets();
    std::shared_ptr<PatternItem> pattern = assets ? assets->GetItem<PatternItem>(InvType::Pattern, id) : nullptr;
    // With an unknown id or no inventory, the former selection, the surface and the box all stay
    // as they were.
    if (!pattern) return;
    _selectedPattern = pattern;
    if (ColoringSurface* paint = ActivePaint()) paint->HandleSetPattern(*pattern);
    if (ColoringTools_Ctrl* box = Controller()) box->SetSelected(id);
}

void PatternsDrawer::AddListeners() {
    Signal::AddListener<SignalType::SelectPattern>(this, &PatternsDrawer::HandlePatternSelect);
}

void PatternsDrawer::RemoveListeners() {
    Signal::RemoveListener<SignalType::SelectPattern>(this, &PatternsDrawer::HandlePatternSelect);
}
