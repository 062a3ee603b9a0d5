/*
 * Tests a scrolling list whose items are sorted into groups, with a wider gap and a divider where
 * each group starts. The fixture builds the list beside the kit's own, fills it through the real
 * entry point, steps frames and then reads positions and panels back from the slots. Two layout
 * checks, one for dividers and one for gaps, are repeated after fills, swipes and deletions,
 * because wrapping or removing a panel can change which slot opens a group. Tables of cases drive
 * the fill and deletion tests; the rest cover index lookups, an empty fill, destruction during a
 * deletion and jumps to a group's ends.
 */
#include <algorithm>
#include <cmath>

#include "painting/lists/InfiniteGroupScroll.h"
#include "tests/painting/lists/ScrollListTestKit.h"

namespace {

// A grouped list of 11 slots 100 apart with gaps of 40, on the kit's owner; its panels carry a
// divider child.
class GroupScrollTest : public ScrollListTestKit {
protected:
    // The kit's set-up must run first, because it provides the owner that the template and the
    // list are attached to. The name registered here has to match the one FillGrouped asks for.
    void SetUp() override {
        ScrollListTestKit::SetUp();
        owner->Modules.push_back({"GroupPanel", &BuildGroupPanel});
        engine::RectTransform* rect = engine::RectTransform::Create("Grouped", owner->transform());
        engine::RectTransform* container = engine::RectTransform::Create("Container", rect);
        grouped = rect->gameObject()->AddComponent<InfiniteGroupScroll>();
        grouped->Container = container;
        grouped->Width = 11;
        grouped->HorzSpacing = 100.0f;
        grouped->VerticalSpacing = 100.0f;
        grouped->DividerSize = 40.0f;
    }

    static engine::GameObject* BuildGroupPanel(engine::Transform* parent) {
        engine::GameObject* made = BuildPanel(parent);
        engine::RectTransform* divider = engine::RectTransform::Create("Divider", made->transform());
        made->GetComponent<ScrollTestPanel>()->Divider = divider->gameObject();
        return made;
    }

    // Items "<group><n>" for group sizes like {{"a", 3}, {"", 1}}.
    static Items Grouped(std::initializer_list<std::pair<const char*, int>> sizes) {
        Items items;
        for (const auto& [group, n] : sizes)
            for (int i = 0; i < n; ++i) {
                // Items without a group get ids such as "none0", while their Group stays empty so
                // that the fill has something to assign.
                auto item = std::make_shared<BaseInventoryData>(std::string(*group ? group : "none") + std::to_string(i));
                item->Group = group;
                items.push_back(item);
            }
        return items;
    }

    // The items and the table are kept in members, so a test can look at the table after the fill
    // has reordered it. The frame stepped at the end comes before any check of the layout.
    void FillGrouped(const Items& source, std::vector<InventoryGroupData> table, const Item& selected = nullptr) {
        items = source;
        groups = std::move(table);
        grouped->SetGroupedItems(items, groups, owner, InvType::Sticker, "GroupPanel", selected);
        Step(1);
    }

