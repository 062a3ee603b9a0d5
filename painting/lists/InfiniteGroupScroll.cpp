/*
 * Turns a grouped item list through a fixed ring of slots, where x falls as the item index rises.
 * Filling sorts the items into _scrollItems, and Reindex flattens those groups into _items and two
 * parallel lookups, so a change to the groups has to be followed by it. FillContent and ResetItems
 * lay the ring out from rest; ShiftSlot then sends an end slot to the other end and steps
 * _topPointer and _botPointer together. DeleteModule only animates, and the data changes in
 * FinishDelete when the tween set ends.
 */
#include "painting/lists/InfiniteGroupScroll.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/tween/LumoTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// Two x positions less than this apart count as the same slot when DeleteModule looks for the one
// to free.
constexpr float kSameX = 0.5f;

// The C++ remainder takes the sign of the index, so a negative one is lifted by count: in a ring
// of 5, -2 gives 3 and 7 gives 2. An empty ring gives 0, so the count still has to be tested
// before an item is read.
int WrapIndex(int index, int count) {
    if (count <= 0) return 0;
    int r = index % count;
    return r < 0 ? r + count : r;
}

}  // namespace

// ---- Index arithmetic ----

void InfiniteGroupScroll::Reindex() {
    _items.clear();
    _indexGroup.clear();
    _indexPosition.clear();
    // Groups of 2 and 3 items give _indexGroup 0, 0, 1, 1, 1 and _indexPosition 0, 1, 0, 1, 2. A
    // position of 0 therefore marks the first item of a group, and an empty group adds nothing.
    for (int g = 0; g < static_cast<int>(_scrollItems.size()); ++g) {
        const auto& group = _scrollItems[g].Items;
        for (int k = 0; k < static_cast<int>(group.size()); ++k) {
            _items.push_back(group[k]);
            _indexGroup.push_back(g);
            _indexPosition.push_back(k);
        }
    }
    // The ring code here counts with _itemsLength while the inherited code counts _items, so the
    // two must agree.
    _itemsLength = static_cast<int>(_items.size());
}

const InfiniteScroll::Item& InfiniteGroupScroll::ItemAtIndex(int index) const {
    // The result is a reference, so the null item has to outlive the call.
    static const Item none;
    if (index < 0 || index >= static_cast<int>(_items.size())) return none;
    return _items[index];
}

int InfiniteGroupScroll::GetGroupAtIndex(int index) const {
    if (index >= 0 && index < static_cast<int>(_indexGroup.size())) return _indexGroup[index];
    return static_cast<int>(_scrollItems.size()) - 1;
}

int InfiniteGroupScroll::GetGroupPositionAtIndex(int index) const {
    if (index >= 0 && index < static_cast<int>(_indexPosition.size())) return _indexPosition[index];
    return 0;
}

void InfiniteGroupScroll::GetGroupAndIndexOfDataItem(const std::string& itemId, int& group, int& item) const {
    for (int g = 0; g < static_cast<int>(_scrollItems.size()); ++g) {
        const auto& items = _scrollItems[g].Items;
        for (int k = 0; k < static_cast<int>(items.size()); ++k)
            if (items[k] && items[k]->Id == itemId) {
                group = g;
                item = k;
                return;
            }
    }
    group = -1;
    item = -1;
}

bool InfiniteGroupScroll::CheckDivider(int index) const {
    return index >= 0 && index < static_cast<int>(_indexPosition.size()) && _indexPosition[index] == 0;
}

bool InfiniteGroupScroll::CheckDivider(InfiniteScrollModule* panel, int index, bool top) const {
    const bool first = CheckDivider(index);
    // For an item that does not open its group the second argument is fixed at true; `top` matters
    // only when the divider shows.
    if (panel != nullptr) panel->SetDivider(first, first ? top : true);
    return first;
}

// ---- Filling ----

