// Baking a skinned pose into the mesh collider: a vertex shared by two bones lands halfway
// between their moves of it, on request only, also for meshes past 16-bit counts.

#include <memory>
#include <vector>

#include "core/behaviours/MeshColliderUpdater.h"
#include "engine/core/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/core/motion/MotionTestKit.h"

namespace meshcollidertest {

using engine::Vector3;

// Builds one skinned body with two bones, then moves the bones and reads the mesh that the updater
// hands to the collider. Rig must run before the pointers below are used, and bones are moved only
// after it, since it records the bind pose from where they stand.
class MeshColliderUpdaterTest : public motiontest::MotionTest {
protected:
    // An object at (10, 0, 0) whose vertices are bound half to each of two bones.
    void Rig(int vertexCount) {
        body = Object("Body", Vector3(10, 0, 0));
        // Bone A starts at the body's own position and bone B four units above it, so the two bind
        // matrices differ and mixing them up would shift the result.
        boneA = Object("BoneA", Vector3(10, 0, 0))->transform();
        boneB = Object("BoneB", Vector3(10, 4, 0))->transform();
        auto mesh = std::make_shared<engine::Mesh>("Skin");
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        for (int i = 0; i < vertexCount; ++i)
            vertices.emplace_back(static_cast<float>(i % 3), static_cast<float>(i / 3) * 0.001f, static_cast<float>(i % 2));
        // Takes vertices three at a time, so no vertex is shared by two triangles. With 3 vertices
        // this gives the single triangle 0, 1, 2.
        for (int i = 0; i + 2 < vertexCount; i += 3) triangles.insert(triangles.end(), {i, i + 1, i + 2});
        mesh->SetVertices(vertices);
        mesh->SetTriangles(triangles);
        engine::BoneWeight w;
        w.boneIndex0 = 0;
        w.boneIndex1 = 1;
        // The weights must add up to 1, or the baked vertices would shrink towards the origin or
        // grow away from it.
        w.weight0 = w.weight1 = 0.5f;
        mesh->SetBoneWeights(std::vector<engine::BoneWeight>(vertices.size(), w));
        const engine::Matrix4x4 toWorld = body->transform()->localToWorldMatrix();
        // A bind matrix takes a vertex from body space to bone space. Multiplied by the unmoved
        // bone's own matrix it gives back the body's matrix, so the skin keeps its shape until a
        // bone moves.
        mesh->SetBindposes({boneA->worldToLocalMatrix() * toWorld, boneB->worldToLocalMatrix() * toWorld});
        skin = body->AddComponent<engine::SkinnedMeshRenderer>();
        skin->SetSharedMesh(mesh);
        skin->SetBones({boneA, boneB});
        collider = body->AddComponent<engine::MeshCollider>();
        updater = body->AddComponent<MeshColliderUpdater>();
        // Kept as the unmoved shape in body space, which the tests compare the baked vertices
        // with.
        source = vertices;
    }

    engine::GameObject* body = nullptr;
    engine::Transform* boneA = nullptr;
    engine::Transform* boneB = nullptr;
    engine::SkinnedMeshRenderer* skin = nullptr;
    engine::MeshCollider* collider = nullptr;
    MeshColliderUpdater* updater = nullptr;
    std::vector<Vector3> source;
};

TEST_F(MeshColliderUpdaterTest, AVertexOfTwoBonesLandsHalfwayBetweenTheirMoves) {
    Rig(3);
    Frames(1);
    EXPECT_EQ(updater->CollisionMesh(), nullptr) << "nothing until asked";
    boneA->SetPosition(boneA->position() + Vector3(0, -2, 0));
    boneB->SetPosition(boneB->position() + Vector3(4, 0, 0));
    // The request is a flag that is served during the next frame and then clears itself, as the
    // check after the frame shows.
    updater->SetUpdateCollider(true);
    Frames(1);
    EXPECT_FALSE(updater->UpdateCollider());
    ASSERT_NE(updater->CollisionMesh(), nullptr);
    EXPECT_EQ(collider->sharedMesh(), updater->CollisionMesh());
    const auto& baked = updater->CollisionMesh()->vertices();
    ASSERT_EQ(baked.size(), source.size());
    for (size_t i = 0; i < baked.size(); ++i) {
        // Half of A's move (0, -2, 0) plus half of B's move (4, 0, 0) is (2, -1, 0). The body is
        // not turned or scaled, so the same offset holds in its own space.
        const Vector3 expected = source[i] + Vector3(2, -1, 0);
        EXPECT_NEAR(baked[i].x, expected.x, 1e-4f) << i;
        EXPECT_NEAR(baked[i].y, expected.y, 1e-4f) << i;
        EXPECT_NEAR(baked[i].z, expected.z, 1e-4f) << i;
    }
    EXPECT_EQ(updater->CollisionMesh()->triangles(), (std::vector<int>{0, 1, 2}));

    // One bake per request: later moves wait for the next one.
    boneB->SetPosition(boneB->position() + Vector3(4, 0, 0));
    // B has now moved 8 in x, so a fresh bake would put the vertex at +4. It stays at +2 because
    // the flag was not set again.
    Frames(1);
    EXPECT_NEAR(updater->CollisionMesh()->vertices()[0].x, source[0].x + 2.0f, 1e-4f);
}

TEST_F(MeshColliderUpdaterTest, MeshesPast16BitCountsAreBakedWhole) {
    // 40002 is above 32767, the largest signed 16-bit value, and divides by three, so the last
    // vertex still belongs to a triangle.
    Rig(40002);
    boneB->SetPosition(boneB->position() + Vector3(2, 0, 0));
    updater->SetUpdateCollider(true);
    Frames(1);
    const auto& baked = updater->CollisionMesh()->vertices();
    ASSERT_EQ(baked.size(), 40002u);
    // B alone moves by 2 and has half the weight, hence +1. The last vertex goes from x = 2 to x =
    // 3, and checking it shows that the bake reached the end of the list.
    EXPECT_NEAR(baked.back().x, source.back().x + 1.0f, 1e-4f);
    EXPECT_NEAR(baked.back().y, source.back().y, 1e-4f);
}

TEST_F(MeshColliderUpdaterTest, WithoutARendererOrAColliderItOnlyLogs) {
    engine::LogCapture log;
    // This object has neither a skinned renderer nor a collider. The request must leave the
    // collision mesh null and write one error that names the object.
    auto* updaterAlone = Object("Lonely")->AddComponent<MeshColliderUpdater>();
    updaterAlone->SetUpdateCollider(true);
    Frames(1);
    EXPECT_EQ(updaterAlone->CollisionMesh(), nullptr);
    EXPECT_EQ(log.Count("Lonely"), 1);
    EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Error);
}

}  // namespace meshcollidertest
