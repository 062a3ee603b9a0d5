// The meter's award runs and the pet rewards on the shipped catalogue: the first pet ever, the
// amounts and their modifiers, the reward choice, overlapping awards and the mends of the
// modifier list.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "collection/reveal/PetReveal_Ctrl.h"
#include "collection/unlocks/Progress_Ctrl.h"
#include "collection/unlocks/UnlockManager.h"
#include "content/saves/SaveManager.h"
#include "engine/core/Log.h"
#include "pets/builder/PetBuilder.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationManager.h"
#include "places/framework/LocationSceneTable.h"
#include "places/framework/LocationStandIn.h"
#include "tests/collection/CollectionTestKit.h"

namespace {

// The lobby as far as the meter sees it: its name.
class AwardLobbyStandIn : public LocationStandIn {
public:
    std::string Parent() const override { return ""; }
    void Terminate() override {}
};
const bool kAwardLobby = LocationSceneTable::Add<AwardLobbyStandIn>({.Scene = "Lobby"});

// Runs awards against the real managers and the shipped pets, with the save as the place where
// results are checked. The log is captured from the fixture's construction and is not cleared, so
// Contains means that a line appeared at some time in the test, and Count covers the whole test.
class UnlockAwardTest : public CollectionTestKit {
protected:
    void SetUp() override {
        CollectionTestKit::SetUp();
        UseShippedPets();
        ASSERT_TRUE(InitializeAll());
        dialogs = Get<DialogManager>("DialogManager");
        saves = Get<SaveManager>("SaveManager");
        unlocks = Get<UnlockManager>("UnlockManager");
        builder = Get<PetBuilder>("PetBuilder");
        ASSERT_NE(unlocks, nullptr);
        // Own takes at most three rows in these tests, so five or more pets leave some locked to
        // be rewarded.
        ASSERT_GT(builder->PetData().size(), 4u);
    }

    // The condition is asked again after the loop, so it must have no side effects. The result is
    // false if it still does not hold after maxFrames.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 900) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
        return done();
    }
    // Every pet of the catalogue not only unlockable by code, at the tier.
    void OwnAll(int tier) {
        // A later call with a higher tier raises the pets already owned. Pets that only a code
        // unlocks are left out because the reward choice does not offer them: with the others at
        // tier 2 it finds nothing, although these stay locked.
        for (const auto& [id, row] : builder->PetData())
            if (!row.OnlySKUUnlockable) saves->UnlockPet(id, UnlockMethod::Debug, "", tier, false);
    }
    // The first n catalogue pets at tier 0.
    void Own(size_t n) {
        for (const auto& [id, row] : builder->PetData()) {
            // The test compares before it counts down, so Own(0) unlocks nothing and Own(2) leaves
            // at the third row.
            if (n-- == 0) break;
            saves->UnlockPet(id, UnlockMethod::Debug, "", 0, false);
        }
    }
    int TierOf(const std::string& id) const {
        const PetUnlockRecord* record = saves->GetPetUnlockRecord(id);
        // The value -9 lies outside the tiers used here, -1 to 2, so a missing record cannot pass
        // for the terrier's -1.
        return record != nullptr ? record->tier : -9;
    }
    // Restarts the manager's start-up within the same session, with this stored index.
    void RestartWithIndex(int index) {
        // Both values must be stored before Initialize reads them. The exit time of now makes the
        // hours of day equal, so the restart does not count as a new session.
        saves->SaveProgressModifierIndex(index, false);
        saves->SaveExitSessionTime(false);
        unlocks->StartRoutine(unlocks->Initialize());
        Step(2);
    }

    engine::LogCapture log;
    DialogManager* dialogs = nullptr;
    SaveManager* saves = nullptr;
    UnlockManager* unlocks = nullptr;
    PetBuilder* builder = nullptr;
};

TEST_F(UnlockAwardTest, TheFirstPetEverIsTheTerrierAtTierMinusOneWhateverWasAsked) {
    // The save is empty here, and that decides the pet, not the id passed in.
    unlocks->UnlockPetById("lion", UnlockMethod::Debug);
    ASSERT_TRUE(StepUntil([&] { return saves->IsPetUnlocked("terrier"); }));
    EXPECT_EQ(TierOf("terrier"), -1);
    EXPECT_EQ(saves->GetPetUnlockRecord("terrier")->UnlockType, UnlockMethod::Debug);
    EXPECT_FALSE(saves->IsPetUnlocked("lion"));
    // The first pet leaves the modifier index at its start value.
    EXPECT_EQ(unlocks->ProgressModifierIndex(), -1);

    unlocks->UnlockPetById("terrier", UnlockMethod::Debug);
    EXPECT_TRUE(log.Contains("This pet is already unlocked."));
}

