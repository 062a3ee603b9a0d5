// Cameras, sprite renderers, render textures and blits on small frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/engine/render/RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"

namespace rendertest {
namespace {

class FrameRendererTest : public RenderTest {
protected:
    // An orthographic camera at z -10 looking along +z that sees 4 x 3 units on the 40 x 30
    // screen (10 pixels a unit).
    Camera* MakeCamera(const std::string& name, Color background = Color::Black()) {
        Camera* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->transform()->SetPosition(Vector3(0, 0, -10));
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1.5f);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        return camera;
    }
    // A 1 x 1 unit sprite (10 x 10 pixels, 10 pixels a unit) of one colour, centred at (x, y, z).
    SpriteRenderer* MakeSprite(const std::string& name, Color32 color, Vector3 at, int layer = 0) {
        auto tex = MakeTexture(10, 10, [color](int, int) { return color; });
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Create(tex, Rect(0, 0, 10, 10), Vector2(0.5f, 0.5f), 10.0f));
        return r;
    }
};

TEST_F(FrameRendererTest, CameraClearsItsViewportAndDrawsItsSprites) {
    Camera* camera = MakeCamera("Main", Color::Blue());
    camera->SetRect(Rect(0, 0, 0.5f, 1));  // left half
    MakeSprite("Red", kRed, Vector3(0, 0, 0));
    auto frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(1, 1), kBlue));
    EXPECT_TRUE(Same(frame->GetPixel32(30, 1), kBlack));  // outside the viewport
    // The half viewport keeps the height: 20 x 30 pixels for 2 x 3 units, centre at (10, 15).
    EXPECT_TRUE(Same(frame->GetPixel32(10, 15), kRed));
    EXPECT_EQ(Count(*frame, kRed), 100);
    EXPECT_EQ(Count(*frame, kBlue), 20 * 30 - 100);

    camera->SetClearFlags(CameraClearFlags::Nothing);
    camera->SetRect(Rect(0, 0, 1, 1));
    frame = Draw();
    EXPECT_EQ(Count(*frame, kBlue), 0);  // the frame starts black and nothing clears it
    EXPECT_EQ(Count(*frame, kRed), 100);
}

TEST_F(FrameRendererTest, CullingMaskSkipsALayerAndDepthOrdersCameras) {
    Camera* back = MakeCamera("Back", Color::Black());
    back->SetDepth(0);
    back->SetCullingMask(~(1 << 8));
    MakeSprite("Plain", kRed, Vector3(-1, 0, 0), 0);
    MakeSprite("OnLayer8", kGreen, Vector3(1, 0, 0), 8);
    auto frame = Draw();
    EXPECT_EQ(Count(*frame, kRed), 100);
    EXPECT_EQ(Count(*frame, kGreen), 0);

    // A second camera drawn later (higher depth) that sees only layer 8 and does not clear.
    Camera* front = MakeCamera("Front");
    front->SetDepth(1);
    front->SetCullingMask(1 << 8);
    front->SetClearFlags(CameraClearFlags::Depth);
    frame = Draw();
    EXPECT_EQ(Count(*frame, kRed), 100);
    EXPECT_EQ(Count(*frame, kGreen), 100);
    front->SetClearFlags(CameraClearFlags::SolidColor);  // now it wipes what the first drew
    frame = Draw();
    EXPECT_EQ(Count(*frame, kRed), 0);
    EXPECT_EQ(Count(*frame, kGreen), 100);
}

TEST_F(FrameRendererTest, SpritesSortByLayerThenOrderThenDistance) {
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    MakeCamera("Main");
    struct Case {
        std::string layerA;
        int orderA;
        float zA;
        std::string layerB;
        int orderB;
        float zB;
        bool aOnTop;
    };
    const Case cases[] = {
        {"Front", 0, 0, "Default", 9, -5, true},   // layer first
        {"Back", 0, -5, "Default", 0, 5, false},
        {"Default", 2, 0, "Default", 1, -5, true},  // then order in the layer
        {"Default", 0, -2, "Default", 0, 3, true},  // then the nearer one on top
        {"Default", 0, 3, "Default", 0, -2, false},
        {"Unknown", 1, 0, "Default", 0, 0, true},   // an unknown layer sorts as Default
    };
    for (const Case& c : cases) {
        SpriteRenderer* a = MakeSprite("A", kRed, Vector3(0, 0, c.zA));
        a->SetSortingLayerName(c.layerA);
        a->SetSortingOrder(c.orderA);
        SpriteRenderer* b = MakeSprite("B", kGreen, Vector3(0, 0, c.zB));
        b->SetSortingLayerName(c.layerB);
        b->SetSortingOrder(c.orderB);
        auto frame = Draw();
        EXPECT_TRUE(Same(frame->GetPixel32(20, 15), c.aOnTop ? kRed : kGreen)) << c.layerA << c.orderA << c.zA;
        Object::DestroyImmediate(a->gameObject());
        Object::DestroyImmediate(b->gameObject());
    }
}

