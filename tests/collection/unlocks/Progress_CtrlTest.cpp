// The progress meter on its shipped template: its per-frame approach, its snap, the full meter,
// and the cap's wave along the bar.

#include <gtest/gtest.h>

#include <vector>

#include "collection/unlocks/Progress_Ctrl.h"
#include "content/saves/SaveManager.h"
#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "places/dialogs/DialogManager.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

// Shows the progress meter's dialog frame by frame and checks its fill, the signals it sends and
// the lines it logs. The fixture starts the managers, opens the dialog through the DialogManager
// and lets a ReachedNotes object collect the target carried by each MeterReachedFillTarget signal.
// Tests therefore wait for the meter by watching that list grow, and clear it when only later
// answers matter. The listener points into the fixture, so it has to be removed before the fixture
// goes. The cap test calls static functions of Progress_Ctrl alone and needs no fixture.
struct ReachedNotes {
    std::vector<float> targets;
    void Reached(float target) { targets.push_back(target); }
};

class Progress_CtrlTest : public CollectionTestKit {
protected:
    void SetUp() override {
        CollectionTestKit::SetUp();
        UseShippedAssets();
        ASSERT_TRUE(InitializeAll());
        dialogs = Get<DialogManager>("DialogManager");
        unlocks = Get<UnlockManager>("UnlockManager");
        ASSERT_NE(unlocks, nullptr);
        Signal::AddListener<SignalType::MeterReachedFillTarget, &ReachedNotes::Reached>(&notes);
    }
    void TearDown() override {
        Signal::RemoveListener<SignalType::MeterReachedFillTarget>(&notes, &ReachedNotes::Reached);
        CollectionTestKit::TearDown();
    }

    // Showing is not immediate: frames are stepped until the dialog is active, 120 at most.
    // Callers check the result for null before using it.
    Progress_Ctrl* ShowMeter() {
        dialogs->Show<Progress_Ctrl>();
        for (int i = 0; i < 120 && !dialogs->IsDialogActive<Progress_Ctrl>(); ++i) Step();
        return dialogs->GetActiveDialog<Progress_Ctrl>();
    }
    // Steps until the signal count grows; false after maxFrames.
    bool UntilReached(int maxFrames = 600) {
        // The count is taken on entry, so a signal sent inside an earlier SetFillTarget does not
        // count. Waiting after such an immediate answer would use up all the frames and return
        // false.
        const size_t before = notes.targets.size();
        for (int i = 0; i < maxFrames && notes.targets.size() == before; ++i) Step();
        return notes.targets.size() > before;
    }

    DialogManager* dialogs = nullptr;
    UnlockManager* unlocks = nullptr;
    ReachedNotes notes;
};

TEST_F(Progress_CtrlTest, TheBarMovesFivePercentOfTheGapEachFrameAndSnapsAtTheTarget) {
    Progress_Ctrl* meter = ShowMeter();
    ASSERT_NE(meter, nullptr);
    // SetFillTarget takes a share of FullPercent, so 0.2 / 0.9 of a meter that is full at 0.9
    // becomes a fill of 0.2.
    meter->FullPercent = 0.9f;
    meter->SetFillTarget(0.2f / 0.9f);
    ASSERT_TRUE(UntilReached());
    EXPECT_FLOAT_EQ(meter->CurrentFill(), 0.2f);

    meter->SetFillTarget(0.6f / 0.9f);
    Step();
    // From 0.2 the gap to 0.6 is 0.4, and 5 % of it is 0.02, which gives 0.22.
    EXPECT_NEAR(meter->CurrentFill(), 0.22f, 1e-5f);
    EXPECT_NEAR(meter->FillBar->fillAmount(), 0.22f, 1e-5f);
    float before = meter->CurrentFill();
    int frames = 1;
    notes.targets.clear();
    while (notes.targets.empty() && frames < 600) {
        // Holds the fill from before the latest step, so after the loop it is the value from which
        // the bar snapped.
        before = meter->CurrentFill();
        Step();
        ++frames;
    }
    ASSERT_EQ(notes.targets.size(), 1u);
    EXPECT_NEAR(notes.targets[0], 0.6f, 1e-6f);
    EXPECT_FLOAT_EQ(meter->CurrentFill(), meter->FillTarget);
    // The snap needs a gap below kSnapGap. The frame before still had a gap of at least kSnapGap
    // and left 95 % of it, so the last gap lies between 0.95 and 1 times kSnapGap.
    EXPECT_LT(0.6f - before, Progress_Ctrl::kSnapGap);
    EXPECT_GE(0.6f - before, Progress_Ctrl::kSnapGap * 0.95f);  // the last step was a plain 5 %
    Step(5);
    EXPECT_EQ(notes.targets.size(), 1u);

    // A target equal to the fill answers at once.
    meter->SetFillTarget(0.6f / 0.9f);
    EXPECT_EQ(notes.targets.size(), 2u);
}

