#pragma once
// The line-art picker: a drawer of line-art pages that slides up from the bottom over a faded
// backdrop, the pages on a grouped scroll list ("LineArt_Module" panels, 340 apart), sorted into
// the books of the line-art table. A tapped page goes to the active sticker layer at its default
// place (SelectSticker at (0, 0)); a page dragged out of the drawer drops under the finger.
// Without the line-art table the pages stand in the list's one leftover group ("Unassigned").
//
// Life: created and initialised once by the dialog manager (list filled, drawer parked 1000 below
// its place); each entry re-centres the list on the page picked last, while its panel still
// exists, and slides the drawer in (0.8 s, "AnimateIn"); each exit slides it out (0.3 s,
// "AnimateOut"). Hidden from an exit to the next entry; an exit while hidden completes at once.

#include <memory>
#include <string>
#include <vector>

#include "content/inventory/StickerItem.h"
#include "content/tables/InventoryGroupData.h"
#include "core/tween/LumoTweenType.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "places/dialogs/DialogController.h"

class InfiniteGroupScroll;
class LineArt_ScrollMod;
class LumoTweenSet;

class LineArt_Ctrl : public DialogController {
public:
    static constexpr float kDrawerTravel = 1000.0f;
    static constexpr float kPageSpacing = 340.0f;
    static constexpr const char* kPageModule = "LineArt_Module";

    // Scene data.
    std::string DefaultLineArtId = "0";  // nothing reads it
    engine::Ref<InfiniteGroupScroll> ItemsScroll;
    engine::Ref<engine::RectTransform> DrawerContainer;
    engine::Ref<engine::Image> Cover;

    engine::Routine Initialize() override;
    void Terminate() override {}
    void Enter() override;
    void Exit() override;

    void SelectGroup(const InventoryGroupData& group);
    void DragOutLineArt(LineArt_ScrollMod* page);
    void SelectItem(LineArt_ScrollMod* page);
    void UnselectSelectedItem() { _selectedItem.Reset(); }
    void FocusOnItem(LineArt_ScrollMod* page);
    void UnfocusPage() { _focusedItem.Reset(); }
    void CloseDrawer();
    void LoadLineArtData();
    void SetStartItemAndGroup();
    void ShowDrawer(TweenAction end);
    void HideDrawer(TweenAction end);

    const std::vector<std::shared_ptr<StickerItem>>& Items() const { return _items; }
    const std::vector<InventoryGroupData>& Groups() const { return _groups; }
    LineArt_ScrollMod* SelectedItem() const { return _selectedItem.Get(); }
    LineArt_ScrollMod* FocusedItem() const { return _focusedItem.Get(); }
    const std::shared_ptr<StickerItem>& StartItem() const { return _startItem; }
    bool Hidden() const { return _hidden; }
    bool HasLineArtData() const { return _hasData; }

private:
    void PlayDrawer();

    std::vector<std::shared_ptr<StickerItem>> _items;
    engine::Ref<LineArt_ScrollMod> _selectedItem;
    engine::Ref<LineArt_ScrollMod> _focusedItem;
    std::shared_ptr<LumoTweenSet> _drawerAnim;
    std::vector<InventoryGroupData> _groups;
    std::shared_ptr<StickerItem> _startItem;
    bool _hidden = true;
    bool _hasData = false;
};
