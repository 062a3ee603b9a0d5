/*
 * Drives a scrolling list with made-up presses, drags, exits and releases, then checks the strip
 * position, the panels' counters and the log. Fill builds the ring of items, SlotScreen turns a
 * slot into a pointer position, Tap sends a whole click, and StepSeconds lets slides and glides
 * run. DragFrom leaves the press open and its end position in last, so a test that needs the lift
 * calls OnRelease itself. Log counts add up over a test, which is why later checks expect 2 where
 * an earlier one expected 1.
 */
#include "painting/lists/InfiniteScrollDivider.h"
#include "tests/painting/lists/ScrollListTestKit.h"

namespace {

// Slot 7 rests at strip x -200 and shows item2 on a ring of 48 centred on item0.
constexpr int kSideSlot = 7;

class ScrollTouchTest : public ScrollListTestKit {
protected:
    void SetUp() override {
        // The base SetUp has to run first, because list is used on the next line.
        ScrollListTestKit::SetUp();
        list->CenterWhenSelected = true;
    }
};

struct ClickCase {
    const char* name;
    // Sideways distance in screen units between press and release; 20 still selects and 21 does
    // not, so the limit itself counts as near.
    float moved;
    bool selects;
};

const ClickCase kClickCases[] = {{"Within20", 20.0f, true}, {"Beyond20", 21.0f, false}};

// The parameter comes in through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring in a second copy of that base.
class ScrollClickTest : public ScrollTouchTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ScrollClickTest, SelectsOnlyNearThePress) {
    const ClickCase& c = GetParam();
    Fill(48, 0);
    ScrollTestPanel* panel = PanelAt(kSideSlot);
    const engine::Vector2 at = SlotScreen(kSideSlot);
    Tap(at, at + engine::Vector2(c.moved, 0.0f));
    // The click is logged in both cases; distance decides only whether it goes on to select and
    // centre.
    EXPECT_EQ(Count("Click: "), 1);
    EXPECT_EQ(panel->Selects, c.selects ? 1 : 0);
    EXPECT_EQ(Count("Centering Selection..."), c.selects ? 1 : 0);
    // A selecting tap keeps the list busy while the strip slides, and one second is enough for the
    // slide to end. Item2 is then in the centre, while a rejected tap leaves item0 there.
    EXPECT_EQ(list->Busy(), c.selects);
    StepSeconds(1.0f);
    EXPECT_FALSE(list->Busy());
    EXPECT_EQ(CentreId(), c.selects ? "item2" : "item0");
}

// The name function turns each row's name into the test's suffix, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Clicks, ScrollClickTest, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollTouchTest, SecondTapDuringTheCentringSlideDoesNothing) {
    Fill(48, 0);
    Tap(SlotScreen(kSideSlot), SlotScreen(kSideSlot));
    // The check needs a slide still under way: 0.2 seconds is short enough for that, and the
    // ASSERT stops the test if it is not.
    StepSeconds(0.2f);
    ASSERT_TRUE(list->Busy());
    ScrollTestPanel* other = PanelAt(3);
    Tap(SlotScreen(3), SlotScreen(3));
    EXPECT_EQ(other->Selects, 0);
    EXPECT_EQ(Count("Centering Selection..."), 1);
    // The press ended the slide, and with it the selection.
    EXPECT_FALSE(list->Busy());
    EXPECT_FALSE(list->Sliding());

    StepSeconds(0.5f);
    Tap(SlotScreen(3), SlotScreen(3));
    // With the slide over, the same panel in the same slot takes a tap normally, so the
    // interrupted selection has left nothing that blocks the next one.
    EXPECT_EQ(other->Selects, 1);
    EXPECT_EQ(Count("Centering Selection..."), 2);
    StepSeconds(1.0f);
    EXPECT_EQ(CentreId(), other->Id());
}

