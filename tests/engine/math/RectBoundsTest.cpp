/*
 * Checks rectangles and boxes, whose edge rules differ: a rectangle holds its min edges but not
 * its max edges and needs shared area to overlap, while a box includes its faces and intersects a
 * box it merely touches. A Rect is built from its min corner and size, a Bounds from its centre
 * and full size, with half of that kept as extents. Several tests change one object step by step,
 * so their later expectations depend on the earlier calls.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

using engine::Bounds;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(RectTest, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    const Rect r(10, 20, 30, 40);  // x 10..40, y 20..60
    struct Case {
        Vector2 p;
        bool inside;
    };
    // {25, 40} is inside because 40 is the height; the y range ends at 20 + 40 = 60.
    const Case cases[] = {
        {{10, 20}, true},  {{39.999f, 59.999f}, true}, {{40, 30}, false}, {{20, 60}, false},
        {{9.999f, 30}, false}, {{25, 40}, true},        {{25, 19.99f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.ToString();
        EXPECT_EQ(r.Contains(Vector3(c.p.x, c.p.y, 99)), c.inside) << c.p.ToString();  // z ignored
    }
    // An empty rectangle contains nothing, not even its own corner, as its min and excluded max
    // coincide.
    EXPECT_FALSE(Rect(0, 0, 0, 0).Contains(Vector2(0, 0)));
}

TEST(RectTest, EdgeSettersKeepOppositeEdges) {
    Rect r(10, 20, 30, 40);
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 20, 40, 40));
    r.SetYMax(100);
    EXPECT_EQ(r, Rect(0, 20, 40, 80));
    // The bottom moves from 20 to 30 while the top stays at 100, so the height drops from 80 to
    // 70, the value Size() shows below.
    r.SetYMin(30);
    EXPECT_EQ(r.YMax(), 100.0f);
    r.SetXMax(5);
    EXPECT_EQ(r.width, 5.0f);
    // Moves the rectangle without resizing it: the corner goes to (-2.5, -35).
    r.SetCenter(Vector2(0, 0));
    EXPECT_EQ(r.Center(), Vector2(0, 0));
    EXPECT_EQ(r.Size(), Vector2(5, 70));
    r.SetPosition(Vector2(1, 2));
    EXPECT_EQ(r, Rect(Vector2(1, 2), Vector2(5, 70)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
    EXPECT_NE(Rect(1, 2, 3, 4), Rect(1, 2, 3, 4.001f));
}

TEST(RectTest, OverlapsNeedsSharedInterior) {
    const Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(a.Overlaps(Rect(2, 2, 1, 1)));    // inside
    EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));  // touching edge
    EXPECT_FALSE(a.Overlaps(Rect(0, -5, 10, 5)));
    EXPECT_FALSE(a.Overlaps(Rect(20, 20, 1, 1)));
}

TEST(RectTest, NormalizedPointConversions) {
    const Rect r(10, 20, 30, 40);
    // 10 + 0.5 * 30 = 25 and 20 + 0.25 * 40 = 30.
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(0.5f, 0.25f)), Vector2(25, 30));
    EXPECT_EQ(Rect::NormalizedToPoint(r, Vector2(2, -1)), Vector2(40, 20));  // clamped
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(25, 30)), Vector2(0.5f, 0.25f));
    // (100 - 10) / 30 = 3 clamps to 1 and (0 - 20) / 40 = -0.5 clamps to 0.
    EXPECT_EQ(Rect::PointToNormalized(r, Vector2(100, 0)), Vector2(1, 0));
    // With no width or height to divide by, the result is 0 on both axes.
    EXPECT_EQ(Rect::PointToNormalized(Rect(5, 5, 0, 0), Vector2(7, 7)), Vector2(0, 0));
}

TEST(BoundsTest, ConstructionTakesSizeAndMinMaxAgree) {
    Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.Size(), Vector3(2, 4, 6));
    EXPECT_EQ(b.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.Max(), Vector3(2, 4, 6));
    b.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    EXPECT_EQ(b.extents, Vector3(2, 1, 1));
    // The amount is added to the full size, so each face moves out by half of it: x goes from 4 to
    // 6.
    b.Expand(2);
    EXPECT_EQ(b.Size(), Vector3(6, 4, 4));
    b.Expand(Vector3(0, 2, 0));
    EXPECT_EQ(b.Size(), Vector3(6, 6, 4));
}

TEST(BoundsTest, ContainsIncludesFaces) {
    const Bounds b(Vector3::Zero(), Vector3(2, 2, 2));
    struct Case {
        Vector3 p;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 0}, true},   {{1, 1, 1}, true},      {{-1, -1, -1}, true}, {{1.001f, 0, 0}, false},
        {{0, -1.001f, 0}, false}, {{0, 0, 1.5f}, false}, {{1, 0, -1}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(b.Contains(c.p), c.inside) << c.p.ToString();
}

TEST(BoundsTest, EncapsulateGrowsToIncludePointsAndBoxes) {
    // A box of zero size still holds its centre, so the origin stays part of the bounds as they
    // grow.
    Bounds b(Vector3::Zero(), Vector3::Zero());
    b.Encapsulate(Vector3(2, -1, 0));
    EXPECT_EQ(b.Min(), Vector3(0, -1, 0));
    EXPECT_EQ(b.Max(), Vector3(2, 0, 0));
    b.Encapsulate(Vector3(1, -0.5f, 0));  // already inside: unchanged
    EXPECT_EQ(b.Max(), Vector3(2, 0, 0));
    // This box spans -1..1 in x and y and 4..6 in z; the result is the smallest box around both.
    b.Encapsulate(Bounds(Vector3(0, 0, 5), Vector3(2, 2, 2)));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, 0));
    EXPECT_EQ(b.Max(), Vector3(2, 1, 6));
}

TEST(BoundsTest, IntersectionClosestPointAndDistance) {
    const Bounds a(Vector3::Zero(), Vector3(2, 2, 2));
    EXPECT_TRUE(a.Intersects(Bounds(Vector3(1.5f, 0, 0), Vector3(1, 1, 1))));
    EXPECT_TRUE(a.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching faces
    // At centre 2 the other box began at x = 1, right on the face of a. Here it begins at 1.01,
    // which leaves a gap.
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(2.01f, 0, 0), Vector3(2, 2, 2))));
    EXPECT_FALSE(a.Intersects(Bounds(Vector3(0, 0, -3), Vector3(1, 1, 1))));

    EXPECT_EQ(a.ClosestPoint(Vector3(0.5f, 0.5f, 0.5f)), Vector3(0.5f, 0.5f, 0.5f));
    // Each axis is clamped to -1..1 on its own.
    EXPECT_EQ(a.ClosestPoint(Vector3(5, 0.5f, -3)), Vector3(1, 0.5f, -1));
    EXPECT_EQ(a.SqrDistance(Vector3(0.5f, 0, 0)), 0.0f);
    // The point lies 3 past the x face and 4 past the y face.
    EXPECT_FLOAT_EQ(a.SqrDistance(Vector3(4, 5, 0)), 9.0f + 16.0f);
    EXPECT_TRUE(a == Bounds(Vector3::Zero(), Vector3(2, 2, 2)));
    EXPECT_TRUE(a != Bounds(Vector3::Zero(), Vector3(2, 2, 2.1f)));
}
