#pragma once
// InfiniteGroupScroll: the scroll list whose items come in groups. Items are bucketed by their
// Group id, the buckets ordered by the group table's Sort, and the first item of every group
// shows its divider with an extra gap of DividerSize on its right, so groups stand apart as the
// ring turns. Items whose group is missing from the table (or empty, which becomes
// "Unassigned") come last, in the group "-1".
//
// The ring order is also kept as a flat list in the base list's items, with each index's group
// and position, so that the inherited lookups (starting item, centre, jumps) see the grouped
// order and a wrapping frame does no group walk.

#include <functional>
#include <string>
#include <vector>

#include "painting/lists/InfiniteScroll.h"
#include "painting/lists/ScrollGroup.h"

class InfiniteGroupScroll : public InfiniteScroll {
public:
    // Scene data: the gap opened before each group's first item.
    float DividerSize = 0.0f;

    const std::vector<ScrollGroup>& Groups() const { return _scrollItems; }

    void DeleteModule(const Item& item, std::function<void(const Item&)> completeCallback) override;
    void Clear() override;
    void CalculateContainerWidth() override;
    void SetGroupedItems(const Items& items, std::vector<InventoryGroupData>& groups, DialogController* owner,
                         InvType type, const std::string& moduleTemplate, const Item& selected) override;
    using InfiniteScroll::SetGroupedItems;
    void ResetItems(const Item& selected, const Item& centered) override;
    void JumpToLastInGroup(const std::string& groupId, bool select, Action endAction) override;
    void JumpToFirstInGroup(const std::string& groupId, bool select, Action endAction) override;
    void FillContent(const Item& selected, const std::string& moduleTemplate,
                     const std::string& dividerTemplate) override;
    // The item at a ring index, or nullptr past the end.
    const Item& ItemAtIndex(int index) const override;
    InfiniteScrollModule* SetSlot(int slot, const Item& item) override;
    void ShiftSlot(int slot, bool up) override;

    // The group index holding a ring index; past the end, the last group (-1 with no groups).
    int GetGroupAtIndex(int index) const;
    // The position within its group; past the end, 0.
    int GetGroupPositionAtIndex(int index) const;
    // The first match in group then item order; (-1, -1) when absent.
    void GetGroupAndIndexOfDataItem(const std::string& itemId, int& group, int& item) const;
    // Shows or hides the panel's divider by whether the index opens its group; whether it does.
    bool CheckDivider(InfiniteScrollModule* panel, int index, bool top) const;
    bool CheckDivider(int index) const;

private:
    // Rebuilds the flat ring order and its per-index group and position.
    void Reindex();
    // Shifts every slot from `from` on (by slot number) left by DividerSize for each divider
    // shown; the running gap.
    float ApplyDividerGap(int slot, InfiniteScrollModule* panel, int index, float gap);
    void FinishDelete(int slot, int group, const Item& item,
                      const std::function<void(const Item&)>& completeCallback);

    std::vector<ScrollGroup> _scrollItems;
    std::vector<int> _indexGroup;
    std::vector<int> _indexPosition;
};
