// Raycasts against the UI: order across canvases and siblings, raycast targets, canvas groups.

#include "engine/render/Camera.h"
#include "tests/engine/ui/Fixture.h"

namespace uitest {
namespace {

using UiRaycastTest = UiTest;

// A full-screen image on a new canvas.
Image* Cover(Canvas* canvas, const std::string& name) {
    // Anchors on the parent's corners with a zero size delta make the rectangle exactly as large
    // as the canvas, whatever the screen size or scale factor.
    RectTransform* rt = RectTransform::Create(name, canvas->transform());
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(1, 1));
    rt->SetSizeDelta(Vector2(0, 0));
    return rt->gameObject()->AddComponent<Image>();
}

TEST_F(UiRaycastTest, CanvasSortOrderDecidesBeforeCreationOrder) {
    // TopHit and RaycastAll go through EventSystem::current(), so the event system has to exist
    // before the first query.
    MakeEventSystem();
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    Cover(low, "LowImage");
    Cover(high, "HighImage");
    // The screen's centre in pixels, covered by both images.
    Vector2 p(1000, 500);
    auto hits = EventSystem::current()->RaycastAll(p);
    // ASSERT rather than EXPECT, because the lines below index into the list.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "HighImage");
    EXPECT_EQ(hits[1].gameObject->name(), "LowImage");
    // The index is the hit's place in the sorted result, so the second entry carries 1.
    EXPECT_EQ(hits[1].index, 1);

    high->SetSortingOrder(-1);
    EXPECT_EQ(TopHit(p), "LowImage");
    high->SetSortingOrder(0);  // equal order: the canvas made later is on top
    EXPECT_EQ(TopHit(p), "HighImage");
    // Disabling the canvas takes its image out of the raycast although the image itself stays
    // enabled.
    high->SetEnabled(false);
    EXPECT_EQ(TopHit(p), "LowImage");
}

TEST_F(UiRaycastTest, LaterSiblingsAndChildrenAreOnTop) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    // In pixels A spans 0..200, B 100..300 and AChild 0..20 on both axes.
    Image* a = MakeImage("A", canvas->transform(), Vector2(0, 0), Vector2(100, 100));
    Image* b = MakeImage("B", canvas->transform(), Vector2(50, 50), Vector2(100, 100));
    MakeImage("AChild", a->transform(), Vector2(0, 0), Vector2(10, 10));
    Vector2 overlap(150, 150);  // inside A and B (pixels; scale factor 2)
    EXPECT_EQ(TopHit(overlap), "B");
    // Sibling order alone decides between A and B here; no frame is stepped, so the next query
    // must already see the new order.
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(TopHit(overlap), "A");
    b->transform()->SetAsLastSibling();
    EXPECT_EQ(TopHit(overlap), "B");
    // A contains this point too, but a child lies above its parent. B starts at 100 and is not
    // involved.
    EXPECT_EQ(TopHit(Vector2(5, 5)), "AChild");
}

TEST_F(UiRaycastTest, OnlyActiveEnabledRaycastTargetsInsideTheRectangleCount) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Below", canvas->transform(), Vector2(0, 0), Vector2(200, 200));
    Image* top = MakeImage("Top", canvas->transform(), Vector2(0, 0), Vector2(100, 100));
    // Edges: lower and left included, upper and right excluded (Top spans 0..200 pixels).
    EXPECT_EQ(TopHit(Vector2(0, 0)), "Top");
    // Just inside the excluded edge at 200; the next line on the edge itself falls through to
    // Below.
    EXPECT_EQ(TopHit(Vector2(199.9f, 199.9f)), "Top");
    EXPECT_EQ(TopHit(Vector2(200, 100)), "Below");
    // Below spans 0..400 pixels, so 401 is past everything.
    EXPECT_EQ(TopHit(Vector2(401, 100)), "");

    Vector2 p(50, 50);
    // Each switch is turned back on before the next is tried, so every fall-through to Below has a
    // single cause.
    top->SetRaycastTarget(false);
    EXPECT_EQ(TopHit(p), "Below");
    top->SetRaycastTarget(true);
    top->SetEnabled(false);
    EXPECT_EQ(TopHit(p), "Below");
    top->SetEnabled(true);
    top->gameObject()->SetActive(false);
    EXPECT_EQ(TopHit(p), "Below");
    top->gameObject()->SetActive(true);
    top->SetColor(Color(1, 1, 1, 0));  // invisible graphics still take presses
    EXPECT_EQ(TopHit(p), "Top");
    // Deactivating the canvas object reaches both images through the hierarchy.
    canvas->gameObject()->SetActive(false);
    EXPECT_EQ(TopHit(p), "");
}

