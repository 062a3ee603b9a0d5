/*
 * Drives the colouring HUD through signals and direct calls, then compares its selected tool,
 * colour and panel with what the test kit noted as sent. Start has to come before ShowHud, and
 * anything that shapes the tables has to be set before Start. The tests cover the choices made on
 * entry, short colour tables, the redo button's shrinking, and tools that have no panel or no main
 * brush.
 */
#include "painting/lists/Tool_Module.h"
#include "tests/painting/coloring/ColoringScreensTestKit.h"

namespace {

class HudTest : public ColoringScreensTestKit {};

TEST_F(HudTest, EntryPicksTheMarkerAndColour39EvenAfterAnEarlierTool) {
    Start();
    Signal::Send<SignalType::SelectColoringTool>(ToolType::Crayon);
    ASSERT_NE(ShowHud(), nullptr);
    // The crayon sent before the HUD existed is noted too, so the marker has to come as a later
    // entry.
    ASSERT_GE(notes.Tools.size(), 2u);
    EXPECT_EQ(notes.Tools.back(), ToolType::Marker);
    EXPECT_EQ(notes.Colors, std::vector<std::string>{"39"});
    EXPECT_EQ(hud->SelectedTool(), ToolType::Marker);
    EXPECT_EQ(hud->SelectedColorData().Id, "39");
    EXPECT_EQ(hud->SelectedPattern, "23");
    EXPECT_EQ(hud->SelectedStamp, "stamp_paw");
    // The marker's main brush (its row's, 2) went to the surfaces.
    ASSERT_FALSE(notes.Brushes.empty());
    EXPECT_EQ(notes.Brushes.back(), "2");
    ASSERT_NE(hud->SelectedModule(), nullptr);
    EXPECT_EQ(hud->SelectedModule()->Type, ToolType::Marker);
    EXPECT_EQ(hud->SelectedModule()->CurrentColor(), hud->SelectedColor());
    EXPECT_TRUE(hud->UndoShown());
    EXPECT_FALSE(hud->RedoShown());
}

// The starting colour of colour tables shorter than 40 rows.
struct ShortTableCase {
    const char* name;
    int rows;
    std::vector<std::string> sent;
    const char* warning;
};

class HudShortTableTest : public ColoringScreensTestKit, public ::testing::WithParamInterface<ShortTableCase> {};

TEST_P(HudShortTableTest, GivesTheLastRowOrNoColour) {
    // Set before Start, so that the HUD meets the short table on entry.
    colorRows = GetParam().rows;
    Start();
    ASSERT_NE(ShowHud(), nullptr);
    EXPECT_EQ(notes.Colors, GetParam().sent);
    EXPECT_EQ(log.Count(GetParam().warning), 1);
    EXPECT_EQ(hud->SelectedTool(), ToolType::Marker);
}

// Ids count from 0, so 39 rows end at "38" and colour "39" needs a fortieth row.
const ShortTableCase kShortTables[] = {
    {"ThirtyNine", 39, {"38"}, "its last row is the starting colour"},
    {"Empty", 0, {}, "no starting colour is sent"},
};

INSTANTIATE_TEST_SUITE_P(ShortTables, HudShortTableTest, ::testing::ValuesIn(kShortTables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, UndoShowsRedoAndANewStrokeOrTheLastRedoShrinksIt) {
    Start();
    ShowHud();
    struct Case {
        const char* name;
        bool stroke;  // a new undoable action; else a redo with nothing left to redo
    };
    // Both cases use the same HUD, so the second also shows that redo returns after it was hidden.
    for (const Case c : {Case{"stroke", true}, Case{"last redo", false}}) {
        SCOPED_TRACE(c.name);
        hud->HandleUndo();
        EXPECT_TRUE(hud->RedoShown());
        if (c.stroke)
            Signal::Send<SignalType::UndoItemAdded>();
        else
            hud->HandleRedo();
        // The button is still shown after the first tenth of a second and gone after the second,
        // so it shrinks before it hides.
        StepSeconds(0.1f);
        EXPECT_TRUE(hud->RedoShown());
        StepSeconds(0.1f);
        EXPECT_FALSE(hud->RedoShown());
    }
    // Shown again whole after the shrink.
    hud->HandleUndo();
    EXPECT_FLOAT_EQ(hud->RedoBtn->transform()->localScale().x, 1.0f);
}

TEST_F(HudTest, AColourWithoutAToolPanelChangesNothing) {
    Start();
    ShowHud();
    // With the tool box hidden, choosing a tool leaves no selected panel, and colour "5" is then
    // ignored in favour of the "39" from entry.
    hud->_hideToolBox = true;
    Signal::Send<SignalType::SelectColoringTool>(ToolType::Crayon);
    EXPECT_EQ(hud->SelectedModule(), nullptr);
    Signal::Send<SignalType::SelectColor>(*ColorOf("5"));
    EXPECT_EQ(hud->SelectedColorData().Id, "39");
    // A stamp colour tints the panel like a colour.
    hud->_hideToolBox = false;
    Signal::Send<SignalType::SelectColoringTool>(ToolType::Stamp);
    Signal::Send<SignalType::SelectStampColor>(*ColorOf("5"));
    EXPECT_EQ(hud->SelectedColorData().Id, "5");
    ASSERT_NE(hud->SelectedModule(), nullptr);
    EXPECT_EQ(hud->SelectedModule()->CurrentColor(), hud->SelectedColor());
}

TEST_F(HudTest, ToolsWithoutAMainBrushSendNoBrush) {
    Start();
    ShowHud();
    for (ToolType tool : {ToolType::Pattern, ToolType::Sticker, ToolType::Wand, ToolType::Crayon}) {
        // Cleared on each pass, because the marker's brush from entry is already noted.
        notes.Brushes.clear();
        Signal::Send<SignalType::SelectColoringTool>(tool);
        // The crayon is the counter-example: for it the right side is false, so a brush must have
        // been sent, while the other three must send none.
        EXPECT_EQ(notes.Brushes.empty(), tool != ToolType::Crayon) << EnumUtils::ToString(tool);
    }
}

}  // namespace
