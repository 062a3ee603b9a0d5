// The reactions of a pet: cooldowns and the gap between triggers, the reaction table's delays,
// repeats and source gates, the weighted draw, and what a broadcast reaches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signals/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "pets/brain/ReactInfo.h"
#include "pets/bubbles/PetBubble.h"
#include "pets/live/PetController.h"
#include "pets/live/PetPersonalityController.h"
#include "tests/pets/PetsTestKit.h"

namespace {

// Two different pets, so that the broadcast tests can tell which one reacted.
const char* kReactPets = R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
    {"Id": "terrier", "Asset": "Pet_Terrier"},
    {"Id": "parrot", "Asset": "Pet_Parrot"}
]})";

// Keeps a copy of every TriggerReaction in order of arrival, so a test can count them and look at
// their fields after stepping.
struct ReactLog {
    std::vector<ReactInfo> infos;
    void On(const ReactInfo& info) { infos.push_back(info); }
};

// A test calls ReactTo or sends a broadcast, steps the engine clock, and then looks at three
// places: the pending reaction, the bubbles on show, and the signals gathered in `reacts`. Times
// are measured from the moment a reaction was accepted.
class PetPersonalityTest : public PetsTestKit {
protected:
    PetPersonalityTest() {
        Only({"AssetManager", "DataManager", "SaveManager", "AnalyticsManager", "SessionManager", "LocationManager",
              "PetBuilder", "PetBubbleManager"});
    }
    void SetUp() override {
        PetsTestKit::SetUp();
        UsePetCatalogue(kReactPets);
        ASSERT_TRUE(InitializeAll());
        stage = engine::GameObject::Create("Stage");
        Signal::AddListener<SignalType::TriggerReaction>(&reacts, &ReactLog::On);
    }
    // The listener was registered by the address of a fixture member, so it has to be removed
    // before the fixture is destroyed. GoogleTest calls TearDown even when SetUp stopped at its
    // ASSERT, so this may run without a listener having been added.
    void TearDown() override {
        Signal::RemoveListener<SignalType::TriggerReaction>(&reacts, &ReactLog::On);
        PetsTestKit::TearDown();
    }

    // Steps until more than `seconds` have passed since `from`.
    void StepUntil(float from, float seconds) {
        while (engine::Time::time() - from <= seconds) Step();
    }
    // A bubble can be found and still be inactive, so both conditions are needed.
    static bool Showing(PetController* pet, PetBubbleType type) {
        PetBubble* bubble = pet->BubbleController().GetBubble(type);
        return bubble != nullptr && bubble->IsActive();
    }
    static bool AnyShowing(PetController* pet) { return !pet->BubbleController().ShowingBubbles().empty(); }

    engine::GameObject* stage = nullptr;
    ReactLog reacts;
};

TEST_F(PetPersonalityTest, NoneChangesNothingAndAGapOfHalfASecondHoldsBetweenAnyTwo) {
    PetController* pet = BuildPet("terrier", stage->transform());
    ASSERT_NE(pet, nullptr);
    PetPersonalityController& personality = pet->PersonalityController();
    StepSeconds(1.0f);
    // A full second has passed, so the half-second gap cannot be the reason why nothing happens
    // here.
    personality.ReactTo(PetReactTrigger::None, nullptr);
    EXPECT_EQ(personality.ReactionCount(), 0);
    EXPECT_EQ(personality.PendingCount(), 0);

    // Bathroom has a long delay and is therefore still pending through all the steps of this test.
    personality.ReactTo(PetReactTrigger::Bathroom, nullptr);
    const float first = engine::Time::time();
    ASSERT_NE(personality.Pending(PetReactTrigger::Bathroom), nullptr);
    StepUntil(first, 0.4f);
    personality.ReactTo(PetReactTrigger::Mud, nullptr);  // inside the gap: refused, no time kept
    EXPECT_EQ(personality.Pending(PetReactTrigger::Mud), nullptr);
    // Measured from the accepted reaction, not from the refused one. Had the refusal at 0.4 s
    // restarted the gap, only about 0.2 s would have passed and Mud would be refused again.
    StepUntil(first, 0.6f);
    personality.ReactTo(PetReactTrigger::Mud, nullptr);
    EXPECT_NE(personality.Pending(PetReactTrigger::Mud), nullptr);
    // Bathroom and the second Mud count; None and the refused Mud do not.
    EXPECT_EQ(personality.ReactionCount(), 2);
}