TEST_F(FrameRendererTest, SpriteFlipsAndTints) {
    MakeCamera("Main");
    auto tex = MakeTexture(2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
    GameObject* go = GameObject::Create("Sprite");
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(tex, Rect(0, 0, 2, 1), Vector2(0.5f, 0.5f), 1.0f));  // 2 x 1 units
    auto frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(12, 15), kRed));
    EXPECT_TRUE(Same(frame->GetPixel32(27, 15), kBlue));
    r->SetFlipX(true);
    r->SetColor(Color(1, 1, 1, 0.5f));
    frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(12, 15), Color32(0, 0, 128, 255), 1));
    EXPECT_TRUE(Same(frame->GetPixel32(27, 15), Color32(128, 0, 0, 255), 1));
}

TEST_F(FrameRendererTest, CameraDrawsIntoARenderTextureThatReadsBack) {
    auto rt = RenderTexture::Create(8, 6);
    EXPECT_FALSE(rt->IsCreated());
    EXPECT_EQ(rt->format(), RenderTextureFormat::ARGB32);
    Camera* camera = MakeCamera("Offscreen", Color(0, 1, 0, 0.5f));
    camera->SetTargetTexture(rt);
    // A camera canvas on the off-screen camera: its image lands in the texture too.
    Canvas* canvas = Canvas::Create("CameraCanvas", RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(5);
    MakeImage("Corner", canvas->transform(), {0, 0}, {2, 2}, Color::Red());
    auto frame = Draw();
    EXPECT_TRUE(rt->IsCreated());
    EXPECT_EQ(Count(*frame, kBlack), 40 * 30);  // nothing reaches the screen

    RenderTexture::SetActive(rt);
    Texture2D read(8, 6);
    ASSERT_TRUE(read.ReadPixels(Rect(0, 0, 8, 6), 0, 0));
    read.Apply();
    EXPECT_TRUE(Same(read.GetPixel32(7, 5), Color32(0, 255, 0, 128)));  // alpha kept off screen
    EXPECT_TRUE(Same(read.GetPixel32(0, 0), kRed));
    EXPECT_TRUE(Same(read.GetPixel32(1, 1), kRed));
    EXPECT_TRUE(Same(read.GetPixel32(2, 2), Color32(0, 255, 0, 128)));

    // A block read off the edge copies what overlaps; one that misses is refused.
    Texture2D small(4, 4);
    ASSERT_TRUE(small.ReadPixels(Rect(6, 4, 4, 4), 0, 0));
    EXPECT_TRUE(Same(small.GetPixel32(1, 1), Color32(0, 255, 0, 128)));
    EXPECT_TRUE(Same(small.GetPixel32(3, 3), Color32(0, 0, 0, 0)));
    LogCapture log;
    EXPECT_FALSE(small.ReadPixels(Rect(20, 20, 4, 4), 0, 0));
    rt->Release();
    EXPECT_FALSE(small.ReadPixels(Rect(0, 0, 4, 4), 0, 0));
    EXPECT_EQ(log.Count("[Texture2D] ReadPixels"), 2);

    // Shown on the screen through a raw image after the off-screen camera drew it.
    Canvas* overlay = MakeCanvas("Overlay");
    RawImage* raw = MakeRect("Raw", overlay->transform(), {0, 0}, {16, 12})->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(rt);
    frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(0, 0), kRed));
    EXPECT_TRUE(Same(frame->GetPixel32(15, 11), Color32(0, 128, 0, 255), 1));  // half green over black
}

