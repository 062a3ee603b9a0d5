// Rectangle layout: anchors, pivots, offsets and the canvas scale factor.

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/Fixture.h"

namespace uitest {
namespace {

using UiLayoutTest = UiTest;

// Screen rectangle of an element on an overlay canvas (world units are pixels there).
Rect PixelRect(const RectTransform* rt) { return RectTransformUtility::GetScreenRect(rt, nullptr); }

// Compares with a tolerance of a thousandth of a pixel, since the values have passed through
// scaling and, for camera canvases, a projection. `what` names the failing case.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// The tables fill this by position, so the order of the fields must match the order of the values
// in each row.
struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Given as x, y, width, height, with x and y at the lower-left corner.
    Rect pixels;  // expected on the 2000 x 1000 screen at scale factor 2
};

TEST_F(UiLayoutTest, AnchorsAndPivotsPlaceRectanglesOnAScaledCanvas) {
    Canvas* canvas = MakeCanvas("Canvas");
    // Every pixel value in the table is canvas units times 2, so the test stops here if the factor
    // differs. Both axes agree on it: 2000 / 1000 and 1000 / 500.
    ASSERT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    // For the last row the anchor is the canvas centre (500, 250), and the offset (30, -10) puts
    // the pivot at (530, 240). The pivot is the lower-right corner, so the left edge is 530 - 60 =
    // 470; times 2 this gives (940, 480) and a size of 120 x 40. On a stretched axis the size
    // delta is added to the anchor span: 1000 - 100 = 900 units, or 1800 pixels.
    const LayoutCase cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {900, 450, 200, 100}},
        {"lower left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {20, 40, 200, 100}},
        {"upper right, pivot upper right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, {1890, 890, 100, 100}},
        {"full stretch inset by 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {20, 20, 1960, 960}},
        {"horizontal stretch, pivot top", {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, 0}, {-100, 40}, {100, 420, 1800, 80}},
        {"centre anchor, pivot lower right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {30, -10}, {60, 20}, {940, 480, 120, 40}},
    };
    for (const auto& c : cases) {
        RectTransform* rt = RectTransform::Create(c.what, canvas->transform());
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        ExpectRect(PixelRect(rt), c.pixels, c.what);
        // The rectangle in its own units, around the pivot.
        Rect local = rt->rect();
        // The local rectangle is in canvas units, hence the division by the scale factor.
        EXPECT_NEAR(local.width, c.pixels.width / 2.0f, 1e-3f) << c.what;
        // The pivot is the local origin, so a pivot x of 1 on a width of 60 puts the left edge at
        // -60.
        EXPECT_NEAR(local.x, -c.pivot.x * local.width, 1e-3f) << c.what;
    }
}

TEST_F(UiLayoutTest, NestedRectanglesLayOutAgainstTheirParent) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas->transform(), Vector2(100, 100), Vector2(400, 200));
    RectTransform* child = RectTransform::Create("Child", panel);
    child->SetAnchorMin(Vector2(0.5f, 0.0f));
    child->SetAnchorMax(Vector2(1.0f, 1.0f));
    // Offsets run from the anchors to the rectangle's corners: the minimum offset moves the
    // lower-left corner in by 10, and the maximum offset needs negative values to move the
    // upper-right one in.
    child->SetOffsetMin(Vector2(10, 10));
    child->SetOffsetMax(Vector2(-10, -10));
    // Panel spans (200, 200)-(1000, 600) pixels; the child its right half, inset by 20 pixels.
    ExpectRect(PixelRect(child), Rect(620, 220, 360, 360), "right half");
    EXPECT_EQ(child->offsetMin(), Vector2(10, 10));
    EXPECT_EQ(child->offsetMax(), Vector2(-10, -10));

    // Resizing the parent keeps the child's offsets.
    panel->SetSizeDelta(Vector2(200, 100));
    // The panel's pivot is its lower-left corner, so it shrinks towards (100, 100). The child now
    // runs from 110 to 190 across and 10 to 90 up inside it; adding 100 and doubling gives (420,
    // 220) and 160 x 160.
    ExpectRect(PixelRect(child), Rect(420, 220, 160, 160), "after the parent shrank");
    EXPECT_EQ(child->offsetMin(), Vector2(10, 10));
}

TEST_F(UiLayoutTest, ScreenChangesReachTheLayoutThroughTheScaleFactor) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* corner = RectTransform::Create("Corner", canvas->transform());
    corner->SetAnchorMin(Vector2(1, 1));
    corner->SetAnchorMax(Vector2(1, 1));
    corner->SetPivot(Vector2(1, 1));
    corner->SetSizeDelta(Vector2(100, 100));
    // The canvas is 1000 x 500 units, so a 100-unit square in its upper-right corner starts at
    // (900, 400), which is (1800, 800) in pixels.
    ExpectRect(PixelRect(corner), Rect(1800, 800, 200, 200), "2000 x 1000");

