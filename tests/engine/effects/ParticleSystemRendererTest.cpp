/*
 * Checks the quads built for particles as a camera sees them, and the list of effects to draw for
 * that camera. The fixture's orthographic camera sits at z -10, so a larger z is farther away. The
 * geometry tests emit particles, read them out, edit them and write them back, which gives known
 * positions and velocities without stepping a frame. Each particle becomes four vertices and six
 * indices, so quad q starts at vertex 4 * q. The last test covers which renderers are collected
 * and in what order.
 */
#include <vector>

#include "tests/engine/effects/EffectsFixture.h"
#include "engine/effects/EffectDrawing.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace {

using namespace engine;
using effectstest::EffectsTest;

class ParticleSystemRendererTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        camera = go->AddComponent<Camera>();
        camera->SetOrthographic(true);
    }
    Camera* camera = nullptr;
};

TEST_F(ParticleSystemRendererTest, BillboardsFaceTheCameraFarthestFirst) {
    ParticleSystem* ps = Quiet("Glow");
    ps->main().startLifetime = 10.0f;
    ps->main().startSize = 2.0f;
    ps->main().startColor = Color(1, 0, 0, 0.5f);
    ps->Emit(3);
    std::vector<ParticleSystem::Particle> p;
    ps->GetParticles(p);
    p[0].position = Vector3(0, 0, 1);
    p[1].position = Vector3(5, 0, 9);  // farthest
    p[2].position = Vector3(-5, 0, 4);
    p[2].rotation = 90.0f;
    // The edits were made on a copy and count only once written back.
    ps->SetParticles(p);
    auto* renderer = ps->GetComponent<ParticleSystemRenderer>();
    renderer->SetSortingOrder(7);
    renderer->SetSharedMaterial(Material::Create(Shader::Find("Particles/Additive")));

    EffectGeometry g;
    ASSERT_TRUE(renderer->BuildGeometry(*camera, g));
    ASSERT_EQ(g.vertices.size(), 12u);
    ASSERT_EQ(g.triangles.size(), 18u);
    EXPECT_EQ(g.sortingOrder, 7);
    EXPECT_EQ(g.material, renderer->sharedMaterial());
    // Emission order was x 0, 5, -5. Sorting by distance gives 5, -5, 0, so that blended quads are
    // laid over those behind them.
    const std::vector<float> centreX = {5, -5, 0};  // z 9, 4, 1
    for (size_t q = 0; q < 3; ++q) {
        const auto* v = &g.vertices[4 * q];
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre even for the
        // turned quad.
        Vector3 c = (v[0].position + v[2].position) * 0.5f;
        EXPECT_NEAR(c.x, centreX[q], 1e-4f);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(v[k].color, Color(1, 0, 0, 0.5f));
            EXPECT_NEAR(v[k].position.z, c.z, 1e-5f);  // in the camera's plane
        }
        EXPECT_NEAR(Vector3::Distance(v[0].position, v[1].position), 2.0f, 1e-4f);
    }
    // The turned one: its first edge runs along y.
    const auto* turned = &g.vertices[4];
    EXPECT_NEAR((turned[1].position - turned[0].position).Normalized().y, 1.0f, 1e-4f);
    EXPECT_EQ(g.vertices[0].uv, Vector2(0, 0));
    EXPECT_EQ(g.vertices[2].uv, Vector2(1, 1));
}

TEST_F(ParticleSystemRendererTest, StretchedQuadsRunAlongTheVelocity) {
    ParticleSystem* ps = Quiet("Rain");
    ps->main().startLifetime = 10.0f;
    ps->main().startSize = 0.5f;
    ps->main().startSpeed = 3.0f;
    ps->Emit(1);
    std::vector<ParticleSystem::Particle> p;
    ps->GetParticles(p);
    p[0].velocity = Vector3(0, -3, 0);
    ps->SetParticles(p);
    auto* renderer = ps->GetComponent<ParticleSystemRenderer>();
    renderer->SetRenderMode(ParticleSystemRenderMode::Stretch);
    renderer->SetLengthScale(2.0f);
    renderer->SetVelocityScale(0.5f);
    EffectGeometry g;
    ASSERT_TRUE(renderer->BuildGeometry(*camera, g));
    Vector3 along = g.vertices[3].position - g.vertices[0].position;
    Vector3 across = g.vertices[1].position - g.vertices[0].position;
    // Size times length scale plus speed times velocity scale: 0.5 x 2 + 3 x 0.5 = 2.5. The width
    // stays at the plain size of 0.5.
    EXPECT_NEAR(along.Magnitude(), 0.5f * 2.0f + 3.0f * 0.5f, 1e-4f);
    // The sign is left open, since the quad may run with the velocity or against it.
    EXPECT_NEAR(std::abs(along.Normalized().y), 1.0f, 1e-4f);
    EXPECT_NEAR(across.Magnitude(), 0.5f, 1e-4f);
}

TEST_F(ParticleSystemRendererTest, CollectGivesEveryDrawnRendererInHierarchyOrder) {
    ParticleSystem* ps = Quiet("Sparks");
    ps->main().startLifetime = 10.0f;
    auto* line = GameObject::Create("Wire")->AddComponent<LineRenderer>();
    line->SetPositions({Vector3(0, 0, 0), Vector3(1, 0, 0)});
    ParticleSystem* empty = Quiet("Empty");
    (void)empty;
    EXPECT_EQ(EffectDrawing::Collect(*camera).size(), 1u);  // the line; no particle yet
    ps->Emit(2);
    auto all = EffectDrawing::Collect(*camera);
    ASSERT_EQ(all.size(), 2u);
    // The system was created before the line, so it comes first. The system without particles is
    // still left out.
    EXPECT_EQ(all[0].source.Get(), ps->GetComponent<ParticleSystemRenderer>());
    EXPECT_EQ(all[1].source.Get(), line);
    // Particles at the origin are 10 in front of the camera at z -10.
    EXPECT_NEAR(all[0].cameraDepth, 10.0f, 1e-4f);
    ps->gameObject()->SetLayer(5);
    // All layers but 5, so only the line remains.
    camera->SetCullingMask(~(1 << 5));
    EXPECT_EQ(EffectDrawing::Collect(*camera).size(), 1u);
}

}  // namespace
