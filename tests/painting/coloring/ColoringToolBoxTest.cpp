/*
 * Tests the tool box dialog from opening to closing: which choices shut it, which drawer a tool
 * brings, what it remembers between openings, the studio's variant and the layout by screen shape.
 * The suites on ToolBoxTest begin with the HUD shown and the box open; they send signals or call
 * the box, then step time until the slides are over. A tool change or a reopening can replace the
 * drawer, so tests fetch it again afterwards instead of keeping the old pointer. The studio and
 * shape suites call Start themselves, because their table or screen size has to be set before it.
 */
#include <functional>

#include "engine/platform/Screen.h"
#include "painting/coloring/ColorsDrawer.h"
#include "painting/coloring/StampsDrawer.h"
#include "painting/coloring/StickersDrawer.h"
#include "painting/lists/InfiniteGroupScroll.h"
#include "painting/lists/Tool_Module.h"
#include "painting/surfaces/StickerSurface.h"
#include "tests/painting/coloring/ColoringScreensTestKit.h"

namespace {

// A fatal failure in SetUp makes the test framework skip the test body, so the tests can use hud
// and box without checking them again.
class ToolBoxTest : public ColoringScreensTestKit {
protected:
    void SetUp() override {
        ColoringScreensTestKit::SetUp();
        Start();
        ASSERT_NE(ShowHud(), nullptr);
        ASSERT_NE(OpenBox(), nullptr);
    }
};

// Each choice, and whether the box stays shown after it.
struct ChoiceCase {
    const char* name;
    // The fixture is passed in because the table of choices is built before any fixture exists.
    // Choices that need the box or an inventory colour reach them through it.
    std::function<void(ToolBoxTest&)> choose;
    bool stays;
};

// The eraser and the crayon are sent by the same signal, yet only the eraser closes the box. In
// the same way a stamp closes it while a stamp's colour does not, so the box must look at what was
// chosen.
const ChoiceCase kChoices[] = {
    {"Colour", [](ToolBoxTest& t) { Signal::Send<SignalType::SelectColor>(*t.ColorOf("7")); }, false},
    {"Stamp", [](ToolBoxTest&) { Signal::Send<SignalType::SelectStamp>(StampItem("star", "star", "g1", nullptr)); }, false},
    {"Pattern", [](ToolBoxTest&) { Signal::Send<SignalType::SelectPattern>(std::string("24")); }, false},
    {"Sticker", [](ToolBoxTest&) {
         StickerData row;
         row.Id = "cat";
         Signal::Send<SignalType::SelectSticker>(StickerItem(row), engine::Vector2(100.0f, 100.0f));
     }, false},
    {"Eraser", [](ToolBoxTest&) { Signal::Send<SignalType::SelectColoringTool>(ToolType::Eraser); }, false},
    {"Close", [](ToolBoxTest& t) { t.box->SelectCloseBox(); }, false},
    {"Background", [](ToolBoxTest& t) { t.box->SelectCloseBox(); }, false},
    {"StampColour", [](ToolBoxTest& t) { Signal::Send<SignalType::SelectStampColor>(*t.ColorOf("4")); }, true},
    {"WandEffect", [](ToolBoxTest&) { Signal::Send<SignalType::SelectEffect>(EffectItem("sparkle", "", 0.0f)); }, true},
    {"DrawingTool", [](ToolBoxTest&) { Signal::Send<SignalType::SelectColoringTool>(ToolType::Crayon); }, true},
};

class ToolBoxChoiceTest : public ToolBoxTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ToolBoxChoiceTest, ClosesOrStaysOpen) {
    ASSERT_TRUE(BoxShown());
    GetParam().choose(*this);
    StepSeconds(1.5f);
    EXPECT_EQ(BoxShown(), GetParam().stays);
    // BoxShown is also false while the box is still leaving. This second check asks for a box that
    // is fully hidden 1.5 seconds after the choice.
    EXPECT_EQ(box->IsHidden(), !GetParam().stays);
    if (!GetParam().stays) {
        EXPECT_EQ(box->ActiveDrawer(), nullptr);
        EXPECT_FALSE(box->BackgroundButton->activeSelf());
        // Closing must hand pinching back to the surface's own setting, which need not be true, so
        // the two are compared instead of expecting true.
        EXPECT_TRUE(surfaces->CanPinch() == surfaces->PinchAllowed);
    }
}