    // No frame is stepped after this call, so the queries below have to pick up the new resolution
    // themselves.
    Screen::SetResolution(1000, 1000);  // match width: factor 1, canvas 1000 x 1000 units
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    ExpectRect(PixelRect(corner), Rect(900, 900, 100, 100), "1000 x 1000");
    // The anchored position is measured from the anchor, so it stays put while the anchor moves
    // with the canvas.
    EXPECT_EQ(corner->anchoredPosition(), Vector2(0, 0));
}

struct ScaleCase {
    CanvasScaler::ScreenMatchMode mode;
    // 0 follows the width alone, 1 the height alone; values between blend the two.
    float match;
    Vector2 screen;
    float expected;
};

TEST_F(UiLayoutTest, ScalerMatchesWidthOrHeightOnALogScale) {
    GameObject* go = GameObject::Create("Scaler");
    auto* scaler = go->AddComponent<CanvasScaler>();
    // Adding the scaler to a bare object also brings a canvas with it.
    EXPECT_NE(go->GetComponent<Canvas>(), nullptr);
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(2048, 2048));
    using M = CanvasScaler::ScreenMatchMode;
    // The blend is done on base-2 logarithms. For 1024 x 4096 the ratios to 2048 are 0.5 and 2,
    // with logarithms -1 and 1; a match of 0.8 gives -1 + 2 * 0.8 = 0.6, so the factor is 2^0.6,
    // about 1.52. Expand takes the smaller ratio and Shrink the larger, and both rows leave the
    // match at 0.
    const ScaleCase cases[] = {
        {M::MatchWidthOrHeight, 0.0f, {2048, 1536}, 1.0f},
        {M::MatchWidthOrHeight, 1.0f, {2048, 1536}, 0.75f},
        {M::MatchWidthOrHeight, 0.5f, {2048, 1536}, std::sqrt(0.75f)},
        {M::MatchWidthOrHeight, 0.8f, {1024, 4096}, std::pow(2.0f, -1.0f + 2.0f * 0.8f)},
        {M::Expand, 0.0f, {1024, 4096}, 0.5f},
        {M::Shrink, 0.0f, {1024, 4096}, 2.0f},
    };
    for (const auto& c : cases) {
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        // The screen size is passed in, so the cases need no change to the real resolution.
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.expected, 1e-5f) << c.screen.ToString() << " " << c.match;
    }
    // A reference width of 0 cannot be divided by; the scaler then answers 1, even though the
    // height is usable.
    scaler->SetReferenceResolution(Vector2(0, 2048));
    EXPECT_FLOAT_EQ(scaler->ComputeScaleFactor(Vector2(2048, 1536)), 1.0f);
}

TEST_F(UiLayoutTest, PlainTransformMovesBecomeTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* a = MakeRect("A", canvas->transform(), Vector2(10, 10), Vector2(50, 50));
    // Local position is relative to the parent's pivot (the canvas centre, 500 x 250 units away).
    a->SetLocalPosition(Vector3(-400, -200, 0));
    // Seen from the canvas centre the lower-left anchor is at (-500, -250), so -400 + 500 = 100
    // and -200 + 250 = 50.
    EXPECT_EQ(a->anchoredPosition(), Vector2(100, 50));
    a->SetPosition(Vector3(0, 0, 0));  // world units are pixels: the screen's corner
    // The pivot now lies on the anchor, so nothing is left of the offset.
    EXPECT_EQ(a->anchoredPosition(), Vector2(0, 0));
}