TEST_F(Progress_CtrlTest, AFullMeterStopsAndAnswersEveryTargetAtOnce) {
    Progress_Ctrl* meter = ShowMeter();
    ASSERT_NE(meter, nullptr);
    // Capturing starts once the meter is shown, so the count covers this fill alone.
    engine::LogCapture log;
    meter->SetFillTarget(1.0f);
    for (int i = 0; i < 600 && !meter->IsFull(); ++i) Step();
    ASSERT_TRUE(meter->IsFull());
    EXPECT_EQ(log.Count("Meter is Full!!!"), 1);
    EXPECT_FLOAT_EQ(meter->CurrentFill(), 1.0f);
    notes.targets.clear();
    meter->SetFillTarget(0.3f);
    ASSERT_EQ(notes.targets.size(), 1u);
    // The answer carries the full fill, not the 0.3 asked for, and it comes without a step in
    // between.
    EXPECT_FLOAT_EQ(notes.targets[0], 1.0f);
    Step(10);
    EXPECT_FLOAT_EQ(meter->CurrentFill(), 1.0f);
    EXPECT_EQ(notes.targets.size(), 1u);
}

TEST_F(Progress_CtrlTest, EnteringAtOrAboveTheCapShowsTheMeterFullAtOnce) {
    // The points are stored first and the manager's start-up is run again, so it reads a total
    // above the cap before the meter opens.
    Get<SaveManager>("SaveManager")->SaveProgress(unlocks->PointCap + 5, false);
    ASSERT_TRUE(Run(unlocks, unlocks->Initialize()));
    engine::LogCapture log;
    Progress_Ctrl* meter = ShowMeter();
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(meter->IsFull());
    EXPECT_TRUE(log.Contains("Meter is Full!!!"));
    const float shown = meter->CurrentFill();
    EXPECT_GE(shown, meter->FullPercent);
    Step(10);
    EXPECT_FLOAT_EQ(meter->CurrentFill(), shown);
}

TEST_F(Progress_CtrlTest, WhatHitsTheMeterIsUsedUp) {
    Progress_Ctrl* meter = ShowMeter();
    ASSERT_NE(meter, nullptr);
    auto* zone = meter->gameObject()->AddComponent<engine::BoxCollider>();
    zone->SetSize(engine::Vector3(4000.0f, 4000.0f, 4000.0f));
    zone->SetIsTrigger(true);
    engine::GameObject* spark = engine::GameObject::Create("Spark");
    // The spark starts inside the trigger box and has no gravity, so they overlap without any
    // movement.
    spark->transform()->SetPosition(meter->transform()->position());
    spark->AddComponent<engine::BoxCollider>();
    spark->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    // The Ref turns false once the object is destroyed, while the raw spark pointer must not be
    // used after the steps.
    const engine::Ref<engine::GameObject> flying(spark);
    Step(3);
    EXPECT_FALSE(flying);
    EXPECT_TRUE(meter->gameObject() != nullptr);
    EXPECT_NE(dialogs->GetActiveDialog<Progress_Ctrl>(), nullptr);
}

TEST(Progress_CtrlCapTest, TheCapRidesAWaveAndGrowsInFromAnEmptyBar) {
    struct Case {
        float fill, x, height, widthScale;
    };
    // The x position is 20 + 425 * fill, so 0.205 gives 107.125, and fills above 1 count as 1. The
    // height is 18 up to 0.05, then turns at -12 (0.36), 15 (0.65) and -12 (1.0); the rows half
    // way between turns expect the mean, such as 3 at 0.205. The width scale is fill / 0.02, up to
    // 1.
    const Case cases[] = {
        {0.0f, 20.0f, 18.0f, 0.0f},     {0.01f, 24.25f, 18.0f, 0.5f},  {0.02f, 28.5f, 18.0f, 1.0f},
        {0.05f, 41.25f, 18.0f, 1.0f},   {0.205f, 107.125f, 3.0f, 1.0f}, {0.36f, 173.0f, -12.0f, 1.0f},
        {0.505f, 234.625f, 1.5f, 1.0f}, {0.65f, 296.25f, 15.0f, 1.0f}, {0.825f, 370.625f, 1.5f, 1.0f},
        {1.0f, 445.0f, -12.0f, 1.0f},   {1.3f, 445.0f, -12.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        EXPECT_NEAR(Progress_Ctrl::CapPosition(c.fill).x, c.x, 1e-3f);
        EXPECT_NEAR(Progress_Ctrl::CapHeight(c.fill), c.height, 1e-3f);
        EXPECT_NEAR(Progress_Ctrl::CapPosition(c.fill).y, c.height, 1e-3f);
        EXPECT_NEAR(Progress_Ctrl::CapWidthScale(c.fill), c.widthScale, 1e-5f);
    }
}

}  // namespace
