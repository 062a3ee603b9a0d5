// Carrying and dropping in a scroll scene: the toss's arc and reach, the landing point's edges,
// obstacle pushes and navigation-mesh search, snapping to drop targets (acceptance, full targets,
// the outer 20 % of the view, the release using the last step's target, a flick after a snap),
// splashes, and carried or held objects that are destroyed.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/tween/LumoTween.h"
#include "core/tween/LumoTweenSet.h"
#include "engine/core/Object.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/assets/ObjectTemplate.h"
#include "pets/live/PetDrag.h"
#include "pets/scroll/ColorizeFX.h"
#include "tests/pets/scroll/CarryStageKit.h"

namespace {

class CarryDropTest : public CarryStageKit {
protected:
    // Starts a carry of the movable under the scene, as a drag start on it would.
    void PickUp(SceneMovable* movable) {
        scroll->SetEnvObjectInteraction(InteractType::Drag, movable->SceneObject.Get());
        scroll->PickUpObject(Screen(movable->transform()->position()), movable);
    }
    // One carrying step with the finger over the world point.
    void CarryOver(const engine::Vector3& world) {
        const engine::Vector3 s = Screen(world);
        scroll->MoveObject(engine::Vector3(s.x, s.y, 0), engine::Vector3(1, 0, 0));
    }
    void Release(const engine::Vector3& world) {
        const engine::Vector3 s = Screen(world);
        scroll->DropObject(engine::Vector3(s.x, s.y, 0));
    }
    // A chain of low nav obstacles along z, `depth` deep, the first centred at z0.
    void Obstacles(int count, float z0, float spacing, float depth) {
        for (int i = 0; i < count; ++i)
            CarryStageBox("Obstacle" + std::to_string(i), "SceneNavCollider",
                          engine::Vector3(-8.0f, 0.2f, z0 + spacing * static_cast<float>(i)), engine::Vector3(2.0f, 0.4f, depth),
                          true);
        Step();
    }
};

TEST_F(CarryDropTest, ATossAtRestFallsStraightAndTheStrongestReachesItsFullArc) {
    struct Case {
        const char* name;
        engine::Vector3 velocity;
        float tUp, lift;
    };
    const Case cases[] = {{"at rest", engine::Vector3(0, 0, 0), 0.08f, 0.0f},
                          {"strongest", engine::Vector3(0.8f, 0.8f, 0.8f), 0.32f, 3.2f}};
    for (const Case& c : cases) {
        SceneMovable* prop = Prop(std::string("Toss ") + c.name, engine::Vector3(-2, 1, 2), engine::Vector3(0.2f, 0.2f, 0.2f));
        prop->SetDragVelocity(c.velocity);
        const float tDown = (c.lift + 1.0f) * 0.03f;  // no shadow: shadow y 0
        const float T = c.tUp + tDown;
        const engine::Vector3 landing = scroll->VerifyDestination(
            prop, engine::Vector3(-2 + T * c.velocity.x * 16, 1, 2 + T * c.velocity.z * 12), true);
        scroll->NaturalDrop(prop);
        ASSERT_TRUE(prop->DropAnimation) << c.name;
        EXPECT_TRUE(prop->IsInNaturalDrop());
        EXPECT_FALSE(prop->CanMove());
        EXPECT_EQ(prop->DropAnimation->Tag(), "toss");
        // The squash track is the longest: tUp + tDown + 0.3.
        EXPECT_NEAR(prop->DropAnimation->Length(), T + 0.3f, 1e-4f) << c.name;
        // Mid-flight the additive rise lifts it above the straight line.
        if (c.lift > 0) {
            StepSeconds(c.tUp);
            EXPECT_GT(prop->transform()->position().y, 1.5f) << c.name;
        }
        StepSeconds(T + 0.5f);
        EXPECT_FALSE(prop->IsInNaturalDrop()) << c.name;
        EXPECT_FALSE(prop->DropAnimation) << c.name;
        EXPECT_NEAR(prop->transform()->position().x, landing.x, 1e-3f) << c.name;
        EXPECT_NEAR(prop->transform()->position().y, landing.y, 1e-3f) << c.name;
        EXPECT_NEAR(prop->transform()->position().z, landing.z, 1e-3f) << c.name;
        EXPECT_LT(prop->transform()->position().y, 0.2f) << c.name;  // on the floor
        EXPECT_LE(prop->transform()->position().x + 2.0f, T * 0.8f * 16 + 0.5f) << c.name;
    }
    EXPECT_EQ(log.Count("End Drop"), 2);
}

TEST_F(CarryDropTest, LandingPointsStayInsideTheDropEdges) {
    struct Case {
        const char* name;
        engine::Vector3 target;
        float x, z;
    };
    const Case cases[] = {{"left of the left edge", engine::Vector3(-18, 0, 3), -14.0f, 3.0f},
                          {"right of the right edge", engine::Vector3(17, 0, 3), 14.0f, 3.0f},
                          {"in front of MinDropEdge", engine::Vector3(0, 0, -1.5f), 0.0f, -0.9f},
                          {"inside", engine::Vector3(2, 0, 3), 2.0f, 3.0f}};
    for (const Case& c : cases) {
        const engine::Vector3 p = scroll->VerifyDestination(nullptr, c.target, true);
        EXPECT_NEAR(p.x, c.x, 0.05f) << c.name;
        EXPECT_NEAR(p.z, c.z, 0.05f) << c.name;
        EXPECT_LT(std::fabs(p.y), 0.2f) << c.name;  // on the floor's mesh
    }
    EXPECT_FALSE(log.Contains("Unable to find Nav Mesh in Scene!"));
    // Far from any mesh: the error and the raised point.
    const engine::Vector3 lost = scroll->VerifyDestination(nullptr, engine::Vector3(0, 500, 3), true);
    EXPECT_TRUE(log.Contains("Unable to find Nav Mesh in Scene!"));
    EXPECT_NEAR(lost.y, 500.75f, 1e-3f);
}

TEST_F(CarryDropTest, ObstaclesPushThePointToTheSideOfTheirFirstCentre) {
    Obstacles(1, 3.0f, 0.0f, 1.0f);
    SceneMovable* prop = Prop("Pushed", engine::Vector3(-8, 1, 0), engine::Vector3(0.3f, 0.3f, 0.3f));
    struct Case {
        const char* name;
        float targetZ, z;
    };
    // The obstacle spans z 2.5..3.5; the prop's half depth is 0.3.
    const Case cases[] = {{"centre behind the target: pushed in front", 2.9f, 2.5f - 0.3f - 0.01f},
                          {"centre in front of the target: pushed behind", 3.1f, 3.5f + 0.3f + 0.01f}};
    for (const Case& c : cases) {
        const engine::Vector3 p = scroll->VerifyDestination(prop, engine::Vector3(-8, 0, c.targetZ), false);
        EXPECT_NEAR(p.z, c.z, 0.02f) << c.name;
        // A point clear of it forgets the side.
        scroll->VerifyDestination(prop, engine::Vector3(-8, 0, 6.5f), false);
        EXPECT_EQ(scroll->OriginalCollisionCenter(), 0.0f) << c.name;
    }
    // While the drag keeps touching obstacles, the first one's centre decides the side.
    scroll->VerifyDestination(prop, engine::Vector3(-8, 0, 2.9f), false);
    EXPECT_FLOAT_EQ(scroll->OriginalCollisionCenter(), 3.0f);
}

TEST_F(CarryDropTest, TenObstaclesAreTheMostThatAreCleared) {
    SceneMovable* prop = Prop("Chained", engine::Vector3(-8, 1, 0), engine::Vector3(0.1f, 0.1f, 0.1f));
    // Eleven obstacles 0.5 deep side by side (centres 0.25 .. 5.25): each push behind one lands
    // inside the next one only, and every later centre lies behind the target, yet the first
    // centre keeps the pushes going back.
    Obstacles(11, 0.25f, 0.5f, 0.5f);
    const engine::Vector3 p = scroll->VerifyDestination(prop, engine::Vector3(-8, 0, 0.3f), false);
    // Ten passes: behind the tenth (centre 4.75), still inside the eleventh (5.0 .. 5.5).
    EXPECT_NEAR(p.z, 4.75f + 0.25f + 0.1f + 0.01f, 0.02f);
}

TEST_F(CarryDropTest, TheAcceptanceRulesOfDropTargets) {
    DragIntercept* target = Target("Rules", engine::Vector3(0, 0.5f, 3));
    struct Case {
        const char* name;
        bool pet;
        InterceptSize size;
        int index;
        bool acceptPets, acceptObjects;
        InterceptSize accepts;
        int targetIndex;
        bool accepted;
    };
    using S = InterceptSize;
    const Case cases[] = {
        {"a pet over a target without AcceptPets", true, S::None, 0, false, true, S::Large, 0, false},
        {"a pet over a pet target", true, S::None, 0, true, false, S::None, 0, true},
        {"a prop over a pets-only target", false, S::Small, 0, true, false, S::Large, 0, false},
        {"Large over Med", false, S::Large, 0, false, true, S::Med, 0, false},
        {"Med over Med", false, S::Med, 0, false, true, S::Med, 0, true},
        {"Small over Med", false, S::Small, 0, false, true, S::Med, 0, true},
        {"Custom index 3 over Custom 3", false, S::Custom, 3, false, true, S::Custom, 3, true},
        {"Small index 3 over Custom 3", false, S::Small, 3, false, true, S::Custom, 3, true},
        {"Custom index 2 over Custom 3", false, S::Custom, 2, false, true, S::Custom, 3, false},
        {"Custom over Large", false, S::Custom, 0, false, true, S::Large, 0, false},
    };
    SceneMovable* prop = Prop("Candidate", engine::Vector3(0, 1, 1), engine::Vector3(0.2f, 0.2f, 0.2f));
    for (const Case& c : cases) {
        prop->IsPet = c.pet;
        prop->Size = c.size;
        prop->CustomObjIndex = c.index;
        target->AcceptPets = c.acceptPets;
        target->AcceptsObjects = c.acceptObjects;
        target->AcceptsObjectsOfSize = c.accepts;
        target->CustomObjIndex = c.targetIndex;
        EXPECT_EQ(target->Accepts(*prop), c.accepted) << c.name;
    }
}

TEST_F(CarryDropTest, ACarryOverATargetSnapsAndTheReleaseUsesTheLastStepsTarget) {
    DragIntercept* basket = Target("Basket", engine::Vector3(1.5f, 0.5f, 3));
    basket->AcceptsObjects = true;
    basket->AcceptsObjectsOfSize = InterceptSize::Small;
    SceneMovable* block = Prop("Block", engine::Vector3(-1, 0.3f, 2), engine::Vector3(0.3f, 0.3f, 0.3f));
    block->Size = InterceptSize::Small;
    PickUp(block);
    EXPECT_EQ(scroll->DragAnim()->Tag(), "pickUp");
    EXPECT_FALSE(block->SceneObject->ObjCollider->enabled());
    StepSeconds(0.5f);
    EXPECT_NEAR(scroll->DragFloat(), 0.8f, 1e-4f);
    CarryOver(engine::Vector3(1.5f, 0.5f, 3));
    EXPECT_EQ(scroll->CurrentInterceptor(), basket);
    ASSERT_TRUE(scroll->DragAnim());
    EXPECT_EQ(scroll->DragAnim()->Tag(), "snapToIntercept");
    StepSeconds(0.4f);
    EXPECT_NEAR(block->transform()->position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(block->transform()->position().y, 1.0f + 0.8f, 1e-3f);
    // Let go far away: no new test, the snapped target takes it.
    Release(engine::Vector3(-1, 0, 2));
    EXPECT_EQ(basket->Load(), block);
    EXPECT_TRUE(basket->IsFull());
    EXPECT_EQ(block->InterceptedBy.Get(), basket);
    EXPECT_FALSE(block->IsInNaturalDrop());
    EXPECT_TRUE(log.Contains("Interceptor: Basket recieved: Block"));
    StepSeconds(0.6f);
    EXPECT_NEAR(block->transform()->position().y, 0.8f, 1e-3f);  // the target's inside
    EXPECT_FALSE(basket->ObjectAnim());

    // A flick right after picking it up again: no carrying step, so no target; it is tossed.
    PickUp(block);
    EXPECT_FALSE(basket->IsFull());
    EXPECT_EQ(scroll->CurrentInterceptor(), nullptr);
    Release(engine::Vector3(1.5f, 0.5f, 3));
    EXPECT_FALSE(basket->IsFull());
    EXPECT_TRUE(block->IsInNaturalDrop());
}

TEST_F(CarryDropTest, FullTargetsAndTheOuterFifthOfTheViewAreNotSnapped) {
    DragIntercept* full = Target("Full", engine::Vector3(0, 0.5f, 3));
    full->AcceptsObjects = true;
    full->AcceptPets = true;
    full->AcceptsObjectsOfSize = InterceptSize::Large;
    SceneMovable* resident = Prop("Resident", engine::Vector3(-3, 0.3f, 2), engine::Vector3(0.2f, 0.2f, 0.2f));
    full->NonDragInterceptObject(resident);
    EXPECT_TRUE(log.Contains("Non-Drag Interceptor: Full recieved: Resident"));
    EXPECT_EQ(resident->InterceptedBy.Get(), full);
    EXPECT_NEAR(resident->transform()->position().x, -3.0f, 1e-5f);  // held where it stands
    SceneMovable* carried = Prop("Carried", engine::Vector3(-1, 0.3f, 2), engine::Vector3(0.2f, 0.2f, 0.2f));
    PickUp(carried);
    CarryOver(engine::Vector3(0, 0.5f, 3));
    EXPECT_EQ(scroll->CurrentInterceptor(), nullptr);
    EXPECT_TRUE(scroll->GetInterceptsInView().empty());

    // Near a screen side with no target current: no test at all (the camera scrolls instead).
    DragIntercept* side = Target("Side", engine::Vector3(0, 0.5f, 3));
    engine::Object::DestroyImmediate(full->gameObject());
    scroll->FindIntercepts();
    side->AcceptsObjects = true;
    side->AcceptsObjectsOfSize = InterceptSize::Large;
    const engine::Vector3 edge = scroll->EnvCam->ViewportToWorldPoint(engine::Vector3(0.9f, 0.4f, 11.0f));
    carried->SetObjectPosition(edge);
    ASSERT_TRUE(scroll->IsEdgeDrag());
    CarryOver(engine::Vector3(0, 0.5f, 3));
    EXPECT_EQ(scroll->CurrentInterceptor(), nullptr);
    // Back in the middle, the same touch snaps.
    carried->SetObjectPosition(engine::Vector3(0, 1, 3));
    CarryOver(engine::Vector3(0, 0.5f, 3));
    EXPECT_EQ(scroll->CurrentInterceptor(), side);
}

TEST_F(CarryDropTest, OnlyACarriedPetLightsFreePetTargetsInView) {
    DragIntercept* seat = Target("Seat", engine::Vector3(1, 0.5f, 3));
    seat->AcceptPets = true;
    PetController* pet = Pet("terrier", engine::Vector3(-1, 0, 2));
    ASSERT_NE(pet, nullptr);
    // In view and free: listed; but this is no habitat, so no light is shown.
    PickUp(pet->Object->Movable.Get());
    ASSERT_EQ(scroll->InterceptHighlights().size(), 1u);
    EXPECT_FALSE(seat->IsHighlighted);
    EXPECT_FALSE(log.Contains("INstantiating highlight for object: "));
    // A destroyed target drops out of the lists without harm.
    engine::Object::DestroyImmediate(seat->gameObject());
    EXPECT_TRUE(scroll->GetInterceptsInView().empty());
    CarryOver(engine::Vector3(0, 0, 3));
    scroll->SetEnvObjectInteraction(InteractType::None, nullptr);
    EXPECT_TRUE(scroll->InterceptHighlights().empty());
}

TEST_F(CarryDropTest, ACarriedObjectThatIsDestroyedEndsTheCarryAndAHeldOneEmptiesItsTarget) {
    SceneMovable* carried = Prop("Doomed", engine::Vector3(-1, 0.3f, 2), engine::Vector3(0.2f, 0.2f, 0.2f));
    PickUp(carried);
    StepSeconds(0.1f);
    engine::Object::DestroyImmediate(carried->gameObject());
    StepSeconds(0.5f);  // the pick-up animation finds it gone
    CarryOver(engine::Vector3(0, 0, 3));
    EXPECT_EQ(scroll->CurrentInteraction(), InteractType::None);
    EXPECT_EQ(scroll->CurrentObject(), nullptr);
    Release(engine::Vector3(0, 0, 3));

    DragIntercept* box = Target("Box", engine::Vector3(1, 0.5f, 3));
    SceneMovable* held = Prop("Held", engine::Vector3(1, 0.3f, 2), engine::Vector3(0.2f, 0.2f, 0.2f));
    box->InterceptObject(held);
    EXPECT_TRUE(box->IsFull());
    StepSeconds(0.1f);
    engine::Object::DestroyImmediate(held->gameObject());
    EXPECT_FALSE(box->IsFull());
    EXPECT_EQ(box->Load(), nullptr);
    StepSeconds(0.6f);  // the take-in finds it gone
    box->ReleaseObject(nullptr);
    EXPECT_FALSE(box->IsFull());
}

TEST_F(CarryDropTest, APetSplashesWithThePuddleActivityAndAPropWithout) {
    scroll->SplashPrefab = engine::ObjectTemplate::Create("TestSplash", [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("TestSplash", parent);
        auto* fx = go->AddComponent<engine::ParticleSystem>();
        go->AddComponent<ColorizeFX>()->FXs = {fx};
        return go;
    });
    CarryStageBox("Water", "SceneFloor", engine::Vector3(4, 0.02f, 2), engine::Vector3(2, 0.04f, 2), true)->SetLayer(24);
    Step();
    PetController* pet = Pet("terrier", engine::Vector3(4, 0.0f, 2));
    ASSERT_NE(pet, nullptr);
    SceneMovable* prop = Prop("Pebble", engine::Vector3(4.5f, 0.1f, 2), engine::Vector3(0.2f, 0.2f, 0.2f));
    SceneMovable* dry = Prop("Dry", engine::Vector3(-4, 0.1f, 2), engine::Vector3(0.2f, 0.2f, 0.2f));
    struct Case {
        const char* name;
        SceneMovable* movable;
        int splashes, puddles;
    };
    const Case cases[] = {{"a pet", pet->Object->Movable.Get(), 1, 1},
                          {"a prop", prop, 2, 1},
                          {"off the water", dry, 2, 1}};
    for (const Case& c : cases) {
        scroll->CheckSplash(c.movable);
        EXPECT_EQ(static_cast<int>(engine::Object::FindObjectsOfType<ColorizeFX>().size()), c.splashes) << c.name;
        EXPECT_EQ(log.Count("\"Activity_Name\":\"Puddle\""), c.puddles) << c.name;
    }
    EXPECT_TRUE(log.Contains("\"Pet_Name\":\"Terrier\",\"Habitat\":\"Beach\""));
    EXPECT_EQ(pet->PersonalityController().LastTrigger(), PetReactTrigger::OceanSplash);
    EXPECT_EQ(pet->PersonalityController().LastReaction().Source.Transform.Get(), pet->transform());
    for (ColorizeFX* fx : engine::Object::FindObjectsOfType<ColorizeFX>()) {
        EXPECT_NEAR(fx->transform()->position().y, 0.04f, 1e-3f);  // the water's top
        EXPECT_EQ(fx->FXs[0]->main().startColor.color(), engine::Color::White());
    }
    // Tinted with the colour asked for.
    scroll->PlaySplashFX(engine::Vector3(0, 0, 3), engine::Color::Red());
    bool red = false;
    for (ColorizeFX* fx : engine::Object::FindObjectsOfType<ColorizeFX>())
        red = red || fx->FXs[0]->main().startColor.color() == engine::Color::Red();
    EXPECT_TRUE(red);
}

}  // namespace
