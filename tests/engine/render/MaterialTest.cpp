// Shaders, materials, property blocks, renderers' material slots and CPU skinning.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

TEST(MaterialTest, ValuesByNameOrIdWithDefaultsAndDeclaredProperties) {
    Engine engine;
    const Shader* pets = Shader::Find("Pets/Surface");
    ASSERT_TRUE(pets);
    EXPECT_EQ(Shader::Find("Nope/Missing"), nullptr);
    // The same name must give the same id on each call, as values are set by id and read by name
    // below.
    EXPECT_EQ(Shader::PropertyToID("_RimPower"), Shader::PropertyToID("_RimPower"));
    EXPECT_NE(Shader::PropertyToID("_RimPower"), Shader::PropertyToID("_RimMin"));
    Material m(pets, "Body");
    struct Case {
        const char* name;
        bool declared;
    };
    // HasProperty answers for what the shader declares, not for what has been set.
    for (const Case& c : {Case{"_Color", true}, Case{"_RimColor", true}, Case{"_EmissionPower", true},
                          Case{"_OverlayFade", true}, Case{"_BottomUpTex", true}, Case{"_TintColor", false}, Case{"_Nope", false}})
        EXPECT_EQ(m.HasProperty(c.name), c.declared) << c.name;
    EXPECT_FLOAT_EQ(m.GetFloat("_OverlayFade"), 1.0f);  // unset: the shader's default
    EXPECT_EQ(m.color(), Color::White());
    EXPECT_EQ(m.GetTexture("_BottomUpTex"), nullptr);
    // Set by id, read back by name: both reach the same value.
    m.SetFloat(Shader::PropertyToID("_RimPower"), 7.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_RimPower"), 7.0f);
    m.SetColor(Color::Red());
    EXPECT_EQ(m.GetColor("_Color"), Color::Red());
    auto tex = Texture2D::Create(2, 2, "Skin");
    m.SetMainTexture(tex);
    m.SetMainTextureScale(Vector2(2, 3));
    EXPECT_EQ(m.GetTexture("_MainTex"), tex);
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(2, 3));
    m.SetTextureOffset(Material::kMainTex(), Vector2(0.25f, 0));  // by id as by name
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
    EXPECT_EQ(m.GetTextureScale(Material::kMainTex()), Vector2(2, 3));
    m.SetFloat("_Custom", 2.5f);  // kept and read back, though not declared
    EXPECT_FLOAT_EQ(m.GetFloat("_Custom"), 2.5f);
    EXPECT_FALSE(m.HasProperty("_Custom"));
    // Globals stand in for unset values.
    Shader::SetGlobalFloat("_RimMin", 0.25f);
    // Holds only while m has no _RimMin of its own. Once it is set below, the material's value
    // wins over the global.
    EXPECT_FLOAT_EQ(m.GetFloat("_RimMin"), 0.25f);
    m.SetFloat("_RimMin", 0.5f);
    EXPECT_FLOAT_EQ(m.GetFloat("_RimMin"), 0.5f);

    // A copy changes alone.
    auto copy = Material::Copy(m);
    copy->SetColor(Color::Blue());
    copy->SetFloat("_RimPower", 1.0f);
    EXPECT_EQ(m.color(), Color::Red());
    EXPECT_FLOAT_EQ(m.GetFloat("_RimPower"), 7.0f);
    // The copy has its own values but points to the same texture object.
    EXPECT_EQ(copy->mainTexture(), tex);
}

TEST(MaterialTest, MaterialsCopiesOnceAndTheBlockStaysOutOfTheMaterial) {
    Engine engine;
    auto shared = Material::Create(Shader::Find("Unlit/Texture"), "Green");
    shared->SetColor(Color::Green());
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    // One material in two slots, to show that materials() makes a copy for each slot and not one
    // for each distinct material.
    a->SetSharedMaterials({shared, shared});
    b->SetSharedMaterial(shared);
    auto first = a->materials();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[0], shared);
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(first[0]->name(), "Green (Instance)");
    // A second call returns the copies already made. Fresh ones on each call would lose the
    // changes made through the earlier ones.
    EXPECT_EQ(a->materials()[0], first[0]);  // once
    // The suffix appears once: reading material() after materials() doesn't copy the copy.
    EXPECT_EQ(a->material()->name(), "Green (Instance)");
    a->material()->SetColor(Color::Red());
    // The red went into A's copy, so B, which still draws with the shared material, stays green.
    EXPECT_EQ(shared->color(), Color::Green());
    EXPECT_EQ(b->sharedMaterial(), shared);

    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Yellow());
    b->SetPropertyBlock(block);
    EXPECT_EQ(b->sharedMaterial()->color(), Color::Green());  // the block is drawn, never read back
    MaterialPropertyBlock read;
    b->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color::Yellow());
    EXPECT_FALSE(read.isEmpty());
}