void InfiniteGroupScroll::SetGroupedItems(const Items& items, std::vector<InventoryGroupData>& groups,
                                          DialogController* owner, InvType type, const std::string& moduleTemplate,
                                          const Item& selected) {
    // An empty list returns before anything changes, so the earlier fill stays on show.
    if (items.empty()) {
        engine::Log::Error("There are no items to fill the scroll");
        return;
    }
    if (!SpacingUsable()) return;
    // 1.
    _moduleName = moduleTemplate;
    // The ring makes new panels long after this call, so SetSlot needs the owner and module name
    // kept in members.
    _controller = owner;
    _inventoryType = type;
    _dividerName = "";
    // 2. Equal Sort keeps table order, so runs replay.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const InventoryGroupData& a, const InventoryGroupData& b) { return a.Sort < b.Sort; });
    // 3.
    std::map<std::string, Items> buckets;
    // The map is ordered by id; this list keeps the order in which the groups were first met.
    std::vector<std::string> met;
    for (const Item& item : items) {
        if (!item) continue;
        // The item is shared, so the caller's copy gets this group as well.
        if (item->Group.empty()) item->Group = "Unassigned";
        auto [at, added] = buckets.try_emplace(item->Group);
        if (added) met.push_back(item->Group);
        at->second.push_back(item);
    }
    // 4.
    _scrollItems.clear();
    for (const InventoryGroupData& group : groups) {
        auto at = buckets.find(group.Id);
        if (at == buckets.end()) continue;
        _scrollItems.emplace_back(group.Id, group.Name, group.Asset, at->second);
        // Taking the bucket out leaves just the unmatched ones for step 5, and a second table row
        // with the same id finds nothing.
        buckets.erase(at);
    }
    // 5.
    if (!buckets.empty()) {
        Items rest;
        for (const std::string& id : met) {
            auto at = buckets.find(id);
            if (at == buckets.end()) continue;
            rest.insert(rest.end(), at->second.begin(), at->second.end());
        }
        _scrollItems.emplace_back("-1", "Unassigned", "", std::move(rest));
    }
    // FillContent reads the flat order, so it is rebuilt before the panels are made.
    Reindex();
    // 6.
    std::string listing = "[TEST] ";
    // Null items were dropped while bucketing, so every entry can be read directly.
    for (const ScrollGroup& group : _scrollItems) {
        listing += "\n    Group: " + group.GroupName;
        for (const Item& item : group.Items) listing += "\n        " + item->Id;
    }
    engine::Log::Info(listing);
    // 7.
    if (!_initialized) Initialize(owner ? owner->Canvas() : std::string());
    // The panels need the slots that Initialize makes. A later fill keeps those slots until Clear
    // resets _initialized.
    FillContent(selected, moduleTemplate, "");
}

// Slots have to be passed in ring order, each call given the gap the last one returned. With Width
// 5, HorzSpacing 100 and DividerSize 40, slot 1 rests at 100; if it opens a group it goes to 60,
// and slot 2 goes from 0 to -40.
float InfiniteGroupScroll::ApplyDividerGap(int slot, InfiniteScrollModule* panel, int index, float gap) {
    if (CheckDivider(panel, index, false)) gap += DividerSize;
    if (engine::RectTransform* rect = Slot(slot)) {
        engine::Vector2 pos = rect->anchoredPosition();
        rect->SetAnchoredPosition(engine::Vector2(RestX(slot) - gap, pos.y));
    }
    return gap;
}

void InfiniteGroupScroll::FillContent(const Item& selected, const std::string& moduleTemplate,
                                      const std::string& dividerTemplate) {
    (void)dividerTemplate;
    for (auto& panel : _swatches)
        if (panel) DestroyPanel(panel.Get());
    // One entry per slot keeps _swatches[i] the panel of _slots[i], even where a module cannot be
    // created.
    _swatches.assign(_slots.size(), {});
    const int count = _itemsLength;
    if (count <= 0) return;
    // With fewer items than half the width the start index can still be negative, hence the wrap.
    const int start = WrapIndex(FindStartingItem(selected), count);
    _topPointer = start;
    float gap = 0.0f;
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        // When there are fewer items than slots the index comes round again, and an item appears
        // in several slots.
        const int index = WrapIndex(start + i, count);
        InfiniteScrollModule* panel =
            _controller && _slots[i]
                ? _controller->AddModule<InfiniteScrollModule>(moduleTemplate, _slots[i]->transform(), engine::Vector3())
                : nullptr;
        if (panel == nullptr) {
            engine::Log::Error("Scroll Module: " + moduleTemplate + " could not be created. Check Dialog Controller: " +
                               (_controller ? _controller->Name() : std::string()) +
                               " to make sure it contains this module.");
            continue;
        }
        panel->SetData(ItemAtIndex(index));
        _swatches[i] = panel;
        _botPointer = index;
        // A re-fill starts from rest, so gaps of an earlier fill do not add up.
        gap = ApplyDividerGap(i, panel, index, gap);
    }
    // The gaps moved the slots away from rest, so the ends are scanned again before the next wrap
    // relies on them.
    EvaluateSlotShift();
}

