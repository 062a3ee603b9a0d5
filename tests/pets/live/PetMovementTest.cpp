// The live pet on the navigation mesh: a walk that arrives once, a destination at its own feet,
// the arrival action that sends it on, the speed parameter against the agent's velocity of the
// same frame, the speed override, navigation switched while carried, the shake counts, and the
// drag life cycle and selection of PetDrag.

#include <gtest/gtest.h>

#include <vector>

#include "content/tables/CharacterAnimationData.h"
#include "core/signals/Signal.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/navigation/NavMeshAgent.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/brain/InvestigateInfo.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetDrag.h"
#include "tests/pets/scroll/CarryStageKit.h"

namespace {

class InvestigateProbe : public engine::Component {
public:
    std::vector<InvestigateInfo> got;
    void On(const InvestigateInfo& info) { got.push_back(info); }
};

class PetMovementTest : public CarryStageKit {
protected:
    // A pet whose animation table has the requests used here and the live speed parameter.
    PetController* Walker(const engine::Vector3& at) {
        PetController* pet = Pet("terrier", at);
        if (pet == nullptr) return nullptr;
        if (pet->Brain) pet->Brain->SetEnabled(false);  // its mind would send it wandering
        CharacterAnimationData table;
        for (AnimType kind : {AnimType::Moving, AnimType::Idle, AnimType::PickUp})
            table.States.push_back(CharacterAnimatorState{EnumUtils::ToString(kind), kind, {}});
        table.LiveParams.push_back(LiveParamInfo{"Speed", "Speed"});
        pet->AnimationController->SetAnimationDataManually(table);
        return pet;
    }
    PetDrag* Drag(PetController* pet) { return dynamic_cast<PetDrag*>(pet->Object->Movable.Get()); }
    // Steps until the action count reaches `want` or the frames run out.
    void StepUntil(const int& count, int want, int frames = 900) {
        for (int i = 0; i < frames && count < want; ++i) Step();
    }
};

TEST_F(PetMovementTest, AWalkPlaysMovingTurnsAndArrivesOnceThenStands) {
    PetController* pet = Walker(engine::Vector3(0, 0, 2));
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(pet->NavMeshAgent->isOnNavMesh());
    int arrived = 0;
    pet->SetDestination(engine::Vector3(3, 0, 4), 1.5f, [&arrived] { ++arrived; });
    Step(20);
    EXPECT_TRUE(pet->IsMoving());
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::Moving);
    // Turned toward its motion (+x, +z).
    EXPECT_GT(pet->transform()->forward().x, 0.3f);
    StepUntil(arrived, 1);
    ASSERT_EQ(arrived, 1);
    Step(120);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(log.Count("terrier arrived at Destination."), 1);
    EXPECT_FALSE(pet->IsMoving());
    EXPECT_NEAR(pet->transform()->position().x, 3.0f, 0.2f);
    EXPECT_NEAR(pet->transform()->position().z, 4.0f, 0.2f);
}

TEST_F(PetMovementTest, ADestinationAtItsOwnFeetRunsNoActionWhileItStandsStill) {
    PetController* pet = Walker(engine::Vector3(1, 0, 2));
    ASSERT_NE(pet, nullptr);
    Step(5);
    int arrived = 0;
    pet->SetDestination(pet->transform()->position(), 1.5f, [&arrived] { ++arrived; });
    Step(120);
    EXPECT_EQ(arrived, 0);
    EXPECT_FALSE(pet->IsMoving());
    // The next start of a walk checks arrival and finds it far from the end: no action yet.
    pet->SetDestination(engine::Vector3(3, 0, 2), 1.5f, [&arrived] { ++arrived; });
    StepUntil(arrived, 1);
    EXPECT_EQ(arrived, 1);
}

TEST_F(PetMovementTest, AnArrivalActionThatSendsThePetOnKeepsItsNewAction) {
    PetController* pet = Walker(engine::Vector3(0, 0, 2));
    ASSERT_NE(pet, nullptr);
    int first = 0, second = 0;
    pet->SetDestination(engine::Vector3(2, 0, 2), 1.5f, [&] {
        ++first;
        pet->SetDestination(engine::Vector3(2, 0, 5), 1.5f, [&second] { ++second; });
    });
    StepUntil(second, 1, 1800);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(pet->transform()->position().z, 5.0f, 0.2f);
}