// One pass over several rects reads each as its own query would, bringing it in line first; a
// gone or empty handle reads NaN.
TEST_F(UiLayoutTest, ForEachAnchoredXReadsEachRectAsItsQueryDoes) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas->transform(), Vector2(100, 100), Vector2(400, 200));
    RectTransform* stretched = RectTransform::Create("Stretched", panel);
    stretched->SetAnchorMin(Vector2(0, 0.5f));
    stretched->SetAnchorMax(Vector2(1, 0.5f));
    stretched->SetAnchoredPosition(Vector2(10, 0));
    RectTransform* moved = RectTransform::Create("Moved", panel);
    RectTransform* gone = RectTransform::Create("Gone", panel);
    // Four kinds of entry: one stretched with the panel, one to be moved by the plain call, one
    // about to be destroyed, and one that never pointed at anything.
    Ref<RectTransform> rects[] = {stretched, moved, gone, Ref<RectTransform>()};
    // Destroyed at once, because no frame runs in this test to carry out a deferred destroy.
    Object::DestroyImmediate(gone->gameObject());
    // The panel grows (its centre goes from x 200 to 300 of its own space) and one child is moved
    // by the plain Transform call, to be taken as its new anchored position.
    panel->SetSizeDelta(Vector2(600, 200));
    // The anchor is the panel's centre, now at 300, so a local x of -150 must read as -150 - 300 =
    // -450.
    moved->SetLocalPosition(Vector3(-150, 0, 0));
    // The second pass guards against taking the plain move twice or shifting a rectangle that is
    // already in line.
    for (const char* pass : {"after the changes", "with nothing changed"}) {
        float xs[4] = {0, 0, 0, 0};
        int visits = 0;
        RectTransform::ForEachAnchoredX(rects, 4, [&](size_t i, float x) {
            // The counter doubles as the expected index, so this checks that entries come in array
            // order.
            EXPECT_EQ(i, static_cast<size_t>(visits++)) << pass;
            xs[i] = x;
        });
        // Gone and empty handles are visited as well, not skipped, so results stay aligned with
        // the input.
        EXPECT_EQ(visits, 4) << pass;
        EXPECT_FLOAT_EQ(xs[0], 10.0f) << pass;
        EXPECT_FLOAT_EQ(xs[1], -450.0f) << pass;
        EXPECT_TRUE(std::isnan(xs[2])) << pass;
        EXPECT_TRUE(std::isnan(xs[3])) << pass;
        // The stretched rectangle hangs on the panel's new centre: 300 + 10. Its anchored x stays
        // 10 through the resize.
        EXPECT_FLOAT_EQ(stretched->localPosition().x, 310.0f) << pass;
        EXPECT_FLOAT_EQ(moved->localPosition().x, -150.0f) << pass;
    }
}

TEST_F(UiLayoutTest, ReparentingKeepsAnchoredOrWorldPlacement) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* left = MakeRect("Left", canvas->transform(), Vector2(0, 0), Vector2(200, 200));
    RectTransform* right = MakeRect("Right", canvas->transform(), Vector2(500, 0), Vector2(200, 200));
    RectTransform* item = MakeRect("Item", left, Vector2(20, 30), Vector2(10, 10));

    // Without keeping the world place the anchored position is carried over, so the item moves
    // with its new parent: (500 + 20) * 2 = 1040 pixels.
    item->SetParent(right, false);
    EXPECT_EQ(item->anchoredPosition(), Vector2(20, 30));
    ExpectRect(PixelRect(item), Rect(1040, 60, 20, 20), "local placement kept");

    // Keeping the world place rewrites the anchored position instead. Left starts at 0, so the
    // item needs x 520 to stay at pixel 1040.
    item->SetParent(left, true);
    ExpectRect(PixelRect(item), Rect(1040, 60, 20, 20), "world placement kept");
    EXPECT_EQ(item->anchoredPosition(), Vector2(520, 30));
}

TEST_F(UiLayoutTest, SizeWithCurrentAnchorsAndCornersFollowTheAxes) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* bar = RectTransform::Create("Bar", canvas->transform());
    bar->SetAnchorMin(Vector2(0.0f, 0.5f));
    bar->SetAnchorMax(Vector2(0.5f, 0.5f));
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300.0f);
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40.0f);
    // The anchors span half of the 1000-unit width, so a width of 300 needs a delta of 300 - 500 =
    // -200. Vertically they coincide, and the delta is the height itself.
    EXPECT_EQ(bar->sizeDelta(), Vector2(-200, 40));
    EXPECT_NEAR(bar->rect().width, 300.0f, 1e-4f);
    auto c = bar->GetWorldCorners();  // bottom left, top left, top right, bottom right
    // The bar is centred between its anchors at (250, 250) units, so it runs from 100 to 400
    // across and 230 to 270 up; doubled, these are the corners in pixels.
    EXPECT_EQ(c[0], Vector3(200, 460, 0));
    EXPECT_EQ(c[1], Vector3(200, 540, 0));
    EXPECT_EQ(c[2], Vector3(800, 540, 0));
    EXPECT_EQ(c[3], Vector3(800, 460, 0));
}

