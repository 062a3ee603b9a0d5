// The house's ambience: blinking lights, side walls, the mirror, and the drifting loops of the
// clouds and window beams.

#include <gtest/gtest.h>

#include "core/tween/LumoTween.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "pets/habitat/BlinkingLIghtBehaviour.h"
#include "pets/habitat/Cloud.h"
#include "pets/habitat/MirrorBehaviour.h"
#include "pets/habitat/SideWallBehaviour.h"
#include "pets/habitat/WindowLightBeamFX.h"
#include "tests/pets/habitat/HouseKit.h"

namespace {

class AmbienceTest : public HouseKit {
protected:
    // Gives null both when no object has the name and when the object lacks the component, so each
    // test asserts the result before using it.
    template <class T>
    T* Find(const std::string& name) const {
        engine::GameObject* go = engine::GameObject::Find(name);
        return go != nullptr ? go->GetComponent<T>() : nullptr;
    }
};

TEST_F(AmbienceTest, ABlinkingLightStartsOnAfterItsOffset) {
    struct Row {
        float offset;
        int framesOff;  // frames it stays off from its first
    };
    for (const Row row : {Row{0.0f, 0}, Row{0.1f, 6}}) {
        SCOPED_TRACE(row.offset);
        engine::GameObject* go = engine::GameObject::Create("Blink");
        // The object stays inactive while its component is added and filled in, so the light is
        // first enabled with its objects, offset and times already set.
        go->SetActive(false);
        auto* on = engine::GameObject::Create("BlinkOn", go->transform());
        auto* off = engine::GameObject::Create("BlinkOff", go->transform());
        auto* blink = go->AddComponent<BlinkingLIghtBehaviour>();
        blink->On = on;
        blink->Off = off;
        blink->Offset = row.offset;
        blink->OnTime = 0.5f;
        blink->OffTime = 0.25f;
        go->SetActive(true);
        int frames = 0;
        // The Step in the loop's first clause runs before anything is counted, so an offset of 0
        // gives 0 frames. An offset of 0.1 s gives about 6, which is 0.1 s in steps of 1/60 s. The
        // limit of 60 ends the loop if the light stays off, and the count check below then fails.
        for (Step(); !blink->IsOn() && frames < 60; Step()) ++frames;
        EXPECT_NEAR(frames, row.framesOff, 1);
        EXPECT_TRUE(on->activeSelf());
        EXPECT_FALSE(off->activeSelf());
        // 0.55 s is past the 0.5 s on time but short of 0.5 + 0.25 = 0.75 s, when the next on
        // phase would begin, so the check falls inside the off phase.
        StepSeconds(0.55f);
        EXPECT_FALSE(blink->IsOn());
        EXPECT_TRUE(off->activeSelf());
        engine::Object::Destroy(go);
    }
}

TEST_F(AmbienceTest, SideWallsShowTheirOuterFaceWhileTheCameraIsOutsideOnTheirSide) {
    auto* left = Find<SideWallBehaviour>("LeftSideWall");
    auto* right = Find<SideWallBehaviour>("RightSideWall");
    ASSERT_TRUE(left && right);
    struct Row {
        float cameraX;
        bool leftOuter, rightOuter;
    };
    // The right wall's limit is inclusive: 10.0 shows the outer face and 9.99 does not. The last
    // row follows one with the outer face on, so it also checks that the wall switches back.
    const Row rows[] = {{-12.0f, true, false}, {0.0f, false, false}, {10.0f, false, true}, {9.99f, false, false}};
    engine::Transform* cam = scroll->EnvCam->transform();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.cameraX);
        const engine::Vector3 p = cam->position();
        cam->SetPosition(engine::Vector3(row.cameraX, p.y, p.z));
        Step();
        EXPECT_EQ(left->OuterOn(), row.leftOuter);
        EXPECT_EQ(left->OuterWall->activeSelf(), row.leftOuter);
        EXPECT_EQ(left->InnerWall->activeSelf(), !row.leftOuter);
        EXPECT_EQ(right->OuterOn(), row.rightOuter);
        EXPECT_EQ(right->InnerWall->activeSelf(), !row.rightOuter);
    }
}

