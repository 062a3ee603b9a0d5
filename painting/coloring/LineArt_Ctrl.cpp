/*
 * Builds the picker's objects, fills its grouped page list and slides its drawer in and out. While
 * static objects are initialised, the builders are registered with the dialog table and a state
 * printer with the console. Initialize loads pages and books, hands them to the list and parks the
 * drawer; Enter and Exit then move it by equal and opposite distances, so the two have to
 * alternate. Page panels report back through SelectItem, DragOutLineArt and FocusOnItem, and the
 * panel remembered last decides where the list stands on the next entry.
 */
#include "painting/coloring/LineArt_Ctrl.h"

#include <string>
#include <vector>

#include "content/inventory/InvType.h"
#include "content/tables/DataManager.h"
#include "content/tables/LineArtData.h"
#include "core/managers/Manager.h"
#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "core/tween/LumoTweenTrack.h"
#include "core/util/EnumUtils.h"
#include "engine/console/StateFields.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "painting/coloring/LineArt_ScrollMod.h"
#include "painting/lists/InfiniteGroupScroll.h"
#include "painting/surfaces/StickerSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "places/dialogs/DialogManager.h"
#include "places/dialogs/DialogScreenTable.h"
#include "places/framework/LocationManager.h"

namespace {

constexpr float kDrawerHeight = 440.0f;
constexpr float kPage = 300.0f;

// Null without a location manager or an active painting stack, so callers test the result before
// using it.
SurfaceManager* ActiveSurfaces() {
    LocationManager* places = Manager::LocationManager();
    return places != nullptr ? places->ActiveSurfaceManager.Get() : nullptr;
}

// Anchors on the parent's opposite corners with a zero size delta make the rect take the parent's
// size and follow it when it changes.
engine::RectTransform* Spanning(const char* name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    return rect;
}

engine::Image* Picture(const char* name, engine::Transform* parent, const engine::Vector2& size, const engine::Color& color) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    // Pictures take no touches, so a finger on a page reaches the list's band behind it.
    image->SetRaycastTarget(false);
    return image;
}

// A page panel: the thumbnail, the name under it and the book divider to its right.
engine::GameObject* BuildPage(engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create("LineArt_Module", parent);
    rect->SetSizeDelta(engine::Vector2(kPage, kPage));
    auto* panel = rect->gameObject()->AddComponent<LineArt_ScrollMod>();
    Picture("Frame", rect, engine::Vector2(kPage, kPage), engine::Color(1.0f, 1.0f, 1.0f, 0.95f));
    panel->PageThumb = Picture("PageThumb", rect, engine::Vector2(260.0f, 200.0f), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    engine::RectTransform* name = engine::RectTransform::Create("PageName", rect);
    name->SetSizeDelta(engine::Vector2(kPage, 40.0f));
    // With centred anchors and pivots the thumbnail, 200 high, ends at -100, and the name, 40 high
    // around -125, spans -105 to -145. It thus stays clear of the picture and inside the frame,
    // whose lower edge is at -150.
    name->SetAnchoredPosition(engine::Vector2(0.0f, -125.0f));
    auto* text = name->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(22);
    text->SetColor(engine::Color(0.45f, 0.45f, 0.45f, 1.0f));
    text->SetRaycastTarget(false);
    panel->PageName = text;
    engine::Image* divider = Picture("Divider", rect, engine::Vector2(8.0f, kPage), engine::Color(0.4f, 0.4f, 0.5f, 1.0f));
    // Starts switched off; the panel's SetDivider shows it on request.
    divider->gameObject()->SetActive(false);
    panel->Divider = divider->gameObject();
    return rect->gameObject();
}

// The backdrop over the whole screen, then the drawer along the bottom with the page list.
void BuildPicker(LineArt_Ctrl& screen) {
    engine::Image* cover = Spanning("Cover", screen.transform())->gameObject()->AddComponent<engine::Image>();
    cover->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    cover->SetRaycastTarget(false);
    screen.Cover = cover;

    engine::RectTransform* drawer = engine::RectTransform::Create("DrawerContainer", screen.transform());
    // Both anchors lie on the screen's bottom edge and the pivot on the drawer's own, so position
    // (0, 0) is the shown place. Parked at y = -1000, a drawer 440 high has its top at -560,
    // wholly below the screen.
    drawer->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    drawer->SetAnchorMax(engine::Vector2(1.0f, 0.0f));
    drawer->SetPivot(engine::Vector2(0.5f, 0.0f));
    drawer->SetSizeDelta(engine::Vector2(0.0f, kDrawerHeight));
    auto* back = drawer->gameObject()->AddComponent<engine::Image>();
    back->SetColor(engine::Color(0.93f, 0.9f, 0.97f, 1.0f));
    back->SetRaycastTarget(false);
    screen.DrawerContainer = drawer;

    engine::RectTransform* band = engine::RectTransform::Create("LineArtScroll", drawer);
    band->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
    band->SetAnchorMax(engine::Vector2(1.0f, 0.5f));
    band->SetSizeDelta(engine::Vector2(0.0f, kPage + 60.0f));
    // Fully transparent, but unlike the other images here it is not taken out of raycasting, so
    // touches between the pages still land on the list.
    band->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    engine::RectTransform* strip = engine::RectTransform::Create("Container", band);
    strip->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    band->gameObject()->AddComponent<engine::EventTrigger>();
    auto* list = band->gameObject()->AddComponent<InfiniteGroupScroll>();
    list->Container = strip;
    list->Width = 9;
    list->VerticalSpacing = kPage;
    list->DividerSize = 60.0f;
    list->FocusCentered = true;
    list->DragableItems = true;
    screen.ItemsScroll = list;
}

// The constant exists for its initialiser: the call enters the screen, its page module and its
// builder in the table before any code asks for them through it.
const bool kRegistered =
    DialogScreenTable::Add<LineArt_Ctrl>(10, {{LineArt_Ctrl::kPageModule, &BuildPage}}, &BuildPicker);

// `state=S last=ID|none`: the screen's life-cycle state and the page picked last.
void PrintPicker(engine::GameObject& object, std::vector<engine::StateFields>& out) {
    for (LineArt_Ctrl* picker : object.GetComponents<LineArt_Ctrl>()) {
        const LineArt_ScrollMod* last = picker->SelectedItem();
        // A panel without a page has an empty id and prints as none too, so the word after last is
        // not left blank.
        out.emplace_back()
            .Word("state", EnumUtils::ToString(picker->State()))
            .Word("last", last != nullptr && !last->Id().empty() ? last->Id() : std::string("none"));
    }
}

const bool kPickerState = engine::StateTable::Add({"LineArt_Ctrl", PrintPicker});

}  // namespace