// A world canvas lies where its rectangle is, under the sprites, for every camera that sees it:
// the screen's camera and an off-screen one alike; a camera it lies behind, or one whose mask
// leaves its layer out, does not draw it, and it is never drawn as an overlay.
TEST_F(FrameRendererTest, AWorldCanvasLiesUnderTheWorldOfEveryCameraThatSeesIt) {
    Camera* main = MakeCamera("Main");
    Canvas* canvas = Canvas::Create("World", RenderMode::WorldSpace);
    RectTransform* root = canvas->rectTransform();
    root->SetSizeDelta(Vector2(2, 2));  // world units
    root->SetPosition(Vector3(0, 0, 0));
    RectTransform* paper = RectTransform::Create("Paper", root);
    paper->SetAnchorMin(Vector2(0, 0));
    paper->SetAnchorMax(Vector2(1, 1));
    paper->SetSizeDelta(Vector2(0, 0));
    paper->gameObject()->AddComponent<Image>()->SetColor(Color::Red());
    MakeSprite("OnTop", kBlue, Vector3(0.5f, 0, 0));  // from 0 to 1 in x

    auto frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(12, 15), kRed));    // x -0.75
    EXPECT_TRUE(Same(frame->GetPixel32(25, 15), kBlue));   // x 0.55: the sprite is above
    EXPECT_TRUE(Same(frame->GetPixel32(8, 15), kBlack));   // x -1.15: outside
    EXPECT_TRUE(Same(frame->GetPixel32(12, 26), kBlack));  // y 1.15
    EXPECT_EQ(Count(*frame, kRed), 20 * 20 - 10 * 10);

    // Off screen, 2 pixels a unit: the canvas at the same place in the world.
    auto rt = RenderTexture::Create(8, 6);
    Camera* capture = MakeCamera("Capture", Color::Green());
    capture->SetTargetTexture(rt);
    // Behind the third camera, which looks away from it.
    auto away = RenderTexture::Create(8, 6);
    Camera* behind = MakeCamera("Behind", Color::Green());
    behind->transform()->SetPosition(Vector3(0, 0, 1));
    behind->SetTargetTexture(away);
    frame = Draw();
    EXPECT_EQ(Count(*frame, kRed), 20 * 20 - 10 * 10);
    Texture2D read(8, 6);
    RenderTexture::SetActive(rt);
    ASSERT_TRUE(read.ReadPixels(Rect(0, 0, 8, 6), 0, 0));
    read.Apply();
    EXPECT_TRUE(Same(read.GetPixel32(2, 1), kRed));
    EXPECT_TRUE(Same(read.GetPixel32(2, 4), kRed));
    EXPECT_TRUE(Same(read.GetPixel32(4, 2), kBlue));
    EXPECT_TRUE(Same(read.GetPixel32(1, 1), kGreen));
    RenderTexture::SetActive(away);
    ASSERT_TRUE(read.ReadPixels(Rect(0, 0, 8, 6), 0, 0));
    read.Apply();
    EXPECT_EQ(Count(read, kGreen), 8 * 6);
    RenderTexture::SetActive(nullptr);

    main->SetCullingMask(~1);  // the canvas and the sprite are on layer 0
    frame = Draw();
    EXPECT_EQ(Count(*frame, kRed), 0);
    EXPECT_EQ(Count(*frame, kBlack), 40 * 30);
}

TEST_F(FrameRendererTest, BlitScalesCopiesAndRunsTheShaderHook) {
    auto source = MakeTexture(2, 2, [](int x, int y) { return (x + y) % 2 ? kRed : kBlue; });
    auto dest = RenderTexture::Create(4, 4);
    Graphics::Blit(source.get(), dest);
    EXPECT_EQ(RenderTexture::active(), dest);
    Texture2D read(4, 4);
    ASSERT_TRUE(read.ReadPixels(Rect(0, 0, 4, 4), 0, 0));
    EXPECT_TRUE(Same(read.GetPixel32(0, 0), kBlue));   // corners keep the corner texels
    EXPECT_TRUE(Same(read.GetPixel32(3, 0), kRed));
    EXPECT_TRUE(Same(read.GetPixel32(3, 3), kBlue));
    EXPECT_TRUE(Same(read.GetPixel32(1, 1), Color32(96, 0, 159, 255), 2));  // between texels: blended

    Graphics::Blit(source.get(), dest, [](const Texture&, const Vector2& uv) { return Color(uv.x, uv.y, 0, 1); });
    ASSERT_TRUE(read.ReadPixels(Rect(0, 0, 4, 4), 0, 0));
    EXPECT_TRUE(Same(read.GetPixel32(0, 0), Color32(32, 32, 0, 255), 1));  // (0.125, 0.125)
    EXPECT_TRUE(Same(read.GetPixel32(3, 1), Color32(223, 96, 0, 255), 1));

    // Into itself: read from a copy.
    Graphics::Blit(dest.get(), dest);
    ASSERT_TRUE(read.ReadPixels(Rect(0, 0, 4, 4), 0, 0));
    EXPECT_TRUE(Same(read.GetPixel32(0, 0), Color32(32, 32, 0, 255), 1));
    dest.reset();
    EXPECT_EQ(RenderTexture::active(), nullptr);  // a dropped texture is no longer active
}

