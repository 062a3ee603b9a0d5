// The part-based pet: accessories attached, hidden parts and overlays undone on removal, parts
// bound to the body's bones, the base colour text and the weighted part choice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "pets/parts/AccessoryItem.h"
#include "pets/parts/PetAccessory.h"
#include "pets/parts/PetBase.h"
#include "pets/parts/PetDefinition.h"
#include "pets/parts/PetOptionsData.h"
#include "pets/parts/PetPart.h"

namespace {

// Builds a PetBase by hand and checks what attaching and removing things does to its hierarchy,
// renderers and materials. The fixture supplies a mesh parent and the head and body materials,
// both as templates and as the instances the body wears. Tests fill the socket table and call
// InitBoneMap before adding parts or accessories, because sockets and bones are looked up in what
// that call gathers. The separate tests at the end cover the base colour text and the weighted
// choice of parts, which need no body.
class PetBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        body = engine::GameObject::Create("Body")->AddComponent<PetBase>();
        mesh = engine::GameObject::Create("Meshes", body->transform());
        body->MeshParent = mesh->transform();
        const engine::Shader* shader = engine::Shader::Find("Pets/Surface");
        body->HeadMatDefinition = engine::Material::Create(shader, "Head");
        body->BodyMatDefinition = engine::Material::Create(shader, "BodyMat");
        // The instances are separate objects with a suffix in their names, so a test can tell
        // whether a renderer got the instance or kept its template.
        body->HeadMatInstance = engine::Material::Create(shader, "Head (Instance)");
        body->BodyMatInstance = engine::Material::Create(shader, "BodyMat (Instance)");
    }
    void TearDown() override { engine_.reset(); }

    PetAccessory* Accessory(const std::string& id, AccessoryType type) {
        // The accessory starts outside the body; AddAccessory is what puts it under a socket.
        auto* a = engine::GameObject::Create("Accessory_" + id)->AddComponent<PetAccessory>();
        a->SetAccessoryId(id);
        a->SetAccessoryType(type);
        return a;
    }

    // A part with one mesh renderer wearing the body's template head material.
    PetPart* HeadPart(PetSocket socket) {
        engine::GameObject* go = engine::GameObject::Create("Ears");
        // The part stays inactive until its renderer, type and socket are set, so it wakes with
        // complete data.
        go->SetActive(false);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Mesh::Box(engine::Vector3(1, 1, 1)));
        // This is a new material that shares nothing but its name with the body's template, so a
        // comparison by pointer would not find it.
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            engine::Material::Create(engine::Shader::Find("Pets/Surface"), "Head"));
        auto* part = go->AddComponent<PetPart>();
        part->PartType = PetPartType::TOP_HEAD;
        part->TargetSocket = socket;
        go->SetActive(true);
        return part;
    }

    std::unique_ptr<engine::Engine> engine_;
    PetBase* body = nullptr;
    engine::GameObject* mesh = nullptr;
};

