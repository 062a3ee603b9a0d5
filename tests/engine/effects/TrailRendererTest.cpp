/*
 * Drives a trail through simulated frames and checks which points it keeps and what strip it
 * builds from them. The fixture gives each test a fresh trail that holds points for 0.5 s and
 * spaces them at least 0.25 apart. Move shifts the object first and then runs a frame, so the
 * trail samples the new position. The tests read the result through positionCount and GetPosition,
 * or as vertices through BuildGeometry.
 */
#include <vector>

#include "tests/engine/effects/EffectsFixture.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/Camera.h"

namespace {

using namespace engine;
using effectstest::EffectsTest;

class TrailRendererTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        trail = GameObject::Create("Marker")->AddComponent<TrailRenderer>();
        trail->SetTime(0.5f);
        trail->SetMinVertexDistance(0.25f);
    }
    // Moves the object by `step` along x every frame.
    void Move(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            trail->transform()->Translate(Vector3(step, 0, 0));
            Frames(1);
        }
    }
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, PointsAreSpacedByTheMinimumDistanceAndAgeOut) {
    Move(30, 0.1f);  // 3 units in 0.5 s
    ASSERT_GE(trail->positionCount(), 8);
    for (int i = 1; i < trail->positionCount(); ++i)
        EXPECT_GE(Vector3::Distance(trail->GetPosition(i - 1), trail->GetPosition(i)), 0.25f - 1e-5f);
    // 3 units hold at most 3 / 0.25 = 12 gaps, hence 13 points. Steps of 0.1 only pass 0.25 on
    // every third frame, so the real count is nearer ten, which leaves room for the lower bound of
    // 8.
    EXPECT_LE(trail->positionCount(), 13);
    Frames(15);  // at rest: the older half is gone, nothing new
    int half = trail->positionCount();
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 8);
    // 15 + 16 = 31 frames at rest is just over the 0.5 s lifetime, so even the last point laid has
    // expired.
    Frames(16);
    EXPECT_EQ(trail->positionCount(), 0);
    // A trail emptied by age stays empty while the object rests. Clear differs: the next frame
    // lays a point without any movement.
    Frames(60);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailRendererTest, EmittingOffAddsNothingAndClearEmpties) {
    trail->SetEmitting(false);
    Move(20, 0.1f);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->SetEmitting(true);
    Move(20, 0.1f);
    EXPECT_GT(trail->positionCount(), 0);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    Frames(1);
    EXPECT_EQ(trail->positionCount(), 1);  // starts again where the object is
}

TEST_F(TrailRendererTest, TheStripFacesTheCameraWithWidthAndColourOverItsLength) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographic(true);
    trail->SetWidthCurve(AnimationCurve::Linear(0, 1, 1, 0));
    trail->SetStartColor(Color::Red());
    trail->SetEndColor(Color(0, 0, 1, 0));
    Move(10, 0.3f);
    EffectGeometry g;
    ASSERT_TRUE(trail->BuildGeometry(*camera, g));
    ASSERT_GE(g.vertices.size(), 4u);
    // Head first: full width and red at the object, thin and clear at the tail.
    Vector3 head = trail->transform()->position();
    EXPECT_NEAR(g.vertices[0].position.x, head.x, 1e-4f);
    // Vertices 0 and 1 are the two edges of the strip at the head. The object moves along x, so
    // the width shows up in y.
    EXPECT_NEAR(std::abs(g.vertices[0].position.y - g.vertices[1].position.y), 1.0f, 1e-4f);
    EXPECT_EQ(g.vertices[0].color, Color::Red());
    const auto& tail = g.vertices[g.vertices.size() - 1];
    EXPECT_NEAR(tail.color.a, 0.0f, 1e-4f);
    EXPECT_NEAR(tail.uv.x, 1.0f, 1e-5f);
    // Each point gives two vertices and each gap a quad of two triangles: 4 vertices make 4 / 2 -
    // 1 = 1 quad, or 6 indices.
    EXPECT_EQ(g.triangles.size(), (g.vertices.size() / 2 - 1) * 6);
}

}  // namespace
