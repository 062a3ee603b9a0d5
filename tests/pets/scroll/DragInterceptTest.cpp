// Drop targets holding pets: the HouseSeat activity and reaction, stopped at pick-up and on a
// newcomer, the shadow that fades out while held and gets its colour back on release, and the
// take-in that ends on the target's inside.

#include <gtest/gtest.h>

#include "core/shadows/ShadowComponent.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/habitat/HabitatLocation.h"
#include "pets/live/PetDrag.h"
#include "tests/pets/scroll/CarryStageKit.h"

namespace {

class DragInterceptTest : public CarryStageKit {
protected:
    void SetUp() override {
        CarryStageKit::SetUp();
        // A pet taken in here ends at (2, 0.8, 3): the seat's y 0.5 plus the 0.3 of its inside.
        seat = Target("Seat", engine::Vector3(2, 0.5f, 3));
        seat->AcceptPets = true;
        seat->_petReactTrigger = PetReactTrigger::HouseSeat;
    }
    SceneMovable* Movable(PetController* pet) { return pet->Object->Movable.Get(); }
    // A drop shadow with its sprite under the pet's scene object.
    engine::SpriteRenderer* GiveShadow(PetController* pet) {
        // The shadow hangs under the pet and its sprite under the shadow. Both links and the pet
        // object's own reference are set before Initialize, so initialisation finds them complete.
        // Opaque black is the known starting colour for the fade checks.
        engine::GameObject* go = engine::GameObject::Create("DropShadow", pet->transform());
        engine::GameObject* spriteObject = engine::GameObject::Create("DropShadowSprite", go->transform());
        auto* sprite = spriteObject->AddComponent<engine::SpriteRenderer>();
        sprite->SetColor(engine::Color(0, 0, 0, 1));
        auto* shadow = go->AddComponent<ShadowComponent>();
        shadow->MyObject = pet->transform();
        shadow->Sprite = sprite;
        pet->Object->SetShadow(shadow);
        shadow->Initialize();
        return sprite;
    }

