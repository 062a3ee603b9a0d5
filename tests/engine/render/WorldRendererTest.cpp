// Texture wrap and filter modes, meshes with depth, sprite draw modes, masks, lights and text
// meshes on small frames.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "tests/engine/render/RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace rendertest {
namespace {

class WorldRendererTest : public RenderTest {
protected:
    // Orthographic, 10 pixels a unit on the 40 x 30 screen, looking along +z from z -10.
    Camera* MakeCamera() {
        Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform()->SetPosition(Vector3(0, 0, -10));
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1.5f);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::Black());
        return camera;
    }
    MeshRenderer* MakeQuad(const std::string& name, Vector3 at, Vector2 size, const char* shader, Color color) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad(size.x, size.y));
        auto* r = go->AddComponent<MeshRenderer>();
        auto m = Material::Create(Shader::Find(shader), name);
        m->SetColor(color);
        r->SetSharedMaterial(m);
        return r;
    }
};

TEST_F(WorldRendererTest, WrapModesAtTheEdgesOfAFourByFourTexture) {
    // Texel x holds red = 60 x + 10: each texel tells where a sample landed.
    auto tex = MakeTexture(4, 4, [](int x, int) { return Color32(static_cast<uint8_t>(60 * x + 10), 0, 0, 255); });
    tex->SetFilterMode(FilterMode::Point);
    struct Case {
        TextureWrapMode mode;
        float u;
        int texel;
    };
    // u = s x 2.2 + 0.3 along a row: beyond 1 the modes part ways.
    const Case cases[] = {
        {TextureWrapMode::Repeat, 0.3f + 2.2f * 0.5f, 1},  // 1.4 -> 0.4
        {TextureWrapMode::Clamp, 0.3f + 2.2f * 0.5f, 3},
        {TextureWrapMode::Mirror, 0.3f + 2.2f * 0.5f, 2},  // 1.4 -> 0.6 from the far edge
        {TextureWrapMode::Repeat, -0.1f, 3},
        {TextureWrapMode::Clamp, -0.1f, 0},
        {TextureWrapMode::Mirror, -0.1f, 0},
        {TextureWrapMode::Mirror, 2.3f, 1},  // 2.3 -> 0.3 again
    };
    for (const Case& c : cases) {
        tex->SetWrapMode(c.mode);
        EXPECT_EQ(tex->Sample(c.u, 0.5f) & 0xFF, static_cast<uint32_t>(60 * c.texel + 10))
            << static_cast<int>(c.mode) << " at " << c.u;
    }
    // Drawn: a quad whose material scales the texture 2.2 times with an offset.
    MakeCamera();
    tex->SetWrapMode(TextureWrapMode::Mirror);
    MeshRenderer* quad = MakeQuad("Quad", Vector3(0, 0, 0), Vector2(4, 3), "Unlit/Texture", Color::White());
    quad->sharedMaterial()->SetMainTexture(tex);
    quad->sharedMaterial()->SetMainTextureScale(Vector2(2.2f, 1));
    quad->sharedMaterial()->SetMainTextureOffset(Vector2(0.3f, 0));
    auto frame = Draw();
    // Pixel 20 of 40 sits at s = 20.5 / 40: u = 1.4275, mirrored to texel 2.
    EXPECT_EQ(frame->GetPixel32(20, 15).r, 130);
    EXPECT_EQ(frame->GetPixel32(0, 15).r, 70);  // u = 0.3275 -> texel 1
}

TEST_F(WorldRendererTest, NearerMeshesHideFartherOnesWhateverTheOrder) {
    MakeCamera();
    MakeQuad("Near", Vector3(0, 0, 0), Vector2(2, 2), "Unlit/Color", Color::Red());
    MakeQuad("Far", Vector3(0.5f, 0, 5), Vector2(2, 2), "Unlit/Color", Color::Green());
    MeshRenderer* glass = MakeQuad("Glass", Vector3(-1, 0, -1), Vector2(1, 1), "Particles/Alpha Blended",
                                   Color::White());
    glass->sharedMaterial()->SetColor("_TintColor", Color(0.5f, 0.5f, 0.5f, 0.25f));  // white at half alpha
    auto frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(20, 15), kRed));      // both cover it: the near one
    EXPECT_TRUE(Same(frame->GetPixel32(32, 15), kGreen));    // only the far one
    EXPECT_TRUE(Same(frame->GetPixel32(12, 15), Color32(255, 128, 128, 255), 1));  // glass over red
    EXPECT_TRUE(Same(frame->GetPixel32(7, 15), Color32(128, 128, 128, 255), 1));   // glass over black
    EXPECT_EQ(Count(*frame, kRed), 400 - 50);
    EXPECT_EQ(Count(*frame, kGreen), 100);
}