    // Writes the groups in list order as id:count, for example "a:3 -1:2", the form used by the
    // case tables.
    std::string GroupOrder() const {
        std::string out;
        for (const ScrollGroup& g : grouped->Groups()) out += (out.empty() ? "" : " ") + g.Id + ":" + std::to_string(g.Items.size());
        return out;
    }
    float SlotX(int i) const { return grouped->Slot(i)->anchoredPosition().x; }
    // Slot indices by x, rightmost first.
    std::vector<int> ByX() const {
        std::vector<int> order;
        for (int i = 0; i < grouped->SlotCount(); ++i) order.push_back(i);
        std::sort(order.begin(), order.end(), [this](int a, int b) { return SlotX(a) > SlotX(b); });
        return order;
    }
    // Every neighbour pair on screen is a pitch apart, plus the gap where the left one opens a
    // group (its divider stands in the gap on its right).
    void ExpectGaps() const {
        // With a pitch of 100 and a divider of 40, slots at x 300 and 160 are right if the one at
        // 160 carries a divider; without it the left one belongs at 200. Writing i + 1 < size also
        // keeps an empty order from underflowing.
        const auto order = ByX();
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            InfiniteScrollModule* left = grouped->Panel(order[i + 1]);
            // A failed ASSERT leaves only this helper; the calling test carries on.
            ASSERT_NE(left, nullptr);
            const float want = 100.0f + (left->HasDivider() ? 40.0f : 0.0f);
            EXPECT_NEAR(SlotX(order[i]) - SlotX(order[i + 1]), want, 0.01f) << left->Id();
        }
    }
    void ExpectDividersOnGroupStarts() const {
        for (int i = 0; i < grouped->SlotCount(); ++i) {
            InfiniteScrollModule* panel = grouped->Panel(i);
            ASSERT_NE(panel, nullptr);
            // Position 0 within its group marks an item as a group start. When a short list
            // repeats round the ring, each copy of that item needs its own divider. An id that is
            // not found leaves k at -1, so no divider is expected.
            int g = -1, k = -1;
            grouped->GetGroupAndIndexOfDataItem(panel->Id(), g, k);
            EXPECT_EQ(panel->HasDivider(), k == 0) << panel->Id();
        }
    }

    std::string CentreIdOf() const {
        // Strip x plus slot x is the slot's distance from the centre, and 50 is half the pitch.
        // The result is empty when no filled slot is that close.
        const float c = grouped->Container->anchoredPosition().x;
        for (int i = 0; i < grouped->SlotCount(); ++i)
            if (std::fabs(c + SlotX(i)) < 50.0f && grouped->Panel(i)) return grouped->Panel(i)->Id();
        return {};
    }
    // A press, `steps` drag steps of `step` one frame apart, the release, and time to settle.
    void Swipe(float step, int steps) {
        engine::Vector2 pos(1024.0f, 150.0f);
        grouped->OnPress(Pointer(pos));
        for (int i = 0; i < steps; ++i) {
            pos = pos + engine::Vector2(step, 0.0f);
            grouped->OnDragStep(Pointer(pos, engine::Vector2(step, 0.0f), true, false));
            Step(1);
        }
        grouped->OnRelease(Pointer(pos));
        Step(120);
    }

    InfiniteGroupScroll* grouped = nullptr;
    std::vector<InventoryGroupData> groups;
};

// Items are filled in the order given here. The third value of a table entry decides the group's
// place, lowest first.
struct GroupFillCase {
    const char* name;
    std::vector<std::pair<const char*, int>> items;
    std::vector<InventoryGroupData> table;
    const char* order;
};

// Items with no group, or with one the table lacks, are gathered under "-1" at the end: two "z"
// and one blank give "-1:3". On a tie the table's order wins over the items' order, so b comes
// before a.
const GroupFillCase kGroupFills[] = {
    {"NoGroupGoesLast", {{"", 2}, {"a", 3}}, {{"a", "A", 1}}, "a:3 -1:2"},
    {"GroupMissingFromTable", {{"z", 2}, {"a", 3}, {"", 1}}, {{"a", "A", 1}}, "a:3 -1:3"},
    {"EmptyGroupLeftOut", {{"a", 3}, {"b", 4}}, {{"a", "A", 2}, {"e", "E", 0}, {"b", "B", 1}}, "b:4 a:3"},
    {"TiesKeepTableOrder", {{"a", 3}, {"b", 4}, {"c", 5}}, {{"c", "C", 5}, {"b", "B", 1}, {"a", "A", 1}}, "b:4 a:3 c:5"},
};

class GroupFillTest : public GroupScrollTest, public ::testing::WithParamInterface<GroupFillCase> {};