// The case names become part of the test names, where the framework accepts no spaces; hence
// "StampColour" in one word.
INSTANTIATE_TEST_SUITE_P(Choices, ToolBoxChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolBoxTest, OpensOnTheMarkersColoursWithPinchOff) {
    EXPECT_EQ(box->SelectedTool(), ToolType::Marker);
    EXPECT_EQ(DrawerKind(), "Colors");
    EXPECT_EQ(Drawer()->State(), DrawerState::Open);
    EXPECT_FALSE(surfaces->CanPinch());
    EXPECT_EQ(log.Count("Enter Coloring Tools"), 1);
    // Outside the studio: the start-up table on 5 slots, the marker at the centre.
    EXPECT_FALSE(box->Studio());
    EXPECT_EQ(box->ToolsScroll->SlotCount(), 5);
    // The marker selected, the list centred on its first tool.
    ASSERT_NE(box->ToolsScroll->SelectedItem(), nullptr);
    // Selection and centring are separate: the marker is the selected tool while the crayon, the
    // first row, sits in the middle.
    EXPECT_EQ(box->ToolsScroll->SelectedItem()->Id, "marker");
    EXPECT_EQ(CentredId(box->ToolsScroll.Get()), "crayon");
    EXPECT_NEAR(box->LidAngle(), 65.0f, 0.01f);
}

TEST_F(ToolBoxTest, CrayonToPencilSwapsTheColoursDrawer) {
    PickTool(ToolType::Crayon);
    auto* colours = dynamic_cast<ColorsDrawer*>(Drawer());
    ASSERT_NE(colours, nullptr);
    // The spacing shows which tool the drawer was laid out for: 92 for crayons and 85 for pencils.
    EXPECT_FLOAT_EQ(colours->Scroll->HorzSpacing, 92.0f);
    // Kept as the base type to match what Drawer returns. Once the swap is over only its address
    // is compared, because the drawer behind it has been replaced.
    ColoringDrawer* crayonDrawer = colours;
    Signal::Send<SignalType::SelectColoringTool>(ToolType::Pencil);
    // The crayon's drawer slides out (0.3 s) before the pencil's is made.
    StepSeconds(0.15f);
    // At 0.15 seconds the slide is half done, so the old drawer must still be the active one.
    EXPECT_EQ(Drawer(), crayonDrawer);
    EXPECT_EQ(crayonDrawer->State(), DrawerState::Closing);
    StepSeconds(1.0f);
    colours = dynamic_cast<ColorsDrawer*>(Drawer());
    ASSERT_NE(colours, nullptr);
    EXPECT_NE(static_cast<ColoringDrawer*>(colours), crayonDrawer);
    EXPECT_FLOAT_EQ(colours->Scroll->HorzSpacing, 85.0f);
    ASSERT_NE(colours->Scroll->Panel(0), nullptr);
    // The panel's name shows that the pencil's own swatch was used, which the spacing alone would
    // not prove.
    EXPECT_EQ(colours->Scroll->Panel(0)->Name, "Pencil_Swatch");
    EXPECT_TRUE(BoxShown());
}

TEST_F(ToolBoxTest, AStampIsRememberedOnReopeningAndForgottenAfterAToolChange) {
    PickTool(ToolType::Stamp);
    EXPECT_EQ(DrawerKind(), "Stamps");
    Signal::Send<SignalType::SelectStamp>(*surfaces->Assets->GetItem<StampItem>(InvType::Stamp, "heart"));
    StepSeconds(1.5f);
    EXPECT_FALSE(BoxShown());
    // The box itself keeps the chosen id while it is closed and hands it to the stamps drawer at
    // the next opening.
    EXPECT_EQ(box->LastSelected(), "heart");
    OpenBox();
    auto* stamps = dynamic_cast<StampsDrawer*>(Drawer());
    ASSERT_NE(stamps, nullptr);
    ASSERT_NE(stamps->Selected(), nullptr);
    // Selected is the stamp the drawer settled on, and SelectedId is the id it was handed. Here
    // they agree; after the tool change below the handed id is empty.
    EXPECT_EQ(stamps->Selected()->Id, "heart");
    EXPECT_EQ(stamps->SelectedId(), "heart");
    // Going to another tool clears the remembered id, so coming back to the stamps hands over
    // nothing.
    PickTool(ToolType::Crayon);
    EXPECT_EQ(box->LastSelected(), "");
    PickTool(ToolType::Stamp);
    stamps = dynamic_cast<StampsDrawer*>(Drawer());
    ASSERT_NE(stamps, nullptr);
    // Nothing handed over: the selection is the HUD's stamp.
    EXPECT_EQ(stamps->SelectedId(), "");
    ASSERT_NE(stamps->Selected(), nullptr);
    // Compared with the HUD's value and not a fixed id, because the HUD decides when no id is
    // handed over.
    EXPECT_EQ(stamps->Selected()->Id, hud->SelectedStamp);
}

