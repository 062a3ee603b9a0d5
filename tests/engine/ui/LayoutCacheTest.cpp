// The layout cache: after any change, a rectangle read at once gives what a full layout gives.

#include <array>
#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/Fixture.h"

namespace uitest {
namespace {

using UiLayoutCacheTest = UiTest;

// What a rectangle's layout gives: its own rectangle, its local position and its world corners
// (the rectangle first: the plain local position is brought in line by a query).
struct Laid {
    Rect rect;
    Vector3 local;
    std::array<Vector3, 4> corners;
};

Laid Read(const RectTransform* rt) { return {rt->rect(), rt->localPosition(), rt->GetWorldCorners()}; }

void ExpectSame(const Laid& lazy, const Laid& full, const std::string& what) {
    EXPECT_EQ(lazy.local, full.local) << what;
    EXPECT_EQ(lazy.rect.x, full.rect.x) << what;
    EXPECT_EQ(lazy.rect.y, full.rect.y) << what;
    EXPECT_EQ(lazy.rect.width, full.rect.width) << what;
    EXPECT_EQ(lazy.rect.height, full.rect.height) << what;
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(lazy.corners[i], full.corners[i]) << what << " corner " << i;
}

// A panel on the canvas; under it a stretched middle inset by 10, under that a leaf at the
// middle's upper right; beside the middle a plain Transform holding a rectangle of its own; a
// second panel of another size to move the middle to.
struct Tree {
    Canvas* canvas;
    RectTransform* panel;
    RectTransform* middle;
    RectTransform* leaf;
    RectTransform* behindPlain;
    RectTransform* other;
    std::vector<RectTransform*> Deepest() const { return {leaf, behindPlain, middle, panel, other}; }
};

TEST_F(UiLayoutCacheTest, ARectangleReadAtOnceAfterAChangeMatchesAFullLayout) {
    struct Change {
        const char* what;
        std::function<void(Tree&)> apply;
    };
    const Change changes[] = {
        {"panel resized", [](Tree& t) { t.panel->SetSizeDelta(Vector2(300, 120)); }},
        {"panel pivot", [](Tree& t) { t.panel->SetPivot(Vector2(1, 1)); }},
        {"panel anchors stretch", [](Tree& t) {
             t.panel->SetAnchorMax(Vector2(1, 1));
             t.panel->SetSizeDelta(Vector2(-100, -100));
         }},
        {"middle offsets", [](Tree& t) {
             t.middle->SetOffsetMin(Vector2(30, 5));
             t.middle->SetOffsetMax(Vector2(-7, -9));
         }},
        {"middle width with current anchors", [](Tree& t) {
             t.middle->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
         }},
        {"panel moved", [](Tree& t) { t.panel->SetAnchoredPosition(Vector2(-40, 70)); }},
        {"panel moved with z", [](Tree& t) { t.panel->SetAnchoredPosition3D(Vector3(5, 6, 7)); }},
        {"leaf moved by the plain call", [](Tree& t) { t.leaf->SetLocalPosition(Vector3(1, 2, 3)); }},
        {"panel moved by the plain call", [](Tree& t) { t.panel->SetPosition(Vector3(500, 600, 0)); }},
        {"middle moved to the other panel", [](Tree& t) { t.middle->SetParent(t.other, false); }},
        {"middle moved to the other panel keeping its place", [](Tree& t) { t.middle->SetParent(t.other, true); }},
        {"screen resized", [](Tree&) { Screen::SetResolution(1000, 1000); }},
        {"scaler reference", [](Tree& t) {
             t.canvas->GetComponent<CanvasScaler>()->SetReferenceResolution(Vector2(500, 500));
         }},
        // The middle read alone lays out again; the leaf must still follow a second resize.
        {"panel resized twice, the middle read between", [](Tree& t) {
             t.panel->SetSizeDelta(Vector2(300, 120));
             (void)t.middle->rect();
             t.panel->SetSizeDelta(Vector2(250, 90));
         }},
        {"leaf resized, then the panel", [](Tree& t) {
             t.leaf->SetSizeDelta(Vector2(5, 5));
             t.panel->SetSizeDelta(Vector2(310, 130));
         }},
    };
    for (const Change& change : changes) {
        Screen::SetResolution(2000, 1000);
        Tree t;
        t.canvas = MakeCanvas("Canvas");
        t.panel = MakeRect("Panel", t.canvas->transform(), Vector2(100, 100), Vector2(400, 200));
        t.middle = RectTransform::Create("Middle", t.panel);
        t.middle->SetAnchorMin(Vector2(0, 0));
        t.middle->SetAnchorMax(Vector2(1, 1));
        t.middle->SetSizeDelta(Vector2(-20, -20));
        t.leaf = RectTransform::Create("Leaf", t.middle);
        t.leaf->SetAnchorMin(Vector2(1, 1));
        t.leaf->SetAnchorMax(Vector2(1, 1));
        t.leaf->SetSizeDelta(Vector2(40, 30));
        GameObject* plain = GameObject::Create("Plain", t.panel);
        t.behindPlain = RectTransform::Create("BehindPlain", plain->transform());
        t.behindPlain->SetAnchorMax(Vector2(1, 1));
        t.other = MakeRect("Other", t.canvas->transform(), Vector2(20, 30), Vector2(160, 80));
        Step();
        for (RectTransform* rt : t.Deepest()) (void)Read(rt);

        change.apply(t);
        std::vector<Laid> lazy;
        for (RectTransform* rt : t.Deepest()) lazy.push_back(Read(rt));
        RectTransform::MarkLayoutChanged();
        const std::vector<RectTransform*> all = t.Deepest();
        for (size_t i = 0; i < all.size(); ++i) ExpectSame(lazy[i], Read(all[i]), std::string(change.what) + ": " + all[i]->name());

        Object::Destroy(t.canvas->gameObject());
        Step();
    }
}

TEST_F(UiLayoutCacheTest, ALeafFollowsItsGrandparentsSizeWithoutAFrame) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas->transform(), Vector2(0, 0), Vector2(400, 200));
    RectTransform* middle = RectTransform::Create("Middle", panel);
    middle->SetAnchorMin(Vector2(0, 0));
    middle->SetAnchorMax(Vector2(1, 1));
    middle->SetSizeDelta(Vector2(0, 0));
    RectTransform* leaf = RectTransform::Create("Leaf", middle);
    leaf->SetAnchorMin(Vector2(1, 0));
    leaf->SetAnchorMax(Vector2(1, 0));
    EXPECT_EQ(leaf->anchoredPosition().x, 0.0f);
    EXPECT_EQ(leaf->localPosition().x, 200.0f);
    panel->SetSizeDelta(Vector2(600, 200));
    EXPECT_EQ(leaf->anchoredPosition().x, 0.0f);
    EXPECT_EQ(leaf->localPosition().x, 300.0f);
    // A move of the panel leaves its children's local places alone.
    panel->SetAnchoredPosition(Vector2(50, 0));
    EXPECT_EQ(leaf->localPosition().x, 300.0f);
    EXPECT_EQ(middle->localPosition().x, 300.0f);
}