TEST_F(ScrollTouchTest, TappingTheSelectedItemSelectsItAgain) {
    Fill(48, 0);
    // Without centring the strip stays put, so slot 7 shows the same panel for both taps.
    list->CenterWhenSelected = false;
    ScrollTestPanel* panel = PanelAt(kSideSlot);
    Tap(SlotScreen(kSideSlot), SlotScreen(kSideSlot));
    Tap(SlotScreen(kSideSlot), SlotScreen(kSideSlot));
    EXPECT_EQ(panel->Selects, 2);
    // A repeated tap calls Select again with no Unselect between; the panel is unselected only
    // once another one takes over.
    EXPECT_EQ(panel->Unselects, 0);
    ScrollTestPanel* next = PanelAt(kSideSlot - 1);
    Tap(SlotScreen(kSideSlot - 1), SlotScreen(kSideSlot - 1));
    EXPECT_EQ(panel->Unselects, 1);
    EXPECT_EQ(list->SelectedModule(), next);
}

TEST_F(ScrollTouchTest, FailedSelectionIsReportedAndFreesTheList) {
    Fill(48, 0);
    ScrollTestPanel* panel = PanelAt(kSideSlot);
    panel->FailSelect = true;
    Tap(SlotScreen(kSideSlot), SlotScreen(kSideSlot));
    // The logged line ends with the panel's own failure text, so this checks that the reason
    // passes from the panel through the list to the log.
    EXPECT_EQ(Count("Exception Caught attempting to select Scroll Module. it was told to fail"), 1);
    EXPECT_FALSE(list->Busy());
    // A failed Select is still followed by one Unselect, which lets the panel undo a half-made
    // selection, and no centring starts.
    EXPECT_EQ(panel->Unselects, 1);
    EXPECT_EQ(Count("Centering Selection..."), 0);
    panel->FailSelect = false;
    Tap(SlotScreen(kSideSlot), SlotScreen(kSideSlot));
    EXPECT_EQ(Count("Centering Selection..."), 1);
}

TEST_F(ScrollTouchTest, DragMovesTheStripAndReleaseFlings) {
    Fill(48, 0);
    // Ten steps of -40 move the strip to -400. Slots lie 100 apart, as slot 7 is two places from
    // the centre at -200, so the centre moves four items back from item0 and wraps round: 48 - 4 =
    // 44.
    DragFrom(SlotScreen(5), engine::Vector2(-40.0f, 0.0f), 10);
    EXPECT_FLOAT_EQ(StripX(), -400.0f);
    EXPECT_EQ(CentreId(), "item44");
    list->OnRelease(Pointer(last, {}, true, false));
    EXPECT_TRUE(list->Sliding());
    StepSeconds(0.1f);
    // A press stops the fling where it is.
    list->OnPress(Pointer(SlotScreen(5)));
    EXPECT_FALSE(list->Sliding());
    // The position is compared exactly, not within a tolerance, since a stopped strip must not
    // creep at all.
    const float stopped = StripX();
    StepSeconds(0.5f);
    EXPECT_EQ(StripX(), stopped);
    list->OnRelease(Pointer(SlotScreen(5)));
    EXPECT_FALSE(list->Touching());
}

TEST_F(ScrollTouchTest, StillListOnlyTakesTaps) {
    list->DragableItems = true;
    // Eleven items are too few to make the list scroll, so a drag moves neither the strip nor the
    // panel, even with DragableItems on. A tap still selects, but nothing is centred although
    // CenterWhenSelected is set.
    Fill(11);
    ASSERT_FALSE(list->ScrollActive());
    ScrollTestPanel* panel = PanelAt(kSideSlot);
    DragFrom(SlotScreen(kSideSlot), engine::Vector2(-30.0f, 20.0f), 3);
    EXPECT_EQ(StripX(), 0.0f);
    EXPECT_EQ(panel->Rect->anchoredPosition().y, 0.0f);
    list->OnRelease(Pointer(last, {}, true, false));
    Tap(SlotScreen(kSideSlot), SlotScreen(kSideSlot));
    EXPECT_EQ(panel->Selects, 1);
    EXPECT_EQ(Count("Centering Selection..."), 0);
}

