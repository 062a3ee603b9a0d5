// The house tile's care props: the doors to the grooming and check-up places, the bathroom's
// visit and door, the scale's weighing and cool-down, the heart-beat tablet's targets and beats,
// and the faucet's cool-down.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "pets/habitat/BathroomBehaviour.h"
#include "pets/habitat/BathroomDoorFX.h"
#include "pets/habitat/CheckupCabinet.h"
#include "pets/habitat/FaucetFX.h"
#include "pets/habitat/GroomingTruck.h"
#include "pets/habitat/HeartBeatTablet.h"
#include "pets/habitat/HeartBeatTabletFX.h"
#include "pets/habitat/ScaleBehaviour.h"
#include "pets/live/PetDrag.h"
#include "tests/pets/habitat/HouseKit.h"

namespace {

class CarePropsTest : public HouseKit {
protected:
    HouseCareStandIn* CarePlace() const { return places->GetCurrentLocation<HouseCareStandIn>(); }
    // Steps until the predicate holds; the seconds it took, or -1.
    template <class F>
    float SecondsUntil(F done, float limit) {
        // The predicate is checked before each step, so a condition that already holds gives 0.
        // Other results are multiples of 0.05 s, and the event may have come up to one such
        // interval earlier. Callers that need the event have to tell -1 from a real time.
        for (float t = 0.0f; t <= limit; t += 0.05f) {
            if (done()) return t;
            StepSeconds(0.05f);
        }
        return -1.0f;
    }
};

TEST_F(CarePropsTest, ATruckDropWalksThePetAndOpensGroomingASecondLaterWithThePet) {
    PetController* pet = Pet("terrier", engine::Vector3(-6, 0, 3));
    ASSERT_NE(pet, nullptr);
    house.truck->InterceptObject(Movable(pet));
    EXPECT_TRUE(log.Contains("[Grooming Truck] Intercepted pet: "));
    EXPECT_FALSE(house.truck->ObjectAnim());  // no hop-in
    // The truck does not keep the pet as a held object, yet dragging stays off, so the pet cannot
    // be picked up again while it walks.
    EXPECT_FALSE(Movable(pet)->IsIntercepted());
    EXPECT_FALSE(Movable(pet)->AllowMovement);
    // 0.8 s is just short of the one-second delay, so the house must still be the current place.
    StepSeconds(0.8f);
    EXPECT_EQ(PlaceName(), "CarryStage");
    StepUntilPlace("PetGrooming");
    ASSERT_NE(CarePlace(), nullptr);
    EXPECT_EQ(CarePlace()->pet, "terrier");
    // The id travels two ways, to the place that opens and to the location manager's focus pet,
    // and both must name the dropped pet.
    EXPECT_EQ(places->FocusPet, "terrier");
}

TEST_F(CarePropsTest, TapsSendTheScenesCurrentPetAndTheCabinetNeedsOne) {
    // No current pet: the cabinet does nothing.
    house.cabinet->OnTap();
    // The wait gives a delayed move time to show. A valid tap further down also leaves the place
    // unchanged for the first half second, so checking at once would prove nothing.
    StepSeconds(1.5f);
    EXPECT_EQ(PlaceName(), "CarryStage");
    EXPECT_FALSE(house.cabinet->IsFull());

    PetController* pet = Pet("parrot", engine::Vector3(-4, 0, 4));
    ASSERT_NE(pet, nullptr);
    // A tap carries no pet of its own; the cabinet takes the one the scene has in focus, so this
    // must come before OnTap.
    scroll->FocusPet(pet, {});
    house.cabinet->OnTap();
    EXPECT_TRUE(house.cabinet->IsPetHeld());
    EXPECT_EQ(pet->PersonalityController().LastTrigger(), PetReactTrigger::None);  // no reaction step
    StepSeconds(0.5f);
    EXPECT_EQ(PlaceName(), "CarryStage");
    StepUntilPlace("PetCheckup");
    ASSERT_NE(CarePlace(), nullptr);
    EXPECT_EQ(CarePlace()->pet, "parrot");
}

TEST_F(CarePropsTest, TheTruckTapGoesAtOnceWithTheIdTheSceneHolds) {
    PetController* pet = Pet("pug", engine::Vector3(-4, 0, 4));
    ASSERT_NE(pet, nullptr);
    scroll->FocusPet(pet, {});
    // No pet is handed over here: the truck reads the scene's focus pet, and its id has to reach
    // both the grooming place and the location manager.
    house.truck->OnTap();
    StepUntilPlace("PetGrooming");
    ASSERT_NE(CarePlace(), nullptr);
    EXPECT_EQ(CarePlace()->pet, "pug");
    EXPECT_EQ(places->FocusPet, "pug");
}

TEST_F(CarePropsTest, ACabinetDropHopsInThenOpensTheCheckup) {
    PetController* pet = Pet("terrier", engine::Vector3(-4, 0, 4));
    ASSERT_NE(pet, nullptr);
    house.cabinet->InterceptObject(Movable(pet));
    EXPECT_TRUE(log.Contains("[Checkup Cabinet] Intercepted pet: "));
    // Unlike the truck, the cabinet plays the hop-in animation for a dropped pet before the
    // check-up opens.
    EXPECT_TRUE(house.cabinet->ObjectAnim());
    StepUntilPlace("PetCheckup");
    ASSERT_NE(CarePlace(), nullptr);
    EXPECT_EQ(CarePlace()->pet, "terrier");
}

TEST_F(CarePropsTest, ABathroomVisitRefusesDoorTapsAndKeepsItsTimes) {
    BathroomBehaviour* bathroom = house.bathroom;
    PetController* pet = Pet("terrier", engine::Vector3(-1, 0, 4));
    ASSERT_NE(pet, nullptr);
    // The empty door answers taps, but not while it moves.
    bathroom->HandleDoorClick();
    EXPECT_TRUE(bathroom->IsOpen());
    // This tap comes while the door is still opening, so it is ignored and the door stays open.
    // The tap a second later finds it at rest and closes it.
    bathroom->HandleDoorClick();
    EXPECT_TRUE(bathroom->IsOpen());
    StepSeconds(1.0f);
    bathroom->HandleDoorClick();
    EXPECT_FALSE(bathroom->IsOpen());
    // The door needs to finish closing, so that the visit below starts with it shut and at rest.
    StepSeconds(1.0f);

    bathroom->InterceptObject(Movable(pet));
    EXPECT_TRUE(bathroom->InUse());
    EXPECT_TRUE(bathroom->IsOpen());
    StepSeconds(1.0f);
    // The door has had a second to come to rest, so the refusal here is due to the visit and not
    // to its movement.
    bathroom->HandleDoorClick();  // in use
    EXPECT_TRUE(bathroom->IsOpen());
    EXPECT_TRUE(log.Contains("Pet goes to bathroom"));

    BathroomDoorFX* light = bathroom->DoorLight.Get();
    // The light coming on marks the moment the pet is inside with the door shut, and the times
    // below are measured from it.
    const float lightOn = SecondsUntil([light] { return light->Active; }, 4.0f);
    ASSERT_GE(lightOn, 0.0f);
    EXPECT_FALSE(bathroom->IsOpen());
    EXPECT_NEAR(pet->transform()->position().x, bathroom->BathroomTarget->position().x, 1e-3f);
    const float flush = SecondsUntil([this] { return Played("House_Toilet_Flush") > 0; }, 6.0f);
    // The flush has to fall 4 to 5 s after the light comes on; the 0.1 s on each side allows for
    // the polling interval.
    EXPECT_GE(flush, 3.9f);
    EXPECT_LE(flush, 5.1f);
    EXPECT_TRUE(light->Active);
    // The flush alone does not record the visit; the activity and its points are there by the time
    // the light goes off.
    EXPECT_EQ(Activities("Bathroom"), 0);
    const float out = SecondsUntil([light] { return !light->Active; }, 3.0f);
    // The second wait starts at the flush, so the two add up to the time the light was on. A flush
    // at 4.5 s leaves 1.5 s, and the sum stays 6 s wherever the flush falls.
    EXPECT_NEAR(flush + out, 6.0f, 0.1f);
    EXPECT_TRUE(log.Contains("\"Activity_Name\":\"Bathroom\",\"Pet_Name\":\"Terrier\",\"Points_Awarded\":10,\"Habitat\":\"Home\""));
    // Comparing the whole list checks that there is one award and that it is Med; a second award
    // of any kind would fail.
    EXPECT_EQ(*awards, std::vector<ProgressType>{ProgressType::Med});
    // Out: the door opens, the bathroom frees at once and lets the pet go 3 s later.
    StepSeconds(1.0f);
    EXPECT_TRUE(bathroom->IsOpen());
    EXPECT_FALSE(bathroom->InUse());
    // In use and held are separate states: the bathroom is no longer in use while it still holds
    // the pet, which keeps its movement off for the last 3 s.
    EXPECT_TRUE(bathroom->IsPetHeld());
    StepSeconds(3.0f);
    EXPECT_FALSE(bathroom->IsFull());
    EXPECT_TRUE(Movable(pet)->AllowMovement);
    EXPECT_TRUE(pet->IsBehaviorEnabled());
    EXPECT_EQ(Activities("Bathroom"), 1);
}

TEST_F(CarePropsTest, APetGoneMidVisitIsSkippedAndTheBathroomEmpties) {
    BathroomBehaviour* bathroom = house.bathroom;
    PetController* pet = Pet("terrier", engine::Vector3(-1, 0, 4));
    ASSERT_NE(pet, nullptr);
    bathroom->InterceptObject(Movable(pet));
    StepSeconds(3.5f);  // inside, door shut
    ASSERT_TRUE(bathroom->DoorLight->Active);
    engine::Object::Destroy(pet->gameObject());
    // 7 s outlasts the 6 s the light stays on, so the visit has run to its end without its pet:
    // nothing is recorded, and the light and the bathroom are still reset.
    StepSeconds(7.0f);
    EXPECT_EQ(Activities("Bathroom"), 0);
    EXPECT_FALSE(bathroom->IsFull());
    EXPECT_FALSE(bathroom->InUse());
    EXPECT_FALSE(bathroom->DoorLight->Active);
    // The next visitor gets a whole visit of its own.
    PetController* next = Pet("pug", engine::Vector3(-1, 0, 4));
    ASSERT_NE(next, nullptr);
    bathroom->InterceptObject(Movable(next));
    // 13 s covers the walk in, the 6 s of light and the release afterwards. The count of 1 belongs
    // to this visit, as the broken-off one recorded nothing.
    StepSeconds(13.0f);
    EXPECT_EQ(Activities("Bathroom"), 1);
    EXPECT_FALSE(bathroom->IsFull());
}

TEST_F(CarePropsTest, TheOKeyTogglesTheDoorLight) {
    BathroomDoorFX* light = house.bathroom->DoorLight.Get();
    ASSERT_FALSE(light->Active);
    engine::Input::QueueKeyDown(engine::KeyCode::O);
    // A queued key is read during the next step, so each press needs a step of its own before the
    // light is checked.
    Step();
    EXPECT_TRUE(light->Active);
    engine::Input::QueueKeyDown(engine::KeyCode::O);
    Step();
    EXPECT_FALSE(light->Active);
}

TEST_F(CarePropsTest, TwoWeighingsWithinTheCoolDownAwardOnceButBothSitAndCompress) {
    ScaleBehaviour* scale = house.scale;
    PetController* pet = Pet("pug", engine::Vector3(2, 0, 4));
    ASSERT_NE(pet, nullptr);
    pet->SetBehaviorEnabled(false);  // its mind would ask for walks meanwhile
    // A release from a scale that never weighed plays no decompress sound.
    scale->ReleaseObject(nullptr);
    EXPECT_EQ(Played("House_Scale_Decompress"), 0);
    // Each pass takes 2 s, so the second weighing starts well within the cool-down. Sounds are
    // counted over the whole test, hence the expected weighing + 1.
    for (int weighing = 0; weighing < 2; ++weighing) {
        scale->InterceptObject(Movable(pet));
        StepSeconds(1.0f);
        EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::Sit);
        EXPECT_EQ(Played("House_Scale_Compress"), weighing + 1);
        scale->ReleaseObject(Movable(pet));
        EXPECT_EQ(Played("House_Scale_Decompress"), weighing + 1);
        // Asking for Idle clears the last request, so finding Sit on the second pass proves that
        // the scale asked for it again.
        pet->AnimationController->GoToState(AnimType::Idle, 1.0f);
        StepSeconds(1.0f);
    }
    EXPECT_TRUE(log.Contains("[TEST] Add Pet: Medium"));
    EXPECT_EQ(Activities("Scale"), 1);
    EXPECT_EQ(*awards, std::vector<ProgressType>{ProgressType::Med});
    // The two passes took 4 s, so this brings the time since the first weighing began to 11 s, and
    // the next weighing is recorded again.
    StepSeconds(7.0f);  // the cool-down is over
    scale->InterceptObject(Movable(pet));
    StepSeconds(1.0f);
    EXPECT_EQ(Activities("Scale"), 2);
}