TEST_F(AmbienceTest, TheMirrorTurnsAgainstTheSeatAndRidesBelowItsPlatform) {
    engine::GameObject* spinner = engine::GameObject::Find("SeatSpinner");
    engine::GameObject* platform = engine::GameObject::Find("SeatPlatform");
    engine::GameObject* mirror = engine::GameObject::Find("Mirror");
    ASSERT_TRUE(spinner && platform && mirror);
    spinner->transform()->SetLocalEulerAngles(engine::Vector3(0, 40, 0));
    platform->transform()->SetLocalPosition(engine::Vector3(0, 1.5f, 0));
    Step();
    // The mirror takes its height from the platform: 1.5 less 0.3 gives 1.2.
    EXPECT_NEAR(mirror->transform()->localPosition().y, 1.2f, 1e-4f);
    EXPECT_NEAR(mirror->transform()->localPosition().z, 3.5f, 1e-4f);
    const engine::Vector3 angles = mirror->transform()->localEulerAngles();
    // A seat turned by 40 degrees turns the mirror by -40. Adding 360 before the remainder makes
    // -40 and 320 read alike, so the check does not depend on how the angle is stored.
    EXPECT_NEAR(std::fmod(angles.y + 360.0f, 360.0f), 320.0f, 1e-2f);
}

TEST_F(AmbienceTest, ADestroyedBeamStopsOnlyItsOwnLoop) {
    auto* first = Find<WindowLightBeamFX>("WindowBeam0");
    auto* second = Find<WindowLightBeamFX>("WindowBeam1");
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->Loop() && second->Loop());
    // The test shares ownership of the first beam's loop, so the set can still be asked for its
    // state after the second beam is gone.
    const std::shared_ptr<LumoTweenSet> loop = first->Loop();
    EXPECT_NEAR(first->BeamOpacity(), 0.35f, 1e-4f);
    engine::Object::Destroy(second->gameObject());
    Step();
    EXPECT_TRUE(loop->Active());
    // The beam fades in to its own opacity and drifts by its move range.
    StepSeconds(first->FadeDuration + 3.0f);
    auto* sprite = first->GetComponent<engine::SpriteRenderer>();
    EXPECT_NEAR(sprite->color().a, 0.35f, 1e-3f);
    EXPECT_GT(first->transform()->position().x, first->PositionDefault().x);
}

TEST_F(AmbienceTest, ADisabledCloudStopsAndStartsOverFromItsDefaultsWhenEnabled) {
    auto* cloud = Find<Cloud>("Cloud0");
    ASSERT_NE(cloud, nullptr);
    ASSERT_TRUE(cloud->Loop());
    const engine::Vector3 start = cloud->PositionDefault();
    StepSeconds(3.0f);
    EXPECT_GT(cloud->transform()->localPosition().x, start.x);
    // The old set is kept because enabling the cloud again may give it another one; the check
    // after disabling has to look at the loop that was running.
    const std::shared_ptr<LumoTweenSet> loop = cloud->Loop();
    cloud->gameObject()->SetActive(false);
    EXPECT_FALSE(loop->Active());
    cloud->gameObject()->SetActive(true);
    // No step runs between enabling and this check, so the cloud must be put back at its default
    // within the SetActive call itself, before any drift.
    EXPECT_NEAR(cloud->transform()->localPosition().x, start.x, 1e-4f);
    ASSERT_TRUE(cloud->Loop());
    EXPECT_TRUE(cloud->Loop()->Active());
    // The target is measured from the default position, not from where the cloud had drifted to,
    // and has to lie 20 to 30 units to the right.
    EXPECT_GE(cloud->PositionTarget().x - start.x, 20.0f);
    EXPECT_LE(cloud->PositionTarget().x - start.x, 30.0f);
}

}  // namespace