TEST_F(UiRaycastTest, CanvasGroupsThatDoNotBlockLetPressesThrough) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Below", canvas->transform(), Vector2(0, 0), Vector2(200, 200));
    // The panel has no graphic of its own, so it can never be the hit; it only carries the group.
    RectTransform* panel = MakeRect("Panel", canvas->transform(), Vector2(0, 0), Vector2(200, 200));
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* inner = MakeRect("Inner", panel, Vector2(0, 0), Vector2(100, 100));
    inner->gameObject()->AddComponent<Image>();
    Vector2 p(50, 50);
    EXPECT_EQ(TopHit(p), "Inner");

    // Inner sits under the group and drops out, while Below is the panel's sibling and is not
    // affected.
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopHit(p), "Below");
    // A nested group that ignores its parents blocks again.
    auto* own = inner->gameObject()->AddComponent<CanvasGroup>();
    // The walk up from Inner stops at its own group, which blocks by default, so the panel's
    // setting is not reached.
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(TopHit(p), "Inner");
    // A disabled group has no effect.
    own->SetEnabled(false);
    // With its own group disabled the ignore flag goes too, and the panel's non-blocking group
    // applies to Inner again.
    EXPECT_EQ(TopHit(p), "Below");
    // No enabled group is left above Inner, so it takes presses as at the start.
    group->SetEnabled(false);
    EXPECT_EQ(TopHit(p), "Inner");
}

TEST_F(UiRaycastTest, OverlayCanvasesLieAboveCameraCanvases) {
    MakeEventSystem();
    GameObject* camGo = GameObject::Create("UICamera");
    auto* cam = camGo->AddComponent<Camera>();
    camGo->transform()->SetPosition(Vector3(0, 0, -10));
    // The sorting orders are set against the expected result (100 for the camera canvas, -100 for
    // the overlay) to show that the render mode is compared first.
    Canvas* world = MakeCanvas("CameraCanvas", 100);
    world->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(cam);
    world->SetPlaneDistance(5.0f);
    Canvas* overlay = MakeCanvas("Overlay", -100);
    Cover(world, "Behind");
    Image* front = Cover(overlay, "Front");

    auto hits = EventSystem::current()->RaycastAll(Vector2(1000, 500));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "Front");
    EXPECT_EQ(hits[1].gameObject->name(), "Behind");
    // The camera stands at z -10 and looks along +z, so a plane 5 away lies at z -5. The screen's
    // centre is on the camera's axis, which gives x and y 0.
    EXPECT_NEAR(hits[1].distance, 5.0f, 1e-3f);
    EXPECT_EQ(hits[1].worldPosition, Vector3(0, 0, -5));

    // Front has to go first: it covers the whole screen and would answer both queries below.
    front->gameObject()->SetActive(false);
    // Outside the camera's viewport the camera canvas takes nothing.
    cam->SetRect(Rect(0, 0, 0.5f, 1));
    // The viewport is now the left half, pixels 0..1000, so x 500 is inside it and x 1500 is not.
    EXPECT_EQ(TopHit(Vector2(500, 500)), "Behind");
    EXPECT_EQ(TopHit(Vector2(1500, 500)), "");
}

}  // namespace
}  // namespace uitest