TEST_F(UiLayoutTest, CameraCanvasMapsUnitsThroughItsCamera) {
    GameObject* camGo = GameObject::Create("UICamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    // Half the view height, so the camera sees 10 world units from bottom to top.
    cam->SetOrthographicSize(5.0f);
    // Placed off the origin so that a canvas that failed to follow its camera would show up in the
    // screen rectangle.
    camGo->transform()->SetPosition(Vector3(3, 4, -10));
    Canvas* canvas = MakeCanvas("CameraCanvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(10.0f);
    RectTransform* rt = MakeRect("Box", canvas->transform(), Vector2(10, 20), Vector2(100, 50));

    // The expected pixels equal those of an overlay canvas: position and size times 2. The camera
    // placement has to cancel out completely.
    Rect screen = RectTransformUtility::GetScreenRect(rt, canvas->eventCamera());
    ExpectRect(screen, Rect(20, 40, 200, 100), "through the camera");
    // The canvas plane lies at the plane distance, scaled to the camera's view.
    EXPECT_NEAR(canvas->transform()->position().z, 0.0f, 1e-4f);
    // The view's 10 world units are shared by 500 canvas units, giving 0.02 per unit.
    EXPECT_NEAR(canvas->transform()->lossyScale().y, 10.0f / 500.0f, 1e-6f);

    // Without a camera the canvas falls back to overlay placement.
    canvas->SetWorldCamera(nullptr);
    // The event camera is asked for again after the change, as the earlier one no longer belongs
    // to the canvas.
    ExpectRect(RectTransformUtility::GetScreenRect(rt, canvas->eventCamera()), Rect(20, 40, 200, 100), "overlay");
}

// The ray form meets the rectangle's plane where the screen-point form does, and refuses a ray
// along the plane or one whose plane lies behind it.
TEST_F(UiLayoutTest, RayMeetsTheRectanglePlaneAsTheScreenPointDoes) {
    GameObject* camGo = GameObject::Create("UICamera");
    auto* cam = camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition(Vector3(0, 0, -10));
    Canvas* canvas = MakeCanvas("CameraCanvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(10.0f);
    RectTransform* rt = MakeRect("Box", canvas->transform(), Vector2(10, 20), Vector2(100, 50));
    // The camera is not rotated, so the rectangle's plane faces it and has this one z everywhere;
    // any point on it can serve as the base for the rays.
    const Vector3 plane = rt->position();

    // The centre of the box, which spans (20, 40) to (220, 140) in pixels.
    const Vector2 screenPoint(120, 90);
    Vector3 fromPoint;
    Vector3 fromRay;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, screenPoint, cam, fromPoint));
    // The ray is built from the same camera and pixel, so both forms must land on the same world
    // point.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(
        rt, RectTransformUtility::ScreenPointToRay(cam, screenPoint), fromRay));
    EXPECT_NEAR(Vector3::Distance(fromPoint, fromRay), 0.0f, 1e-4f);

    struct Case {
        const char* label;
        Ray ray;
        bool meets;
    };
    // Forward is +z. The slanted ray starts 5 before the plane and climbs 4 in z per step, so it
    // meets it after 1.25 steps. The ray to the right keeps its distance of 5 forever, and the
    // last one starts 5 beyond the plane and moves away from it.
    const Case cases[] = {
        {"straight on", Ray(plane + Vector3(1, 2, -5), Vector3::Forward()), true},
        {"slanted", Ray(plane + Vector3(0, 0, -5), Vector3(1, 1, 4)), true},
        {"along the plane", Ray(plane + Vector3(0, 0, -5), Vector3::Right()), false},
        {"plane behind", Ray(plane + Vector3(0, 0, 5), Vector3::Forward()), false},
    };
    for (const Case& c : cases) {
        Vector3 world;
        EXPECT_EQ(RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, c.ray, world), c.meets) << c.label;
        // The output point is looked at only after a true result; a refused ray promises nothing
        // about it.
        if (c.meets) {
            EXPECT_NEAR(world.z, plane.z, 1e-4f) << c.label;
        }
    }
    Vector3 unused;
    // A null rectangle is refused with false, not dereferenced.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(nullptr, Ray(), unused));
}

TEST_F(UiLayoutTest, GraphicsGiveTheirObjectARectTransform) {
    Canvas* canvas = MakeCanvas("Canvas");
    // Starts with a plain Transform, which adding the image has to turn into a RectTransform.
    GameObject* go = GameObject::Create("Plain", canvas->transform());
    auto* image = go->AddComponent<Image>();
    // Stops here on null, since an image without a rectangle makes the checks below pointless.
    ASSERT_NE(image->rectTransform(), nullptr);
    EXPECT_EQ(image->canvas(), canvas);
    // The transform is read from the object again after the image was added, and the place under
    // the canvas must have survived the takeover.
    EXPECT_EQ(go->transform()->parent(), canvas->transform());
}

}  // namespace
}  // namespace uitest
