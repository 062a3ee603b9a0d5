/*
 * Turns a platform through drag callbacks and simulated frames, then checks its yaw, its
 * auto-rotation flag and its ramp value. The fixture sets a speed of 20 degrees per second before
 * initialising, so the timed expectations are in terms of that speed. Swipes leave the drag open,
 * and a test that wants the coast and rest phases ends the drag itself. One separate case checks
 * the static alpha function and needs no platform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "care/salon/PlatformBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "tests/places/PlacesTestKit.h"

namespace {

class TurntableTest : public PlacesTestKit {
protected:
    TurntableTest() { Only({"AssetManager"}); }
    void SetUp() override {
        PlacesTestKit::SetUp();
        platform = engine::GameObject::Create("Platform")->AddComponent<PlatformBehaviour>();
        platform->RotateSpeed = 20.0f;
        platform->Initialize();
    }
    // Yaw turned since `from`, in (-180, 180].
    float Turned(float from) const {
        // fmod keeps the sign of its first argument, so d lies between -360 and 360 and one
        // correction is enough: from 10 to 350 gives 340, then -20.
        float d = std::fmod(platform->transform()->eulerAngles().y - from, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        if (d <= -180.0f) d += 360.0f;
        return d;
    }
    float Yaw() const { return platform->transform()->eulerAngles().y; }
    // A swipe of `total` screen pixels in `steps` moves, one frame apart, no release.
    void Swipe(float total, int steps) {
        platform->OnDragStart({});
        for (int i = 0; i < steps; ++i) {
            platform->OnDragUpdate({}, engine::Vector3(total / steps, 0.0f, 0.0f));
            Step(1);
        }
    }
    PlatformBehaviour* platform = nullptr;
};

TEST_F(TurntableTest, QuarterWidthSwipeTurnsAQuarter) {
    StepSeconds(2.0f);
    const float before = Yaw();
    Swipe(engine::Screen::Width() * 0.25f, 10);
    // Dragging right lowers the yaw: a quarter of the screen width gives -90 degrees.
    EXPECT_NEAR(Turned(before), -90.0f, 0.5f);
    EXPECT_FALSE(platform->EnableAutoRotate());
}

TEST_F(TurntableTest, FlickCoastsRestsThenTurnsAtFullSpeed) {
    StepSeconds(2.0f);
    Swipe(200.0f, 5);
    platform->OnDragEnd({});
    StepSeconds(1.6f);  // coasting ends
    EXPECT_FALSE(platform->EnableAutoRotate());
    float at = Yaw();
    // This ends 5.1 s after release, still at rest; the next 0.6 s crosses into auto-rotation.
    StepSeconds(3.5f);
    EXPECT_NEAR(Turned(at), 0.0f, 1e-3f);  // at rest
    StepSeconds(0.6f);
    EXPECT_TRUE(platform->EnableAutoRotate());
    EXPECT_FLOAT_EQ(platform->Interpolator(), 1.0f);
    at = Yaw();
    StepSeconds(1.0f);
    EXPECT_NEAR(std::fabs(Turned(at)), 20.0f, 0.5f);
}

TEST_F(TurntableTest, DragWithoutMoveRampsUpFromStandstill) {
    platform->OnDragStart({});
    platform->OnDragEnd({});
    EXPECT_EQ(platform->Interpolator(), 0.0f);
    StepSeconds(4.1f);
    EXPECT_TRUE(platform->EnableAutoRotate());
    float at = Yaw();
    StepSeconds(1.0f);
    // A linear ramp: the first second turns about half as far as full speed would.
    EXPECT_GT(std::fabs(Turned(at)), 9.0f);
    EXPECT_LT(std::fabs(Turned(at)), 13.0f);
}

TEST_F(TurntableTest, SwipesDoNothingWithDragOff) {
    platform->SetEnableDrag(false);
    platform->SetEnableAutoRotate(false);
    const float at = Yaw();
    Swipe(500.0f, 5);
    platform->OnDragEnd({});
    platform->SetEnableAutoRotate(true);
    Swipe(500.0f, 5);
    EXPECT_TRUE(platform->EnableAutoRotate());
    EXPECT_EQ(platform->TargetAngle().y, 0.0f);
    // Auto-rotation is on during the second swipe, so a few frames of its own turning are allowed.
    EXPECT_LT(std::fabs(Turned(at)), 5.0f);
}

TEST_F(TurntableTest, DisplayViewEndsAtMinusThirty) {
    platform->SetEnableDrag(false);
    platform->SetEnableAutoRotate(false);
    platform->SetupDisplayView();
    StepSeconds(1.2f);
    // Euler angles read back as 0 to 360, so -30 appears as 330.
    EXPECT_NEAR(Yaw(), 330.0f, 0.01f);
}

TEST(TurntableSpots, AlphaAtTheThreshold) {
    EXPECT_NEAR(PlatformBehaviour::SpotAlpha(0.7f), 0.4f, 1e-6f);
    EXPECT_NEAR(PlatformBehaviour::SpotAlpha(0.71f), 0.71f, 1e-6f);
    EXPECT_NEAR(PlatformBehaviour::SpotAlpha(1.0f), 1.0f, 1e-6f);
    // The result is not clamped at zero.
    EXPECT_LT(PlatformBehaviour::SpotAlpha(0.2f), 0.0f);
}

}  // namespace