TEST_F(PetPersonalityTest, ScrubbedWaitsThreeSecondsAndThenReplacesThePendingOne) {
    PetController* pet = BuildPet("terrier", stage->transform());
    ASSERT_NE(pet, nullptr);
    PetPersonalityController& personality = pet->PersonalityController();
    EXPECT_FLOAT_EQ(personality.WaitTime(PetReactTrigger::Scrubbed), 3.0f);
    EXPECT_FLOAT_EQ(personality.WaitTime(PetReactTrigger::Groomed), 6.0f);
    EXPECT_FLOAT_EQ(personality.WaitTime(PetReactTrigger::Cannon), 0.0f);
    // A repeating template keeps the reaction pending, so the replacement can be seen.
    PetReaction held;
    held.DoesRepeat = true;
    held.RepeatTime = 100.0f;
    personality.ReactTo(PetReactTrigger::Scrubbed, &held);
    const float accepted = engine::Time::time();
    const PetReaction* first = personality.Pending(PetReactTrigger::Scrubbed);
    ASSERT_NE(first, nullptr);
    // The template leaves Offset and Scale alone, so 4.0 and 0.3 come from the table row for
    // Scrubbed.
    EXPECT_FLOAT_EQ(first->Offset, 4.0f);
    EXPECT_FLOAT_EQ(first->Scale, 0.3f);
    // At 2.9 s the half-second gap is long over, so the refusal comes from Scrubbed's own 3 s
    // wait. The unchanged pointer shows that the pending reaction was left in place.
    StepUntil(accepted, 2.9f);
    personality.ReactTo(PetReactTrigger::Scrubbed, &held);
    EXPECT_EQ(personality.Pending(PetReactTrigger::Scrubbed), first);
    EXPECT_EQ(personality.ReactionCount(), 1);
    StepUntil(accepted, 3.1f);
    personality.ReactTo(PetReactTrigger::Scrubbed, &held);
    EXPECT_EQ(personality.ReactionCount(), 2);
    // `first` must not be used from here on, as its reaction has been replaced. Comparing the two
    // pointers would prove nothing either, since the new object may get the old address; the timer
    // at 0 is what shows a fresh reaction.
    const PetReaction* second = personality.Pending(PetReactTrigger::Scrubbed);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->_timer, 0.0f);
    personality.StopReactTo(PetReactTrigger::Scrubbed);
    EXPECT_EQ(personality.Pending(PetReactTrigger::Scrubbed), nullptr);
}

TEST_F(PetPersonalityTest, ABroadcastCannonShowsOnlyForPetsWithinItsGate) {
    PetController* near = BuildPet("terrier", stage->transform());
    PetController* far = BuildPet("parrot", stage->transform());
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    engine::GameObject* cannon = engine::GameObject::Create("Cannon");
    cannon->transform()->SetPosition(engine::Vector3(0, 0, 0));
    struct Case {
        float nearX, farX;
        bool farShows;
    };
    const Case cases[] = {{10.0f, 16.0f, false}, {10.0f, 15.0f, true}};  // the gate is 15, equal passes
    for (const Case& c : cases) {
        near->transform()->SetPosition(engine::Vector3(c.nearX, 0, 0));
        // The pets stand on opposite sides of the cannon, so the gate has to work on distance and
        // not on the sign of x.
        far->transform()->SetPosition(engine::Vector3(-c.farX, 0, 0));
        reacts.infos.clear();
        PetReaction source;
        source.Source.Transform = cannon->transform();
        Signal::Send<SignalType::PetReactTrigger>(PetReactTrigger::Cannon, source);
        // Both pets accept the broadcast whatever their distance. The gate is applied only when
        // the delay has run out, so the far pet at 16 has a pending reaction and still shows
        // nothing.
        ASSERT_NE(near->PersonalityController().Pending(PetReactTrigger::Cannon), nullptr);
        ASSERT_NE(far->PersonalityController().Pending(PetReactTrigger::Cannon), nullptr);
        StepSeconds(0.4f);  // past the delay of at most 0.3 s: one chance, then gone
        EXPECT_EQ(near->PersonalityController().Pending(PetReactTrigger::Cannon), nullptr);
        EXPECT_EQ(far->PersonalityController().Pending(PetReactTrigger::Cannon), nullptr);
        EXPECT_TRUE(AnyShowing(near));
        EXPECT_EQ(AnyShowing(far), c.farShows) << c.farX;
        // A pet that shows a bubble also sends one signal, and a pet stopped by the gate sends
        // none.
        ASSERT_EQ(reacts.infos.size(), c.farShows ? 2u : 1u) << c.farX;
        for (const ReactInfo& info : reacts.infos) {
            EXPECT_FLOAT_EQ(info.Range, 15.0f);
            EXPECT_FLOAT_EQ(info.WaitOverride, 1.0f);
            EXPECT_TRUE(info.FaceSource);
            EXPECT_EQ(info.Source.Get(), cannon);
        }
        // Searches the whole list, so the test does not depend on which pet reacts first.
        bool nearTold = false;
        for (const ReactInfo& info : reacts.infos) nearTold = nearTold || info.Target.Get() == near;
        EXPECT_TRUE(nearTold);
        StepSeconds(3.0f);  // the clouds go, the gap passes
    }
}