// Rebinds the panels already in the slots instead of making new ones. Strip and slots return to
// rest, the items are dealt out so that `centered` falls in the middle slot, and the divider gaps
// are opened again from zero.
void InfiniteGroupScroll::ResetItems(const Item& selected, const Item& centered) {
    const int count = _itemsLength;
    if (Container) Container->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i)
        if (_slots[i]) _slots[i]->SetAnchoredPosition(engine::Vector2(RestX(i), _slots[i]->anchoredPosition().y));
    _topSlotPos = RestX(0);
    _botSlotPos = RestX(Width - 1);
    const int found = FindStartingItem(centered);
    engine::Log::Info("Starting Item is: " + std::to_string(found));
    const int start = WrapIndex(found, count);
    _topPointer = start;
    float gap = 0.0f;
    for (int i = 0; i < static_cast<int>(_swatches.size()) && count > 0; ++i) {
        if (!_swatches[i]) continue;
        _botPointer = WrapIndex(start + i, count);
        _swatches[i]->SetData(ItemAtIndex(_botPointer));
        gap = ApplyDividerGap(i, _swatches[i].Get(), _botPointer, gap);
    }
    for (auto& panel : _swatches)
        if (panel) panel->Reset();
    SetSelected(selected);
    EvaluateSlotShift();
}

void InfiniteGroupScroll::CalculateContainerWidth() { InfiniteScroll::CalculateContainerWidth(); }

void InfiniteGroupScroll::Clear() {
    InfiniteScroll::Clear();
    _scrollItems = {};
    // InfiniteScroll::Clear leaves _itemsLength and the group lookups alone; reindexing the
    // emptied groups resets them.
    Reindex();
}

// ---- The ring ----

InfiniteScrollModule* InfiniteGroupScroll::SetSlot(int slot, const Item& item) {
    engine::RectTransform* rect = Slot(slot);
    if (rect == nullptr) return nullptr;
    if (InfiniteScrollModule* old = Panel(slot)) DestroyPanel(old);
    // Emptied before the new panel is made, so a failed AddModule does not leave the destroyed one
    // in the list.
    _swatches[slot].Reset();
    InfiniteScrollModule* panel =
        _controller ? _controller->AddModule<InfiniteScrollModule>(_moduleName, rect->transform(), engine::Vector3())
                    : nullptr;
    if (panel == nullptr) return nullptr;
    panel->SetData(item);
    _swatches[slot] = panel;
    return panel;
}

// Sends an end slot to the other end. `up` takes the bottom slot to the top and shows the item
// before _topPointer; otherwise the top slot goes to the bottom with the item after _botPointer.
// Both pointers step the same way, so the span between them keeps its length.
void InfiniteGroupScroll::ShiftSlot(int slot, bool up) {
    engine::RectTransform* rect = Slot(slot);
    const int count = _itemsLength;
    if (rect == nullptr || count <= 0) return;
    engine::Vector2 pos = rect->anchoredPosition();
    if (up) {
        // Read before the pointer moves: a gap lies to the right of a group's first item, so the
        // old top item decides it.
        const bool opens = GetGroupPositionAtIndex(_topPointer) == 0;
        _topPointer = _topPointer == 0 ? count - 1 : _topPointer - 1;
        InfiniteScrollModule* panel = SetSlot(slot, ItemAtIndex(_topPointer));
        CheckDivider(panel, _topPointer, true);
        // From a top at 200 with pitch 100 and divider 40, the slot lands at 340 when the old top
        // item opens its group, else at 300.
        pos.x = _topSlotPos + HorzSpacing + (opens ? DividerSize : 0.0f);
        rect->SetAnchoredPosition(pos);
        // The moved slot is left out of the search, so this is the next lowest one. A lone slot is
        // both ends.
        const int bot = FindBottomSlot(slot);
        _botSlotPos = bot >= 0 ? _slots[bot]->anchoredPosition().x : pos.x;
        _topSlotPos = pos.x;
        _botPointer = _botPointer == 0 ? count - 1 : _botPointer - 1;
    } else {
        _botPointer = _botPointer == count - 1 ? 0 : _botPointer + 1;
        InfiniteScrollModule* panel = SetSlot(slot, ItemAtIndex(_botPointer));
        const bool d = CheckDivider(panel, _botPointer, false);
        // Here the incoming item decides the gap, as it stands to the left of the old bottom one:
        // from -200 it lands at -340 with a divider, else at -300.
        pos.x = _botSlotPos - HorzSpacing - (d ? DividerSize : 0.0f);
        rect->SetAnchoredPosition(pos);
        _botSlotPos = pos.x;
        const int top = FindTopSlot(slot);
        _topSlotPos = top >= 0 ? _slots[top]->anchoredPosition().x : pos.x;
        _topPointer = _topPointer == count - 1 ? 0 : _topPointer + 1;
    }
    // EvaluateRing tests the focus on these stored x values after the wrap, so the moved slot's
    // entry has to follow it.
    if (slot < static_cast<int>(_slotX.size())) _slotX[slot] = pos.x;
    InfiniteScrollModule* panel = Panel(slot);
    if (panel == nullptr) return;
    panel->Unselect();
    // The wrap made a new panel, so the mark has to be put back when the selected item comes
    // round.
    if (_selectedItem && _selectedItem->Id == panel->Id()) {
        panel->MarkSelected();
        _selectedModule = panel;
    }
}

