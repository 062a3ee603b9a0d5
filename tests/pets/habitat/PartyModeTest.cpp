// The house party: the switches' halves of the room, the party's start and end, "Disco" and the
// music swap once per counted party, the 25 s party clock kept over early ends, the dancers and
// the pet in the bathroom, and the 15-collider search.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/habitat/BathroomBehaviour.h"
#include "pets/habitat/PartyModeFX.h"
#include "tests/pets/habitat/HouseKit.h"

namespace {

using Side = PartyModeFX::LightSwitchSide;

// Runs the party on the full house tile, with the two music callbacks replaced by recorders. The
// base set-up has to come first, because it builds the house that the party pointer is taken from.
class PartyModeTest : public HouseKit {
protected:
    void SetUp() override {
        HouseKit::SetUp();
        party = house.party;
        party->SwapCurrentTrack = [this](MusicId tile, MusicId track) { swaps.push_back({tile, track}); };
        party->ResetToOriginal = [this](MusicId tile) { resets.push_back(tile); };
    }
    float Alpha(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites) const { return sprites[0]->color().a; }
    // The presses are toggles, so this starts a party only from a room with both halves lit. With
    // one half already dimmed, a single press of the other switch is enough.
    void StartParty() {
        party->HandlePressLeftSwitch();
        party->HandlePressRightSwitch();
    }

    PartyModeFX* party = nullptr;
    std::vector<std::pair<MusicId, MusicId>> swaps;
    std::vector<MusicId> resets;
};

TEST_F(PartyModeTest, OneSwitchDarkensItsHalfBothStartThePartyEitherEndsIt) {
    // Both rounds use the same party object, so each must leave the two halves lit for the next.
    // The rounds differ only in which switch ends the party.
    for (Side back : {Side::Left, Side::Right}) {
        SCOPED_TRACE(back == Side::Left ? "left back on" : "right back on");
        party->ToggleLight(Side::Left);
        StepSeconds(0.6f);
        EXPECT_NEAR(Alpha(party->LeftSwitchDarkenSprites), 1.0f, 1e-3f);
        EXPECT_NEAR(Alpha(party->RightSwitchDarkenSprites), 0.0f, 1e-3f);
        EXPECT_FALSE(party->Active);
        EXPECT_FALSE(party->PartyLights->activeSelf());
        party->ToggleLight(Side::Right);
        EXPECT_TRUE(party->Active);
        EXPECT_TRUE(party->PartyLights->activeSelf());
        StepSeconds(1.6f);
        EXPECT_NEAR(party->DiscoBallGroup->transform()->localPosition().y, 0.0f, 1e-3f);  // shown
        // One lit half is enough to end the party, but the other half stays dimmed. That is why
        // the opposite switch is toggled further down.
        party->ToggleLight(back);
        EXPECT_FALSE(party->Active);
        StepSeconds(1.6f);
        EXPECT_NEAR(party->DiscoBallGroup->transform()->localPosition().y, party->DiscoBallHideOffset.y, 1e-3f);
        // Light the other one too, for the next round.
        party->ToggleLight(back == Side::Left ? Side::Right : Side::Left);
        EXPECT_FALSE(party->LeftDimmed() || party->RightDimmed());
        StepSeconds(0.6f);
        EXPECT_NEAR(Alpha(party->LeftSwitchDarkenSprites), 0.0f, 1e-3f);
    }
    // One reset for each of the two endings; lighting the second half afterwards adds none.
    EXPECT_EQ(resets.size(), 2u);
}

TEST_F(PartyModeTest, TheFirstFlareRecordsDiscoOnceAndSwapsTheHouseMusic) {
    StartParty();
    // Long enough for the first flare to come up; a flare index of -1 means none has.
    StepSeconds(5.0f);
    EXPECT_GT(party->CurrentFlare(), -1);
    EXPECT_EQ(Activities("Disco"), 1);
    // The 10 points come from the kit's hook for Med, so this also shows that the logged points
    // and the recorded award agree.
    EXPECT_TRUE(log.Contains("\"Activity_Name\":\"Disco\",\"Points_Awarded\":10,\"Habitat\":\"Home\""));
    EXPECT_EQ(*awards, std::vector<ProgressType>{ProgressType::Med});
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0], std::make_pair(MusicId::Music_House, MusicId::Music_PartyMode));
    party->HandlePressLeftSwitch();
    EXPECT_EQ(resets, std::vector<MusicId>{MusicId::Music_House});
}

