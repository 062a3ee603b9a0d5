#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tests/painting/lists/ScrollListTestKit.h"

namespace {

struct FillCase {
    const char* name;
    int count;
    float spacing;
    bool leftToRight;
    int selected;  // index into the caller's array, -1 none, -2 an item not in the list
    bool scrolls;
    const char* centre;  // id shown at the centre slot
    int slot;            // a slot to check ...
    const char* slotId;  // ... and the id it shows
};

const FillCase kFillCases[] = {
    // A ring that fits stands still and centres the caller's middle element, whatever is selected.
    {"FitsExactly", 11, 100.0f, false, 2, false, "item5", 0, "item0"},
    // Eleven items that do not fit scroll and centre the selected one.
    {"TooWide", 11, 200.0f, false, 3, true, "item3", 0, "item9"},
    // Fewer items than slots repeat around the ring.
    {"FewerThanSlots", 4, 100.0f, false, 1, true, "item1", 9, "item1"},
    {"SelectedMissing", 20, 100.0f, false, -2, true, "item5", 0, "item0"},
    // LeftToRight reverses the list: the rightmost slot shows the last item.
    {"LeftToRight", 20, 100.0f, true, -1, true, "item14", 0, "item19"},
};

class ScrollFillTest : public ScrollListTestKit, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ScrollFillTest, PlacesTheRing) {
    const FillCase& c = GetParam();
    list->HorzSpacing = c.spacing;
    list->LeftToRight = c.leftToRight;
    list->CenterWhenSelected = true;
    items = MakeItems(c.count);
    Item selected = c.selected >= 0 ? items[c.selected]
                    : c.selected == -2 ? std::make_shared<BaseInventoryData>("missing")
                                       : nullptr;
    list->SetItems(items, owner, InvType::Color, "Panel", selected);
    Step(1);