// The order matters: _items, _groups and _startItem have to be set before the list receives them,
// and the drawer has to be parked before the first Enter, because ShowDrawer moves it by a
// distance and not to a fixed place.
engine::Routine LineArt_Ctrl::Initialize() {
    // 1.
    LoadLineArtData();
    // 2.
    if (InfiniteGroupScroll* list = ItemsScroll.Get()) {
        list->HorzSpacing = kPageSpacing;
        // The vector is new but its pointers are shared, so the list and _items refer to the same
        // page objects; SelectGroup relies on this when it passes an element of _items to
        // JumpToItem.
        InfiniteGroupScroll::Items items(_items.begin(), _items.end());
        list->SetGroupedItems(items, _groups, this, InvType::LineArt, kPageModule, _startItem);
    }
    // 3.
    if (engine::RectTransform* drawer = DrawerContainer.Get()) drawer->SetAnchoredPosition(engine::Vector2(0.0f, -kDrawerTravel));
    _hidden = true;
    // 4.
    co_await engine::NextFrame();
}

// Pages come from the active stack's inventory and books from the data manager, and one may be
// missing without the other. No inventory leaves _items empty; no table leaves _groups as it was
// and returns before the start page is set.
void LineArt_Ctrl::LoadLineArtData() {
    _items.clear();
    const SurfaceManager* surfaces = ActiveSurfaces();
    if (const ColoringAssets* assets = surfaces != nullptr ? surfaces->Assets.Get() : nullptr) {
        // Null entries are left out because SelectGroup dereferences each item without a test.
        for (const std::shared_ptr<StickerItem>& item : assets->GetItemList<StickerItem>(InvType::LineArt))
            if (item) _items.push_back(item);
    } else {
        engine::Log::Error("LineArt_Ctrl - no colouring inventory of an active painting stack; the picker has no pages.");
    }
    const DataManager* data = Manager::DataManager();
    const LineArtData* table = data != nullptr ? data->GetData<LineArtData>() : nullptr;
    _hasData = table != nullptr;
    if (table == nullptr) {
        engine::Log::Error("LineArt_Ctrl - LineArtData is missing; the pages stand in one group without books.");
        return;
    }
    _groups = table->Groups;
    SetStartItemAndGroup();
}

void LineArt_Ctrl::SetStartItemAndGroup() {
    // When no selected panel exists any more, _startItem keeps its former value, which is null at
    // first.
    if (const LineArt_ScrollMod* page = _selectedItem.Get()) _startItem = page->Sticker();
}