// ---- Group jumps ----

void InfiniteGroupScroll::JumpToFirstInGroup(const std::string& groupId, bool select, Action endAction) {
    (void)select;
    // Searched from the back, so the last group wins if an id repeats. For an unknown id or an
    // empty group nothing moves and endAction is not called.
    for (auto it = _scrollItems.rbegin(); it != _scrollItems.rend(); ++it) {
        if (it->Id != groupId) continue;
        if (!it->Items.empty()) JumpToItem(it->Items.front(), false, std::move(endAction));
        return;
    }
}

void InfiniteGroupScroll::JumpToLastInGroup(const std::string& groupId, bool select, Action endAction) {
    (void)select;
    for (auto it = _scrollItems.rbegin(); it != _scrollItems.rend(); ++it) {
        if (it->Id != groupId) continue;
        if (!it->Items.empty()) JumpToItem(it->Items.back(), false, std::move(endAction));
        return;
    }
}

// ---- Deleting ----

void InfiniteGroupScroll::DeleteModule(const Item& item, std::function<void(const Item&)> completeCallback) {
    // 1.
    engine::Log::Info("[TEST] Deleting Scroll Module");
    const std::string id = item ? item->Id : std::string();
    // 2.
    int g = -1, k = -1;
    GetGroupAndIndexOfDataItem(id, g, k);
    if (g < 0) {
        engine::Log::Error("The item data could not be found for page: " + id + " It cannot be deleted.");
        return;
    }
    // 3.
    int panelSlot = -1;
    // The last match wins when a short list shows the item in several slots.
    for (int i = 0; i < static_cast<int>(_swatches.size()); ++i)
        if (_swatches[i] && _swatches[i]->BaseData && _swatches[i]->BaseData->Id == id) panelSlot = i;
    // An item that is not on show is not deleted, and completeCallback is not called.
    if (panelSlot < 0 || !_slots[panelSlot]) {
        engine::Log::Warning("The infinite scroll module for page: " + id + " is not present.");
        return;
    }
    // 4.
    const float x0 = _slots[panelSlot]->anchoredPosition().x;
    int deleted = -1;
    std::vector<int> right;
    // Slots to the right of the freed one close up by sliding left, which leaves room at the top
    // end, where FinishDelete puts the freed slot.
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        if (!_slots[i]) continue;
        const float x = _slots[i]->anchoredPosition().x;
        if (deleted < 0 && std::fabs(x - x0) < kSameX)
            deleted = i;
        else if (x > x0)
            right.push_back(i);
    }
    if (deleted < 0) {
        engine::Log::Warning("The page: " + id + " is not found in any of the slots.");
        return;
    }
    // 5.
    InfiniteScrollModule* panel = _swatches[panelSlot].Get();
    const bool hasDivider = panel->HasDivider();
    const int groupSize = static_cast<int>(_scrollItems[g].Items.size());
    // An opener that is alone in its group takes the divider gap with it, so the others slide 140
    // instead of 100 at pitch 100 and divider 40. With more members the next item takes over the
    // divider and the gap stays.
    const float extra = hasDivider && groupSize == 1 ? DividerSize : 0.0f;
    // 6.
    engine::Ref<InfiniteGroupScroll> self(this);
    // The callbacks run later, so they hold Refs and test them instead of keeping bare pointers.
    engine::Ref<InfiniteScrollModule> deletedPanel(panel);
    // This copy keeps the item alive for completeCallback after FinishDelete has erased it from
    // the group.
    const Item target = _scrollItems[g].Items[k];
    auto set = LumoTween::CreateSet("deleteAnim", [self, deleted, g, target, completeCallback] {
        if (self) self->FinishDelete(deleted, g, target, completeCallback);
    });
    engine::RectTransform* slot = _slots[deleted].Get();
    // FinishDelete takes the same 750 off y again; the two values have to match or the reused slot
    // returns at the wrong height.
    set->Track(0)->AddUIMoveBy(slot, engine::Vector3(0.0f, 750.0f, 0.0f), 0.25f, EaseType::EaseInQuad,
                               [self, deletedPanel, hasDivider, k, groupSize] {
                                   if (!self || !deletedPanel || !hasDivider || k != 0 || groupSize < 2) return;
                                   const float dx = deletedPanel->transform()->position().x;
                                   InfiniteScrollModule* next = nullptr;
                                   float nextX = 0.0f;
                                   for (const auto& other : self->_swatches) {
                                       if (!other || other == deletedPanel.Get()) continue;
                                       const float x = other->transform()->position().x;
                                       // The next item stands to the left, so the heir of the
                                       // divider is the panel with the greatest x below the
                                       // deleted one, if it is less than 1000 away.
                                       if (x < dx && dx - x < 1000.0f && (next == nullptr || x > nextX))
                                           next = other.Get(), nextX = x;
                                   }
                                   if (next != nullptr) next->SetDivider(true, false);
                               });
    // Track 0 is the lift, so the sliding slots use tracks from 1 on. They start at 0.2, just
    // before the lift ends at 0.25.
    for (size_t t = 0; t < right.size(); ++t) {
        LumoTweenTrack* track = set->Track(static_cast<int>(t) + 1);
        track->AddWait(0.2f);
        track->AddUIMoveBy(_slots[right[t]].Get(), engine::Vector3(-(HorzSpacing + extra), 0.0f, 0.0f), 0.35f,
                           EaseType::EaseInOutQuad);
    }
    set->Play();
}