TEST_F(CarePropsTest, TheTabletBeatsByWeightClass) {
    struct Row {
        PetWeight weight;
        SoundId sound;
        float rate;
        AnimType animation;
    };
    // The heavier the pet, the slower the beat. The animation is chosen from the rate, not from
    // the weight class: 1.75 and 1.25 both give LookUp, 0.75 gives Happy and 0.5 gives Sit.
    const Row rows[] = {
        {PetWeight::Light, SoundId::House_HeartBeat_Small, 1.75f, AnimType::LookUp},
        {PetWeight::Medium, SoundId::House_HeartBeat_Medium, 1.25f, AnimType::LookUp},
        {PetWeight::Heavy, SoundId::House_HeartBeat_Large, 0.75f, AnimType::Happy},
        {PetWeight::ExtraHeavy, SoundId::House_HeartBeat_VeryLarge, 0.5f, AnimType::Sit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumUtils::ToString(row.weight));
        const HeartBeatTablet::Beat beat = HeartBeatTablet::BeatOf(row.weight);
        EXPECT_EQ(beat.sound, row.sound);
        EXPECT_FLOAT_EQ(beat.beatsPerSecond, row.rate);
        EXPECT_EQ(HeartBeatTablet::AnimationFor(beat.beatsPerSecond), row.animation);
    }
}

