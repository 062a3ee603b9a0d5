/*
 * Checks the ribbon geometry that a line component builds for a camera, from its points, widths,
 * colours, texture mode, loop flag and caps. The fixture puts an orthographic camera at z -10 and
 * a two-point line on a moved and scaled object. The tests change settings on that line, rebuild
 * into an EffectGeometry and read the vertices back in pairs, two for each point along the line.
 * Results are worked out by hand from the point positions.
 */
#include <vector>

#include "tests/engine/effects/EffectsFixture.h"
#include "engine/core/Log.h"
#include "engine/effects/LineRenderer.h"
#include "engine/render/Camera.h"

namespace {

using namespace engine;
using effectstest::EffectsTest;

class LineRendererTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        camera = go->AddComponent<Camera>();
        camera->SetOrthographic(true);
        line = GameObject::Create("Stream")->AddComponent<LineRenderer>();
        // The offset and the scale make the two spaces differ: the point (0, 1, 0) stays put in
        // world space but lands on (10, 2, 0) in local space, 10 from the position and 2 x 1 from
        // the scale.
        line->transform()->SetPosition(Vector3(10, 0, 0));
        line->transform()->SetLocalScale(Vector3(2, 2, 2));
        line->SetPositions({Vector3(0, 0, 0), Vector3(0, 1, 0)});
    }
    Camera* camera = nullptr;
    LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, LocalAndWorldPositions) {
    struct Case {
        bool world;
        Vector3 first, second;
    };
    for (const Case& c : std::vector<Case>{{true, {0, 0, 0}, {0, 1, 0}}, {false, {10, 0, 0}, {10, 2, 0}}}) {
        line->SetUseWorldSpace(c.world);
        auto w = line->WorldPositions();
        ASSERT_EQ(w.size(), 2u);
        EXPECT_EQ(w[0], c.first);
        EXPECT_EQ(w[1], c.second);
        EffectGeometry g;
        ASSERT_TRUE(line->BuildGeometry(*camera, g));
        ASSERT_EQ(g.vertices.size(), 4u);
        // Vertices 0 and 1 belong to the first point, 2 and 3 to the second. The line runs along
        // y, so its width does not disturb y.
        EXPECT_NEAR(g.vertices[0].position.y, c.first.y, 1e-5f);
        EXPECT_NEAR(g.vertices[3].position.y, c.second.y, 1e-5f);
    }
    // The local line follows its object.
    line->transform()->SetPosition(Vector3(-3, 0, 0));
    EXPECT_EQ(line->WorldPositions()[1], Vector3(-3, 2, 0));
}

TEST_F(LineRendererTest, WidthsColoursLoopsCapsAndTextureModes) {
    line->SetPositions({Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 2, 0)});
    line->SetStartWidth(1.0f);
    line->SetEndWidth(0.2f);
    line->SetStartColor(Color::Green());
    EXPECT_FLOAT_EQ(line->startWidth(), 1.0f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.2f);
    EffectGeometry g;
    ASSERT_TRUE(line->BuildGeometry(*camera, g));
    EXPECT_EQ(g.vertices.size(), 6u);
    EXPECT_NEAR(Vector3::Distance(g.vertices[0].position, g.vertices[1].position), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(g.vertices[4].position, g.vertices[5].position), 0.2f, 1e-4f);
    EXPECT_EQ(g.vertices[0].color, Color::Green());
    EXPECT_EQ(g.vertices[4].color, Color::White());

    struct Mode {
        LineTextureMode mode;
        float u[3];
    };
    // The segments are 4 and 2 long. Stretch divides the distance by the total of 6, Tile uses the
    // distance itself, and the per-segment modes count points whatever the lengths, so the middle
    // point gets 1/2 or 1.
    for (const Mode& m : std::vector<Mode>{{LineTextureMode::Stretch, {0, 4.0f / 6, 1}},
                                           {LineTextureMode::Tile, {0, 4, 6}},
                                           {LineTextureMode::DistributePerSegment, {0, 0.5f, 1}},
                                           {LineTextureMode::RepeatPerSegment, {0, 1, 2}}}) {
        line->SetTextureMode(m.mode);
        line->BuildGeometry(*camera, g);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(g.vertices[2 * i].uv.x, m.u[i], 1e-5f) << static_cast<int>(m.mode);
    }

    line->SetLoop(true);
    line->BuildGeometry(*camera, g);
    EXPECT_EQ(g.vertices.size(), 8u);  // back to the first point
    // Three segments of two triangles, three indices each.
    EXPECT_EQ(g.triangles.size(), 18u);
    line->SetLoop(false);
    line->SetNumCapVertices(4);
    line->BuildGeometry(*camera, g);
    EXPECT_EQ(g.vertices.size(), 6u + 2 * 5);   // a centre and four per end
    EXPECT_EQ(g.triangles.size(), 12u + 2 * 15);  // five fan triangles per end
}

TEST_F(LineRendererTest, OutOfRangeIndicesAreRefusedWithALogLine) {
    LogCapture log;
    line->SetPositionCount(2);
    line->SetPosition(2, Vector3(1, 1, 1));
    EXPECT_EQ(line->GetPosition(5), Vector3::Zero());
    // One refused write and one refused read; the read still returns a usable zero vector.
    EXPECT_EQ(log.Count("out of range"), 2);
    line->SetPositionCount(-1);
    EXPECT_EQ(line->positionCount(), 0);
    EffectGeometry g;
    EXPECT_FALSE(line->BuildGeometry(*camera, g));
}

}  // namespace