// Fans of triangles added onto black: a pixel two triangles both took would read twice as
// bright, one neither took would stay black. One fan has corners between pixel centres, the
// other on them (every edge then runs through centres).
TEST_F(WorldRendererTest, TrianglesSharingEdgesCoverEachPixelOnce) {
    MakeCamera();
    struct Fan {
        Vector2 center;
        float step;  // corners on a grid of this many units (0: anywhere)
    };
    const Fan fans[] = {{Vector2(0.013f, -0.027f), 0.0f}, {Vector2(0.05f, 0.05f), 0.1f}};
    for (const Fan& fan : fans) {
        const int n = 17;
        std::vector<Vector3> v = {Vector3(fan.center.x, fan.center.y, 0)};
        for (int k = 0; k < n; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / n, radius = 1.1f + 0.17f * static_cast<float>(k % 3);
            Vector3 p(fan.center.x + radius * std::cos(a), fan.center.y + radius * std::sin(a), 0);
            if (fan.step > 0) {
                p.x = fan.center.x + std::round((p.x - fan.center.x) / fan.step) * fan.step;
                p.y = fan.center.y + std::round((p.y - fan.center.y) / fan.step) * fan.step;
            }
            v.push_back(p);
        }
        std::vector<int> tris;
        for (int k = 0; k < n; ++k) tris.insert(tris.end(), {0, 1 + (k + 1) % n, 1 + k});  // clockwise: facing the camera
        auto mesh = std::make_shared<Mesh>("Fan");
        const size_t count = v.size();
        mesh->SetVertices(std::move(v));
        mesh->SetColors(std::vector<Color>(count, Color(0.2f, 0, 0, 1)));
        mesh->SetTriangles(tris);
        mesh->RecalculateBounds();
        GameObject* go = GameObject::Create("Fan");
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(Shader::Find("Particles/Additive")));
        auto frame = Draw();
        int once = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const Color32 c = frame->GetPixel32(x, y);
                ASSERT_TRUE(c.r == 0 || c.r == 51) << x << ", " << y << ": " << int(c.r);
                once += c.r == 51;
                // Well inside the fan every pixel is taken.
                const float wx = (x + 0.5f) / 10 - 2, wy = (y + 0.5f) / 10 - 1.5f;
                if (std::hypot(wx - fan.center.x, wy - fan.center.y) < 0.9f) {
                    ASSERT_EQ(c.r, 51) << x << ", " << y;
                }
            }
        EXPECT_GT(once, 300);
        Object::DestroyImmediate(go);
    }
}

TEST_F(WorldRendererTest, LitSurfaceTakesAmbientAndDirectionalLight) {
    MakeCamera();
    RenderSettings::SetAmbientLight(Color(0.25f, 0.25f, 0.25f));
    MeshRenderer* quad = MakeQuad("Lit", Vector3(0, 0, 0), Vector2(4, 3), "Pets/Surface", Color::White());
    auto frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(20, 15), Color32(64, 64, 64, 255), 1));  // ambient only
    Light* light = GameObject::Create("Sun")->AddComponent<Light>();
    light->SetColor(Color(0.5f, 0.5f, 0.5f));
    light->transform()->SetRotation(Quaternion::Identity());  // along +z, onto the quad facing -z
    frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(20, 15), Color32(191, 191, 191, 255), 1));
    RenderSettings::SetAmbientMode(AmbientMode::Trilight);
    RenderSettings::SetAmbientEquatorColor(Color::Black());
    light->SetIntensity(0);
    frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(20, 15), kBlack));  // a sideways normal takes the equator's colour
    (void)quad;
}