TEST_F(ToolBoxTest, AStampColourKeepsTheStampCentredAndTheMissingColourEmpty) {
    PickTool(ToolType::Stamp);
    auto* stamps = dynamic_cast<StampsDrawer*>(Drawer());
    ASSERT_NE(stamps, nullptr);
    Signal::Send<SignalType::SelectStamp>(*surfaces->Assets->GetItem<StampItem>(InvType::Stamp, "heart"));
    // The stamp choice hides the box; show it again at once with the stamps drawer.
    StepSeconds(1.5f);
    OpenBox();
    // The box was closed and opened again since the first lookup, so the earlier pointer must not
    // be used any more.
    stamps = dynamic_cast<StampsDrawer*>(Drawer());
    ASSERT_NE(stamps, nullptr);
    ASSERT_EQ(stamps->ColorsData().size(), 3u);
    // The id without a row keeps its place as null instead of being dropped, so the list still has
    // three entries and "4" stays at index 2.
    EXPECT_EQ(stamps->ColorsData()[1], nullptr);
    Signal::Send<SignalType::SelectStampColor>(*ColorOf("4"));
    Step(2);
    EXPECT_TRUE(BoxShown());
    // Choosing a colour must not move the stamp list away from the chosen stamp.
    EXPECT_EQ(CentredId(stamps->StampsScroll.Get()), "heart");
    ASSERT_NE(stamps->SelectedColor(), nullptr);
    EXPECT_EQ(stamps->SelectedColor()->Id, "4");
    // The tool list is bound again around its first tool; the HUD took the colour.
    EXPECT_EQ(CentredId(box->ToolsScroll.Get()), "crayon");
    EXPECT_EQ(hud->SelectedColorData().Id, "4");
}

TEST_F(ToolBoxTest, StickersDrawerReselectsOnAPlainCloseAndFinalizesOnAnotherTool) {
    // A sticker on the canvas, then the box opened on the stickers drawer.
    surfaces->EnableStickerSurface(false);
    auto item = surfaces->Assets->GetItem<StickerItem>(InvType::Sticker, "cat");
    // The sticker is placed with the box closed, so that each case below starts with an opening of
    // its own.
    box->SelectCloseBox();
    StepSeconds(1.5f);
    // The item is shared with the inventory, so the flag is set for this one signal only and then
    // taken back, before the drawer shows the same item.
    item->DragOut = true;
    Signal::Send<SignalType::SelectSticker>(*item, engine::Vector2(1024.0f, 768.0f));
    item->DragOut = false;
    ASSERT_NE(surfaces->Stickers->CurrentSticker(), nullptr);
    EXPECT_EQ(hud->SelectedSticker, "cat");
    struct Case {
        const char* name;
        bool otherTool;
    };
    // The order of the cases matters. The plain close gives the sticker back as the current one,
    // which the second case needs; the second case finalizes it and leaves none.
    for (const Case c : {Case{"plain close", false}, Case{"another tool", true}}) {
        SCOPED_TRACE(c.name);
        OpenBox();
        PickTool(ToolType::Sticker);
        ASSERT_EQ(DrawerKind(), "Stickers");
        // Opening the stickers drawer lets go of the sticker on the canvas; how the drawer is left
        // decides what happens to it.
        EXPECT_EQ(surfaces->Stickers->CurrentSticker(), nullptr);
        // Counted after the drawer is open, so that only the way out can raise the number.
        const int drawn = notes.Drawn;
        if (c.otherTool) {
            PickTool(ToolType::Crayon);
            // The sticker is drawn at the tool change, while the box is still open. The count
            // after the close must be the same, so closing does not draw it a second time.
            EXPECT_EQ(notes.Drawn, drawn + 1);
            box->SelectCloseBox();
        } else {
            box->SelectCloseBox();
        }
        StepSeconds(1.5f);
        EXPECT_EQ(surfaces->Stickers->CurrentSticker() != nullptr, !c.otherTool);
        EXPECT_EQ(notes.Drawn, c.otherTool ? drawn + 1 : drawn);
    }
}