TEST_F(PetMovementTest, TheSpeedParameterIsTheAgentVelocityOfTheSameFrame) {
    PetController* pet = Walker(engine::Vector3(-2, 0, 2));
    ASSERT_NE(pet, nullptr);
    engine::Animator* animator = pet->AnimationController->GetAnimator();
    ASSERT_NE(animator, nullptr);
    pet->SpeedParamScale = 2.0f;
    pet->SetDestination(engine::Vector3(4, 0, 2), 1.5f, nullptr);
    int checked = 0;
    for (int i = 0; i < 120; ++i) {
        Step();
        if (!pet->IsMoving()) continue;
        // Navigation steps before Update, so the velocity read now is the one Update used.
        EXPECT_NEAR(animator->GetFloat("Speed"), pet->NavMeshAgent->velocity().Magnitude() * 2.0f, 1e-4f) << "frame " << i;
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

TEST_F(PetMovementTest, TheOverrideIsClearedToTheSpeedAtInitialisationNotTheLastSwitch) {
    PetController* pet = Walker(engine::Vector3(0, 0, 2));
    ASSERT_NE(pet, nullptr);
    pet->NavMeshAgent->SetSpeed(2.5f);
    ASSERT_TRUE(Run(pet, pet->Initialize()));
    EXPECT_FLOAT_EQ(pet->GetBaseSpeed(), 2.5f);
    pet->SetSpeedOverride(4.0f);
    EXPECT_FLOAT_EQ(pet->NavMeshAgent->speed(), 4.0f);
    pet->SetNavigationEnabled(true);
    EXPECT_FLOAT_EQ(pet->NavMeshAgent->speed(), 1.5f);
    pet->ClearSpeedOverride();
    EXPECT_FLOAT_EQ(pet->NavMeshAgent->speed(), 2.5f);
    pet->AllowPetInteractNavMeshArea();
    EXPECT_EQ(pet->NavMeshAgent->areaMask(), -1);
    pet->ResetNavMeshAreas();
    EXPECT_EQ(pet->NavMeshAgent->areaMask(), 7);
}

TEST_F(PetMovementTest, NavigationEnabledWhileCarriedStaysOffUntilTheDrop) {
    PetController* pet = Walker(engine::Vector3(0, 0, 2));
    ASSERT_NE(pet, nullptr);
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<InvestigateProbe>();
    Signal::AddListener<SignalType::TriggerInvestigate>(probe, &InvestigateProbe::On);
    PetDrag* drag = Drag(pet);
    ASSERT_NE(drag, nullptr);
    int arrived = 0;
    pet->SetDestination(engine::Vector3(4, 0, 2), 1.5f, [&arrived] { ++arrived; });
    drag->OnDragStart(engine::Vector3());
    EXPECT_FALSE(pet->IsBehaviorEnabled());
    EXPECT_FALSE(pet->NavigationEnabled());
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::PickUp);
    // The agent component is off now; switch it back on to see the carried branch stop it.
    pet->NavMeshAgent->SetEnabled(true);
    pet->NavMeshAgent->Warp(pet->transform()->position());
    pet->SetNavigationEnabled(true);
    EXPECT_FALSE(pet->NavigationEnabled());
    EXPECT_TRUE(pet->NavMeshAgent->isStopped());
    drag->OnDragEnd(engine::Vector3());
    EXPECT_EQ(pet->AnimationController->GetLastRequestedState(), AnimType::Idle);
    drag->EndDrop();
    EXPECT_TRUE(pet->IsBehaviorEnabled());
    EXPECT_TRUE(pet->NavigationEnabled());
    EXPECT_FALSE(pet->NavMeshAgent->isStopped());
    ASSERT_EQ(probe->got.size(), 1u);
    EXPECT_EQ(probe->got[0].TargetCharacter.Get(), pet);
    EXPECT_FALSE(probe->got[0].Source);
    EXPECT_FLOAT_EQ(probe->got[0].Range, 6.0f);
    EXPECT_FLOAT_EQ(probe->got[0].ArriveDist, 1.0f);
    // The carry dropped the old arrival action.
    Step(200);
    EXPECT_EQ(arrived, 0);
    Signal::RemoveListener<SignalType::TriggerInvestigate>(probe, &InvestigateProbe::On);
}

TEST_F(PetMovementTest, ShakesComeOnTheEighthAndNinthChangeOnlyWhenTheFirstIsToTheLeft) {
    PetController* pet = Walker(engine::Vector3(0, 0, 2));
    ASSERT_NE(pet, nullptr);
    PetDrag* drag = Drag(pet);
    PetPersonalityController& personality = pet->PersonalityController();
    // One frame per swing; returns the change counts (1-based) at which a shake came.
    auto swing = [&](bool leftFirst, int changes) {
        std::vector<int> shakes;
        drag->OnDragStart(engine::Vector3());
        float x = pet->transform()->position().x;
        for (int c = 1; c <= changes; ++c) {
            const bool left = ((c % 2) == 1) == leftFirst;
            x += left ? -0.5f : 0.5f;
            engine::Vector3 p = pet->transform()->position();
            p.x = x;
            pet->transform()->SetPosition(p);
            const int before = personality.ReactionCount();
            Step();
            if (personality.ReactionCount() != before) {
                EXPECT_EQ(personality.LastTrigger(), PetReactTrigger::Shake);
                shakes.push_back(c);
            }
        }
        drag->OnDragEnd(engine::Vector3());
        Step();  // a frame without dragging resets the count
        return shakes;
    };
    struct Case {
        const char* name;
        bool leftFirst;
        int changes;
        std::vector<int> shakes;
    };
    // In order: the recorded direction is kept from drag to drag (each drag ends on its last swing).
    // The shakes are asked for on the 8th and 9th change (and the 18th and 19th ...); one frame
    // apart, the second falls inside the personality's half-second gap, and so do those of the
    // next ten changes.
    const Case cases[] = {{"left first, nothing recorded", true, 9, {8}},
                          {"right first, left recorded: odd counts on the right", false, 20, {}},
                          {"left first, left recorded: the first left is no change", true, 20, {}},
                          {"right first, right recorded: the first right is no change", false, 20, {9}}};
    for (const Case& c : cases) EXPECT_EQ(swing(c.leftFirst, c.changes), c.shakes) << c.name;
}

TEST_F(PetMovementTest, SelectionIsRefusedWhileEngaged) {
    PetController* pet = Walker(engine::Vector3(0, 0, 2));
    ASSERT_NE(pet, nullptr);
    PetDrag* drag = Drag(pet);
    EXPECT_TRUE(drag->IsPet);
    EXPECT_EQ(drag->Pet.Get(), pet);
    std::vector<PetController*> selected, dragged;
    drag->OnSelect.Add([&selected](PetController* p) { selected.push_back(p); });
    drag->OnDragAction.Add([&dragged](PetController* p) { dragged.push_back(p); });
    pet->EngagedWithObject = engine::GameObject::Create("Toy")->transform();
    drag->SelectPet();
    EXPECT_FALSE(drag->IsSelected());
    EXPECT_TRUE(log.Contains("Pet engaged with object, ignoring selection!"));
    pet->EngagedWithObject = nullptr;
    drag->SelectPet();
    EXPECT_TRUE(drag->IsSelected());
    EXPECT_EQ(selected, std::vector<PetController*>{pet});
    EXPECT_EQ(log.Count("Selected Pet!"), 2);
    drag->DeselectPet();
    EXPECT_FALSE(drag->IsSelected());
    EXPECT_TRUE(log.Contains("Un Select Pet!"));
    drag->OnDragStart(engine::Vector3());
    EXPECT_EQ(dragged, std::vector<PetController*>{pet});
}

}  // namespace