TEST_F(PetBaseTest, AccessoriesAttachHidePartsOverlayAndComeOffAgain) {
    // Nothing fills the socket table: a body finds no socket until someone does.
    engine::GameObject::Create("Head_M", body->transform());
    body->InitBoneMap();
    // The Head_M bone exists already, but without an entry in the table it stands for no socket.
    EXPECT_EQ(body->GetSocketTransform(PetSocket::HEAD), nullptr);
    body->_socketNameMap = {{"Head_M", PetSocket::HEAD}};
    // The map is built by this call, so it has to run again after the table changes.
    body->InitBoneMap();
    ASSERT_NE(body->GetSocketTransform(PetSocket::HEAD), nullptr);

    PetPart* ears = HeadPart(PetSocket::HEAD);
    body->AddPart(ears);
    // The list is kept for the rest of the test, to follow the same renderer while the hat hides
    // and reveals it.
    auto renderers = body->PartRenderers(PetPartType::TOP_HEAD);
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->transform()->parent(), body->GetSocketTransform(PetSocket::HEAD));
    EXPECT_EQ(renderers[0]->sharedMaterial(), body->HeadMatInstance);  // matched by name

    auto overlay = engine::Texture2D::Create(2, 2, "Stripes");
    PetAccessory* hat = Accessory("hat", AccessoryType::HEAD);
    hat->PartsToHide = {PetPartType::TOP_HEAD};
    hat->TextureOverlay = overlay;
    hat->TextureOverlayType = PetMaterialType::HEAD;
    hat->TargetSocket = PetSocket::HEAD;
    PetAccessory* scarf = Accessory("scarf", AccessoryType::CHEST);
    scarf->TargetSocket = PetSocket::CHEST;  // missing: goes under MeshParent
    // Two accessories share one id: the id list names it once, while the lookup by id returns both
    // objects.
    PetAccessory* scarf2 = Accessory("scarf", AccessoryType::CHEST);
    body->AddAccessory(hat);
    body->AddAccessory(scarf);
    body->AddAccessory(scarf2);
    // A null accessory is ignored, and the count below stays at three.
    body->AddAccessory(nullptr);
    EXPECT_EQ(hat->transform()->parent(), body->GetSocketTransform(PetSocket::HEAD));
    EXPECT_EQ(scarf->transform()->parent(), mesh->transform());
    // Hiding switches the renderer off and keeps the part, which is what lets removal bring it
    // back.
    EXPECT_FALSE(renderers[0]->enabled());
    EXPECT_EQ(body->HeadMatInstance->GetTexture("_OverlayTex"), overlay);

    std::vector<std::string> ids;
    body->GetAccessoryIds(ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"hat", "scarf"}));
    std::vector<PetAccessory*> scarves;
    body->GetAccessoryPartsForId("scarf", scarves);
    EXPECT_EQ(scarves.size(), 2u);

    // An unknown id must leave the three accessories in place.
    body->RemoveAccessory("nosuchaccessory");
    std::vector<PetAccessory*> all;
    body->GetAccessories(all);
    EXPECT_EQ(all.size(), 3u);

    body->RemoveAccessory(hat);
    // Taking the hat off undoes both of its effects: the ears are drawn again and the overlay slot
    // is empty.
    EXPECT_TRUE(renderers[0]->enabled());
    EXPECT_EQ(body->HeadMatInstance->GetTexture("_OverlayTex"), nullptr);
    body->RemoveAccessoriesOfType(AccessoryType::CHEST);
    // The list still holds the three pointers from before, so it is emptied to let the next check
    // speak for the body alone.
    all.clear();
    body->GetAccessories(all);
    EXPECT_TRUE(all.empty());
}

TEST_F(PetBaseTest, ASkinnedPartBindsToTheBodysBonesAndNamesTheOnesItLacks) {
    // No sockets are needed here, since skinned parts look for bones by name.
    body->_socketNameMap = {};
    engine::GameObject::Create("Tail_1", body->transform());
    body->InitBoneMap();
    engine::GameObject* tail = engine::GameObject::Create("Tail");
    tail->SetActive(false);
    auto* skin = tail->AddComponent<engine::SkinnedMeshRenderer>();
    // The part brings its own bones, named like the body's. After AddPart the skin must point at
    // the body's Tail_1 and not at this one.
    engine::GameObject* own1 = engine::GameObject::Create("Tail_1", tail->transform());
    engine::GameObject* own2 = engine::GameObject::Create("Tail_2", tail->transform());
    skin->SetBones({own1->transform(), own2->transform()});
    auto* part = tail->AddComponent<PetPart>();
    part->PartType = PetPartType::TAIL;
    tail->SetActive(true);

    engine::LogCapture log;
    body->AddPart(part);
    ASSERT_EQ(skin->bones().size(), 2u);
    EXPECT_EQ(skin->bones()[0].Get(), body->FindBone("Tail_1"));
    // The missing bone leaves an empty slot instead of being dropped. Vertex weights refer to
    // bones by index, so a shorter list would shift the ones after it.
    EXPECT_EQ(skin->bones()[1].Get(), nullptr);
    EXPECT_TRUE(log.Contains("Couldn't find matching base bone for skinned PetPart! Bone: Tail_2"));
    EXPECT_EQ(tail->transform()->parent(), mesh->transform());
}