struct LiftCase {
    const char* name;
    bool selected;
    bool divider;
    // Expected height after three upward steps of 20, so 60 for a panel that may lift and 0 for
    // one that may not.
    float lifted;
};

const LiftCase kLiftCases[] = {
    {"Plain", false, false, 60.0f},
    {"Selected", true, false, 0.0f},
    {"Divider", false, true, 0.0f},
};

class ScrollLiftTest : public ScrollTouchTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(ScrollLiftTest, OnlyUnselectedItemsLift) {
    const LiftCase& c = GetParam();
    list->DragableItems = true;
    list->DragOutDirection = DirectionType::Up;
    items = MakeItems(48);
    // The Id has to change before SetItems hands the items to the list. Index 2 is the item that
    // slot 7 shows.
    if (c.divider) items[2]->Id = "Divider";
    list->SetItems(items, owner, InvType::Color, "Panel", items[0]);
    Step(1);
    ScrollTestPanel* panel = PanelAt(kSideSlot);
    if (c.selected) list->SelectModule(panel, false);
    DragFrom(SlotScreen(kSideSlot), engine::Vector2(0.0f, 20.0f), 3);
    EXPECT_EQ(panel->Rect->anchoredPosition().y, c.lifted);
    EXPECT_EQ(StripX(), 0.0f);
    // The finger ends at about y 210 of 1536, a share of 0.137, which is below the lowest drag-out
    // limit of 0.155. The panel is therefore lifted but still belongs to the strip.
    EXPECT_EQ(panel->DragOuts, 0);
    list->OnRelease(Pointer(last, {}, true, false));
    EXPECT_EQ(panel->Returns, c.lifted > 0.0f ? 1 : 0);
    StepSeconds(0.05f);
    if (c.lifted > 0.0f) {
        // It glides home.
        EXPECT_GT(panel->Rect->anchoredPosition().y, 0.0f);
        EXPECT_LT(panel->Rect->anchoredPosition().y, c.lifted);
    }
    StepSeconds(0.3f);
    EXPECT_NEAR(panel->Rect->anchoredPosition().y, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Lifts, ScrollLiftTest, ::testing::ValuesIn(kLiftCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollDragOutLimit, RisesWithTheScreensShape) {
    // The limit is a share of the screen height. It stays at 0.155 up to aspect 1.3, rises evenly
    // to 0.2 at 2.3 and stays there: 1.8 is halfway, so 0.155 + 0.045 / 2 = 0.1775.
    const std::pair<float, float> cases[] = {{1.0f, 0.155f}, {1.3f, 0.155f}, {1.8f, 0.1775f}, {2.3f, 0.2f}, {3.0f, 0.2f}};
    for (const auto& [aspect, limit] : cases) EXPECT_NEAR(InfiniteScroll::DragOutLimit(aspect), limit, 1e-6f) << aspect;
}

TEST(ScrollDirection, SplitsAVectorIntoItsSides) {
    struct Case {
        engine::Vector2 v;
        DirectionType dir;
        bool exclusive;
        bool in;
    };
    // Exclusive demands that the other axis be zero, so (3, 5) is Up only when exclusive is false.
    // A zero component belongs to neither side, as (0, 5) is not Left, and the zero vector matches
    // None.
    const Case cases[] = {
        {{0.0f, 5.0f}, DirectionType::Up, true, true},     {{3.0f, 5.0f}, DirectionType::Up, true, false},
        {{3.0f, 5.0f}, DirectionType::Up, false, true},    {{3.0f, 0.0f}, DirectionType::Right, true, true},
        {{3.0f, 5.0f}, DirectionType::Right, true, false}, {{3.0f, 5.0f}, DirectionType::Right, false, true},
        {{-3.0f, -5.0f}, DirectionType::Down, false, true}, {{-3.0f, 5.0f}, DirectionType::Down, false, false},
        {{0.0f, 0.0f}, DirectionType::None, false, true},   {{0.0f, 5.0f}, DirectionType::Left, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InfiniteScroll::IsVectorInDirection(c.v, c.dir, c.exclusive), c.in)
            << c.v.x << "," << c.v.y << " dir " << static_cast<int>(c.dir) << " exclusive " << c.exclusive;
}

struct DragOutCase {
    const char* name;
    bool instant;
    bool selects;  // leaving the strip selects the panel
};

const DragOutCase kDragOutCases[] = {{"Instant", true, false}, {"Glides", false, false}, {"SelectedOnTheWayOut", true, true}};

class ScrollDragOutKit : public ScrollTouchTest {
protected:
    // Lifts the side panel above the limit (the fourth step reaches y 270 of 1536).
    ScrollTestPanel* LiftOut() {
        list->DragableItems = true;
        list->DragOutDirection = DirectionType::Up;
        Fill(48, 0);
        ScrollTestPanel* panel = PanelAt(kSideSlot);
        DragFrom(SlotScreen(kSideSlot), engine::Vector2(0.0f, 30.0f), 4);
        return panel;
    }
};

class ScrollDragOutTest : public ScrollDragOutKit, public ::testing::WithParamInterface<DragOutCase> {};

TEST_P(ScrollDragOutTest, LeavesTheStripAndComesBack) {
    // These steps repeat LiftOut because the panel's two options must be set after Fill has made
    // the panel and before the drag takes it out.
    list->DragableItems = true;
    list->DragOutDirection = DirectionType::Up;
    Fill(48, 0);
    ScrollTestPanel* panel = PanelAt(kSideSlot);
    panel->SetInstantReturnOnRelease(GetParam().instant);
    panel->SelectOnDragOut = GetParam().selects;
    DragFrom(SlotScreen(kSideSlot), engine::Vector2(0.0f, 30.0f), 4);
    ASSERT_EQ(panel->DragOuts, 1);
    EXPECT_EQ(panel->IsSelected(), GetParam().selects);
    EXPECT_TRUE(list->PlacingDraggedItem());
    // While out, the panel hangs under the owner instead of its slot, so the strip no longer
    // carries it; release puts it back under the same slot.
    EXPECT_EQ(panel->transform()->parent(), owner->transform());
    EXPECT_EQ(Count("[TEST] Force Pointer Exit: "), 1);
    // Out, it follows the finger both ways and the strip stays.
    const engine::Vector2 before = panel->Rect->anchoredPosition();
    list->OnDragStep(Pointer(last + engine::Vector2(25.0f, 10.0f), engine::Vector2(25.0f, 10.0f), true, false));
    EXPECT_FLOAT_EQ(panel->Rect->anchoredPosition().x, before.x + 25.0f);
    EXPECT_FLOAT_EQ(panel->Rect->anchoredPosition().y, before.y + 10.0f);
    EXPECT_EQ(StripX(), 0.0f);

    list->OnRelease(Pointer(last, {}, true, false));
    EXPECT_EQ(panel->Releases, 1);
    EXPECT_EQ(panel->Returns, 1);
    EXPECT_FALSE(list->PlacingDraggedItem());
    EXPECT_EQ(panel->transform()->parent(), list->Slot(kSideSlot)->transform());
    // An instant return is home as soon as OnRelease ends. Otherwise the panel is back under its
    // slot but still away from its centre, and glides in within 0.3 seconds.
    if (GetParam().instant) {
        EXPECT_EQ(panel->Rect->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
    } else {
        EXPECT_GT(panel->Rect->anchoredPosition().Magnitude(), 1.0f);
        StepSeconds(0.3f);
        EXPECT_NEAR(panel->Rect->anchoredPosition().Magnitude(), 0.0f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(DragOuts, ScrollDragOutTest, ::testing::ValuesIn(kDragOutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollDragOutKit, ExitWhileStillAClickDragsOutAnyWay) {
    list->DragableItems = true;
    list->DragOutDirection = DirectionType::Up;
    Fill(48, 0);
    ScrollTestPanel* panel = PanelAt(kSideSlot);
    list->OnPress(Pointer(SlotScreen(kSideSlot)));
    // The press still counts as a click here, so leaving the list takes the panel out even though
    // the exit is downward and the drag-out direction is Up. The touch stays open until the
    // release.
    list->OnExit(Pointer(engine::Vector2(824.0f, 20.0f), {}, false, true));  // below the list
    EXPECT_EQ(Count("Eligable"), 1);
    EXPECT_EQ(panel->DragOuts, 1);
    EXPECT_TRUE(list->Touching());
    list->OnRelease(Pointer(engine::Vector2(824.0f, 20.0f)));
    EXPECT_EQ(panel->Returns, 1);

    // Once dragging, leaving downward ends the press like a release.
    list->OnPress(Pointer(SlotScreen(kSideSlot)));
    list->OnExit(Pointer(engine::Vector2(824.0f, 20.0f), {}, true, false));
    EXPECT_EQ(Count("Not eligable"), 1);
    EXPECT_FALSE(list->Touching());
    EXPECT_EQ(panel->DragOuts, 1);
}

TEST_F(ScrollDragOutKit, PanelDestroyedWhileOutIsSkipped) {
    ScrollTestPanel* panel = LiftOut();
    ASSERT_TRUE(list->PlacingDraggedItem());
    owner->DestroyModule(panel);
    // Destruction takes effect with the step, so from here on panel must not be dereferenced. The
    // drag step and the release that follow have to cope with a panel that is gone, and the list
    // must take taps again afterwards.
    Step(1);
    list->OnDragStep(Pointer(last, engine::Vector2(5.0f, 5.0f), true, false));
    list->OnRelease(Pointer(last, {}, true, false));
    EXPECT_FALSE(list->PlacingDraggedItem());
    EXPECT_FALSE(list->Touching());
    StepSeconds(1.0f);
    Tap(SlotScreen(3), SlotScreen(3));
    EXPECT_EQ(Count("Centering Selection..."), 1);
}

TEST_F(ScrollDragOutKit, OwnerDestroyedWhilePanelIsOut) {
    ScrollTestPanel* panel = LiftOut();
    // These references do not keep their objects alive; they turn false once the object is
    // destroyed, which a raw pointer could not show.
    engine::Ref<ScrollTestPanel> out(panel);
    engine::Ref<InfiniteScroll> alive(list);
    list->SlideItems(20.0f);  // a slide whose end would reach the list
    engine::Object::Destroy(owner->gameObject());
    StepSeconds(2.0f);
    EXPECT_FALSE(out);
    EXPECT_FALSE(alive);
}

}  // namespace

namespace {

TEST_F(ScrollDragOutKit, ListDestroyedWhilePanelIsOutTakesThePanelAlong) {
    ScrollTestPanel* panel = LiftOut();
    engine::Ref<ScrollTestPanel> out(panel);
    // The panel is now outside the list's own hierarchy, so destroying the list's object would not
    // reach it by parentage alone. The list has to take it along.
    ASSERT_EQ(panel->transform()->parent(), owner->transform());
    engine::Object::Destroy(list->gameObject());
    Step(1);
    EXPECT_FALSE(out);
    EXPECT_EQ(owner->ModuleCount(), 10);
}

TEST_F(ScrollListTestKit, DividerStaysLevelWhileItsContainerRides) {
    engine::RectTransform* container = engine::RectTransform::Create("Slot", canvas->transform());
    engine::RectTransform* rect = engine::RectTransform::Create("Divider", container);
    rect->SetAnchoredPosition(engine::Vector2(25.0f, 0.0f));
    auto* divider = rect->gameObject()->AddComponent<InfiniteScrollDivider>();
    divider->Rect = rect;
    divider->Container = container;
    container->SetAnchoredPosition(engine::Vector2(0.0f, 30.0f));
    Step(2);
    // The container rose by 30, so the divider sits at -30 inside it and the two cancel out. Its x
    // of 25 is left as it was.
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(25.0f, -30.0f));
}

}  // namespace