void LineArt_Ctrl::Enter() {
    SetStartItemAndGroup();
    // Clears the layer's sticker selection before a page can be picked from the drawer.
    if (SurfaceManager* surfaces = ActiveSurfaces())
        if (StickerSurface* stickers = surfaces->Stickers.Get()) stickers->DeselectSticker();
    // The list may have replaced the panel picked last; then it stays where it is.
    if (const LineArt_ScrollMod* page = _selectedItem.Get())
        if (InfiniteGroupScroll* list = ItemsScroll.Get()) list->JumpToItem(page->BaseData, false, {});
    // The end action runs after this call has returned, so it holds a Ref and tests it: a screen
    // destroyed during the slide is skipped, where a plain this would dangle.
    engine::Ref<LineArt_Ctrl> self(this);
    ShowDrawer([self] {
        if (LineArt_Ctrl* screen = self.Get()) screen->Entered();
    });
}

void LineArt_Ctrl::Exit() {
    // A hidden drawer must not move again: another -1000 would leave it at -2000, and the next
    // entry would stop 1000 short of its place.
    if (_hidden) {
        Exited();
        return;
    }
    engine::Ref<LineArt_Ctrl> self(this);
    HideDrawer([self] {
        if (LineArt_Ctrl* screen = self.Get()) screen->Exited();
    });
}

void LineArt_Ctrl::ShowDrawer(TweenAction end) {
    // Changes when the slide starts, not when it ends, so an Exit that comes during the slide
    // still takes the HideDrawer path.
    _hidden = false;
    _drawerAnim = LumoTween::CreateSet("AnimateIn", std::move(end));
    // Relative to the parked place: -1000 plus 1000 ends at 0, the position the drawer was built
    // for.
    if (engine::RectTransform* drawer = DrawerContainer.Get())
        _drawerAnim->Track(0)->AddUIMoveBy(drawer, engine::Vector3(0.0f, kDrawerTravel, 0.0f), 0.8f, EaseType::EaseOutQuint);
    if (engine::Image* cover = Cover.Get()) _drawerAnim->Track(1)->AddUIFadeTo(cover, 0.25f, 0.4f, EaseType::Linear);
    PlayDrawer();
}

void LineArt_Ctrl::HideDrawer(TweenAction end) {
    // Set before the slide, so a further Exit while the drawer is on its way down does not add a
    // second move.
    _hidden = true;
    _drawerAnim = LumoTween::CreateSet("AnimateOut", std::move(end));
    if (engine::RectTransform* drawer = DrawerContainer.Get())
        _drawerAnim->Track(0)->AddUIMoveBy(drawer, engine::Vector3(0.0f, -kDrawerTravel, 0.0f), 0.3f, EaseType::EaseInQuad);
    if (engine::Image* cover = Cover.Get()) _drawerAnim->Track(1)->AddUIFadeTo(cover, 0.0f, 0.4f, EaseType::Linear);
    PlayDrawer();
}

void LineArt_Ctrl::PlayDrawer() {
    // A set without tracks (no drawer, no cover) would never end: its end action runs at once.
    if (_drawerAnim->TrackCount() == 0) {
        // The set leaves the member before ForceEnd, since the end action may call Entered or
        // Exited right there and whatever follows may store a new set in _drawerAnim. The local
        // pointer keeps this one alive until ForceEnd returns.
        std::shared_ptr<LumoTweenSet> empty = std::move(_drawerAnim);
        empty->ForceEnd();
        return;
    }
    _drawerAnim->Play();
}

// The first match in the order of _items wins. With pages of books A, B, B, a tap on B jumps to
// the second page; a book without pages leaves the list where it is.
void LineArt_Ctrl::SelectGroup(const InventoryGroupData& group) {
    for (const std::shared_ptr<StickerItem>& item : _items)
        if (item->Group == group.Id) {
            if (InfiniteGroupScroll* list = ItemsScroll.Get()) list->JumpToItem(item, false, {});
            return;
        }
}

// A page counts as picked last from the moment it leaves the list, before it is dropped, so the
// next Enter can centre on it.
void LineArt_Ctrl::DragOutLineArt(LineArt_ScrollMod* page) { _selectedItem = page; }

void LineArt_Ctrl::SelectItem(LineArt_ScrollMod* page) { _selectedItem = page; }

// Kept apart from the selection: neither the start page nor the jump on entry depends on the
// focused page.
void LineArt_Ctrl::FocusOnItem(LineArt_ScrollMod* page) { _focusedItem = page; }

void LineArt_Ctrl::CloseDrawer() {
    // The request goes to the dialog manager instead of straight to HideDrawer; without a manager
    // nothing happens.
    if (DialogManager* dialogs = Manager::DialogManager()) dialogs->Hide<LineArt_Ctrl>();
}