    ASSERT_EQ(list->SlotCount(), 11);
    EXPECT_EQ(list->ScrollActive(), c.scrolls);
    EXPECT_EQ(list->CenterWhenSelected, c.scrolls);
    EXPECT_EQ(Count("No Need to scroll this List"), c.scrolls ? 0 : 1);
    EXPECT_EQ(CentreSlot(), 5);
    EXPECT_EQ(CentreId(), c.centre);
    ASSERT_NE(PanelAt(c.slot), nullptr);
    EXPECT_EQ(PanelAt(c.slot)->Id(), c.slotId);
    for (int i = 0; i < 11; ++i) {
        EXPECT_FLOAT_EQ(list->Slot(i)->anchoredPosition().x, c.spacing * 5.0f - c.spacing * i) << i;
        EXPECT_EQ(list->Slot(i)->gameObject()->name(), "Slot_" + std::to_string(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Fills, ScrollFillTest, ::testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollListTestKit, StartingItemPutsTheSelectedItemInTheMiddleSlot) {
    Fill(20);
    EXPECT_EQ(list->FindStartingItem(items[0]), 15);   // wraps round from the end
    EXPECT_EQ(list->FindStartingItem(items[12]), 7);
    EXPECT_EQ(list->FindStartingItem(nullptr), 0);
    EXPECT_EQ(Count("[TEST] Could not find a starting item."), 2);  // the fill's and this one
}

TEST_F(ScrollListTestKit, IndexWithoutAnItemGivesAFreshBlankItem) {
    items = MakeItems(20);
    items[7] = nullptr;
    list->SetItems(items, owner, InvType::Color, "Panel", nullptr);
    EXPECT_EQ(list->ItemAtIndex(3), items[3]);
    std::vector<Item> blanks;
    for (int index : {-1, 7, 20}) {
        const Item& item = list->ItemAtIndex(index);
        ASSERT_NE(item, nullptr) << index;
        EXPECT_EQ(item->Id, "") << index;
        blanks.push_back(item);
    }
    // Each call hands out its own item; one kept from an earlier call stays as it was.
    blanks[0]->Id = "kept";
    EXPECT_NE(blanks[0], blanks[1]);
    EXPECT_NE(blanks[1], blanks[2]);
    EXPECT_EQ(list->ItemAtIndex(-1)->Id, "");
    EXPECT_EQ(blanks[0]->Id, "kept");
}

TEST_F(ScrollListTestKit, RefusesAFillWithoutSpacingAndKeepsTheList) {
    list->HorzSpacing = 0.0f;
    list->SetItems(MakeItems(20), owner, InvType::Color, "Panel", nullptr);
    EXPECT_FALSE(list->Initialized());
    EXPECT_EQ(list->SlotCount(), 0);
    EXPECT_EQ(Count("the spacing must be above 0"), 1);

    list->HorzSpacing = 100.0f;
    Fill(20, 3);
    list->HorzSpacing = -5.0f;
    list->SetItems(MakeItems(30, "other"), owner, InvType::Color, "Panel", nullptr);
    EXPECT_EQ(list->ItemsLength(), 20);
    list->HorzSpacing = 100.0f;
    EXPECT_EQ(CentreId(), "item3");
    EXPECT_EQ(Count("the spacing must be above 0"), 2);
}

TEST_F(ScrollListTestKit, MissingTemplateLeavesItsSlotsEmpty) {
    items = MakeItems(20);
    list->SetItems(items, owner, InvType::Color, "NoSuchPanel", nullptr);
    EXPECT_EQ(list->SlotCount(), 11);
    EXPECT_EQ(PanelAt(0), nullptr);
    EXPECT_EQ(Count("Scroll Module: NoSuchPanel could not be created. Check Dialog Controller: "), 11);
}

TEST_F(ScrollListTestKit, GroupedArraysAddOneDividerPerGroup) {
    Items a = MakeItems(3, "a"), b = MakeItems(2, "b");
    list->SetGroupedItems({a, b}, owner, InvType::Sticker, "Panel", "DividerPanel", a[0]);
    ASSERT_EQ(list->ItemsLength(), 7);
    EXPECT_EQ(list->ItemList()[3]->Id, "Divider_0");
    EXPECT_EQ(list->ItemList()[6]->Id, "Divider_1");
    EXPECT_EQ(CentreId(), "a0");
    EXPECT_NE(list->FindActiveModuleWithId("Divider_1"), nullptr);
    EXPECT_EQ(list->GetDataItemById("b1"), b[1]);
    EXPECT_EQ(list->GetDataItemById("zz"), nullptr);
}

struct FlingCase {
    const char* name;
    float start;  // strip x before the fling
    float velocity;
    bool selectCentered;
    bool freeDrag;
    float rest;  // strip x once it rests
};

const FlingCase kFlingCases[] = {
    {"Right", 0.0f, 30.0f, false, false, 400.0f},
    {"Left", 0.0f, -30.0f, false, false, -500.0f},
    {"StillMovesOnePitch", 0.0f, 0.0f, false, false, 100.0f},
    {"FromBetweenSlots", 37.0f, 10.0f, false, false, 100.0f},
    {"LeftFromBetweenSlots", -37.0f, -10.0f, false, false, -200.0f},
    {"FreeDrag", 0.0f, 30.0f, false, true, 480.0f},
    {"SelectCentered", 0.0f, 30.0f, true, false, 300.0f},
    {"SelectCenteredFar", 0.0f, -300.0f, true, false, -3700.0f},
};

class ScrollFlingTest : public ScrollListTestKit, public ::testing::WithParamInterface<FlingCase> {};

TEST_P(ScrollFlingTest, RestsOnThePitch) {
    const FlingCase& c = GetParam();
    list->SelectCentered = c.selectCentered;
    list->FreeDrag = c.freeDrag;
    Fill(48, 0);
    list->Container->SetAnchoredPosition(engine::Vector2(c.start, 0.0f));
    list->SlideItems(c.velocity);
    StepSeconds(5.0f);

    EXPECT_FALSE(list->Sliding());
    EXPECT_NEAR(StripX(), c.rest, 0.01f);
    // Items grow from right to left: a strip moved right by n pitches centres item n.
    const int n = static_cast<int>(std::lround(c.rest / 100.0f));
    const std::string expected = "item" + std::to_string(((n % 48) + 48) % 48);
    EXPECT_EQ(CentreId(), expected);
    // The ring is whole: neighbours differ by one item.
    const int centre = CentreSlot();
    ASSERT_GE(centre, 0);
    EXPECT_FLOAT_EQ(list->TopSlotPos() - list->BotSlotPos(), 1000.0f);
    if (c.selectCentered) {
        ASSERT_NE(list->SelectedModule(), nullptr);
        EXPECT_EQ(list->SelectedModule()->Id(), expected);
        EXPECT_EQ(PanelAt(centre)->Selects, 1);
        EXPECT_FALSE(list->Busy());
    } else {
        EXPECT_EQ(list->SelectedModule(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Flings, ScrollFlingTest, ::testing::ValuesIn(kFlingCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct JumpCase {
    const char* name;
    int target;
    float strip;       // strip x once it rests
    const char* logs;  // a line of the jump
};

const JumpCase kJumpCases[] = {
    {"OnScreen", 3, 300.0f, ""},
    {"TwentyOn", 20, 700.0f, "SuperSlide - Original Dist: -20 - Shift Pointers By: 13"},
    {"ShortWayRound", 40, -700.0f, "Adjusted Distance to closest point -  New Dist: 8"},
    {"JustOffScreen", 6, 600.0f, "SuperSlide - TargetIndex: 6 - CenterPointer: 0 - Dist: -6"},
};

class ScrollJumpTest : public ScrollListTestKit, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(ScrollJumpTest, BringsTheItemToTheCentre) {
    const JumpCase& c = GetParam();
    Fill(48, 0);
    int ended = 0;
    list->JumpToItem(items[c.target], false, [&] { ++ended; });
    EXPECT_EQ(ended, 0);
    StepSeconds(2.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(StripX(), c.strip, 0.01f);
    EXPECT_EQ(CentreId(), "item" + std::to_string(c.target));
    if (*c.logs != '\0') {
        EXPECT_EQ(Count(c.logs), 1);
    }
    EXPECT_EQ(Count("New Center Pointer: "), c.target == 3 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Jumps, ScrollJumpTest, ::testing::ValuesIn(kJumpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollListTestKit, JumpWithoutItemEndsAtOnce) {
    Fill(48, 0);
    int ended = 0;
    list->JumpToItem(nullptr, false, [&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(list->Sliding());
}

TEST_F(ScrollListTestKit, SettleDoesNothingOnAStillList) {
    Fill(11);
    ASSERT_FALSE(list->ScrollActive());
    int ended = 0;
    list->SettleOnStartItem(300.0f, 0.5f, [&] { ++ended; });
    StepSeconds(1.0f);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(StripX(), 0.0f);

    // A scrolling list starts short of the centre and settles on it.
    ScrollListTestKit::TearDown();
    ScrollListTestKit::SetUp();
    Fill(20, 4);
    list->SettleOnStartItem(300.0f, 0.5f, [&] { ++ended; });
    EXPECT_EQ(StripX(), -300.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(StripX(), 0.0f, 0.01f);
    EXPECT_EQ(CentreId(), "item4");
}

TEST_F(ScrollListTestKit, SelectedItemIsMarkedAgainWhenItWrapsBack) {
    Fill(48, 0);
    list->SetSelected(items[0]);
    ASSERT_EQ(PanelAt(5)->Marks, 1);
    list->JumpToItem(items[20], false, {});
    StepSeconds(2.0f);
    EXPECT_EQ(list->FindActiveModuleWithId("item0"), nullptr);  // wrapped out
    list->JumpToItem(items[0], false, {});
    StepSeconds(2.0f);
    EXPECT_EQ(CentreId(), "item0");
    auto* back = static_cast<ScrollTestPanel*>(list->FindActiveModuleWithId("item0"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Marks, 1);
    EXPECT_TRUE(back->IsSelected());
    EXPECT_EQ(list->SelectedModule(), back);
}

TEST_F(ScrollListTestKit, RingKeepsItsPitchPastASlotThatIsGone) {
    Fill(20, 0);
    // The bottom slot goes with its panel; the ten left wrap over its place both ways.
    engine::Object::DestroyImmediate(list->Slot(10)->gameObject());
    ASSERT_EQ(list->Slot(10), nullptr);
    auto expectRun = [&](const char* when) {
        std::vector<float> xs;
        for (int i = 0; i < 10; ++i) xs.push_back(list->Slot(i)->anchoredPosition().x);
        std::sort(xs.begin(), xs.end());
        for (size_t i = 1; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], 100.0f) << when << " " << i;
        EXPECT_FLOAT_EQ(list->TopSlotPos(), xs.back()) << when;
        EXPECT_FLOAT_EQ(list->BotSlotPos(), xs.front()) << when;
        ASSERT_NE(list->FocusedModule(), nullptr) << when;
        EXPECT_EQ(list->FocusedModule()->Id(), CentreId()) << when;
    };
    DragFrom(engine::Vector2(1024.0f, 150.0f), engine::Vector2(20.0f, 0.0f), 40);
    expectRun("right");
    list->OnRelease(Pointer(last));
    DragFrom(engine::Vector2(1024.0f, 150.0f), engine::Vector2(-20.0f, 0.0f), 80);
    expectRun("left");
}

struct WrapCase {
    const char* name;
    float x[11];  // each slot's x before the drag; NaN: the slot is gone
    float step;   // the drag step, screen pixels
};

constexpr float kGone = std::numeric_limits<float>::quiet_NaN();

const WrapCase kWrapCases[] = {
    {"EvenRingRight", {500, 400, 300, 200, 100, 0, -100, -200, -300, -400, -500}, 30.0f},
    {"EvenRingLeft", {500, 400, 300, 200, 100, 0, -100, -200, -300, -400, -500}, -30.0f},
    // The ring turned by earlier wraps: slots 4 .. 3 (7 .. 6) from the top down.
    {"TurnedRingRight", {-200, -300, -400, -500, 500, 400, 300, 200, 100, 0, -100}, 30.0f},
    {"TurnedRingLeft", {100, 0, -100, -200, -300, -400, -500, 500, 400, 300, 200}, -30.0f},
    // Falling all the way round with uneven gaps, as the grouped list's divider gaps make it.
    {"UnevenGapsRight", {500, 380, 300, 150, 100, 0, -90, -200, -310, -420, -500}, 30.0f},
    {"UnevenGapsLeft", {180, 60, -40, -130, -240, -350, -510, 500, 410, 300, 250}, -30.0f},
    // Ties go to the first slot in slot order.
    {"TieAtTheTop", {400, 500, 300, 500, 100, 0, -100, -200, -300, -400, -500}, 30.0f},
    {"TieAtTheBottom", {500, -500, 300, 200, 100, 0, -100, -200, -300, -400, -500}, -30.0f},
    // A slot out of its place, and two slots swapped.
    {"SlotOutOfPlace", {500, 400, 300, 10, 100, 0, -100, -200, -300, -400, -500}, 30.0f},
    {"TwoSlotsSwapped", {500, 400, 200, 300, 100, 0, -100, -200, -300, -400, -500}, -30.0f},
    // Gone slots are left out, the end ones too.
    {"GoneMiddleSlot", {500, 400, 300, 200, 100, kGone, -100, -200, -300, -400, -500}, 30.0f},
    {"GoneTopSlot", {kGone, 520, 420, 320, 220, 120, 20, -80, -180, -280, -380}, 30.0f},
    {"GoneBottomSlot", {390, 290, 190, 90, -10, -110, -210, -310, -410, -510, kGone}, -30.0f},
};

class ScrollWrapTest : public ScrollListTestKit, public ::testing::WithParamInterface<WrapCase> {};

// One drag step and one ring pass, against the rule worked out here from the slots' x: the top
// (bottom) slot is the first in slot order with the greatest (least) x; a wrap moves it one pitch
// beyond the other end, and the ends are then the greatest and least x of all slots.
TEST_P(ScrollWrapTest, EndsAreThoseOfAFullScan) {
    const WrapCase& c = GetParam();
    Fill(20, 0);
    for (int i = 0; i < 11; ++i) {
        if (std::isnan(c.x[i]))
            engine::Object::DestroyImmediate(list->Slot(i)->gameObject());
        else
            list->Slot(i)->SetAnchoredPosition(engine::Vector2(c.x[i], list->Slot(i)->anchoredPosition().y));
    }
    auto extreme = [&](bool top) {
        int found = -1;
        for (int i = 0; i < 11; ++i) {
            if (list->Slot(i) == nullptr) continue;
            const float x = list->Slot(i)->anchoredPosition().x;
            const float best = found < 0 ? 0.0f : list->Slot(found)->anchoredPosition().x;
            if (found < 0 || (top ? x > best : x < best)) found = i;
        }
        return found;
    };
    const int top = extreme(true), bot = extreme(false);
    const float topX = c.x[top], botX = c.x[bot];
    const int topPointer = list->TopPointer(), botPointer = list->BotPointer();

    list->OnPress(Pointer(engine::Vector2(1024.0f, 150.0f)));
    list->OnDragStep(Pointer(engine::Vector2(1024.0f, 150.0f), engine::Vector2(c.step, 0.0f), true));
    const float strip = StripX();
    const bool right = c.step > 0.0f;
    const int moved = right && topX + strip > 500.0f ? top : !right && botX + strip < -500.0f ? bot : -1;
    list->EvaluateRing();

    for (int i = 0; i < 11; ++i) {
        if (list->Slot(i) == nullptr) continue;
        const float expected = i != moved ? c.x[i] : right ? botX - 100.0f : topX + 100.0f;
        EXPECT_EQ(list->Slot(i)->anchoredPosition().x, expected) << "slot " << i;
    }
    EXPECT_EQ(list->TopSlotPos(), list->Slot(extreme(true))->anchoredPosition().x);
    EXPECT_EQ(list->BotSlotPos(), list->Slot(extreme(false))->anchoredPosition().x);
    const int shift = moved < 0 ? 0 : right ? 1 : -1;
    EXPECT_EQ(list->TopPointer(), (topPointer + shift + 20) % 20);
    EXPECT_EQ(list->BotPointer(), (botPointer + shift + 20) % 20);
    if (moved >= 0) {
        ASSERT_NE(PanelAt(moved), nullptr);
        EXPECT_EQ(PanelAt(moved)->Id(), "item" + std::to_string(right ? list->BotPointer() : list->TopPointer()));
    }
}

INSTANTIATE_TEST_SUITE_P(Rings, ScrollWrapTest, ::testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FocusCase {
    const char* name;
    int width;
    float step;    // screen pixels a frame
    int moveSlot;  // a slot set just right of the centre before the drag, or -1
    int frames;    // each way
};

const FocusCase kFocusCases[] = {
    {"ElevenSlotsWrappingBothWays", 11, 30.0f, -1, 40},
    // Each frame wraps the only slot, and the wrap lands it at the centre.
    {"OneSlotWrappingOntoTheCentre", 1, 60.0f, -1, 6},
    // Two slots within half a pitch of the centre: the later one keeps the focus.
    {"TwoSlotsAtTheCentre", 11, 5.0f, 6, 4},
};

class ScrollFocusTest : public ScrollListTestKit, public ::testing::WithParamInterface<FocusCase> {};

// After every frame of a drag the focused panel is the last slot's, in slot order, within half
// a pitch of the centre; with none there it stays (or is gone with its panel).
TEST_P(ScrollFocusTest, FocusFollowsTheLastSlotAtTheCentre) {
    const FocusCase& c = GetParam();
    list->Width = c.width;
    Fill(20, 0);
    if (c.moveSlot >= 0) {
        engine::RectTransform* moved = list->Slot(c.moveSlot);
        moved->SetAnchoredPosition(engine::Vector2(10.0f, moved->anchoredPosition().y));
    }
    const engine::Vector2 at(1024.0f, 150.0f);
    for (float dir : {1.0f, -1.0f}) {
        list->OnPress(Pointer(at));
        for (int f = 0; f < c.frames; ++f) {
            InfiniteScrollModule* before = list->FocusedModule();
            list->OnDragStep(Pointer(at, engine::Vector2(dir * c.step, 0.0f), true));
            Step(1);
            InfiniteScrollModule* expected = nullptr;
            for (int i = 0; i < list->SlotCount(); ++i)
                if (std::fabs(StripX() + list->Slot(i)->anchoredPosition().x) < list->HorzSpacing * 0.5f)
                    expected = list->Panel(i);
            if (expected != nullptr)
                EXPECT_EQ(list->FocusedModule(), expected) << "dir " << dir << " frame " << f;
            else  // it stays, unless its panel wrapped away
                EXPECT_TRUE(list->FocusedModule() == nullptr || list->FocusedModule() == before)
                    << "dir " << dir << " frame " << f;
        }
        list->OnRelease(Pointer(at));
    }
}

INSTANTIATE_TEST_SUITE_P(Drags, ScrollFocusTest, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollListTestKit, ResetItemsRebindsWithoutNewPanels) {
    Fill(20, 0);
    ScrollTestPanel* first = PanelAt(0);
    list->Container->SetAnchoredPosition(engine::Vector2(230.0f, 0.0f));
    list->ResetItems(items[7], items[9]);
    EXPECT_EQ(PanelAt(0), first);
    EXPECT_EQ(StripX(), 0.0f);
    EXPECT_EQ(CentreId(), "item9");
    ASSERT_NE(list->SelectedModule(), nullptr);
    EXPECT_EQ(list->SelectedModule()->Id(), "item7");
    EXPECT_EQ(Count("Starting Item is: 4"), 1);
}

TEST_F(ScrollListTestKit, ClearEmptiesAndTheNextFillRebuilds) {
    Fill(20, 0);
    const int modules = owner->ModuleCount();
    list->Clear();
    EXPECT_FALSE(list->Initialized());
    EXPECT_EQ(list->SlotCount(), 0);
    EXPECT_EQ(owner->ModuleCount(), 0);
    Fill(20, 2);
    EXPECT_EQ(owner->ModuleCount(), modules);
    EXPECT_EQ(CentreId(), "item2");
}

TEST_F(ScrollListTestKit, RefillWithoutClearReplacesThePanels) {
    Fill(20, 0);
    engine::Ref<ScrollTestPanel> old(PanelAt(5));
    Fill(30, 12);
    Step(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(owner->ModuleCount(), 11);
    EXPECT_EQ(CentreId(), "item12");
}

TEST_F(ScrollListTestKit, CurveLiftsTheCentre) {
    list->UseCurve = true;
    list->CurveHeight = 40.0f;
    list->CurveWidth = 500.0f;
    Fill(48, 0);
    Step(1);
    EXPECT_NEAR(list->Slot(5)->anchoredPosition().y, 20.0f, 1e-4f);
    EXPECT_NEAR(list->Slot(0)->anchoredPosition().y, -20.0f, 1e-4f);
    EXPECT_NEAR(list->Slot(10)->anchoredPosition().y, -20.0f, 1e-4f);
    EXPECT_NEAR(list->Slot(4)->anchoredPosition().y, 20.0f - 40.0f * (1.0f - std::cos(0.2f * 3.14159265f / 2.0f)),
                1e-3f);
}

TEST_F(ScrollListTestKit, CurveWithoutWidthStaysLevelAndWarnsOnce) {
    list->UseCurve = true;
    list->CurveHeight = 40.0f;
    list->CurveWidth = 0.0f;
    Fill(48, 0);
    Step(5);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(list->Slot(i)->anchoredPosition().y, 0.0f);
    EXPECT_EQ(Count("CurveWidth of 0"), 1);
}

TEST_F(ScrollListTestKit, SlideInRaisesTheMiddleFirst) {
    Fill(48, 0);
    list->SlideIn();
    EXPECT_EQ(list->Slot(5)->anchoredPosition().y, -200.0f);
    StepSeconds(0.3f);
    EXPECT_GT(list->Slot(5)->anchoredPosition().y, list->Slot(0)->anchoredPosition().y);
    StepSeconds(1.0f);
    for (int i = 0; i < 11; ++i) EXPECT_NEAR(list->Slot(i)->anchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollListTestKit, ScaleFactorWaitsForACanvasWithASize) {
    // The owner stands on a nested canvas with no size yet; the root canvas draws at twice the
    // pixels, so strip units are half a pixel once measured.
    canvas->SetScaleFactor(2.0f);
    engine::Canvas* nested = engine::Canvas::Create("Nested", engine::RenderMode::ScreenSpaceOverlay, 0, canvas->transform());
    engine::RectTransform* nestedRect = nested->rectTransform();
    nestedRect->SetAnchorMin(engine::Vector2(0.5f, 0.5f));
    nestedRect->SetAnchorMax(engine::Vector2(0.5f, 0.5f));
    nestedRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    owner->transform()->SetParent(nested->transform(), false);
    Fill(48, 0);
    EXPECT_TRUE(std::isfinite(list->ScaleFactor()));
    EXPECT_EQ(list->ScaleFactor(), 1.0f);

    nestedRect->SetSizeDelta(engine::Vector2(1024.0f, 768.0f));
    list->SlideIn();
    StepSeconds(2.0f);
    EXPECT_NEAR(list->ScaleFactor(), 0.5f, 1e-4f);
}

TEST_F(ScrollListTestKit, DebugMarkersFollowTheRing) {
    list->VisualizeDebug = true;
    Fill(48, 0);
    list->SlideItems(10.0f);
    StepSeconds(2.0f);
    auto* debugger = list->GetComponentInChildren<InfiniteScrollDebugger>();
    ASSERT_NE(debugger, nullptr);
    EXPECT_NEAR(debugger->Center->anchoredPosition().x, StripX(), 100.0f);
    EXPECT_NEAR(debugger->RightBounds->anchoredPosition().x, 500.0f, 1e-3f);
    EXPECT_EQ(Count("Error Unable to display visualizer"), 0);
}

}  // namespace
