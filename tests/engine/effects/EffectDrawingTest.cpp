// Particles, trails and lines drawn by the frame renderer on small frames: their materials,
// per-vertex colours, and their place among the sprites.

#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/render/RenderFixture.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {
namespace {

class EffectDrawingTest : public RenderTest {
protected:
    // The base setup must run first, since it prepares what the camera and the drawing rely on.
    void SetUp() override {
        RenderTest::SetUp();
        // Orthographic, 10 pixels a unit on the 40 x 30 screen, looking along +z from z -10.
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform()->SetPosition(Vector3(0, 0, -10));
        camera->SetOrthographic(true);
        // The size is half the height: 3 units over 30 rows makes 10 pixels a unit, so the screen
        // is 4 units wide.
        camera->SetOrthographicSize(1.5f);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::Black());
    }

    // A system that only holds the particles given: one unit wide each, at rest.
    ParticleSystem* Particles(const std::string& name, const std::vector<std::pair<Vector3, Color>>& particles,
                              const char* shader = "Particles/Alpha Blended") {
        auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
        ps->main().playOnAwake = false;
        // World space means that the positions given are world positions, and that moving the
        // object later leaves its particles where they are.
        ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
        ps->main().startLifetime = 100.0f;
        ps->emission().rateOverTime = 0.0f;
        // Emitting by hand gives exactly as many particles as asked for, with the rate at zero.
        // They are then copied out, overwritten and handed back, as GetParticles fills a separate
        // list.
        ps->Emit(static_cast<int>(particles.size()));
        std::vector<ParticleSystem::Particle> p;
        ps->GetParticles(p);
        for (size_t i = 0; i < particles.size(); ++i) {
            p[i].position = particles[i].first;
            p[i].velocity = Vector3::Zero();
            p[i].startSize = 1.0f;
            p[i].startColor = particles[i].second;
        }
        ps->SetParticles(p, static_cast<int>(particles.size()));
        ps->GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(Material::Create(Shader::Find(shader), name));
        return ps;
    }

    SpriteRenderer* WhiteSprite(const std::string& name, Vector3 at) {
        auto white = MakeTexture(4, 4, [](int, int) { return kWhite; });
        auto* sprite = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        // Four texels at 2 a unit make 2 units, or 20 pixels, so the sprite reaches 5 pixels past
        // a centred particle on each side.
        sprite->SetSprite(Sprite::Create(white, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 2.0f));  // 2 x 2 units
        sprite->transform()->SetPosition(at);
        return sprite;
    }
};