TEST_F(PartyModeTest, TheClockRunsToTwentyFiveSecondsOverEarlyEnds) {
    // A full party ends by itself with both switches lit.
    StartParty();
    // The checks sit half a second either side of the limit, at 24.5 s and 25.5 s, so frame
    // rounding cannot decide the result.
    StepSeconds(24.5f);
    EXPECT_TRUE(party->Active);
    StepSeconds(1.0f);
    EXPECT_FALSE(party->Active);
    EXPECT_FALSE(party->LeftDimmed() || party->RightDimmed());
    // Running to the end clears both the clock and the flare flag, so the next party counts as a
    // new one. The early ending below clears neither.
    EXPECT_FLOAT_EQ(party->ActiveTime(), 0.0f);
    EXPECT_FALSE(party->ShowingFlare());
    EXPECT_EQ(Activities("Disco"), 1);

    // Ended at 10 s: the time and the flare flag stay, so the next party lasts 15 s, unrewarded.
    StartParty();
    StepSeconds(10.0f);
    party->HandlePressRightSwitch();
    EXPECT_NEAR(party->ActiveTime(), 10.0f, 0.1f);
    EXPECT_TRUE(party->ShowingFlare());
    EXPECT_EQ(Activities("Disco"), 2);
    // The left half is still dimmed from before, so this one press resumes the party. With 10 s on
    // the clock, 15 s are left: it is active after 14.5 s more and over after 15.5 s.
    party->HandlePressRightSwitch();
    StepSeconds(14.5f);
    EXPECT_TRUE(party->Active);
    StepSeconds(1.0f);
    EXPECT_FALSE(party->Active);
    // Three starts give two records and two swaps, because the kept flare flag stops the resumed
    // party from counting again.
    EXPECT_EQ(Activities("Disco"), 2);
    EXPECT_EQ(swaps.size(), 2u);
}

TEST_F(PartyModeTest, PetsDanceButOneInTheBathroomIsLeftAlone) {
    PetController* dancer = Pet("terrier", engine::Vector3(3, 0, 3));
    PetController* sitter = Pet("pug", engine::Vector3(-1, 0, 5));
    ASSERT_TRUE(dancer && sitter);
    // Behaviour is switched off and Sit requested beforehand, so that any change the party makes
    // to this pet would show, both while it runs and after it ends.
    sitter->SetBehaviorEnabled(false);
    house.bathroom->NonDragInterceptObject(Movable(sitter));
    sitter->AnimationController->GoToState(AnimType::Sit, 1.0f);
    StartParty();
    Step(2);
    // The bathroom pet is recorded too; its flag is what tells it apart from the dancer.
    ASSERT_EQ(party->PartyPets().size(), 2u);
    EXPECT_FALSE(dancer->IsBehaviorEnabled());
    EXPECT_EQ(dancer->AnimationController->GetLastRequestedState(), AnimType::Excited);
    EXPECT_EQ(sitter->AnimationController->GetLastRequestedState(), AnimType::Sit);
    for (const PetPartyRecord& record : party->PartyPets())
        EXPECT_EQ(record._inBathroom, record._pet.Get() == sitter);
    // Ending the party empties the records and gives the dancer its behaviour and Idle back. The
    // sitter must not be switched on here, since the party never switched it off.
    party->HandlePressLeftSwitch();
    EXPECT_TRUE(party->PartyPets().empty());
    EXPECT_TRUE(dancer->IsBehaviorEnabled());
    EXPECT_EQ(dancer->AnimationController->GetLastRequestedState(), AnimType::Idle);
    EXPECT_FALSE(sitter->IsBehaviorEnabled());
    EXPECT_EQ(sitter->AnimationController->GetLastRequestedState(), AnimType::Sit);
}

TEST_F(PartyModeTest, OnlyFifteenCollidersAreTakenInAFrame) {
    const engine::Vector3 centre = party->transform()->position() - engine::Vector3(0, PartyModeFX::kFindDrop, 0);
    // Counts what lies in the search sphere, using the party's own radius, drop and layers but
    // without its limit on slots.
    const auto ahead = [&] {
        return engine::Physics::OverlapSphere(centre, PartyModeFX::kFindRadius, PartyModeFX::kPetLayers,
                                              engine::QueryTriggerInteraction::Collide)
            .size();
    };
    // Plain boxes made before the pet fill the buffer ahead of it.
    std::vector<engine::GameObject*> crowd;
    // Goes one past the 15 slots, so a pet made afterwards comes behind a full buffer. Boxes start
    // at x -6 and go up by 0.5, so the third is at -5. The frame stepped after each box comes
    // before the next count.
    while (ahead() < static_cast<size_t>(PartyModeFX::kFindSlots) + 1) {
        crowd.push_back(CarryStageBox("Crowd" + std::to_string(crowd.size()), "SceneObject",
                                      engine::Vector3(-6.0f + 0.5f * static_cast<float>(crowd.size()), 0.5f, 2.0f),
                                      engine::Vector3(0.2f, 0.2f, 0.2f)));
        Step();
    }
    PetController* pet = Pet("terrier", engine::Vector3(4, 0, 3));
    ASSERT_NE(pet, nullptr);
    StartParty();
    Step(3);
    EXPECT_TRUE(party->PartyPets().empty());
    EXPECT_TRUE(pet->IsBehaviorEnabled());
    // The party is still running, so the pet must be picked up without another switch press: the
    // search is repeated while the party lasts.
    for (engine::GameObject* go : crowd) engine::Object::Destroy(go);
    Step(3);
    // The count now includes the pet. Were it above 15, the pet could still be cut off and the
    // next check would prove nothing.
    ASSERT_LE(ahead(), static_cast<size_t>(PartyModeFX::kFindSlots));
    EXPECT_EQ(party->PartyPets().size(), 1u);
    EXPECT_FALSE(pet->IsBehaviorEnabled());
}

}  // namespace
