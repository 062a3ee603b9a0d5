/*
 * Fills a scroll list with the inventory's effects and keeps one of them as the selection.
 * Activate copies the items and settles the selection; a SelectEffect signal, heard between
 * AddListeners and RemoveListeners, replaces it and passes its id to the tool box.
 */
#include "painting/coloring/EffectsDrawer.h"

#include "content/inventory/InvType.h"
#include "core/signals/Signal.h"
#include "painting/coloring/ColoringHud_Ctrl.h"
#include "painting/coloring/ColoringTools_Ctrl.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/lists/InfiniteScroll.h"

void EffectsDrawer::Activate() {
    ColoringAssets* assets = Assets();
    if (assets == nullptr) return;
    // Filled only while empty, so later calls reuse the first copy. Null entries are dropped
    // because HandleEffectSelect dereferences each one.
    if (_itemsData.empty())
        for (const auto& item : assets->GetItemList<EffectItem>(InvType::Effect))
            if (item) _itemsData.push_back(item);
    // An id in _selectedId outranks the present choice; the HUD's effect is asked for only when
    // there is neither.
    if (!_selectedId.empty())
        _selectedEffect = assets->GetItem<EffectItem>(InvType::Effect, _selectedId);
    else if (!_selectedEffect)
        if (ColoringHud_Ctrl* hud = Hud()) _selectedEffect = assets->GetItem<EffectItem>(InvType::Effect, hud->SelectedEffect);
    if (!Scroll || _itemsData.empty()) return;
    Scroll->HorzSpacing = 130.0f;
    InfiniteScroll::Items items(_itemsData.begin(), _itemsData.end());
    Scroll->SetItems(items, Parent.Get(), InvType::Effect, "EffectSwatch", _selectedEffect);
}

void EffectsDrawer::Reset(DialogController* owner) {
    (void)owner;
    ResetFrame(engine::Vector2(240.0f, 0.0f), Scroll.Get());
}

void EffectsDrawer::HandleOpen() { SlideOpen(Scroll.Get()); }

void EffectsDrawer::HandleClose() { SlideClose(); }

void EffectsDrawer::HandleEffectSelect(const EffectItem& effect) {
    _selectedEffect.reset();
    for (const auto& item : _itemsData)
        if (item->Id == effect.Id) _selectedEffect = item;
    // An effect outside the list, such as one that arrives before Activate has filled it, is kept
    // as a copy, so the selection is not null afterwards.
    if (!_selectedEffect) _selectedEffect = std::make_shared<EffectItem>(effect);
    if (ColoringTools_Ctrl* box = Controller()) box->SetSelected(effect.Id);
}

void EffectsDrawer::AddListeners() {
    Signal::AddListener<SignalType::SelectEffect>(this, &EffectsDrawer::HandleEffectSelect);
}

void EffectsDrawer::RemoveListeners() {
    Signal::RemoveListener<SignalType::SelectEffect>(this, &EffectsDrawer::HandleEffectSelect);
}
