// The tiles' prop content built on the carrying stage: the beach's coconut tree drops after
// three taps, the savanna's mud area gives a dropped pet muddy feet, the house's lamp switches.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "pets/effects/PetWetArea.h"
#include "pets/effects/PetWetFeetFX.h"
#include "pets/props/HabitatPropContent.h"
#include "pets/props/SceneFloatable.h"
#include "pets/props/SceneTapToDrop.h"
#include "pets/props/SceneToggleable.h"
#include "tests/pets/scroll/CarryStageKit.h"

namespace {

// Builds the props of one tile at a time on the carrying stage and plays with them through the
// calls a tap or a drag would make. Each test finds its prop by object name, so renaming an object
// in the builders breaks these lookups. Time is stepped between actions, because taking up props,
// dropping and fading take frames to happen.
class PropContentTest : public CarryStageKit {
protected:
    engine::Transform* Tile(const std::string& name) {
        engine::Transform* tile = engine::GameObject::Create(name)->transform();
        return tile;
    }
    template <class T>
    T* Named(const std::string& name) {
        // A missing object and a missing component both come back as null, so callers assert
        // before use.
        engine::GameObject* go = engine::GameObject::Find(name);
        return go != nullptr ? go->GetComponent<T>() : nullptr;
    }
};

TEST_F(PropContentTest, TheBeachTreeDropsTwoCoconutsAfterThreeTapsAndTheTubeFloats) {
    HabitatPropContent::BuildBeach(Tile("Beach"));
    Step(2);
    auto* tree = Named<SceneTapToDrop>("CoconutTree");
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->SceneObject.Get(), nullptr);  // taken by the scene
    StepSeconds(0.7f);
    // The third tap brings down both coconuts and sets the count back to 0, so the next drop would
    // need three taps again.
    for (int tap = 0; tap < 3; ++tap) {
        tree->OnTap(engine::Vector3(), tree->transform()->position());
        StepSeconds(0.6f);
    }
    EXPECT_EQ(tree->Dropped(), 2);
    EXPECT_EQ(tree->Taps(), 0);
    auto* tube = Named<SceneFloatable>("InnerTube");
    ASSERT_NE(tube, nullptr);
    // The tube is never dragged; ending a drop where it stands is enough to put it on the water
    // and start it bobbing.
    tube->EndDrop();
    EXPECT_TRUE(tube->OnWater);
    EXPECT_TRUE(tube->Bobbing());
}

TEST_F(PropContentTest, TheSavannaMudGivesADroppedPetMuddyFeet) {
    HabitatPropContent::BuildSavanna(Tile("Savanna"));
    PetController* pet = Pet("terrier", engine::Vector3(-6, 0, 3));
    ASSERT_NE(pet, nullptr);
    // With its behaviour off, the pet does not walk away from the mud during the wait.
    pet->SetBehaviorEnabled(false);
    auto* area = Named<PetWetArea>("MudArea");
    ASSERT_NE(area, nullptr);
    SceneMovable* movable = pet->Object->Movable.Get();
    // The calls follow the order of a real carry: lift, move, release, land. The pet is moved by
    // hand between the first two calls and the release.
    movable->OnDragStart(pet->transform()->position());
    pet->transform()->SetPosition(area->transform()->position());
    movable->OnDragEnd(pet->transform()->position());
    movable->EndDrop();
    // The wait must be long enough for the area to take in the pet and for the mud to reach full
    // strength, as Fade is expected to be exactly 1.
    StepSeconds(1.5f);
    ASSERT_EQ(area->PetsInArea().size(), 1u);
    std::vector<PetWetFeetFX*> feet = pet->GetComponentsInChildren<PetWetFeetFX>(true);
    ASSERT_EQ(feet.size(), 1u);
    EXPECT_EQ(feet[0]->FXType, PetWetFeetFXType::Mud);
    EXPECT_FLOAT_EQ(feet[0]->Fade(), 1.0f);
}

TEST_F(PropContentTest, TheHouseLampSwitchesItsLightOnAndOff) {
    HabitatPropContent::BuildHouse(Tile("House"));
    Step(2);
    auto* lamp = Named<SceneToggleable>("LampSwitch");
    ASSERT_NE(lamp, nullptr);
    engine::GameObject* light = lamp->Objects[0].Get();
    // The light has to start off, or the first tap would not show a switch to on.
    EXPECT_FALSE(light->activeSelf());
    lamp->OnTap(engine::Vector3(), lamp->transform()->position());
    EXPECT_TRUE(light->activeSelf());
    // The second tap comes half a second later, so the test does not depend on how two taps in one
    // frame are handled.
    StepSeconds(0.5f);
    lamp->OnTap(engine::Vector3(), lamp->transform()->position());
    EXPECT_FALSE(light->activeSelf());
}

}  // namespace