// Adds a parrot that stays in place and helpers that drag the tablet over it or away. A failed
// assert in SetUp keeps the test body from running, so the tests may use the parrot without
// checking it.
class TabletTest : public CarePropsTest {
protected:
    void SetUp() override {
        CarePropsTest::SetUp();
        tablet = house.tablet;
        parrot = Pet("parrot", engine::Vector3(0, 0, 4));
        ASSERT_NE(parrot, nullptr);
        // With navigation on, the parrot could walk out from under the tablet between two moves.
        parrot->SetNavigationEnabled(false);
    }
    // One drag move with the tablet at the point.
    void MoveTo(const engine::Vector3& at) {
        // The tablet is moved before OnDrag is called, so its transform and the reported point
        // agree. The step then lets the tablet act on its new position.
        tablet->transform()->SetPosition(at);
        tablet->OnDrag(at, engine::Vector3(0.1f, 0, 0));
        Step();
    }
    // Slightly above the pet and 1.5 in front of it along z. A pet at (0, 0, 4) gives (0, 0.6,
    // 2.5).
    engine::Vector3 Over(PetController* pet) const { return pet->transform()->position() + engine::Vector3(0, 0.6f, -1.5f); }
    engine::Vector3 Away() const { return engine::Vector3(12, 1, 4); }