TEST_F(PetPersonalityTest, AGatedReactionWhoseSourceIsGoneShowsNothing) {
    PetController* pet = BuildPet("terrier", stage->transform());
    ASSERT_NE(pet, nullptr);
    engine::GameObject* hill = engine::GameObject::Create("AntHill");
    PetReaction source;
    source.Source.Transform = hill->transform();
    pet->PersonalityController().ReactTo(PetReactTrigger::AntHill, &source);
    // The source goes after the reaction was accepted but before its delay is over. The gate then
    // has nothing to measure to, and the reaction is dropped instead of shown or kept for another
    // try.
    engine::Object::DestroyImmediate(hill);
    StepSeconds(0.4f);
    EXPECT_FALSE(AnyShowing(pet));
    EXPECT_TRUE(reacts.infos.empty());
    EXPECT_EQ(pet->PersonalityController().PendingCount(), 0);
}

TEST_F(PetPersonalityTest, TheWeightedDrawFollowsTheWeightsAndARandomOneGivesTheFirstKind) {
    PetReaction::BubbleReactions kinds;
    kinds.Add(PetBubbleType::Surprised, 3.0f);
    kinds.Add(PetBubbleType::Disgust, 1.0f);
    kinds.Add(PetBubbleType::Surprised, 9.0f);  // already there: keeps its weight
    kinds.Add(PetBubbleType::Love, 0.0f);       // at or below 0: 0.1
    // Four calls to Add leave three kinds, because the second Surprised is ignored.
    EXPECT_EQ(kinds.Count(), 3);
    EXPECT_FLOAT_EQ(kinds.WeightOf(PetBubbleType::Surprised), 3.0f);
    EXPECT_FLOAT_EQ(kinds.WeightOf(PetBubbleType::Love), 0.1f);

    PetReaction::BubbleReactions snowball;
    snowball.Add(PetBubbleType::Surprised, 3.0f);
    snowball.Add(PetBubbleType::Disgust, 1.0f);
    int surprised = 0;
    const int n = 1000;
    // The rolls are the midpoints of 1000 equal steps, so none falls on the border between kinds.
    // With weights 3 and 1, Surprised owns the rolls below 0.75: i = 749 gives 0.7495 and i = 750
    // gives 0.7505, hence exactly 750 hits.
    for (int i = 0; i < n; ++i)
        if (snowball.Pick((static_cast<float>(i) + 0.5f) / n) == PetBubbleType::Surprised) ++surprised;
    EXPECT_EQ(surprised, 750);
    // A roll of exactly 1 lies past the last share and falls back to the first kind, not the last.
    // 0.99 of the total 4 is 3.96, still inside Disgust's share from 3 to 4. An empty set gives
    // None.
    EXPECT_EQ(snowball.Pick(1.0f), PetBubbleType::Surprised);
    EXPECT_EQ(snowball.Pick(0.99f), PetBubbleType::Disgust);
    EXPECT_EQ(PetReaction::BubbleReactions().Pick(0.5f), PetBubbleType::None);
}

TEST_F(PetPersonalityTest, ATemplateKindThatTheRowAlsoAddsKeepsTheTemplatesWeight) {
    PetController* pet = BuildPet("terrier", stage->transform());
    ASSERT_NE(pet, nullptr);
    PetReaction loving;
    // The template's kinds are in the set before the row adds its own, and a kind already there
    // keeps its weight, so Love stays at 50.
    loving.PossibleBubbleTypes.Add(PetBubbleType::Love, 50.0f);
    pet->PersonalityController().ReactTo(PetReactTrigger::TreatTasty, &loving);
    const PetReaction* made = pet->PersonalityController().Pending(PetReactTrigger::TreatTasty);
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->PossibleBubbleTypes.WeightOf(PetBubbleType::Love), 50.0f);
    // Love counts once, next to three further kinds from the row.
    EXPECT_EQ(made->PossibleBubbleTypes.Count(), 4);
    EXPECT_FLOAT_EQ(made->Scale, 0.2f);
    EXPECT_FLOAT_EQ(made->Delay, 0.0f);  // the template's
}