TEST_F(EffectDrawingTest, ParticleBillboardsCoverTheirPixelsWithTheirMaterials) {
    ParticleSystem* ps = Particles("Glow", {{Vector3(0, 0, 0), Color::Red()}});
    auto frame = Draw();
    // The particle spans x 15 to 24 and y 10 to 19. The points below are its corner, the column
    // just left of it and the column just right.
    EXPECT_EQ(Count(*frame, kRed), 100);  // one unit: 10 x 10 pixels around the centre
    EXPECT_TRUE(Same(frame->GetPixel32(15, 10), kRed));
    EXPECT_TRUE(Same(frame->GetPixel32(14, 15), kBlack));
    EXPECT_TRUE(Same(frame->GetPixel32(25, 15), kBlack));

    auto* renderer = ps->GetComponent<ParticleSystemRenderer>();
    struct Case {
        const char* shader;
        const char* property;
        Color value;
        Color32 expected;
    };
    // Over a blue sprite behind: the tint (doubled), additive and emissive colours.
    WhiteSprite("Back", Vector3(0, 0, 1))->SetColor(Color::Blue());
    // Ranks the particles above the sprite by order, so the blend does not depend on distance.
    renderer->SetSortingOrder(1);
    // For the first case the tint doubles to (1, 1, 1, 0.5): half red over half blue gives (128,
    // 0, 128). The additive tint doubles to full strength and adds red to the blue behind. The
    // emissive one adds green to the red and hides the blue.
    const Case cases[] = {
        {"Particles/Alpha Blended", "_TintColor", Color(0.5f, 0.5f, 0.5f, 0.25f), Color32(128, 0, 128, 255)},
        {"Particles/Additive", "_TintColor", Color(0.5f, 0.5f, 0.5f, 0.5f), Color32(255, 0, 255, 255)},
        {"Particles/Emissive", "_EmisColor", Color(0, 1, 0, 1), Color32(255, 255, 0, 255)},
        {"Unlit/Color", "_Color", Color(1, 1, 1, 1), kRed},
    };
    for (const Case& c : cases) {
        auto material = Material::Create(Shader::Find(c.shader), c.shader);
        material->SetColor(c.property, c.value);
        renderer->SetSharedMaterial(material);
        frame = Draw();
        EXPECT_TRUE(Same(frame->GetPixel32(20, 15), c.expected, 1)) << c.shader;
        // Column 12 is inside the sprite, which starts at 10, but left of the particle, so the
        // material must not spill over.
        EXPECT_TRUE(Same(frame->GetPixel32(12, 15), kBlue)) << c.shader;  // the sprite beside it
    }
    // The renderer's own copy changes alone.
    renderer->SetSharedMaterial(Material::Create(Shader::Find("Particles/Alpha Blended"), "Shared"));
    // Asking for material() gives the renderer its own copy, and sharedMaterial() returns that
    // copy from then on, as the name shows. The tint doubles to opaque green; red times green is
    // black, which covers the sprite.
    renderer->material()->SetColor("_TintColor", Color(0, 0.5f, 0, 0.5f));
    EXPECT_EQ(renderer->sharedMaterial()->name(), "Shared (Instance)");
    frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(20, 15), Color32(0, 0, 0, 255)));  // red times green
}

TEST_F(EffectDrawingTest, ParticlesOfOneSystemDrawBackToFront) {
    // The nearer one comes first in the system, yet it ends on top.
    Particles("Pair", {{Vector3(0, 0, -1), Color::Red()}, {Vector3(0.5f, 0, 2), Color::Green()}});
    auto frame = Draw();
    EXPECT_EQ(Count(*frame, kRed), 100);
    // Green spans columns 20 to 29 and red 15 to 24, so red hides half of the green square and 50
    // of its 100 pixels remain.
    EXPECT_EQ(Count(*frame, kGreen), 50);
}

TEST_F(EffectDrawingTest, LineStripsBlendTheirColoursFromVertexToVertex) {
    auto* line = GameObject::Create("Wire")->AddComponent<LineRenderer>();
    // From -1.5 to 1.5 is columns 5 to 34; the width of 0.4 around the middle is rows 13 to 16.
    line->SetPositions({Vector3(-1.5f, 0, 0), Vector3(1.5f, 0, 0)});
    line->SetStartWidth(0.4f);
    line->SetEndWidth(0.4f);
    line->SetStartColor(Color::Red());
    line->SetEndColor(Color::Blue());
    auto frame = Draw();
    int lit = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) lit += !Same(frame->GetPixel32(x, y), kBlack);
    // Counts every pixel that is not black, so a seam or a row too many changes the total of 120.
    EXPECT_EQ(lit, 30 * 4);  // 3 units long, 0.4 wide, no gap where its two triangles meet
    const Color32 left = frame->GetPixel32(5, 15), mid = frame->GetPixel32(20, 14), right = frame->GetPixel32(34, 16);
    EXPECT_GE(left.r, 245);
    EXPECT_LE(left.b, 10);
    // The centre of column 20 is 15.5 / 30, or about 0.52, along the line: red is near 123 and
    // blue near 132, both within the tolerance.
    EXPECT_NEAR(mid.r, 128, 6);
    EXPECT_NEAR(mid.b, 128, 6);
    EXPECT_GE(right.b, 245);
    // Rows 12 and 17 are the first ones outside the strip on either side.
    EXPECT_TRUE(Same(frame->GetPixel32(20, 12), kBlack));
    EXPECT_TRUE(Same(frame->GetPixel32(20, 17), kBlack));
}