TEST_P(GroupFillTest, OrdersTheGroups) {
    const GroupFillCase& c = GetParam();
    Items source;
    for (const auto& [group, n] : c.items) {
        Items part = Grouped({{group, n}});
        source.insert(source.end(), part.begin(), part.end());
    }
    FillGrouped(source, c.table);
    EXPECT_EQ(GroupOrder(), c.order);
    // The source shares its items with the list by pointer, so groups assigned during the fill
    // show up here.
    for (const Item& item : source) EXPECT_FALSE(item->Group.empty());
    if (std::string(c.order).find("-1") != std::string::npos) {
        EXPECT_EQ(grouped->Groups().back().GroupName, "Unassigned");
        // Only a blank group is renamed. "z" keeps its own name on the item even though it is
        // listed under "-1".
        EXPECT_EQ(source[0]->Group, c.items[0].first[0] ? c.items[0].first : "Unassigned");
    }
    // The table is sorted in place.
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
    EXPECT_EQ(Count("[TEST] \n    Group: "), 1);
    ExpectDividersOnGroupStarts();
    ExpectGaps();
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fills, GroupFillTest, ::testing::ValuesIn(kGroupFills),
                         [](const auto& info) { return std::string(info.param.name); });

// The flat order is a0 a1 a2 b0 b1, so index 4 is position 4 - 3 = 1 in group 1. Past the end the
// item is null, the group stays the last one and the position is 0.
TEST_F(GroupScrollTest, IndexArithmeticRunsThroughTheGroups) {
    FillGrouped(Grouped({{"a", 3}, {"b", 2}}), {{"a", "A", 1}, {"b", "B", 2}});
    EXPECT_EQ(grouped->ItemAtIndex(3)->Id, "b0");
    EXPECT_EQ(grouped->ItemAtIndex(5), nullptr);
    EXPECT_EQ(grouped->GetGroupAtIndex(4), 1);
    EXPECT_EQ(grouped->GetGroupAtIndex(9), 1);
    EXPECT_EQ(grouped->GetGroupPositionAtIndex(4), 1);
    EXPECT_EQ(grouped->GetGroupPositionAtIndex(9), 0);
    EXPECT_TRUE(grouped->CheckDivider(3));
    EXPECT_FALSE(grouped->CheckDivider(4));
    // Starting from 0 shows that a failed lookup really writes -1 to both.
    int g = 0, k = 0;
    grouped->GetGroupAndIndexOfDataItem("zz", g, k);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(k, -1);
}

TEST_F(GroupScrollTest, RefusesAnEmptyFill) {
    FillGrouped({}, {{"a", "A", 1}});
    EXPECT_FALSE(grouped->Initialized());
    EXPECT_EQ(Count("There are no items to fill the scroll"), 1);
}

TEST_F(GroupScrollTest, DividersAndGapsHoldWhileTheRingWraps) {
    // 7 items in 3 groups on 11 slots: the ring repeats and wraps from the last group to the first.
    FillGrouped(Grouped({{"a", 3}, {"b", 1}, {"c", 3}}), {{"a", "A", 1}, {"b", "B", 2}, {"c", "C", 3}});
    ExpectDividersOnGroupStarts();
    ExpectGaps();
    // One swipe left, one back and one further right take the ring past its start in both
    // directions, 40 x 35 = 1400 pixels each time.
    for (float step : {-35.0f, 35.0f, 35.0f}) {
        Swipe(step, 40);
        ExpectDividersOnGroupStarts();
        ExpectGaps();
    }
}

struct DeleteCase {
    const char* name;
    const char* id;
    bool animates;
    const char* order;  // groups afterwards
    const char* message;
};

// The ungrouped z items make up "-1:10". A group emptied by a deletion stays listed as "b:0",
// unlike one that is empty at fill time. With a1 in the middle slot, five items either side reach
// from z6 round to c2, which leaves z4 off screen; its deletion is refused and its data stays.
const DeleteCase kDeletes[] = {
    {"OnlyItemOfItsGroup", "b0", true, "a:3 b:0 c:3 -1:10", nullptr},
    {"FirstItemHandsOnTheDivider", "c0", true, "a:3 b:1 c:2 -1:10", nullptr},
    {"NotOnScreen", "z4", false, "a:3 b:1 c:3 -1:10", "The infinite scroll module for page: z4 is not present."},
    {"Unknown", "qq", false, "a:3 b:1 c:3 -1:10", "The item data could not be found for page: qq It cannot be deleted."},
};