    HeartBeatTablet* tablet = nullptr;
    PetController* parrot = nullptr;
};

TEST_F(TabletTest, OverOnePetForManyMovesItRecordsOnceAndBeatsAtItsRate) {
    tablet->OnDragStart(tablet->transform()->position());
    // Ten moves over the same pet have to count as one contact, so the record and the first beat
    // sound below appear once.
    for (int i = 0; i < 10; ++i) MoveTo(Over(parrot));
    EXPECT_EQ(tablet->Target(), parrot);
    EXPECT_EQ(Activities("Heart_Monitor"), 1);
    EXPECT_TRUE(log.Contains("\"Activity_Name\":\"Heart_Monitor\",\"Pet_Name\":\"Parrot\",\"Points_Awarded\":0"));
    // The parrot falls in the heavy class, so the rate, the Happy animation and the large
    // heart-beat sound all come from that one row of the beat table.
    EXPECT_FLOAT_EQ(tablet->HeartBeatFX->BeatsPerSecond(), 0.75f);
    EXPECT_EQ(parrot->AnimationController->GetLastRequestedState(), AnimType::Happy);
    EXPECT_FALSE(parrot->IsBehaviorEnabled());
    EXPECT_EQ(parrot->PersonalityController().LastTrigger(), PetReactTrigger::HeartMonitor);
    EXPECT_EQ(Played("House_HeartBeat_Large"), 1);
    EXPECT_TRUE(awards->empty());

    // Away: the pet goes on, the beat stops, new targets wait 0.25 s.
    MoveTo(Away());
    EXPECT_EQ(tablet->Target(), nullptr);
    EXPECT_TRUE(parrot->IsBehaviorEnabled());
    EXPECT_FALSE(tablet->AllowPet());
    // Without a target the tablet goes back to a rate of 1, which none of the weight classes uses,
    // so a leftover pet rate would show.
    EXPECT_FLOAT_EQ(tablet->HeartBeatFX->BeatsPerSecond(), 1.0f);
    // This move comes within the 0.25 s wait, so being over the parrot does not make it the
    // target. The 0.3 s below lets the wait run out.
    MoveTo(Over(parrot));
    EXPECT_EQ(tablet->Target(), nullptr);
    StepSeconds(0.3f);
    // The same pet again: a new record and beat, but no animation.
    parrot->AnimationController->GoToState(AnimType::Idle, 1.0f);
    MoveTo(Over(parrot));
    EXPECT_EQ(tablet->Target(), parrot);
    EXPECT_EQ(Activities("Heart_Monitor"), 2);
    EXPECT_EQ(parrot->AnimationController->GetLastRequestedState(), AnimType::Idle);
}