TEST(MaterialTest, BakeMeshHalfwayBetweenTwoBones) {
    Engine engine;
    GameObject* root = GameObject::Create("Root");
    auto* skinned = root->AddComponent<SkinnedMeshRenderer>();
    // Both bones are children of the root, so moving the root carries them along.
    Transform* boneA = GameObject::Create("BoneA", root->transform())->transform();
    Transform* boneB = GameObject::Create("BoneB", root->transform())->transform();
    auto mesh = std::make_shared<Mesh>("Skin");
    mesh->SetVertices({Vector3(0, 1, 0), Vector3(0, 2, 0), Vector3(1, 0, 0)});
    BoneWeight half;
    // Vertex 0 is pulled equally by both bones: half of (0, 1) from A and half of (2, 1) from B
    // give (1, 1).
    half.boneIndex0 = 0, half.weight0 = 0.5f, half.boneIndex1 = 1, half.weight1 = 0.5f;
    BoneWeight onlyB;
    onlyB.boneIndex0 = 1, onlyB.weight0 = 1.0f;
    BoneWeight missing;  // a bone past the list: stays put
    missing.boneIndex0 = 5, missing.weight0 = 1.0f;
    mesh->SetBoneWeights({half, onlyB, missing});
    // With identity bind poses a bone's place relative to the renderer acts on the vertices
    // directly, with no rest position to take off first.
    mesh->SetBindposes({Matrix4x4::Identity(), Matrix4x4::Identity()});
    mesh->SetTriangles({0, 1, 2});
    skinned->SetSharedMesh(mesh);
    skinned->SetBones({Ref<Transform>(boneA), Ref<Transform>(boneB)});
    // Moved after the mesh and bones are set; the bake has to use the bones' positions at the time
    // of the call.
    boneB->SetLocalPosition(Vector3(2, 0, 0));  // B moves 2 along x; A stays
    Mesh baked;
    skinned->BakeMesh(baked);
    ASSERT_EQ(baked.vertexCount(), 3);
    EXPECT_NEAR(baked.vertices()[0].x, 1.0f, 1e-5f);  // halfway
    EXPECT_NEAR(baked.vertices()[0].y, 1.0f, 1e-5f);
    EXPECT_NEAR(baked.vertices()[1].x, 2.0f, 1e-5f);
    EXPECT_NEAR(baked.vertices()[2].x, 1.0f, 1e-5f);
    EXPECT_EQ(baked.GetTriangles(0).size(), 3u);
    // Rotated a quarter turn about z: halfway between (0, 1) and (-1, 0).
    boneB->SetLocalPosition(Vector3::Zero());
    // B was put back at the origin first, or its shift of 2 would add 1 to vertex 0's x and give
    // 0.5. The blend is linear: the mean of (0, 1) and (-1, 0) is (-0.5, 0.5), not the point
    // (-0.71, 0.71) that a turn of 45 degrees would reach.
    boneB->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    skinned->BakeMesh(baked);
    EXPECT_NEAR(baked.vertices()[0].x, -0.5f, 1e-5f);
    EXPECT_NEAR(baked.vertices()[0].y, 0.5f, 1e-5f);
    // In the renderer's own space.
    root->transform()->SetPosition(Vector3(10, 0, 0));
    // The same mesh is baked into again and must hold just the new result. The root's shift of 10
    // moves renderer and bones alike, so it drops out.
    skinned->BakeMesh(baked);
    EXPECT_NEAR(baked.vertices()[0].x, -0.5f, 1e-5f);
}

}  // namespace