TEST_F(EffectDrawingTest, EffectsSortWithSpritesByLayerOrderThenDistance) {
    // Layers rank by their place in this list, from back to front.
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    SpriteRenderer* sprite = WhiteSprite("Card", Vector3(0, 0, 0));
    ParticleSystem* ps = Particles("Spark", {{Vector3(0, 0, 0), Color::Red()}});
    auto* particles = ps->GetComponent<ParticleSystemRenderer>();
    auto* line = GameObject::Create("Wire")->AddComponent<LineRenderer>();
    line->SetPositions({Vector3(-1.5f, -0.5f, 0), Vector3(1.5f, -0.5f, 0)});
    line->SetStartWidth(0.2f);
    line->SetEndWidth(0.2f);
    line->SetStartColor(Color::Green());
    line->SetEndColor(Color::Green());
    struct Case {
        const char* what;
        std::function<void()> set;
        bool particleOnTop, lineOnTop;
    };
    // The steps add up: each set runs on the state left by those before it, so their order cannot
    // be changed freely. The line, for example, stays in the Back layer from the fourth case on,
    // and its order of 99 never lifts it above the sprite.
    const Case cases[] = {
        {"same order, the sprite enabled first", [] {}, true, true},
        {"order in layer", [&] { particles->SetSortingOrder(-1); }, false, true},
        {"order in layer, the line", [&] { line->SetSortingOrder(-2); }, false, false},
        {"the layer before the order", [&] {
             particles->SetSortingLayerName("Front");
             sprite->SetSortingOrder(9);
             line->SetSortingLayerName("Back");
             line->SetSortingOrder(99);
         }, true, false},
        {"then distance: nearer on top", [&] {
             particles->SetSortingLayerName("Default");
             // Matches the sprite's order of 9 in the same layer, which leaves distance to decide.
             // The system's object then moves to z 1, behind the sprite at 0, while the particles
             // stay at z 0.
             particles->SetSortingOrder(9);
             ps->transform()->SetPosition(Vector3(0, 0, 1));  // its object, not its particles
         }, false, false},
        {"then distance, the other way", [&] { sprite->transform()->SetPosition(Vector3(0, 0, 2)); }, true, false},
    };
    for (const Case& c : cases) {
        c.set();
        auto frame = Draw();
        // Row 17 crosses the particle but not the line, whose rows are 9 and 10. The next point is
        // on the line and left of the particle, so each pixel judges one effect against the
        // sprite.
        EXPECT_TRUE(Same(frame->GetPixel32(20, 17), c.particleOnTop ? kRed : kWhite)) << c.what;
        EXPECT_TRUE(Same(frame->GetPixel32(12, 10), c.lineOnTop ? kGreen : kWhite)) << c.what;
    }
}

TEST_F(EffectDrawingTest, EffectRenderersGiveTheirWorldBounds) {
    auto* line = GameObject::Create("Wire")->AddComponent<LineRenderer>();
    line->SetPositions({Vector3(-1, 0, 0), Vector3(2, 1, 0)});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    Bounds b = line->bounds();
    // The ends are padded by half the width: -1 - 0.25 on the left and 1 + 0.25 at the top.
    EXPECT_NEAR(b.Min().x, -1.25f, 1e-5f);
    EXPECT_NEAR(b.Max().y, 1.25f, 1e-5f);
    ParticleSystem* ps = Particles("Two", {{Vector3(-2, 0, 0), Color::White()}, {Vector3(3, 1, 0), Color::White()}});
    b = ps->GetComponent<ParticleSystemRenderer>()->bounds();
    // Unit particles reach half a unit past their centres, to -2.5 and 3.5. The limit of 3.75
    // admits padding by half a diagonal, about 0.71, but not by a whole unit.
    EXPECT_LE(b.Min().x, -2.5f);
    EXPECT_GE(b.Max().x, 3.5f);
    EXPECT_LE(b.Max().x, 3.75f);
    auto* trail = GameObject::Create("Tail")->AddComponent<TrailRenderer>();
    EXPECT_EQ(trail->bounds().extents, Vector3::Zero());  // no points yet
}

}  // namespace
}  // namespace rendertest