// A canvas root follows its camera and its own moves at the next query of any rectangle on it,
// without a frame.
TEST_F(UiLayoutCacheTest, ACanvasRootFollowsItsCameraAndItsHolderBeforeTheNextFrame) {
    GameObject* camGo = GameObject::Create("UICamera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5.0f);
    camGo->transform()->SetPosition(Vector3(3, 4, -10));
    Canvas* canvas = MakeCanvas("CameraCanvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    canvas->SetPlaneDistance(10.0f);
    RectTransform* box = MakeRect("Box", canvas->transform(), Vector2(10, 20), Vector2(100, 50));
    Step();
    const Vector3 before = box->GetWorldCorners()[0];
    camGo->transform()->SetPosition(Vector3(13, 4, -10));
    EXPECT_NEAR(box->GetWorldCorners()[0].x, before.x + 10.0f, 1e-4f);
    EXPECT_NEAR(box->rect().width, 100.0f, 1e-4f);

    // A root canvas under a rectangle without a canvas stays on the screen when that moves.
    RectTransform* holder = RectTransform::Create("Holder");
    Canvas* inner = MakeCanvas("Inner");
    inner->transform()->SetParent(holder, false);
    RectTransform* item = MakeRect("Item", inner->transform(), Vector2(10, 20), Vector2(100, 50));
    Step();
    const Vector3 placed = item->GetWorldCorners()[0];
    holder->SetAnchoredPosition(Vector2(300, 0));
    EXPECT_EQ(item->GetWorldCorners()[0], placed);
    holder->SetSizeDelta(Vector2(70, 70));
    EXPECT_EQ(item->GetWorldCorners()[0], placed);
}

// Children made under a plain Transform lay out against the rectangle that takes it over.
TEST_F(UiLayoutCacheTest, ChildrenFollowARectTransformThatTakesOverTheirParent) {
    Canvas* canvas = MakeCanvas("Canvas");
    Step();
    GameObject* go = GameObject::Create("Icon", canvas->transform());
    RectTransform* kid = RectTransform::Create("Kid", go->transform());
    kid->SetAnchorMin(Vector2(1, 1));
    kid->SetAnchorMax(Vector2(1, 1));
    EXPECT_EQ(kid->rect().width, 100.0f);
    EXPECT_EQ(kid->localPosition().x, 0.0f);
    go->AddComponent<RectTransform>();  // 100 x 100
    EXPECT_EQ(kid->anchoredPosition().x, 0.0f);
    EXPECT_EQ(kid->localPosition().x, 50.0f);
    EXPECT_EQ(kid->localPosition().y, 50.0f);
}

}  // namespace
}  // namespace uitest