TEST_F(WorldRendererTest, TiledAndSlicedSpritesCoverExactPixels) {
    MakeCamera();
    // 2 x 2 texels, 1 unit (10 pixels) a copy; tiled over 2.4 x 1 units from the centre.
    auto tex = MakeTexture(2, 2, [](int x, int y) { return (x + y) % 2 ? kBlue : kRed; });
    tex->SetFilterMode(FilterMode::Point);
    auto* tiled = GameObject::Create("Tiled")->AddComponent<SpriteRenderer>();
    tiled->SetSprite(Sprite::Create(tex, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f), 2.0f));
    tiled->SetDrawMode(SpriteDrawMode::Tiled);
    tiled->SetSize(Vector2(2.4f, 1));
    auto frame = Draw();
    EXPECT_EQ(Count(*frame, kRed) + Count(*frame, kBlue), 24 * 10);
    // A tile corner at the centre (20, 15): the cell right above and right of it is red.
    EXPECT_TRUE(Same(frame->GetPixel32(22, 17), kRed));
    EXPECT_TRUE(Same(frame->GetPixel32(22, 12), kBlue));
    EXPECT_TRUE(Same(frame->GetPixel32(17, 17), kBlue));
    EXPECT_TRUE(Same(frame->GetPixel32(8, 17), kBlue));  // the cut copy on the left: its right part
    EXPECT_TRUE(Same(frame->GetPixel32(7, 17), kBlack));

    tiled->SetDrawMode(SpriteDrawMode::Sliced);
    tiled->SetSize(Vector2(3, 2));
    frame = Draw();
    EXPECT_EQ(Count(*frame, kRed) + Count(*frame, kBlue), 30 * 20);
}

// Sprites come after the meshes and test their depth: an opaque mesh stands in front of a
// backdrop sprite behind it, whatever the sprite's order; a sprite turned through the mesh's
// plane covers it only where it is nearer.
TEST_F(WorldRendererTest, SpritesBehindAnOpaqueMeshLeaveItAndNearerPartsCoverIt) {
    MakeCamera();
    MakeQuad("Pet", Vector3(0, 0, 0), Vector2(2, 2), "Unlit/Color", Color::Red());  // pixels 10..29 x 5..24
    auto white = MakeTexture(2, 2, [](int, int) { return kWhite; });
    auto* backdrop = GameObject::Create("Backdrop")->AddComponent<SpriteRenderer>();
    backdrop->SetSprite(Sprite::Create(white, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f), 0.5f));  // 4 x 4 units
    backdrop->SetColor(Color::Green());
    backdrop->SetSortingOrder(100);
    backdrop->transform()->SetPosition(Vector3(0, 0, 3));
    // 2 x 1 units turned 60 degrees about y: its right half comes out in front of the pet.
    auto* card = GameObject::Create("Card")->AddComponent<SpriteRenderer>();
    card->SetSprite(Sprite::Create(white, Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f), 2.0f));
    card->SetDrawMode(SpriteDrawMode::Sliced);
    card->SetSize(Vector2(2, 1));
    card->SetColor(Color::Blue());
    card->SetSortingOrder(200);
    card->transform()->SetEulerAngles(Vector3(0, 60, 0));
    auto frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(12, 20), kRed)) << "the pet in front of the backdrop";
    EXPECT_TRUE(Same(frame->GetPixel32(5, 20), kGreen));
    EXPECT_TRUE(Same(frame->GetPixel32(23, 15), kBlue)) << "the card's near half";
    EXPECT_TRUE(Same(frame->GetPixel32(17, 15), kRed)) << "the card's far half behind the pet";
}

TEST_F(WorldRendererTest, ASpriteDrawsWithItsBlockOverItsMaterial) {
    MakeCamera();
    auto white = MakeTexture(4, 4, [](int, int) { return kWhite; });
    auto* sprite = GameObject::Create("Card")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(white, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 2.0f));
    auto material = Material::Create(Shader::Find("Sprites/Default"), "Card");
    material->SetColor(Color::Green());
    sprite->SetSharedMaterial(material);
    auto frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(20, 15), kGreen));
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Red());
    sprite->SetPropertyBlock(block);
    frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(20, 15), kRed));
    EXPECT_EQ(material->color(), Color::Green());  // the material never shows it
}

TEST_F(WorldRendererTest, ATextMeshGivesTheBoundsOfItsBlock) {
    auto* text = GameObject::Create("Label")->AddComponent<TextMesh>();
    text->transform()->SetPosition(Vector3(1, 2, 0));
    text->SetFontSize(10);
    text->SetCharacterSize(1);  // lines one unit high
    text->SetAnchor(TextAnchor::MiddleCenter);
    text->SetText("Name");
    Bounds b = text->bounds();
    EXPECT_NEAR(b.center.x, 1, 0.05f);
    EXPECT_NEAR(b.center.y, 2, 0.05f);
    EXPECT_GT(b.Size().y, 0.9f);
    EXPECT_LT(b.Size().y, 1.5f);
    const float oneLine = b.Size().x;
    text->SetText("Name<sup>TM</sup>\nName");
    b = text->bounds();
    EXPECT_GT(b.Size().x, oneLine);  // the superscript widens it
    EXPECT_GT(b.Size().y, 1.8f);     // two lines
    text->SetAnchor(TextAnchor::UpperLeft);
    b = text->bounds();
    EXPECT_NEAR(b.Min().x, 1, 1e-4f);
    EXPECT_NEAR(b.Max().y, 2, 1e-4f);
    text->SetText("");
    EXPECT_EQ(text->bounds().extents, Vector3::Zero());
}