TEST_F(PetBaseTest, TheSkinOrTheBaseColourGoesOnTheHeadAndBody) {
    body->PetDef.BaseColor = "8955D6";
    // Without a texture the base colour is used. The text is read as three hex pairs: 89 is 137,
    // and 137 / 255 is about 0.537 for red.
    body->SetSkinTexture(nullptr);
    const engine::Color purple = body->BodyMatInstance->GetColor("_Color");
    EXPECT_NEAR(purple.r, 0x89 / 255.0f, 1e-4);
    EXPECT_NEAR(purple.g, 0x55 / 255.0f, 1e-4);
    EXPECT_NEAR(purple.b, 0xD6 / 255.0f, 1e-4);
    auto skin = engine::Texture2D::Create(2, 2, "Skin");
    body->SetSkinTexture(skin);
    EXPECT_EQ(body->HeadMatInstance->GetTexture("_MainTex"), skin);
    // The purple from the first call must not stay behind once a texture is set.
    EXPECT_EQ(body->HeadMatInstance->GetColor("_Color"), engine::Color::White());
    // The fixture sets no eye material, and asking for one gives null.
    EXPECT_EQ(body->GetMaterial(PetMaterialType::EYESLEFT), nullptr);
}

TEST(PetDefinitionTest, TheBaseColourReadsHexTextOrIsWhite) {
    struct Case {
        const char* text;
        engine::Color color;
    };
    // Text that cannot be read gives white and no error, so the result is the same as for
    // "ffffff".
    const Case cases[] = {
        {"8955D6", engine::Color(0x89 / 255.0f, 0x55 / 255.0f, 0xD6 / 255.0f, 1.0f)},
        {"ffffff", engine::Color::White()},
        {"not a colour", engine::Color::White()},
        {"", engine::Color::White()},
        {"#8955D6", engine::Color::White()},  // the text carries no "#"
    };
    for (const Case& c : cases) {
        PetDefinition def;
        def.BaseColor = c.text;
        const engine::Color got = def.GetBaseColor();
        EXPECT_NEAR(got.r, c.color.r, 1e-4) << c.text;
        EXPECT_NEAR(got.g, c.color.g, 1e-4) << c.text;
        EXPECT_NEAR(got.b, c.color.b, 1e-4) << c.text;
    }
}

TEST(PetOptionsDataTest, PartsAreDrawnByTheirWeight) {
    engine::Engine engine;
    // A fixed seed makes the draws repeat, so the ratio below does not vary between runs.
    engine::Random::SetSeed(42);
    PetOptionsData options;
    auto part = [](const char* id, PetPartType type, float weight) {
        PetPartData p;
        p.Id = id;
        p.Type = type;
        p.Weight = weight;
        return p;
    };
    // Weights add up within a type: short ends at 1 and long at 1 + 3 = 4. The ears stand between
    // them in the list but belong to another type, so their 5 must not count.
    options.PartList = {part("short", PetPartType::TAIL, 1.0f), part("ears", PetPartType::HEAD, 5.0f),
                        part("long", PetPartType::TAIL, 3.0f)};
    // The running sums are built here, so this comes before any pick.
    options.PostLoadInit();
    ASSERT_EQ(options.Probabilities().at(PetPartType::TAIL).size(), 2u);
    EXPECT_FLOAT_EQ(options.Probabilities().at(PetPartType::TAIL)[1].cumulativeWeight, 4.0f);
    // A type without parts gives an empty result, which callers have to check.
    EXPECT_FALSE(options.PickRandomPart(PetPartType::BODY).has_value());

    int shortTails = 0, longTails = 0;
    for (int i = 0; i < 4000; ++i) {
        auto picked = options.PickRandomPart(PetPartType::TAIL);
        ASSERT_TRUE(picked.has_value());
        (picked->Id == "short" ? shortTails : longTails)++;
    }
    // About 1000 short and 3000 long tails are expected. The tolerance accepts ratios from 2.65 to
    // 3.35, roughly 920 to 1095 short tails.
    EXPECT_NEAR(static_cast<double>(longTails) / shortTails, 3.0, 0.35);
    AccessoryItem item("crown", AccessoryType::HEAD, nullptr);
    // The group is not passed in; it follows from the accessory type.
    EXPECT_EQ(item.Group, "HEAD");
}

}  // namespace