TEST_F(ToolBoxTest, ThePatternsDrawerArmsTheRememberedPatternAtOpen) {
    PickTool(ToolType::Pattern);
    Signal::Send<SignalType::SelectPattern>(std::string("24"));
    StepSeconds(1.5f);
    // The first choice of the pattern may have logged the same line. Clearing the log makes the
    // single line below belong to the reopening.
    log.Clear();
    OpenBox();
    EXPECT_EQ(DrawerKind(), "Patterns");
    EXPECT_EQ(Drawer()->SelectedItemId(), "24");
    EXPECT_EQ(log.Count("Setting Pattern to:"), 1);
}

TEST_F(ToolBoxTest, OpeningTwiceKeepsTheListAndOnlyRecentresIt) {
    PickTool(ToolType::Crayon);
    box->SelectCloseBox();
    StepSeconds(1.5f);
    // The first panel's address is kept: if it is the same after the reopening, the list was not
    // built again.
    InfiniteScrollModule* before = box->ToolsScroll->Panel(0);
    OpenBox();
    EXPECT_EQ(box->ToolsScroll->Panel(0), before);
    EXPECT_EQ(CentredId(box->ToolsScroll.Get()), "crayon");
    EXPECT_EQ(box->SelectedTool(), ToolType::Crayon);
    EXPECT_EQ(DrawerKind(), "Colors");
    // The opening in SetUp and the one here make two entries, and the single close between them
    // makes one exit.
    EXPECT_EQ(log.Count("Enter Coloring Tools"), 2);
    EXPECT_EQ(log.Count("Exit Coloring Tools"), 1);
}

TEST_F(ToolBoxTest, TheLipShowsPastThirtyDegreesBothWays) {
    // This name hides the fixture's Step inside this test. No frames are needed here, since the
    // lid is posed by direct calls.
    struct Step {
        bool opening;
        // The share of the motion, which runs the other way when closing: the angle is 65 * p on
        // opening and 65 * (1 - p) on closing. So 0.47 opens to 30.55 degrees and shows the lip,
        // while 0.54 closes to 29.9 and hides it.
        float p;
        bool lip;
    };
    // 30 degrees is p = 30 / 65 = 0.4615 of the way.
    const Step steps[] = {{true, 0.0f, false}, {true, 0.46f, false}, {true, 0.47f, true}, {true, 1.0f, true},
                          {false, 0.53f, true}, {false, 0.54f, false}, {false, 1.0f, false}};
    // SetUp left the lid open, so it is put into the closed state first. The steps then run in
    // order on the same box, each from where the last one ended.
    box->LidLip->SetActive(false);
    box->LidTop->SetActive(true);
    box->LidCloseUpdate(1.0f);
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.opening << " " << s.p);
        if (s.opening)
            box->LidOpenUpdate(s.p);
        else
            box->LidCloseUpdate(s.p);
        EXPECT_EQ(box->ShowingLip(), s.lip);
        EXPECT_EQ(box->LidLip->activeSelf(), s.lip);
        EXPECT_EQ(box->LidTop->activeSelf(), !s.lip);
    }
    // The shading: the open box's back is full white, the page behind 40 % dark.
    box->LidOpenUpdate(1.0f);
    EXPECT_FLOAT_EQ(box->BoxBack->color().r, 1.0f);
    EXPECT_FLOAT_EQ(box->LidInnerTop->color().r, 0.54f);
    EXPECT_FLOAT_EQ(box->BackgroundImg->color().a, 0.4f);
    box->LidOpenUpdate(0.0f);
    EXPECT_NEAR(box->BoxBack->color().r, 0.46f, 1e-5f);
}

// The drawer protocol on a drawer whose motions end only when the test says.
class HeldDrawer : public ColoringDrawer {
public:
    // The two handlers only count. The state moves on when FinishOpen or FinishClose calls the
    // base class's Opened or Closed, so a test can hold the drawer in the middle of a motion as
    // long as it likes.
    int Opens = 0, Closes = 0;
    void Reset(DialogController*) override {}
    void HandleOpen() override { ++Opens; }
    void HandleClose() override { ++Closes; }
    void FinishOpen() { Opened(); }
    void FinishClose() { Closed(); }
};

