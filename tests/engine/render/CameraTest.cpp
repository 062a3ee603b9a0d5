// Camera conversions between world, screen and viewport, both ways.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace {

using namespace engine;

// Gives every test its own Engine and a 1000 x 500 screen; the expected pixel values below are
// worked out from that 2:1 shape.
class RenderCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<Engine>();
        Screen::SetResolution(1000, 500);
    }
    void TearDown() override { engine_.reset(); }

    // The test does not own the returned camera and must not delete it.
    Camera* MakeCamera(const std::string& name, Vector3 position, Vector3 euler = Vector3::Zero()) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }

    static void ExpectNear(const Vector3& a, const Vector3& b, float tol, const std::string& what) {
        EXPECT_NEAR(a.x, b.x, tol) << what;
        EXPECT_NEAR(a.y, b.y, tol) << what;
        EXPECT_NEAR(a.z, b.z, tol) << what;
    }

    std::unique_ptr<Engine> engine_;
};

TEST_F(RenderCameraTest, OrthographicMapsTheViewToTheScreen) {
    Camera* cam = MakeCamera("Cam", Vector3(10, 20, -10));
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5.0f);  // 10 units high, 20 wide on a 2:1 screen
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    struct Case {
        Vector3 world, screen;
    };
    // Ten units over 500 pixels make 50 pixels per unit, with the camera position at the screen
    // centre. World (15, 22.5) is 5 right and 2.5 up, so 500 + 250 = 750 and 250 + 125 = 375.
    // Screen z is the distance in front of the camera: 0 - (-10) = 10.
    const Case cases[] = {
        {{10, 20, 0}, {500, 250, 10}},
        {{0, 15, 5}, {0, 0, 15}},
        {{20, 25, -9}, {1000, 500, 1}},
        {{15, 22.5f, 0}, {750, 375, 10}},
    };
    for (const auto& c : cases) {
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-3f, "to screen " + c.world.ToString());
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, 1e-4f, "to world " + c.screen.ToString());
    }
    ExpectNear(cam->WorldToViewportPoint(Vector3(15, 22.5f, 0)), Vector3(0.75f, 0.75f, 10), 1e-5f, "viewport");
    // x = 10 + (0.25 - 0.5) * 20 = 5, and z = -10 + 3 = -7.
    ExpectNear(cam->ViewportToWorldPoint(Vector3(0.25f, 0.5f, 3)), Vector3(5, 20, -7), 1e-5f, "from viewport");
    Ray ray = cam->ScreenPointToRay(Vector3(1000, 500, 0));
    // The ray starts on the near plane, not at the camera position. In an orthographic view it
    // runs straight ahead even from a screen corner.
    ExpectNear(ray.origin, Vector3(20, 25, -10 + cam->nearClipPlane()), 1e-4f, "ray origin");
    ExpectNear(ray.direction, Vector3(0, 0, 1), 1e-6f, "ray direction");
}

TEST_F(RenderCameraTest, PerspectiveRoundTripsAndFieldOfView) {
    // Moved off the origin and turned about two axes, so a mistake in the order of transforms
    // shows up.
    Camera* cam = MakeCamera("Cam", Vector3(1, 2, 3), Vector3(10, 30, 0));
    cam->SetFieldOfView(60.0f);
    // A point on the view axis lands in the middle of the screen at its distance.
    Vector3 ahead = cam->transform()->position() + cam->transform()->forward() * 7.0f;
    ExpectNear(cam->WorldToScreenPoint(ahead), Vector3(500, 250, 7), 1e-2f, "axis");
    // The top edge of the view at distance d is d * tan(30 degrees) above the axis.
    Vector3 top = ahead + cam->transform()->up() * (7.0f * std::tan(30.0f * Mathf::Deg2Rad));
    ExpectNear(cam->WorldToViewportPoint(top), Vector3(0.5f, 1.0f, 7), 1e-4f, "top edge");
    // Two opposite corners and two inner points, at depths from 0.5 to 50.
    const Vector3 screens[] = {{0, 0, 1}, {1000, 500, 50}, {123, 456, 7.5f}, {900, 20, 0.5f}};
    for (const Vector3& s : screens)
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 2e-2f, s.ToString());
    // Ray through a screen point passes through the world point at any depth.
    Vector3 p = cam->ScreenToWorldPoint(Vector3(123, 456, 20));
    Ray ray = cam->ScreenPointToRay(Vector3(123, 456, 0));
    // Any origin on the ray in front of p gives the same direction, so the check does not depend
    // on where the ray starts.
    Vector3 toP = (p - ray.origin).Normalized();
    ExpectNear(toP, ray.direction, 1e-4f, "ray");
    // Behind the camera the depth is negative.
    EXPECT_LT(cam->WorldToScreenPoint(cam->transform()->position() - cam->transform()->forward()).z, 0.0f);
}

TEST_F(RenderCameraTest, ViewportRectLimitsTheScreenArea) {
    Camera* cam = MakeCamera("Cam", Vector3(0, 0, -10));
    cam->SetOrthographic(true);
    cam->SetRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));  // right half: 500 x 500 pixels
    EXPECT_EQ(cam->pixelRect(), Rect(500, 0, 500, 500));
    // The aspect comes from the camera's own pixel rectangle, not from the 2:1 screen.
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    // A point on the view axis lands in the middle of that rectangle: 500 + 500 / 2 = 750.
    ExpectNear(cam->WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(750, 250, 10), 1e-3f, "centre");
    // Viewport coordinates are relative to the camera's rectangle, so its left edge at pixel 500
    // is 0. The depth passes through unchanged.
    ExpectNear(cam->ScreenToViewportPoint(Vector3(500, 500, 2)), Vector3(0, 1, 2), 1e-6f, "corner");
    ExpectNear(cam->ViewportToScreenPoint(Vector3(1, 0.5f, 0)), Vector3(1000, 250, 0), 1e-6f, "edge");
    // x runs from -1 to 2 and is cut to 0..1; y runs from 0.5 to 3.5 and is cut to 0.5..1, which
    // leaves the upper 250 pixel rows.
    cam->SetRect(Rect(-1.0f, 0.5f, 3.0f, 3.0f));  // clipped to the screen
    EXPECT_EQ(cam->pixelRect(), Rect(0, 250, 1000, 250));
}

TEST_F(RenderCameraTest, CullingMaskAndMainCamera) {
    Camera* a = MakeCamera("A", Vector3::Zero());
    Camera* b = MakeCamera("B", Vector3::Zero());
    // Without the tag no camera is the main one, even though two exist.
    EXPECT_EQ(Camera::main(), nullptr);
    b->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), b);
    a->gameObject()->SetTag("MainCamera");
    // B was tagged first, yet A wins, so the order of tagging does not decide.
    EXPECT_EQ(Camera::main(), a);
    // A disabled camera drops out of both the main camera choice and the list of all cameras.
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    EXPECT_EQ(Camera::allCameras().size(), 1u);

    EXPECT_TRUE(b->IsLayerRendered(31));
    b->SetCullingMask((1 << 0) | (1 << 5));
    EXPECT_TRUE(b->IsLayerRendered(5));
    EXPECT_FALSE(b->IsLayerRendered(4));
    // Layers run from 0 to 31. Numbers outside that range must give false, since shifting a 32-bit
    // value by them is undefined in C++.
    EXPECT_FALSE(b->IsLayerRendered(32));
    EXPECT_FALSE(b->IsLayerRendered(-1));
}

}  // namespace
