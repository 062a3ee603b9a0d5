/*
 * Emits particles from emitter shapes and checks that their start points and directions fit the
 * shape. Shaped builds a system around one shape type and Emitted emits a batch and returns it,
 * with no frame stepped in between, so the positions read are the start positions. Because the
 * points are random, the tests check bounds and proportions over many particles rather than exact
 * values. The later tests cover shapes that take their surface from elsewhere: a mesh, a
 * corner-filling function, a skinned renderer and a sprite with a mask.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "tests/engine/effects/EffectsFixture.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;
using effectstest::EffectsTest;

class ParticleShapeTest : public EffectsTest {
protected:
    ParticleSystem* Shaped(ParticleSystemShapeType type) {
        ParticleSystem* ps = Quiet("Shape");
        ps->shape().enabled = true;
        ps->shape().shapeType = type;
        // With a speed of 1 the velocity equals the unit direction, so the tests can use one for
        // the other.
        ps->main().startSpeed = 1.0f;
        ps->main().startLifetime = 100.0f;
        ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
        return ps;
    }
    std::vector<ParticleSystem::Particle> Emitted(ParticleSystem* ps, int n) {
        ps->Emit(n);
        std::vector<ParticleSystem::Particle> p;
        // GetParticles returns the live count, and the resize trims the vector to exactly that
        // many.
        p.resize(static_cast<size_t>(ps->GetParticles(p)));
        return p;
    }
};

TEST_F(ParticleShapeTest, SimpleShapesKeepTheirPointsAndDirections) {
    struct Case {
        ParticleSystemShapeType type;
        std::function<void(ParticleSystem::ShapeModule&)> set;
        std::function<bool(const Vector3& p, const Vector3& d)> holds;
    };
    const float eps = 1e-4f;
    const std::vector<Case> cases = {
        {ParticleSystemShapeType::Sphere, [](auto& s) { s.radius = 2.0f; s.radiusThickness = 0.0f; },
         [=](const Vector3& p, const Vector3& d) {
             // A thickness of 0 leaves only the surface, so the distance from the centre is
             // exactly the radius and the direction is the outward radius.
             return std::abs(p.Magnitude() - 2.0f) < eps && Vector3::Distance(p.Normalized(), d) < eps;
         }},
        {ParticleSystemShapeType::Hemisphere, [](auto& s) { s.radius = 1.0f; },
         [=](const Vector3& p, const Vector3& d) { return p.Magnitude() <= 1.0f + eps && p.z >= 0.0f && d.z >= 0.0f; }},
        {ParticleSystemShapeType::Cone, [](auto& s) { s.radius = 1.0f; s.angle = 30.0f; },
         [=](const Vector3& p, const Vector3& d) {
             // Particles start on the base disc at z 0. The angle is the half angle measured from
             // +z, with a hundredth of a degree for rounding.
             return std::abs(p.z) < eps && Vector3::Angle(Vector3::Forward(), d) <= 30.0f + 0.01f;
         }},
        {ParticleSystemShapeType::Box, [](auto& s) { s.scale = Vector3(2, 4, 6); },
         [=](const Vector3& p, const Vector3& d) {
             // The scale is the full size, so 2 x 4 x 6 reaches 1, 2 and 3 from the centre.
             return std::abs(p.x) <= 1 + eps && std::abs(p.y) <= 2 + eps && std::abs(p.z) <= 3 + eps &&
                    d == Vector3::Forward();
         }},
        {ParticleSystemShapeType::Circle, [](auto& s) { s.radius = 3.0f; s.arc = 90.0f; },
         [=](const Vector3& p, const Vector3& d) {
             // A 90 degree arc starting at +x covers only the quarter where x and y are both
             // positive, and particles move within the disc's plane.
             return std::abs(p.z) < eps && p.x >= -eps && p.y >= -eps && p.Magnitude() <= 3 + eps && std::abs(d.z) < eps;
         }},
        {ParticleSystemShapeType::SingleSidedEdge, [](auto& s) { s.radius = 2.0f; },
         [=](const Vector3& p, const Vector3& d) {
             // The radius is half the edge's length, so x runs from -2 to 2.
             return std::abs(p.x) <= 2 + eps && p.y == 0.0f && p.z == 0.0f && d == Vector3::Up();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ParticleSystem* ps = Shaped(c.type);
        c.set(ps->shape());
        for (const auto& p : Emitted(ps, 200)) ASSERT_TRUE(c.holds(p.position, p.velocity)) << p.position.ToString();
        // Removed before the next case, so that only one shaped system exists at a time.
        Object::DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleShapeTest, MeshShapeParticlesLieOnTheMesh) {
    auto box = Mesh::Box(Vector3(2, 4, 6));
    for (auto mode : {ParticleSystemMeshShapeType::Triangle, ParticleSystemMeshShapeType::Edge,
                      ParticleSystemMeshShapeType::Vertex}) {
        SCOPED_TRACE(static_cast<int>(mode));
        ParticleSystem* ps = Shaped(ParticleSystemShapeType::Mesh);
        ps->transform()->SetPosition(Vector3(10, 0, 0));
        ps->shape().mesh = box;
        ps->shape().meshShapeType = mode;
        auto particles = Emitted(ps, 300);
        ASSERT_EQ(particles.size(), 300u);
        for (const auto& p : particles) {
            Vector3 local = p.position - Vector3(10, 0, 0);
            // Dividing by the half sizes 1, 2 and 3 turns the box into a cube reaching 1 along
            // each axis. The largest of the three is 1 on the surface, less inside and more
            // outside, so one number covers faces, edges and corners alike.
            float onFace = std::max({std::abs(local.x) / 1.0f, std::abs(local.y) / 2.0f, std::abs(local.z) / 3.0f});
            ASSERT_NEAR(onFace, 1.0f, 1e-4f) << local.ToString();
            // Leaving along the face's outward normal.
            ASSERT_GT(Vector3::Dot(p.velocity, local), 0.0f);
        }
        Object::DestroyImmediate(ps->gameObject());
    }
    // Triangles by area: the big faces get most of the particles.
    ParticleSystem* ps = Shaped(ParticleSystemShapeType::Mesh);
    ps->shape().mesh = box;
    int onZ = 0;
    for (const auto& p : Emitted(ps, 1000)) onZ += std::abs(std::abs(p.position.z) - 3.0f) < 1e-4f ? 1 : 0;
    // 8 / 44 is about 0.18. Choosing among the faces with equal chances would give about 0.33,
    // well outside the tolerance.
    EXPECT_NEAR(onZ / 1000.0f, 8.0f / 44.0f, 0.05f);  // the z faces: 2 x 4 of 2 x (8 + 12 + 24)
}

TEST_F(ParticleShapeTest, SkinnedShapeEmitsFromTheBakedTriangles) {
    ParticleSystem* ps = Shaped(ParticleSystemShapeType::SkinnedMeshRenderer);
    ps->main().simulationSpace = ParticleSystemSimulationSpace::Local;
    ps->transform()->SetPosition(Vector3(0, 5, 0));
    float lift = 0.0f;
    int bakes = 0;
    // The function captures lift by reference and fills three world-space corners, so the value
    // set further down is the one that the emission reads.
    ps->shape().skinnedMeshRenderer = [&](std::vector<Vector3>& corners) {
        ++bakes;
        corners = {Vector3(0, lift, 0), Vector3(1, lift, 0), Vector3(0, lift, 1)};
        return true;
    };
    lift = 7.0f;
    for (const auto& p : Emitted(ps, 50)) {
        ASSERT_NEAR(p.position.y, 2.0f, 1e-4f);  // world 7, local to a system at 5
        ASSERT_GE(p.position.x, -1e-4f);
        // The triangle's long side is the line x + z = 1, so this keeps points from lying beyond
        // it.
        ASSERT_LE(p.position.x + p.position.z, 1.0f + 1e-4f);
    }
    EXPECT_EQ(bakes, 1);  // once per emission
    // Returning false means there is no surface. The emission then adds nothing, and the 50
    // earlier particles stay.
    ps->shape().skinnedMeshRenderer = [](std::vector<Vector3>&) { return false; };
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 50);  // nothing to emit from
}

TEST_F(ParticleShapeTest, ASkinnedMeshRendererShapeFollowsItsBonesUntilItIsGone) {
    // One flat triangle on one bone; moving the bone moves where particles start.
    auto mesh = std::make_shared<Mesh>("Flat");
    mesh->SetVertices({Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 0, 2)});
    mesh->SetTriangles({0, 1, 2});
    BoneWeight w;
    w.weight0 = 1.0f;
    mesh->SetBoneWeights({w, w, w});
    // With an identity bind pose and full weight on one bone, a vertex simply follows the bone's
    // world matrix. The bone hangs under a body at x 10, so the triangle spans x 10 to 12.
    mesh->SetBindposes({Matrix4x4::Identity()});
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetPosition(Vector3(10, 0, 0));
    Transform* bone = GameObject::Create("Bone", body->transform())->transform();
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones({Ref<Transform>(bone)});

    ParticleSystem* ps = Shaped(ParticleSystemShapeType::SkinnedMeshRenderer);
    ps->shape().SetSkinnedMeshRenderer(skin);
    // Moved after the shape was given its renderer, which shows that the pose is read at emission
    // and not when the renderer is set.
    bone->SetLocalPosition(Vector3(0, 3, 0));
    for (const auto& p : Emitted(ps, 40)) {
        ASSERT_NEAR(p.position.y, 3.0f, 1e-4f);  // on the posed triangle, in world space
        ASSERT_GE(p.position.x, 10.0f - 1e-4f);
        ASSERT_LE(p.position.x - 10.0f + p.position.z, 2.0f + 1e-4f);
    }
    bone->SetLocalPosition(Vector3(0, -1, 0));
    // Without this the loop below would also see the 40 particles born at the old pose.
    ps->Clear();
    for (const auto& p : Emitted(ps, 10)) ASSERT_NEAR(p.position.y, -1.0f, 1e-4f);
    Object::DestroyImmediate(skin);
    ps->Emit(10);
    // These 10 are left from the emission before the renderer was destroyed.
    EXPECT_EQ(ps->particleCount(), 10);  // the renderer is gone: nothing to emit from
}

TEST_F(ParticleShapeTest, ASpriteShapeMaskedByATextureEmitsOnlyWhereItsAlphaIs) {
    auto blank = Texture2D::Create(400, 300);
    auto sprite = Sprite::Create(blank, Rect(0, 0, 400, 300));  // 4 x 3 units around its centre
    auto mask = Texture2D::Create(40, 30);
    // Columns 30 to 39 of 40. The mask is stretched over the sprite whatever its own size, so on a
    // sprite from x -2 to 2 this is the strip from 1 to 2.
    for (int y = 0; y < 30; ++y)
        for (int x = 30; x < 40; ++x) mask->SetPixel(x, y, Color::White());  // the right quarter
    ParticleSystem* ps = Shaped(ParticleSystemShapeType::Sprite);
    ps->shape().sprite = sprite;
    auto all = Emitted(ps, 200);
    ASSERT_EQ(all.size(), 200u);
    for (const auto& p : all) {
        ASSERT_LE(std::abs(p.position.x), 2.0f + 1e-4f);
        ASSERT_LE(std::abs(p.position.y), 1.5f + 1e-4f);
        ASSERT_EQ(p.velocity, Vector3::Back());
    }
    ps->Clear();
    ps->shape().texture = mask;
    ps->shape().textureClipThreshold = 0.5f;
    auto masked = Emitted(ps, 400);
    // A quarter of 400 tries gives about 100. Points on clear pixels are dropped and not tried
    // again, otherwise all 400 would be here. The wide bounds leave room for chance.
    EXPECT_GT(masked.size(), 50u);
    EXPECT_LT(masked.size(), 150u);
    for (const auto& p : masked) ASSERT_GE(p.position.x, 1.0f - 1e-4f);
    // An empty mask: nothing at all.
    ps->Clear();
    mask->Fill(Color32(0, 0, 0, 0));
    EXPECT_TRUE(Emitted(ps, 100).empty());
}

}  // namespace