TEST_F(WorldRendererTest, MasksShowSpritesInsideOrOutside) {
    MakeCamera();
    auto white = MakeTexture(4, 4, [](int, int) { return kWhite; });
    auto* inside = GameObject::Create("Inside")->AddComponent<SpriteRenderer>();
    inside->SetSprite(Sprite::Create(white, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 2.0f));  // 2 x 2 units
    inside->transform()->SetPosition(Vector3(-1, 0, 0));
    inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    auto* outside = GameObject::Create("Outside")->AddComponent<SpriteRenderer>();
    outside->SetSprite(Sprite::Create(white, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 2.0f));
    outside->transform()->SetPosition(Vector3(1, 0, 0));
    outside->SetColor(Color::Red());
    outside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    // A 2 x 1 unit mask across both at the centre; its transparent half does not count.
    auto half = MakeTexture(4, 2, [](int x, int) { return Color32(255, 255, 255, x < 2 ? 255 : 10); });
    half->SetFilterMode(FilterMode::Point);
    auto* mask = GameObject::Create("Mask")->AddComponent<SpriteMask>();
    mask->SetSprite(Sprite::Create(half, Rect(0, 0, 4, 2), Vector2(0.5f, 0.5f), 2.0f));
    auto frame = Draw();
    EXPECT_EQ(Count(*frame, kWhite), 10 * 10);      // the mask's opaque half over the left sprite
    EXPECT_EQ(Count(*frame, kRed), 400);            // the right sprite: the mask there is transparent
    mask->SetAlphaCutoff(0.0f);
    frame = Draw();
    EXPECT_EQ(Count(*frame, kRed), 400 - 10 * 10);  // now the mask's right half counts too
    mask->SetCustomRangeActive(true);               // a range that holds no renderer masks none
    frame = Draw();
    EXPECT_EQ(Count(*frame, kWhite), 0);
    EXPECT_EQ(Count(*frame, kRed), 400);
}

TEST_F(WorldRendererTest, TextMeshMarkupIsHonouredNotPrinted) {
    struct Case {
        std::string text, plain;
        size_t runs;
    };
    const Case cases[] = {
        {"Tag<sup>TM</sup>", "TagTM", 2},
        {"<b>bold</b> <i>it</i>", "bold it", 3},
        {"<color=#FF0000>red</color><color=#00FF0080>half</color>", "redhalf", 2},
        {"<size=30>big</size>", "big", 1},
        {"a<sub>2</sub>", "a2", 2},
        {"<nope>x</b> <color=bad>y", "<nope>x</b> <color=bad>y", 1},  // not markup: printed
    };
    for (const Case& c : cases) {
        auto runs = TextMesh::Parse(c.text, Color::White(), 13);
        std::string plain;
        for (const auto& r : runs) plain += r.text;
        EXPECT_EQ(plain, c.plain) << c.text;
        EXPECT_EQ(runs.size(), c.runs) << c.text;
    }
    auto runs = TextMesh::Parse("<color=#00FF0080>g</color><size=30><sup>s</sup></size>", Color::White(), 13);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[0].color.a, 128 / 255.0f, 1e-3f);
    EXPECT_EQ(runs[1].fontSize, 30);
    EXPECT_EQ(runs[1].script, 1);

    MakeCamera();
    auto* text = GameObject::Create("Label")->AddComponent<TextMesh>();
    text->SetText("<color=#FF0000FF>Hi</color>");
    text->SetFontSize(10);
    text->SetAnchor(TextAnchor::MiddleCenter);
    auto frame = Draw();
    int red = 0, other = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            Color32 p = frame->GetPixel32(x, y);
            if (p.r > 0 && p.g == 0 && p.b == 0) ++red;
            else if (!Same(p, kBlack)) ++other;
        }
    EXPECT_GT(red, 10);
    EXPECT_EQ(other, 0);  // nothing printed of the markup in white
}

}  // namespace
}  // namespace rendertest