TEST_F(UnlockAwardTest, AFillAwardOnAnEmptySaveRewardsTheTerrierAndResetsThePoints) {
    unlocks->AddProgress(ProgressType::Fill, engine::Vector2(0.5f, 0.5f), true);
    // No frame has been stepped yet: the award and its navigation lock begin inside AddProgress.
    // The lock comes from the last argument, true.
    EXPECT_TRUE(unlocks->IsAwardingProgress());
    EXPECT_TRUE(unlocks->BlockNavigation());
    ASSERT_TRUE(StepUntil([&] { return saves->IsPetUnlocked("terrier"); }));
    EXPECT_TRUE(log.Contains("Fill Meter to 100 percent"));
    EXPECT_TRUE(log.Contains("Meter is Full!!!"));
    EXPECT_EQ(TierOf("terrier"), -1);
    EXPECT_EQ(saves->GetPetUnlockRecord("terrier")->UnlockType, UnlockMethod::Reward);
    // The pet's record can be there before the run is over, so the lock and the points are checked
    // only after this second wait.
    ASSERT_TRUE(StepUntil([&] { return !unlocks->IsAwardingProgress(); }));
    EXPECT_FALSE(unlocks->BlockNavigation());
    EXPECT_EQ(unlocks->CurrentPoints(), 0);
    EXPECT_EQ(saves->GetProgressPoints(), 0);
    EXPECT_TRUE(dialogs->IsDialogActive<PetReveal_Ctrl>());
}

TEST_F(UnlockAwardTest, OnePetOwnedTriplesTheAmountsAndFillGivesExactlyTheMissingPoints) {
    struct Case {
        size_t owned;
        int factor;
    };
    // Only exactly one owned pet triples the amounts; none or two give them plain. Fill is not
    // tripled, as it equals the cap while there are no points.
    for (const Case& c : {Case{0, 1}, Case{1, 3}, Case{2, 1}}) {
        // Each case starts from an empty save, otherwise the pets of the case before would add to
        // the count.
        saves->ClearPlayerSaveData();
        Own(c.owned);
        EXPECT_EQ(unlocks->AmountFor(ProgressType::Small), unlocks->SmallValue * c.factor) << c.owned;
        EXPECT_EQ(unlocks->AmountFor(ProgressType::Med), unlocks->MedValue * c.factor) << c.owned;
        EXPECT_EQ(unlocks->AmountFor(ProgressType::Large), unlocks->LargeValue * c.factor) << c.owned;
        EXPECT_EQ(unlocks->AmountFor(ProgressType::Fill), unlocks->PointCap) << c.owned;
    }
    saves->ClearPlayerSaveData();
    Own(1);
    unlocks->AddProgress(ProgressType::Small, engine::Vector2(0.5f, 0.5f), false);
    ASSERT_TRUE(StepUntil([&] { return !unlocks->IsAwardingProgress(); }));
    EXPECT_EQ(unlocks->CurrentPoints(), 3 * unlocks->SmallValue);
    EXPECT_EQ(saves->GetProgressPoints(), 3 * unlocks->SmallValue);
    // Fill is what is missing to the cap. The first award brought three times SmallValue, so the
    // cap less that remains, again without tripling.
    EXPECT_EQ(unlocks->AmountFor(ProgressType::Fill), unlocks->PointCap - 3 * unlocks->SmallValue);
}

TEST_F(UnlockAwardTest, AnAwardDuringAnotherChangesNothingNotEvenTheLock) {
    // Two owned pets keep the factor at 1, so the final total can be compared with SmallValue
    // directly.
    Own(2);
    unlocks->AddProgress(ProgressType::Small, engine::Vector2(0.5f, 0.5f), false);
    unlocks->AddProgress(ProgressType::Large, engine::Vector2(0.5f, 0.5f), true);
    // The second call asked for the lock but came while the first award ran, so its request is
    // dropped along with its points.
    EXPECT_FALSE(unlocks->BlockNavigation());
    ASSERT_TRUE(StepUntil([&] { return !unlocks->IsAwardingProgress(); }));
    EXPECT_EQ(unlocks->CurrentPoints(), unlocks->SmallValue);
    EXPECT_EQ(log.Count("Fill Meter to "), 1);
}

