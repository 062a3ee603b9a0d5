#pragma once
// How the sticker, stamp and line-art drawers file their rows under their groups: groups in
// ascending Sort (a stable sort: groups of equal Sort keep their table order, none is merged),
// a row with an empty Group under "Unassigned", and groups without rows left out.

#include <algorithm>
#include <string>
#include <vector>

#include "content/tables/BaseInventoryData.h"
#include "content/tables/InventoryGroupData.h"

class InventoryGroups {
public:
    static constexpr const char* kUnassigned = "Unassigned";

    // How a row names its groups: Exact, the one group whose Id is its Group (stickers,
    // stamps); Contains, every group whose Id occurs in its Group text (line art, so
    // "spring,farm" is in both "spring" and "farm").
    enum class Match { Exact, Contains };

    template <class Row>
    struct Filed {
        const InventoryGroupData* Group = nullptr;
        std::vector<const Row*> Items;  // in table order
    };

    // The group id a row is filed under: its Group, or "Unassigned" when that is empty.
    static std::string GroupOf(const BaseInventoryData& row) { return row.Group.empty() ? kUnassigned : row.Group; }

    static bool IsIn(const BaseInventoryData& row, const std::string& groupId, Match match) {
        const std::string group = GroupOf(row);
        return match == Match::Exact ? group == groupId : group.find(groupId) != std::string::npos;
    }

    // The groups by ascending Sort, each with its rows; groups without rows are left out.
    template <class Row>
    static std::vector<Filed<Row>> File(const std::vector<InventoryGroupData>& groups, const std::vector<Row>& rows,
                                        Match match) {
        std::vector<const InventoryGroupData*> ordered;
        for (const InventoryGroupData& group : groups) ordered.push_back(&group);
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const InventoryGroupData* a, const InventoryGroupData* b) { return a->Sort < b->Sort; });
        std::vector<Filed<Row>> filed;
        for (const InventoryGroupData* group : ordered) {
            Filed<Row> entry{group, {}};
            for (const Row& row : rows)
                if (IsIn(row, group->Id, match)) entry.Items.push_back(&row);
            if (!entry.Items.empty()) filed.push_back(std::move(entry));
        }
        return filed;
    }
};