TEST_F(ToolBoxTest, CloseDuringOpeningWaitsAndASecondCloseReplacesTheFirst) {
    engine::RectTransform* rect = engine::RectTransform::Create("Held", box->transform());
    auto* drawer = rect->gameObject()->AddComponent<HeldDrawer>();
    // This drawer is made by hand under the box and set up here; the box does not treat it as its
    // active drawer.
    drawer->InitializeBase("Held", box, engine::Vector2());
    std::vector<std::string> ran;
    drawer->Open("", [&ran] { ran.push_back("opened"); });
    EXPECT_EQ(drawer->State(), DrawerState::Opening);
    drawer->Close([&ran] { ran.push_back("first close"); });
    // A close asked for during the opening is only stored: HandleClose must not run until the
    // opening has ended.
    EXPECT_EQ(drawer->Closes, 0);
    drawer->FinishOpen();
    // The opened action gave way to the close.
    EXPECT_EQ(drawer->State(), DrawerState::Closing);
    EXPECT_EQ(drawer->Closes, 1);
    // During a closing a new close only takes over the action to run at the end. The first close's
    // action is dropped, as was the opened action, so one entry is expected in the list.
    drawer->Close([&ran] { ran.push_back("second close"); });
    drawer->FinishClose();
    EXPECT_EQ(drawer->State(), DrawerState::Inactive);
    EXPECT_EQ(ran, std::vector<std::string>{"second close"});
    // Closed again while inactive: the action runs at once.
    drawer->Close([&ran] { ran.push_back("idle close"); });
    EXPECT_EQ(ran.back(), "idle close");
}

TEST_F(ToolBoxTest, AQueuedOpenAfterTheBoxIsGoneDoesNothing) {
    PickTool(ToolType::Crayon);
    Signal::Send<SignalType::SelectColoringTool>(ToolType::Stamp);
    // After two frames the crayon's drawer is still sliding out, and the stamps drawer waits for
    // it.
    Step(2);
    ColoringDrawer* closing = Drawer();
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->State(), DrawerState::Closing);
    dialogs->Remove<ColoringTools_Ctrl>();
    // The dialog is gone, so the fixture's pointer is cleared; the kit's helpers test it for null.
    box = nullptr;
    // Much longer than the slide of 0.3 seconds, so a waiting open would have had its turn by now.
    StepSeconds(2.0f);
    EXPECT_EQ(dialogs->GetDialog<ColoringTools_Ctrl>(), nullptr);
    // These words are in the warning about a missing drawer, so their absence shows that the
    // waiting open did not try to make one.
    EXPECT_FALSE(log.Contains("does not exist"));
}

TEST_F(ToolBoxTest, AMissingDrawerTemplateIsWarnedAndLeavesNoDrawer) {
    box->SelectCloseBox();
    StepSeconds(1.5f);
    // The template is taken out of the living box while it is closed. The wand's drawer is of the
    // Effects kind and needs it, but the box must stay open without a drawer.
    box->Modules.erase(std::remove_if(box->Modules.begin(), box->Modules.end(),
                                      [](const auto& m) { return m.Name == "EffectsDrawer"; }),
                       box->Modules.end());
    OpenBox();
    PickTool(ToolType::Wand);
    EXPECT_EQ(log.Count("The Drawer: Effects does not exist."), 1);
    EXPECT_EQ(Drawer(), nullptr);
    EXPECT_TRUE(BoxShown());
}

// The studio's box: its own table on 11 slots, the start-up table when that table fails.
struct StudioCase {
    const char* name;
    // Given to the kit as skbTable; an empty text means the table is not registered at all.
    std::string table;
    int tools;  // rows of the table in use
    bool error;
};

// Built on the kit and not on ToolBoxTest, whose SetUp would call Start before the studio table
// could be set.
class StudioBoxTest : public ColoringScreensTestKit, public ::testing::WithParamInterface<StudioCase> {};