TEST_F(UnlockAwardTest, ModifiedAmountsRoundHalvesToEven) {
    struct Case {
        int value;
        float percent;
        int expected;
    };
    // The amount taken off is rounded, not the amount left. 50 % of 5 is 2.5, which rounds to 2
    // and leaves 3; 25 % of 34 is 8.5, rounds to 8 and leaves 26; 15 % of 10 is 1.5, rounds to 2
    // and leaves 8.
    for (const Case& c : {Case{5, 50.0f, 3}, Case{5, 0.0f, 5}, Case{34, 25.0f, 26}, Case{10, 15.0f, 8},
                          Case{20, 25.0f, 15}, Case{7, 100.0f, 0}})
        EXPECT_EQ(UnlockManager::ModifiedAmount(c.value, c.percent), c.expected) << c.value << " " << c.percent;
}

TEST_F(UnlockAwardTest, TheModifierAdvancesFromThreePetsOwnedAndStaysAtTheLast) {
    // Two pets owned when the reward starts leave the index at -1, while three move it to 0.
    Own(2);
    unlocks->RewardPet("lion", UnlockMethod::Reward);
    EXPECT_EQ(unlocks->ProgressModifierIndex(), -1);
    EXPECT_EQ(unlocks->SmallValue, unlocks->DefaultSmallValue);
    saves->ClearPlayerSaveData();
    Own(3);
    const int count = static_cast<int>(unlocks->ProgressModifiers.size());
    ASSERT_GE(count, 3);
    // The fourth reward must already stand at the last modifier: three modifiers give 0, 1, 2, 2,
    // 2 and four give 0, 1, 2, 3, 3.
    for (int expected : {0, 1, 2, count - 1, count - 1}) {
        unlocks->RewardPet("lion", UnlockMethod::Reward);
        EXPECT_EQ(unlocks->ProgressModifierIndex(), std::min(expected, count - 1));
        EXPECT_EQ(saves->GetProgressModifierIndex(), unlocks->ProgressModifierIndex());
    }
    const float last = unlocks->ProgressModifiers.back().ProgressPercentageModifier;
    // The amounts are worked out from the defaults each time, so five rewards do not pile five
    // reductions on each other.
    EXPECT_EQ(unlocks->SmallValue, UnlockManager::ModifiedAmount(unlocks->DefaultSmallValue, last));
    EXPECT_EQ(unlocks->LargeValue, UnlockManager::ModifiedAmount(unlocks->DefaultLargeValue, last));
}

TEST_F(UnlockAwardTest, TheChoiceTakesLockedPetsThenTierZeroThenTierOne) {
    std::string id;
    int tier = -9;
    // A locked pet is offered at tier 0 even on an empty save; the terrier's tier -1 comes from
    // the unlock, not from this choice.
    ASSERT_TRUE(unlocks->ChooseReward(id, tier));
    EXPECT_EQ(tier, 0);
    EXPECT_FALSE(builder->GetPetData(id).OnlySKUUnlockable);

    OwnAll(0);
    ASSERT_TRUE(unlocks->ChooseReward(id, tier));
    EXPECT_EQ(tier, 1);
    // The tier handed back is one above the one the pet has now, as it is the tier to be reached.
    EXPECT_EQ(TierOf(id), 0);

    OwnAll(1);
    ASSERT_TRUE(unlocks->ChooseReward(id, tier));
    EXPECT_EQ(tier, 2);
    EXPECT_EQ(TierOf(id), 1);

    OwnAll(2);
    EXPECT_FALSE(unlocks->ChooseReward(id, tier));
    EXPECT_TRUE(id.empty());
    // With nothing left to win the award is refused inside the call, so neither the run nor the
    // requested lock begins.
    unlocks->AddProgress(ProgressType::Small, engine::Vector2(0.5f, 0.5f), true);
    EXPECT_TRUE(log.Contains("No more unlocks or upgrades available!!"));
    EXPECT_FALSE(unlocks->IsAwardingProgress());
    EXPECT_FALSE(unlocks->BlockNavigation());
}