// Takes the item out of its group and reuses the freed slot as the new top slot. The item is
// looked up again because the groups may have changed during the animation; if it is gone, nothing
// happens and completeCallback is not called.
void InfiniteGroupScroll::FinishDelete(int slot, int group, const Item& item,
                                       const std::function<void(const Item&)>& completeCallback) {
    engine::RectTransform* rect = Slot(slot);
    if (group >= static_cast<int>(_scrollItems.size())) return;
    auto& members = _scrollItems[group].Items;
    auto at = std::find(members.begin(), members.end(), item);
    if (at == members.end()) return;
    // The ring's pointers in the order without the item: the top and bottom items keep their
    // places, the freed slot takes the item before the top one.
    int removed = 0;
    // The flat index of the item, worked out before the erase: with groups of 2 and 3, the second
    // item of the second group is 2 + 1 = 3.
    for (int g = 0; g < group; ++g) removed += static_cast<int>(_scrollItems[g].Items.size());
    removed += static_cast<int>(at - members.begin());
    const int t = _topPointer, b = _botPointer;
    members.erase(at);
    Reindex();
    const int count = _itemsLength;
    if (count <= 0) {
        if (InfiniteScrollModule* old = Panel(slot)) DestroyPanel(old);
        if (slot < static_cast<int>(_swatches.size())) _swatches[slot].Reset();
        if (completeCallback) completeCallback(item);
        return;
    }
    // With slots showing items 3 to 7 and item 5 deleted, the old 3, 4, 6 and 7 become 3 to 6, so
    // the bottom is 6 and the freed slot brings in 2. If the top item itself goes, its successor
    // already has its index, hence `>` here and `>=` for the bottom.
    _topPointer = WrapIndex((t > removed ? t - 1 : t) - 1, count);
    _botPointer = WrapIndex(b >= removed ? b - 1 : b, count);
    if (rect != nullptr) {
        // The freed slot goes beside the top slot, with a gap when the top item opens its group.
        const int top = FindTopSlot(slot);
        const float topX = top >= 0 ? _slots[top]->anchoredPosition().x : rect->anchoredPosition().x;
        InfiniteScrollModule* panel = SetSlot(slot, ItemAtIndex(_topPointer));
        CheckDivider(panel, _topPointer, true);
        // The old top item is now one past the new pointer, and it decides the gap to its right.
        const bool opens = CheckDivider(WrapIndex(_topPointer + 1, count));
        const engine::Vector2 pos(topX + HorzSpacing + (opens ? DividerSize : 0.0f), rect->anchoredPosition().y - 750.0f);
        rect->SetAnchoredPosition(pos);
        const int bot = FindBottomSlot(slot);
        _botSlotPos = bot >= 0 ? _slots[bot]->anchoredPosition().x : pos.x;
        _topSlotPos = pos.x;
        if (slot < static_cast<int>(_slotX.size())) _slotX[slot] = pos.x;
        if (panel != nullptr) {
            panel->Unselect();
            if (_selectedItem && _selectedItem->Id == panel->Id()) {
                panel->MarkSelected();
                _selectedModule = panel;
            }
        }
    }
    if (completeCallback) completeCallback(item);
}