TEST_P(StudioBoxTest, UsesItsOwnTableOrFallsBack) {
    skbTable = GetParam().table;
    Start();
    ShowHud();
    auto setup = std::make_shared<ColoringToolsSetup>(hud->SelectedColor(), std::vector<std::string>{"eraser"});
    setup->SkB = true;
    // The box is shown directly with a setup that marks it as the studio's; the kit's OpenBox
    // hands over no setup.
    dialogs->Show<ColoringTools_Ctrl>("PerspectiveCanvas", setup);
    StepSeconds(1.5f);
    box = dialogs->GetDialog<ColoringTools_Ctrl>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Studio());
    EXPECT_EQ(box->ToolsScroll->SlotCount(), 11);
    ASSERT_NE(box->Tools(), nullptr);
    // The table in use and the inventory items are counted separately. The excluded eraser is
    // missing from the items only, so the start-up table still has 12 rows while 11 items are
    // offered.
    EXPECT_EQ(static_cast<int>(box->Tools()->Tools.size()), GetParam().tools);
    EXPECT_EQ(log.Contains("SkBToolsData did not load"), GetParam().error);
    // The exclusion leaves 11 of the 12 inventory tools.
    EXPECT_EQ(box->ToolItems().size(), 11u);
    EXPECT_EQ(DrawerKind(), "Colors");
}

// The studio's own table leaves out row 4, the pen, so 11 rows prove that it was used and 12 that
// the box fell back on the start-up table.
const StudioCase kStudio[] = {
    {"OwnTable", ColoringScreensTestKit::ToolsTable("SkBToolsData", 4), 11, false},
    {"Unreadable", "not a table", 12, true},
    {"Missing", "", 12, true},
};

INSTANTIATE_TEST_SUITE_P(Studio, StudioBoxTest, ::testing::ValuesIn(kStudio),
                         [](const auto& info) { return std::string(info.param.name); });

// The layout by screen shape.
struct ShapeCase {
    int width, height;
    float boxY, frontZ, drawersZ;
};

class ToolBoxShapeTest : public ColoringScreensTestKit, public ::testing::WithParamInterface<ShapeCase> {
protected:
    // The kit's constructor has already asked for 2048 x 1536. This one runs after it and replaces
    // the size, still before SetUp.
    ToolBoxShapeTest() { ScreenSize(GetParam().width, GetParam().height); }
};

TEST_P(ToolBoxShapeTest, WideScreensRaiseTheBox) {
    Start();
    ShowHud();
    OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->Box->anchoredPosition().y, GetParam().boxY, 0.01f);
    EXPECT_NEAR(box->BoxFront->anchoredPosition3D().z, GetParam().frontZ, 0.01f);
    EXPECT_NEAR(box->SwatchDrawers->anchoredPosition3D().z, GetParam().drawersZ, 0.01f);
}

// A ratio of exactly 1.35 still gets the normal layout. At 2400 / 1080 = 2.22 the box sits 50
// units higher, and its front and the drawers are moved along z.
const ShapeCase kShapes[] = {
    {2048, 1536, -100.0f, 0.0f, 0.0f},   // 1.33
    {1536, 2048, -100.0f, 0.0f, 0.0f},   // portrait, the same shape
    {2160, 1600, -100.0f, 0.0f, 0.0f},   // 1.35 exactly
    {2400, 1080, -50.0f, -100.0f, -540.0f},
};

INSTANTIATE_TEST_SUITE_P(Shapes, ToolBoxShapeTest, ::testing::ValuesIn(kShapes), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace

namespace {

// A stamp tool panel without a model keeps its preview on its own container; bound to another
// tool it must keep that container.
TEST_F(ToolBoxTest, AToolPanelBoundAgainKeepsItsContainer) {
    auto* panel = dynamic_cast<Tool_Module*>(box->ToolsScroll->Panel(0));
    ASSERT_NE(panel, nullptr);
    // The stamp is bound first so that its preview sits on the panel's own container; binding the
    // crayon then has to clear the preview without removing the container.
    panel->SetData(surfaces->Assets->GetItem(InvType::Tool, "stamp"));
    panel->SetData(surfaces->Assets->GetItem(InvType::Tool, "crayon"));
    // Two frames pass so that a removal put off to the end of a frame would show in the check
    // below.
    Step(2);
    EXPECT_TRUE(panel->ToolContainer);
    EXPECT_EQ(panel->Type, ToolType::Crayon);
}

}  // namespace