TEST_F(TabletTest, APetHeldByAnotherTargetIsNeverMonitored) {
    // The scale takes hold of the parrot without a drag, so the tablet finds a pet in reach that
    // already belongs to another target and must leave its behaviour alone.
    house.scale->NonDragInterceptObject(Movable(parrot));
    tablet->OnDragStart(tablet->transform()->position());
    for (int i = 0; i < 5; ++i) MoveTo(Over(parrot));
    EXPECT_EQ(tablet->Target(), nullptr);
    EXPECT_EQ(Activities("Heart_Monitor"), 0);
    EXPECT_TRUE(parrot->IsBehaviorEnabled());
}

TEST_F(TabletTest, DroppedOverAPetItGivesThePetBackAndTheNextPetItsBeat) {
    PetController* terrier = Pet("terrier", engine::Vector3(-6, 0, 4));
    ASSERT_NE(terrier, nullptr);
    terrier->SetNavigationEnabled(false);
    tablet->OnDragStart(tablet->transform()->position());
    MoveTo(Over(parrot));
    ASSERT_FALSE(parrot->IsBehaviorEnabled());
    // The drag ends while the tablet is still over the parrot, so letting go must by itself do
    // what moving away does: free the pet and reset the rate.
    tablet->OnDragEnd(tablet->transform()->position());
    EXPECT_TRUE(parrot->IsBehaviorEnabled());
    EXPECT_EQ(tablet->Target(), nullptr);
    EXPECT_FLOAT_EQ(tablet->HeartBeatFX->BeatsPerSecond(), 1.0f);
    StepSeconds(0.3f);
    tablet->OnDragStart(tablet->transform()->position());
    MoveTo(Over(terrier));
    EXPECT_EQ(tablet->Target(), terrier);
    EXPECT_FALSE(terrier->IsBehaviorEnabled());
    // The terrier is in the light class, so the rate must be 1.75 and not the parrot's 0.75 or the
    // resting 1.
    EXPECT_FLOAT_EQ(tablet->HeartBeatFX->BeatsPerSecond(), 1.75f);
    EXPECT_EQ(Played("House_HeartBeat_Small"), 1);
}

TEST_F(CarePropsTest, TheFaucetAwardsOnceWithinItsCoolDown) {
    FaucetFX* faucet = house.faucet;
    faucet->Toggle();
    EXPECT_TRUE(faucet->On);
    ASSERT_NE(faucet->WaterDrops(), nullptr);
    StepSeconds(0.5f);
    faucet->Toggle();
    EXPECT_FALSE(faucet->On);
    StepSeconds(0.5f);
    // The second switch-on comes 1 s after the first, inside the cool-down: the water runs again
    // but neither the record nor the award is repeated.
    faucet->Toggle();
    EXPECT_EQ(Activities("Faucet"), 1);
    EXPECT_TRUE(log.Contains("\"Activity_Name\":\"Faucet\",\"Points_Awarded\":5,\"Habitat\":\"Home\""));
    EXPECT_EQ(*awards, std::vector<ProgressType>{ProgressType::Small});
    StepSeconds(9.5f);
    // The faucet is still running from the last toggle, so it is turned off first to make the next
    // call a real switch-on. By then 10.5 s have passed since the first one and the cool-down is
    // over.
    faucet->TurnOff();
    faucet->TurnOn();
    EXPECT_EQ(Activities("Faucet"), 2);
}

}  // namespace
