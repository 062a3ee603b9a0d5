// The reveal's dot background: where the dots stand, the rings and delays, and the dots' moves
// on the reveal screen's own "RevealDot" template.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "collection/reveal/PetRevealSetUp.h"
#include "collection/reveal/PetReveal_Ctrl.h"
#include "collection/reveal/RevealDotGrid.h"
#include "core/tween/LumoTweenSet.h"
#include "places/dialogs/DialogManager.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

// Checks the dot grid in two layers. Plain tests call the static layout and delay functions with
// no scene; fixture tests load 112 dots onto an open reveal screen and step time through opening,
// recolouring and folding. The list holds the dots row by row, top row first, so a dot's index is
// row * 14 + column, and the tests pick dots by that index. Each fixture test starts the reveal
// itself, and those that recolour or fold first let the opening run out, so that two moves do not
// overlap.
TEST(RevealDotGridTest, TwoHundredApartTheGridIsFourteenByEight) {
    const engine::Vector2 spacing(200.0f, 200.0f);
    EXPECT_EQ(RevealDotGrid::Columns(spacing), 14);
    EXPECT_EQ(RevealDotGrid::Rows(spacing), 8);
    const std::vector<engine::Vector2> dots = RevealDotGrid::Positions(spacing);
    ASSERT_EQ(dots.size(), 112u);
    for (int j = 0; j < 14; ++j) {
        // Even rows run from -1300 to 1300 and odd rows from -1400 to 1200, so neighbouring rows
        // are offset by half a step.
        EXPECT_FLOAT_EQ(dots[j].x, -1300.0f + 200.0f * j);
        EXPECT_FLOAT_EQ(dots[j].y, 668.0f);
        EXPECT_FLOAT_EQ(dots[14 + j].x, -1400.0f + 200.0f * j);  // odd rows are not shifted
        EXPECT_FLOAT_EQ(dots[14 + j].y, 468.0f);
    }
    // The last dot is in row 7: 668 - 7 * 200 = -732.
    EXPECT_FLOAT_EQ(dots.back().y, -732.0f);
    // A zero step on one axis is enough to give an empty grid, even though the other one is valid.
    EXPECT_EQ(RevealDotGrid::Positions(engine::Vector2(0.0f, 200.0f)).size(), 0u);
}

TEST(RevealDotGridTest, RingsAndDelays) {
    EXPECT_EQ(RevealDotGrid::RingRadii(4), (std::vector<float>{0.0f, 700.0f, 1400.0f, 2100.0f}));
    const float row = 0.05f, d = 1.0f;
    struct Case {
        int k;
        float open, fold;
    };
    // Opening depends on the row alone, folding on the distance from column 7 alone. Index 111 is
    // row 7, column 13: it opens after 7 * 0.05 = 0.35 s and folds after 1 + 6 * 0.05 = 1.3 s.
    const Case cases[] = {
        {7, 0.0f, d},                 // column 7: the middle goes first
        {0, 0.0f, d + 7 * row},       // column 0
        {13, 0.0f, d + 6 * row},      // column 13
        {14 + 7, row, d},             // the next row opens one step later
        {14 * 7 + 13, 7 * row, d + 6 * row},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(RevealDotGrid::OpenDelay(c.k, 14, row), c.open) << c.k;
        EXPECT_FLOAT_EQ(RevealDotGrid::FoldDelay(c.k, 14, row, d), c.fold) << c.k;
    }
}

class RevealDotsTest : public CollectionTestKit {
protected:
    void SetUp() override {
        CollectionTestKit::SetUp();
        UseShippedAssets();
        ASSERT_TRUE(InitializeAll());
        dialogs = Get<DialogManager>("DialogManager");
        dialogs->Show<PetReveal_Ctrl>("ModalCanvas", std::make_shared<PetRevealSetUp>("", UnlockMethod::Manual, true, 0));
        // The dialog needs some frames to become active; the limit of 60 makes a failed opening
        // end at the null check below instead of looping for ever.
        for (int i = 0; i < 60 && !dialogs->IsDialogActive<PetReveal_Ctrl>(); ++i) Step();
        screen = dialogs->GetActiveDialog<PetReveal_Ctrl>();
        ASSERT_NE(screen, nullptr);
        container = engine::RectTransform::Create("BackgroundContainer", screen->transform());
        grid.Load(*screen, container);
        // The tests index dots 0, 7, 20 and 21 directly, so a short grid has to stop them here.
        ASSERT_EQ(grid.Dots().size(), 112u);
    }

    static float Size(const engine::Ref<engine::RectTransform>& rect) { return rect->sizeDelta().x; }

    DialogManager* dialogs = nullptr;
    PetReveal_Ctrl* screen = nullptr;
    engine::RectTransform* container = nullptr;
    RevealDotGrid grid;
};