class GroupDeleteTest : public GroupScrollTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(GroupDeleteTest, ClosesTheGap) {
    const DeleteCase& c = GetParam();
    Items source = Grouped({{"a", 3}, {"b", 1}, {"c", 3}, {"z", 10}});
    FillGrouped(source, {{"a", "A", 1}, {"b", "B", 2}, {"c", "C", 3}}, source[1]);
    Item target;
    for (const Item& item : source)
        if (item->Id == c.id) target = item;
    // An id absent from the source gets a new item, so the list is asked to delete something it
    // never held.
    if (!target) target = std::make_shared<BaseInventoryData>(c.id);
    int done = 0;
    grouped->DeleteModule(target, [&](const Item& gone) {
        EXPECT_EQ(gone, target);
        ++done;
    });
    // Long enough for the closing animation to end; the callback is expected once by then, or not
    // at all for a refused deletion.
    Step(90);
    EXPECT_EQ(done, c.animates ? 1 : 0);
    EXPECT_EQ(GroupOrder(), c.order);
    if (c.message) {
        EXPECT_EQ(Count(c.message), 1);
    }
    EXPECT_EQ(grouped->ItemsLength(), c.animates ? 16 : 17);
    EXPECT_EQ(grouped->FindActiveModuleWithId(c.id), nullptr);
    ExpectDividersOnGroupStarts();
    ExpectGaps();
    // The ring still shows consecutive items from top to bottom.
    const auto order = ByX();
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        const auto& flat = grouped->ItemList();
        auto at = std::find(flat.begin(), flat.end(), grouped->Panel(order[i])->BaseData);
        ASSERT_NE(at, flat.end());
        // The remainder joins the last item to the first: after a deletion leaves 16 items, index
        // 15 is followed by (15 + 1) % 16 = 0.
        const size_t next = (static_cast<size_t>(at - flat.begin()) + 1) % flat.size();
        EXPECT_EQ(grouped->Panel(order[i + 1])->BaseData, flat[next]);
    }
}

INSTANTIATE_TEST_SUITE_P(Deletes, GroupDeleteTest, ::testing::ValuesIn(kDeletes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroupScrollTest, DeletionOfADestroyedListIsSkipped) {
    Items source = Grouped({{"a", 3}, {"b", 12}});
    FillGrouped(source, {{"a", "A", 1}, {"b", "B", 2}}, source[1]);
    int done = 0;
    grouped->DeleteModule(source[1], [&](const Item&) { ++done; });
    // Five frames leave the deletion under way when the list is destroyed. The 90 frames after
    // that match the wait of a full deletion, so a late callback would be counted.
    Step(5);
    engine::Object::Destroy(grouped->gameObject());
    Step(90);
    EXPECT_EQ(done, 0);
}

TEST_F(GroupScrollTest, GroupJumpsReachTheGroupsEnds) {
    Items source = Grouped({{"a", 3}, {"b", 12}, {"c", 12}});
    FillGrouped(source, {{"a", "A", 1}, {"b", "B", 2}, {"c", "C", 3}}, source[0]);
    int ends = 0;
    grouped->JumpToFirstInGroup("b", false, [&] { ++ends; });
    Step(90);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(CentreIdOf(), "b0");
    grouped->JumpToLastInGroup("a", false, [&] { ++ends; });
    Step(90);
    EXPECT_EQ(CentreIdOf(), "a2");
    // An unknown group neither moves the list nor calls back, so the count stays at the 2 from the
    // earlier jumps.
    grouped->JumpToFirstInGroup("nope", false, [&] { ++ends; });
    Step(90);
    EXPECT_EQ(ends, 2);
}

}  // namespace