TEST_F(PetPersonalityTest, HouseSeatRepeatsAtOneDrawnIntervalUntilStopped) {
    PetController* pet = BuildPet("terrier", stage->transform());
    ASSERT_NE(pet, nullptr);
    PetPersonalityController& personality = pet->PersonalityController();
    personality.ReactTo(PetReactTrigger::HouseSeat, nullptr);
    const float start = engine::Time::time();
    const PetReaction* seat = personality.Pending(PetReactTrigger::HouseSeat);
    ASSERT_NE(seat, nullptr);
    EXPECT_TRUE(seat->DoesRepeat);
    // Delay and interval are drawn once, on acceptance. They are copied here because every later
    // show is compared with these same two values.
    const float delay = seat->Delay, repeat = seat->RepeatTime;
    EXPECT_GE(delay, 2.0f);
    EXPECT_LE(delay, 7.0f);
    EXPECT_GE(repeat, 4.0f);
    EXPECT_LE(repeat, 6.0f);
    std::vector<float> shows;
    bool was = false;
    // Even the slowest draw gives three shows in this time: a delay of 7 s and an interval of 6 s
    // put them at 7, 13 and 19 s.
    while (engine::Time::time() - start < 24.0f) {
        Step();
        const bool now = Showing(pet, PetBubbleType::Sleepy);
        // A bubble stays up for many steps, so only the change from hidden to shown is recorded.
        // That works because it hides again before the next repeat.
        if (now && !was) shows.push_back(engine::Time::time() - start);
        was = now;
    }
    ASSERT_GE(shows.size(), 3u);
    // Shows are noticed only on a step, so the times need this small tolerance.
    const float frame = 1.0f / 30.0f;
    EXPECT_NEAR(shows[0], delay, frame);
    for (size_t i = 1; i < shows.size(); ++i) EXPECT_NEAR(shows[i] - shows[i - 1], repeat, frame) << i;
    personality.StopReactTo(PetReactTrigger::HouseSeat);
    StepSeconds(3.0f);
    const size_t stopped = shows.size();
    // Starts from the present state, so a bubble still on show would not be counted as a new one.
    was = Showing(pet, PetBubbleType::Sleepy);
    // At 60 steps a second this is 8 s, longer than the longest interval of 6 s, so a repeat that
    // was still running would have to show up.
    for (int i = 0; i < 60 * 8; ++i) {
        Step();
        const bool now = Showing(pet, PetBubbleType::Sleepy);
        // The value added is only a marker; the check below uses nothing but the count.
        if (now && !was) shows.push_back(0.0f);
        was = now;
    }
    EXPECT_EQ(shows.size(), stopped);
}

TEST_F(PetPersonalityTest, BathroomShowsOnceElevenAndAHalfSecondsLater) {
    PetController* pet = BuildPet("terrier", stage->transform());
    ASSERT_NE(pet, nullptr);
    pet->PersonalityController().ReactTo(PetReactTrigger::Bathroom, nullptr);
    const float start = engine::Time::time();
    // Checks just before and just after 11.5 s bracket the delay to within a tenth of a second on
    // either side.
    StepUntil(start, 11.4f);
    EXPECT_FALSE(AnyShowing(pet));
    StepUntil(start, 11.6f);
    EXPECT_TRUE(AnyShowing(pet));
    // Without a repeat, the reaction leaves the pending list as soon as it has shown.
    EXPECT_EQ(pet->PersonalityController().PendingCount(), 0);
}

TEST_F(PetPersonalityTest, AGonePetHearsNoBroadcast) {
    PetController* pet = BuildPet("terrier", stage->transform());
    PetController* other = BuildPet("parrot", stage->transform());
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(other, nullptr);
    // The pet goes without any call to unsubscribe it, and `pet` must not be used after this. The
    // parrot's Mud proves that the broadcast still went out to the pets that remain.
    engine::Object::DestroyImmediate(pet->gameObject());
    Signal::Send<SignalType::PetReactTrigger>(PetReactTrigger::Mud, PetReaction());
    EXPECT_EQ(other->PersonalityController().LastTrigger(), PetReactTrigger::Mud);
}

}  // namespace