// The plain copy gives what Blit gives: the same bytes at the same size (an empty source clears),
// a scaled blit at another size; the destination's depth plane is left alone.
TEST_F(FrameRendererTest, CopyTextureMatchesBlit) {
    auto source = MakeTexture(5, 3, [](int x, int y) { return Color32(static_cast<uint8_t>(40 * x + 7), static_cast<uint8_t>(60 * y), 200, static_cast<uint8_t>(51 * x)); });
    const RenderTexture unmade(5, 3);
    struct Case {
        const char* name;
        const Texture* from;
        int w, h;
    };
    const Case cases[] = {{"same size", source.get(), 5, 3}, {"other size", source.get(), 8, 2}, {"not made", &unmade, 5, 3},
                          {"none", nullptr, 5, 3}};
    for (const Case& c : cases) {
        auto copied = RenderTexture::Create(c.w, c.h, 24), blitted = RenderTexture::Create(c.w, c.h, 24);
        std::fill(copied->pixelBuffer().begin(), copied->pixelBuffer().end(), uint8_t{9});
        std::fill(blitted->pixelBuffer().begin(), blitted->pixelBuffer().end(), uint8_t{9});
        copied->depthBuffer()[0] = 0.25f;
        Graphics::Blit(c.from, blitted);
        Graphics::CopyTexture(c.from, copied);
        EXPECT_EQ(RenderTexture::active(), copied) << c.name;
        EXPECT_EQ(copied->pixelBuffer(), blitted->pixelBuffer()) << c.name;
        EXPECT_EQ(copied->depthBuffer()[0], 0.25f) << c.name;
    }
    // Into itself: nothing changes.
    auto self = RenderTexture::Create(5, 3);
    Graphics::CopyTexture(source.get(), self);
    const std::vector<uint8_t> before = self->pixelBuffer();
    Graphics::CopyTexture(self.get(), self);
    EXPECT_EQ(self->pixelBuffer(), before);
}

TEST_F(FrameRendererTest, BlitThroughAMaterial) {
    auto source = MakeTexture(2, 2, [](int x, int) { return x ? kRed : kWhite; });
    source->SetFilterMode(FilterMode::Point);
    auto dest = RenderTexture::Create(4, 2);
    Texture2D read(4, 2);
    struct Case {
        const char* shader;
        const char* property;
        Color value;
        Color32 left, right;
    };
    const Case cases[] = {
        {"Unlit/Texture", "_Color", Color(0.5f, 1, 1, 1), Color32(128, 255, 255, 255), Color32(128, 0, 0, 255)},
        {"Particles/Additive", "_TintColor", Color(0.25f, 0.5f, 0.5f, 0.5f), Color32(128, 255, 255, 255), Color32(128, 0, 0, 255)},
        {"Particles/Emissive", "_EmisColor", Color(0, 0, 0.5f, 1), Color32(255, 255, 255, 255), Color32(255, 0, 128, 255)},
        {"Nope/Missing", "_Color", Color(0, 1, 0, 1), Color32(0, 255, 0, 255), Color32(0, 0, 0, 255)},
    };
    for (const Case& c : cases) {
        Material material(Shader::Find(c.shader), c.shader);
        material.SetColor(c.property, c.value);
        Graphics::Blit(source.get(), dest, material);
        ASSERT_TRUE(read.ReadPixels(Rect(0, 0, 4, 2), 0, 0));
        EXPECT_TRUE(Same(read.GetPixel32(0, 0), c.left, 1)) << c.shader;
        EXPECT_TRUE(Same(read.GetPixel32(3, 1), c.right, 1)) << c.shader;
    }
    // The main texture's scale and offset: the right half of the source over all of it.
    Material shifted(Shader::Find("Unlit/Texture"), "Shifted");
    shifted.SetMainTextureScale(Vector2(0.5f, 1));
    shifted.SetMainTextureOffset(Vector2(0.5f, 0));
    Graphics::Blit(source.get(), dest, shifted);
    ASSERT_TRUE(read.ReadPixels(Rect(0, 0, 4, 2), 0, 0));
    EXPECT_TRUE(Same(read.GetPixel32(0, 0), kRed));
}

}  // namespace
}  // namespace rendertest