TEST_F(UnlockAwardTest, AFullMeterWithNothingLeftResetsThePointsAndRecordsNothing) {
    OwnAll(2);
    // Counted after OwnAll, so a record added by the reward would show as a larger size.
    const size_t owned = saves->GetUnlockedPets().size();
    saves->SaveProgress(unlocks->PointCap, false);
    unlocks->RewardPet("", UnlockMethod::Reward);
    Step(5);
    EXPECT_TRUE(log.Contains("No more unlocks or upgrades available!!"));
    EXPECT_EQ(saves->GetUnlockedPets().size(), owned);
    EXPECT_EQ(saves->GetUnlockedPets().Find(""), nullptr);
    // The points go back to 0 even though no pet was given, so the meter does not stay full.
    EXPECT_EQ(saves->GetProgressPoints(), 0);
    EXPECT_FALSE(dialogs->IsDialogActive<PetReveal_Ctrl>());
}

TEST_F(UnlockAwardTest, AStoredIndexBeyondTheListIsItsLastAndAnEmptyListKeepsTheDefaults) {
    // Index 9 is past the end of the shipped list, so start-up falls back to size - 1 and works
    // out the amounts with that modifier.
    RestartWithIndex(9);
    const int last = static_cast<int>(unlocks->ProgressModifiers.size()) - 1;
    EXPECT_EQ(unlocks->ProgressModifierIndex(), last);
    EXPECT_EQ(unlocks->MedValue, UnlockManager::ModifiedAmount(
                                     unlocks->DefaultMedValue, unlocks->ProgressModifiers.back().ProgressPercentageModifier));
    EXPECT_TRUE(log.Contains("is beyond the list; the last modifier is used."));

    // The amounts are still reduced from the restart above, so the checks below show that start-up
    // puts the defaults back.
    unlocks->ProgressModifiers.clear();
    RestartWithIndex(1);
    EXPECT_EQ(unlocks->ProgressModifierIndex(), -1);
    EXPECT_EQ(unlocks->SmallValue, unlocks->DefaultSmallValue);
    EXPECT_EQ(unlocks->MedValue, unlocks->DefaultMedValue);
    EXPECT_EQ(unlocks->LargeValue, unlocks->DefaultLargeValue);
    EXPECT_TRUE(log.Contains("There are no progress modifiers; the amounts stay at their defaults."));
    // Three owned pets would normally move the index on; with an empty list it has nowhere to go
    // and stays at -1.
    Own(3);
    unlocks->RewardPet("lion", UnlockMethod::Reward);
    EXPECT_EQ(unlocks->ProgressModifierIndex(), -1);
}

TEST_F(UnlockAwardTest, BelowTheCapTheMeterGoesAfterTheBurstExceptInTheLobby) {
    Own(2);
    unlocks->AddProgress(ProgressType::Small, engine::Vector2(0.5f, 0.5f), false);
    // Seeing this line first proves that the meter ran, so its absence afterwards means that it
    // was taken away.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("Fill Meter to "); }));
    ASSERT_TRUE(StepUntil([&] { return !unlocks->IsAwardingProgress(); }));
    EXPECT_EQ(dialogs->GetDialog<Progress_Ctrl>(), nullptr);

    LocationManager* places = Get<LocationManager>("LocationManager");
    places->GoTo("Lobby");
    ASSERT_TRUE(StepUntil([&] { return places->GetCurrentLocation<AwardLobbyStandIn>() != nullptr; }));
    unlocks->AddProgress(ProgressType::Small, engine::Vector2(0.5f, 0.5f), true);
    ASSERT_TRUE(StepUntil([&] { return !unlocks->IsAwardingProgress(); }));
    EXPECT_FALSE(unlocks->BlockNavigation());
    // One SmallValue from each award, since with two pets owned neither is tripled.
    EXPECT_EQ(unlocks->CurrentPoints(), 2 * unlocks->SmallValue);
    // These frames would let a closing meter finish, so one that is still active really stays.
    Step(120);
    EXPECT_TRUE(dialogs->IsDialogActive<Progress_Ctrl>());
}

}  // namespace