    DragIntercept* seat = nullptr;
};

TEST_F(DragInterceptTest, AHouseSeatRecordsPillowsAndTheReactionStopsAtPickUpAndOnANewcomer) {
    PetController* terrier = Pet("terrier", engine::Vector3(0, 0, 2));
    PetController* parrot = Pet("parrot", engine::Vector3(-1, 0, 2));
    ASSERT_TRUE(terrier && parrot);
    seat->InterceptObject(Movable(terrier));
    EXPECT_TRUE(seat->IsPetHeld());
    EXPECT_EQ(terrier->PersonalityController().LastTrigger(), PetReactTrigger::HouseSeat);
    // The pet name is the catalogue's Name, "Terrier", and not the id. The activity is recorded
    // even though it awards 0 points.
    EXPECT_TRUE(log.Contains("\"Activity_Name\":\"Pillows\",\"Points_Awarded\":0,\"Pet_Name\":\"Terrier\",\"Habitat\":\"Home\""));
    // Picked up: the seat lets go and the reaction stops.
    scroll->SetEnvObjectInteraction(InteractType::Drag, terrier->Object.Get());
    // The drag interaction was set on this pet just before, as a real pick-up would have it. The
    // seat is then emptied by the pick-up itself, with no direct call to ReleaseObject.
    scroll->PickUpObject(Screen(terrier->transform()->position()), Movable(terrier));
    EXPECT_FALSE(seat->IsFull());
    EXPECT_FALSE(Movable(terrier)->IsIntercepted());
    EXPECT_EQ(terrier->PersonalityController().LastTrigger(), PetReactTrigger::None);
    // Ends the drag state, so the direct SetObject calls below do not run in the middle of a
    // carry.
    scroll->SetEnvObjectInteraction(InteractType::None, nullptr);

    // A newcomer: the held pet's reaction stops before the new one starts.
    seat->SetObject(Movable(terrier));
    ASSERT_EQ(terrier->PersonalityController().LastTrigger(), PetReactTrigger::HouseSeat);
    // The seat is still full here. The swap has to stop the terrier's reaction, or both pets would
    // go on reacting to one seat.
    seat->SetObject(Movable(parrot));
    EXPECT_EQ(terrier->PersonalityController().LastTrigger(), PetReactTrigger::None);
    EXPECT_EQ(parrot->PersonalityController().LastTrigger(), PetReactTrigger::HouseSeat);
    // One for the first InterceptObject and one for each of the two SetObject calls, so SetObject
    // records the activity by itself.
    EXPECT_EQ(log.Count("\"Activity_Name\":\"Pillows\""), 3);
    // Any other trigger records nothing.
    seat->_petReactTrigger = PetReactTrigger::Bathroom;
    // Empties the seat of the parrot, so that the terrier comes in as a fresh arrival under the
    // new trigger.
    seat->SetObject(nullptr);
    seat->SetObject(Movable(terrier));
    EXPECT_EQ(log.Count("\"Activity_Name\":\"Pillows\""), 3);
    EXPECT_EQ(terrier->PersonalityController().LastTrigger(), PetReactTrigger::Bathroom);
}

TEST_F(DragInterceptTest, AHeldPetsShadowFadesOutAndGetsItsColourBackOnRelease) {
    PetController* pet = Pet("terrier", engine::Vector3(0, 0, 2));
    ASSERT_NE(pet, nullptr);
    engine::SpriteRenderer* sprite = GiveShadow(pet);
    seat->HideObjShadow = true;
    // Differs from the sprite's black on purpose: the release is expected to paint this value, and
    // a colour left untouched would fail the check.
    seat->_shadow = engine::Color(0.2f, 0.1f, 0.3f, 0.6f);
    pet->SetBehaviorEnabled(false);  // as a carry leaves it
    seat->InterceptObject(Movable(pet));
    ASSERT_TRUE(seat->ObjectAnim());
    EXPECT_EQ(seat->ObjectAnim()->Tag(), "intercept");
    // Half of the 0.5 s fade. The limit of 0.05 is far below a linear half, which leaves room for
    // easing.
    StepSeconds(0.25f);
    EXPECT_GT(sprite->color().a, 0.05f);  // still fading (0.5 s)
    // 0.25 + 0.4 = 0.65 s is past the fade's end, so the sprite is clear and the animation handle
    // is empty.
    StepSeconds(0.4f);
    EXPECT_LT(sprite->color().a, 0.01f);
    EXPECT_FALSE(seat->ObjectAnim());
    EXPECT_NEAR(pet->transform()->position().y, 0.8f, 1e-3f);
    EXPECT_NEAR(pet->transform()->position().x, 2.0f, 1e-3f);
    seat->ReleaseObject(Movable(pet));
    EXPECT_EQ(sprite->color(), engine::Color(0.2f, 0.1f, 0.3f, 0.6f));
    EXPECT_FALSE(seat->IsFull());

    // Without HideObjShadow the colour is left alone.
    seat->HideObjShadow = false;
    // The release above left the seat's colour on the sprite, so black is put back to make a
    // change visible.
    sprite->SetColor(engine::Color(0, 0, 0, 1));
    seat->InterceptObject(Movable(pet));
    StepSeconds(0.6f);
    seat->ReleaseObject(nullptr);  // whatever is passed, the held one goes
    EXPECT_EQ(sprite->color(), engine::Color(0, 0, 0, 1));
    EXPECT_FALSE(Movable(pet)->IsIntercepted());
}

TEST_F(DragInterceptTest, WithoutAnInsideTheObjectStaysWhereItWasAndTheDoneHookDoesNotRun) {
    PetController* pet = Pet("terrier", engine::Vector3(0, 0, 2));
    ASSERT_NE(pet, nullptr);
    // With no inside there is no end point for the take-in, so no animation is started and the
    // callback has nothing to follow.
    seat->InterceptTarget = nullptr;
    const engine::Vector3 before = pet->transform()->position();
    int ended = 0;
    seat->SetObject(Movable(pet));
    // SetObject alone fills the seat; the animation is called separately so that the test can pass
    // its own done hook.
    seat->InterceptAnimation([&ended] { ++ended; });
    // Longer than the normal 0.5 s take-in, so a count of 0 means that the hook was dropped and
    // not that it is late.
    StepSeconds(0.6f);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(seat->ObjectAnim());
    EXPECT_NEAR(pet->transform()->position().x, before.x, 1e-4f);
    // Re-enabling the target empties it.
    seat->SetEnabled(false);
    seat->SetEnabled(true);
    // The pet was still held before the target was switched off and on, so it is the toggle that
    // emptied it.
    EXPECT_FALSE(seat->IsFull());
}

TEST_F(DragInterceptTest, InTheHabitatTheHighlightSitsOnThePlatformOnceUntilRemoved) {
    places->GoTo("Habitat");
    // The journey takes several frames; the cap turns a failed one into the assertion below. The
    // target is made after arrival, so it belongs to the new place.
    for (int i = 0; i < 200 && places->CurrentLocationName() != "Habitat"; ++i) Step();
    ASSERT_EQ(places->CurrentLocationName(), "Habitat");
    auto* lamp = engine::GameObject::Create("Lamp")->AddComponent<DragIntercept>();
    lamp->TargetPlatform = engine::GameObject::Create("LampPlatform")->transform();
    lamp->TargetPlatform->SetPosition(engine::Vector3(1, 2, 3));
    // The highlight is a copy of the place's effect.
    auto* habitat = places->GetCurrentLocation<HabitatLocation>();
    ASSERT_NE(habitat, nullptr);
    habitat->InterceptHighlightEffect = engine::ObjectTemplate::Create("Glow", [](engine::Transform* parent) {
        engine::GameObject* glow = engine::GameObject::Create("Glow", parent);
        glow->AddComponent<engine::SpriteRenderer>();
        // The odd offset is deliberate. Kept, it would leave the glow about 8.7 units from the
        // platform; the distance check near 0 below shows that ShowHighlight resets it.
        glow->transform()->SetLocalPosition(engine::Vector3(5, 5, 5));
        return glow;
    });
    lamp->ShowHighlight();
    // The second call finds the target already highlighted and makes no new copy, which the log
    // count of 1 confirms.
    lamp->ShowHighlight();
    EXPECT_TRUE(lamp->IsHighlighted);
    EXPECT_EQ(log.Count("INstantiating highlight for object: Lamp"), 1);
    ASSERT_NE(lamp->Highlight(), nullptr);
    EXPECT_EQ(lamp->Highlight()->name(), "Glow");
    EXPECT_NE(lamp->Highlight()->GetComponent<engine::SpriteRenderer>(), nullptr);
    EXPECT_EQ(lamp->Highlight()->transform()->parent(), lamp->TargetPlatform.Get());
    EXPECT_NEAR(engine::Vector3::Distance(lamp->Highlight()->transform()->position(), engine::Vector3(1, 2, 3)), 0.0f, 1e-5f);
    lamp->RemoveHighlight();
    // Gives the removed copy a frame to leave the platform before the children are counted.
    Step();
    EXPECT_FALSE(lamp->IsHighlighted);
    EXPECT_EQ(lamp->Highlight(), nullptr);
    EXPECT_EQ(lamp->TargetPlatform->childCount(), 0);
}

}  // namespace