TEST_F(RevealDotsTest, OpenedDotsGrowRowByRowAndEndAtTheirSizes) {
    const RevealDotModule& first = *grid.Dots().front();
    EXPECT_FLOAT_EQ(first.Rect->anchoredPosition().x, -1300.0f);
    EXPECT_FLOAT_EQ(first.Rect->anchoredPosition().y, 668.0f);
    EXPECT_FLOAT_EQ(Size(first.Rect), 0.0f);
    EXPECT_FLOAT_EQ(Size(first.DotContainer), 0.0f);
    EXPECT_FLOAT_EQ(first.DotPattern->color().a, 0.0f);
    grid.StartReveal();
    EXPECT_EQ(first.Animation()->Tag(), "openDot");
    EXPECT_FLOAT_EQ(first.DotExtra->anchoredPosition().y, 200.0f);
    StepSeconds(grid.DotPopSpeed * 0.5f);
    EXPECT_GT(Size(first.Rect), 0.0f);
    EXPECT_FLOAT_EQ(Size(grid.Dots().back()->Rect), 0.0f);  // the last row waits 7 steps
    // The last row starts seven row delays late, then needs its full pop time; the extra 1.5 s
    // leaves room for the inner parts to settle.
    StepSeconds(grid.DotPopSpeed + 7 * grid.DotRowDelay + 1.5f);
    for (const auto& dot : grid.Dots()) {
        EXPECT_FLOAT_EQ(Size(dot->Rect), grid.DotSize);
        EXPECT_FLOAT_EQ(Size(dot->DotContainer), RevealDotModule::kInnerSize);
        EXPECT_FLOAT_EQ(Size(dot->DotExtra3), RevealDotModule::kInnerSize);
        EXPECT_FALSE(dot->Animating());
    }
}

TEST_F(RevealDotsTest, ARemovedDotStopsOnlyItsOwnMove) {
    grid.StartReveal();
    Step();
    RevealDotModule* gone = grid.Dots()[20].Get();
    // This shared pointer keeps the tween set alive after its dot is destroyed, so it can still be
    // asked whether it runs.
    std::shared_ptr<LumoTweenSet> goneSet = gone->Animation();
    screen->DestroyModule(gone);
    Step();
    EXPECT_FALSE(goneSet->Active());
    int moving = 0;
    // The destroyed dot's reference may be dead, so each one is tested before use. Rows still
    // waiting for their delay count as moving too, which gives 112 - 1 = 111.
    for (const auto& dot : grid.Dots())
        if (dot && dot->Animating() && dot->Animation()->Active()) ++moving;
    EXPECT_EQ(moving, 111);
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(Size(grid.Dots()[21]->Rect), grid.DotSize);
}

TEST_F(RevealDotsTest, ColoursChangeRingByRingFromTheCentre) {
    grid.StartReveal();
    StepSeconds(3.0f);
    engine::Color changed;
    ASSERT_TRUE(engine::Color::TryParseHex("EE4BAA", changed));
    // White is passed here, yet the backgrounds are expected to end at EE4BAA, so their colour
    // does not come from the last argument.
    grid.Change(false, nullptr, engine::Color::White());
    // The dot nearest the centre is in ring 1, a corner dot in ring 3.
    const RevealDotModule* nearDot = nullptr;
    const RevealDotModule* farDot = nullptr;
    // With dots 200 apart the nearest one is at (0, 68) and the farthest at (-1400, -732), about
    // 1580 from the centre.
    for (const auto& dot : grid.Dots()) {
        const float distance = dot->Rect->anchoredPosition().Magnitude();
        if (nearDot == nullptr || distance < nearDot->Rect->anchoredPosition().Magnitude()) nearDot = dot.Get();
        if (farDot == nullptr || distance > farDot->Rect->anchoredPosition().Magnitude()) farDot = dot.Get();
    }
    ASSERT_LE(nearDot->Rect->anchoredPosition().Magnitude(), 700.0f);
    ASSERT_GT(farDot->Rect->anchoredPosition().Magnitude(), 1400.0f);
    // One and a half ring delays fall after ring 1's turn and before ring 3's; the second wait
    // brings the total to 3.5, which is past ring 3.
    StepSeconds(grid.RingDelay * 1.5f);
    EXPECT_EQ(nearDot->BackgroundImage->color(), changed);
    EXPECT_NE(farDot->BackgroundImage->color(), changed);
    EXPECT_FALSE(nearDot->DotOuter->gameObject()->activeSelf());
    StepSeconds(grid.RingDelay * 2.0f);
    EXPECT_EQ(farDot->BackgroundImage->color(), changed);
    StepSeconds(3.0f);
    for (const auto& dot : grid.Dots()) {
        EXPECT_EQ(dot->BackgroundImage->color(), changed);
        EXPECT_EQ(dot->DotInner->color(), dot->Pink);
        EXPECT_FLOAT_EQ(dot->DotPattern->color().a, 1.0f);
        EXPECT_FLOAT_EQ(Size(dot->DotContainer), RevealDotModule::kGrownInnerSize);
    }
}

TEST_F(RevealDotsTest, FoldingTakesTheMiddleColumnsFirst) {
    grid.StartReveal();
    StepSeconds(3.0f);
    grid.Hide(0.5f, nullptr);
    // Column 7 folds as soon as the 0.5 s delay is over, while column 0 waits seven steps more, so
    // at this moment one is gone and the other still has a size.
    StepSeconds(0.5f + grid.DotPopSpeed * 0.75f + 0.15f + 0.05f);
    EXPECT_FLOAT_EQ(Size(grid.Dots()[7]->Rect), 0.0f);
    EXPECT_GT(Size(grid.Dots()[0]->Rect), 0.0f);
    StepSeconds(1.0f);
    for (const auto& dot : grid.Dots()) EXPECT_FLOAT_EQ(Size(dot->Rect), 0.0f);
}

}  // namespace
