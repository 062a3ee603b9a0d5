// Shader passes, depth planes, temporary textures and meshes queued for a camera.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color32.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshDrawQueue.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PassRasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

// A pass drawing the material's "_Color" with the given blend and depth rule.
ShaderPass FlatPass(PassBlend blend, DepthTest test, bool write) {
    // Nothing is captured from the arguments into the pixel function; they only set the blend and
    // depth state, so one helper covers both the registered shaders and the blend table below.
    ShaderPass p;
    // The colour is read from the material for each shaded pixel, so one registered shader serves
    // materials of different colours.
    p.pixel = [](const PixelInput& in) { return in.material->GetColor("_Color"); };
    p.blend = blend;
    p.depthTest = test;
    p.depthWrite = write;
    return p;
}

// Wraps one FlatPass in a declaration whose "_Color" is declared white. With supported false the
// shader still registers and can be found by name, but blits through it must draw nothing.
Shader::Declaration Flat(const std::string& name, PassBlend blend, DepthTest test, bool write, bool supported = true) {
    Shader::Declaration d;
    d.name = name;
    d.properties = {Shader::MakeProperty("_Color", ShaderPropertyType::Color, Vector4(1, 1, 1, 1))};
    d.passes = {FlatPass(blend, test, write)};
    d.supported = supported;
    return d;
}

// Runs during static initialisation, before the tests start, because Register refuses a name that
// is already taken and so cannot be repeated for each test. The result is kept so that tests can
// assert it before relying on Shader::Find.
const bool kDrawTestShaders = [] {
    bool ok = Shader::Register(Flat("Test/Flat Over", PassBlend::SourceOver, DepthTest::LessEqual, false));
    // Register stands left of the && so that it is called even when an earlier one failed; the
    // other way round, one failure would leave the later shaders unregistered.
    ok = Shader::Register(Flat("Test/Flat Depth Write", PassBlend::Replace, DepthTest::Always, true)) && ok;
    ok = Shader::Register(Flat("Test/Unsupported", PassBlend::Replace, DepthTest::Always, false, false)) && ok;
    Shader::Declaration uv;
    uv.name = "Test/Place";
    ShaderPass p;
    p.pixel = [](const PixelInput& in) {
        // Makes each pixel report how it was shaded: dividing by 255 turns column 3 into a stored
        // red byte of 3, green does the same for the row, and blue holds the interpolated uv.x.
        // Alpha passes through what the target already had.
        return Color(static_cast<float>(in.x) / 255.0f, static_cast<float>(in.y) / 255.0f, in.uv.x, in.destination.a);
    };
    uv.passes = {p};
    ok = Shader::Register(uv) && ok;
    return ok;
}();

// Text lets EXPECT_EQ compare all four channels at once and print them on failure, for example
// "127,0,128,255".
std::string Rgba(const Color32& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

// Sets only the position; the other vertex fields keep their defaults, which is enough for flat
// passes since they read no uv.
PassRasterizer::Vertex At(float x, float y, float z) {
    PassRasterizer::Vertex v;
    v.x = x, v.y = y, v.z = z;
    return v;
}

// Gives each test its own engine and a 40 x 30 screen. The shaders registered above are shared by
// all the tests, so a test must not depend on changing them.
class DrawPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<Engine>();
        Screen::SetResolution(40, 30);
    }
    void TearDown() override {
        // Undoes SetUp in reverse, so the engine is destroyed while the screen still has the
        // test's resolution.
        engine_.reset();
        Screen::Reset();
    }

    // An orthographic camera seeing the texture's pixels one unit each, depth 0 at z = 0, 1 at z = 1.
    Camera* TargetCamera(const std::shared_ptr<RenderTexture>& rt, CameraClearFlags flags, int mask = -1) {
        GameObject* go = GameObject::Create("TargetCamera");
        // Centring the camera on half the size puts world (0, 0) at the corner of pixel (0, 0).
        // For a 20 x 10 texture it sits at (10, 5), and world x and y then read directly as pixel
        // coordinates.
        go->transform()->SetPosition(Vector3(rt->width() * 0.5f, rt->height() * 0.5f, 0.0f));
        Camera* cam = go->AddComponent<Camera>();
        cam->SetOrthographic(true);
        // The orthographic size is half the visible height: 5 for a texture 10 high, which shows
        // 10 units over 10 pixels.
        cam->SetOrthographicSize(rt->height() * 0.5f);
        // With the camera at z 0, near 0 and far 1 make a mesh's z its depth value, so z 0.5 is
        // stored as 0.5.
        cam->SetNearClipPlane(0.0f);
        cam->SetFarClipPlane(1.0f);
        cam->SetClearFlags(flags);
        cam->SetBackgroundColor(Color(0, 0, 0, 0));
        // The default mask of -1 has every bit set and so admits all layers.
        cam->SetCullingMask(mask);
        cam->SetTargetTexture(rt);
        return cam;
    }

    static std::shared_ptr<Material> FlatMaterial(const std::string& shader, const Color& color) {
        auto m = Material::Create(Shader::Find(shader));
        m->SetColor("_Color", color);
        return m;
    }

    // Pixels are four bytes each, row after row from the bottom, so (5, 5) in a 20 wide texture
    // starts at byte (5 * 20 + 5) * 4 = 420. The coordinates must lie inside the texture; nothing
    // here checks them.
    static Color32 PixelAt(RenderTexture& rt, int x, int y) {
        const uint8_t* p = rt.pixelBuffer().data() + (static_cast<size_t>(y) * rt.width() + x) * 4;
        return Color32(p[0], p[1], p[2], p[3]);
    }

    std::unique_ptr<Engine> engine_;
};

// Drives PassRasterizer directly on plain arrays, with no camera or render texture, so a failure
// here points at blending, depth testing or triangle coverage.
TEST_F(DrawPassTest, BlendsAndDepthTestsOnASmallTarget) {
    ASSERT_TRUE(kDrawTestShaders);
    // A case draws source at pixelDepth over destination at storedDepth. Where the depth test
    // refuses the draw, expected is simply the destination colour.
    struct Case {
        const char* what;
        PassBlend blend;
        DepthTest test;
        Color32 source, destination;
        float pixelDepth, storedDepth;
        Color32 expected;
    };
    const Color32 red(255, 0, 0, 255), halfBlue(0, 0, 255, 128), clear(0, 0, 0, 0), halfGreen(0, 255, 0, 128);
    // Half blue over opaque red leaves 255 * (1 - 128/255) = 127 red and adds 128 blue, with alpha
    // 128 + 127 = 255. Over a clear pixel blue stays 255, not 128, because colour is stored
    // unmultiplied by alpha. Additive sums alpha to 100 + 128 = 228 and clamps blue at 255.
    const Case cases[] = {
        {"replace", PassBlend::Replace, DepthTest::Always, halfBlue, red, 0.5f, 1.0f, halfBlue},
        {"over opaque", PassBlend::SourceOver, DepthTest::Always, halfBlue, red, 0.5f, 1.0f, Color32(127, 0, 128, 255)},
        {"over clear keeps the colour", PassBlend::SourceOver, DepthTest::Always, halfBlue, clear, 0.5f, 1.0f, halfBlue},
        {"destination out", PassBlend::DestinationOut, DepthTest::Always, halfBlue, red, 0.5f, 1.0f, Color32(255, 0, 0, 127)},
        {"max alpha keeps the larger", PassBlend::MaxAlpha, DepthTest::Always, halfBlue, red, 0.5f, 1.0f, red},
        {"max alpha takes the new on a tie", PassBlend::MaxAlpha, DepthTest::Always, halfBlue, halfGreen, 0.5f, 1.0f, halfBlue},
        {"additive", PassBlend::Additive, DepthTest::Always, halfBlue, Color32(100, 0, 200, 100), 0.5f, 1.0f,
         Color32(100, 0, 255, 228)},
        {"less passes nearer", PassBlend::Replace, DepthTest::Less, halfBlue, red, 0.25f, 0.5f, halfBlue},
        {"less refuses equal", PassBlend::Replace, DepthTest::Less, halfBlue, red, 0.5f, 0.5f, red},
        {"less-equal passes equal", PassBlend::Replace, DepthTest::LessEqual, halfBlue, red, 0.5f, 0.5f, halfBlue},
        {"less-equal refuses farther", PassBlend::Replace, DepthTest::LessEqual, halfBlue, red, 0.75f, 0.5f, red},
        {"equal", PassBlend::Replace, DepthTest::Equal, halfBlue, red, 0.5f, 0.5f, halfBlue},
        {"equal refuses other", PassBlend::Replace, DepthTest::Equal, halfBlue, red, 0.25f, 0.5f, red},
        {"greater-equal", PassBlend::Replace, DepthTest::GreaterEqual, halfBlue, red, 0.5f, 0.5f, halfBlue},
        {"greater refuses equal", PassBlend::Replace, DepthTest::Greater, halfBlue, red, 0.5f, 0.5f, red},
        {"greater passes farther", PassBlend::Replace, DepthTest::Greater, halfBlue, red, 0.75f, 0.5f, halfBlue},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> pixels(4 * 4 * 4);
        std::vector<float> depth(16, c.storedDepth);
        for (size_t i = 0; i < 16; ++i) {
            pixels[i * 4] = c.destination.r, pixels[i * 4 + 1] = c.destination.g;
            pixels[i * 4 + 2] = c.destination.b, pixels[i * 4 + 3] = c.destination.a;
        }
        PassRasterizer raster(pixels.data(), depth.data(), 4, 4);
        // The pass is handed straight to the rasterizer, so the material needs no shader, only its
        // colour.
        Material m(nullptr);
        m.SetColor("_Color", Color(c.source));
        // Depth writing is on in every case, so the depth plane shows whether a pixel was accepted
        // even where the blend leaves the colour unchanged.
        ShaderPass pass = FlatPass(c.blend, c.test, true);
        // A quad over the middle 2 x 2 pixels.
        const auto a = At(1, 1, c.pixelDepth), b = At(3, 1, c.pixelDepth), d = At(3, 3, c.pixelDepth), e = At(1, 3, c.pixelDepth);
        // The two triangles share the diagonal from a to d, which runs through the centres of
        // pixels (1, 1) and (2, 2). Each must be filled by just one triangle: blended twice, the
        // "over opaque" case would leave about 63 red there instead of 127.
        raster.DrawTriangle(a, b, d, m, pass, nullptr);
        raster.DrawTriangle(a, d, e, m, pass, nullptr);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const size_t i = static_cast<size_t>(y * 4 + x);
                // The far edges are excluded: the quad from 1 to 3 covers the centres 1.5 and 2.5,
                // so columns and rows 1 and 2.
                const bool inside = x >= 1 && x < 3 && y >= 1 && y < 3;
                const Color32 want = inside ? c.expected : c.destination;
                const Color32 got(pixels[i * 4], pixels[i * 4 + 1], pixels[i * 4 + 2], pixels[i * 4 + 3]);
                EXPECT_EQ(Rgba(got), Rgba(want)) << c.what << " at " << x << "," << y;
                // A refused pixel must keep its stored depth as well as its colour. The colours in
                // the table are written out by hand, so they check the comparison independently of
                // DepthPasses.
                const bool drew = inside && PassRasterizer::DepthPasses(c.test, c.pixelDepth, c.storedDepth);
                EXPECT_FLOAT_EQ(depth[i], drew ? c.pixelDepth : c.storedDepth) << c.what << " depth at " << x << "," << y;
            }
    }
}

TEST_F(DrawPassTest, DepthPlanesAndClearsOfTheActiveTarget) {
    // The third argument is the depth bits: 24 gives a plane with one float per pixel, starting at
    // the far value 1, and 0 gives no plane at all.
    auto rt = RenderTexture::Create(4, 4, 24);
    auto plain = RenderTexture::Create(4, 4, 0);
    ASSERT_TRUE(rt->hasDepthPlane());
    EXPECT_FALSE(plain->hasDepthPlane());
    EXPECT_TRUE(plain->depthBuffer().empty());
    ASSERT_EQ(rt->depthBuffer().size(), 16u);
    EXPECT_FLOAT_EQ(rt->depthBuffer()[5], 1.0f);

    RenderTexture::SetActive(rt);
    Graphics::ClearRenderTarget(false, true, Color(1, 0, 0, 1));
    // The first flag selects depth and the second colour. Green is passed here but must be
    // ignored, since the colour flag is false.
    Graphics::ClearRenderTarget(true, false, Color(0, 1, 0, 1), 0.25f);
    EXPECT_EQ(Rgba(PixelAt(*rt, 2, 2)), Rgba(Color32(255, 0, 0, 255))) << "a depth-only clear keeps the colour";
    EXPECT_FLOAT_EQ(rt->depthBuffer()[15], 0.25f) << "a colour-only clear keeps the depth";
    // With no depth argument the plane is cleared to 1, replacing the 0.25 from before.
    Graphics::ClearRenderTarget(true, true, Color(0, 0, 1, 1));
    EXPECT_EQ(Rgba(PixelAt(*rt, 0, 0)), Rgba(Color32(0, 0, 255, 255)));
    EXPECT_FLOAT_EQ(rt->depthBuffer()[0], 1.0f);
}

TEST_F(DrawPassTest, ABlitRunsItsPassOverEveryPixelAndAnUnsupportedShaderDrawsNothing) {
    ASSERT_TRUE(kDrawTestShaders);
    auto rt = RenderTexture::Create(4, 2, 0);
    auto place = Material::Create(Shader::Find("Test/Place"));
    // The source may be null because this pass samples no texture; the blit still has to run it
    // over the whole destination and leave that destination active.
    Graphics::Blit(nullptr, rt, *place, 0);
    EXPECT_EQ(RenderTexture::active(), rt);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const Color32 px = PixelAt(*rt, x, y);
            EXPECT_EQ(px.r, x);
            EXPECT_EQ(px.g, y);
            // uv is taken at pixel centres and rounded to a byte: x = 0 gives 0.125 * 255 + 0.5,
            // cut to 32, and x = 3 gives 223.
            EXPECT_EQ(px.b, static_cast<uint8_t>((x + 0.5f) / 4.0f * 255.0f + 0.5f));
        }

    // An unsupported shader is still found by name, so callers tell it apart through isSupported
    // and not by a null result.
    const Shader* unsupported = Shader::Find("Test/Unsupported");
    ASSERT_NE(unsupported, nullptr);
    EXPECT_FALSE(unsupported->isSupported());
    EXPECT_TRUE(Shader::Find("Test/Flat Over")->isSupported());
    EXPECT_TRUE(Shader::Find("Unlit/Color")->isSupported());
    // This is a copy of the bytes, not a reference, so the comparisons below can detect a change.
    auto before = rt->pixelBuffer();
    // Three ways to be refused: an unsupported shader, pass index 1 on a shader whose only pass is
    // 0, and "Unlit/Color", which counts as supported yet cannot be blitted by pass index.
    for (const auto& [material, pass] : {std::pair{FlatMaterial("Test/Unsupported", Color::White()), 0},
                                         std::pair{FlatMaterial("Test/Flat Over", Color::White()), 1},
                                         std::pair{Material::Create(Shader::Find("Unlit/Color")), 0}}) {
        // Declared inside the loop so that each blit is checked for exactly one warning of its
        // own.
        LogCapture log;
        Graphics::Blit(nullptr, rt, *material, pass);
        EXPECT_EQ(rt->pixelBuffer(), before) << material->shader()->name();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    }
    // Names are unique across built-in and test shaders; a second registration returns false.
    EXPECT_FALSE(Shader::Register(Flat("Unlit/Color", PassBlend::Replace, DepthTest::Always, false)));
    EXPECT_FALSE(Shader::Register(Flat("Test/Flat Over", PassBlend::Replace, DepthTest::Always, false)));
}

TEST_F(DrawPassTest, AReleasedTemporaryTextureIsReusedCleared) {
    auto first = RenderTexture::GetTemporary(8, 4, 24);
    // Dirties one colour byte and one depth value, so reuse without clearing would show in the
    // checks below.
    first->pixelBuffer()[0] = 200;
    first->depthBuffer()[3] = 0.0f;
    RenderTexture::ReleaseTemporary(first);
    RenderTexture::ReleaseTemporary(first);  // twice: still handed out once
    RenderTexture::ReleaseTemporary(nullptr);
    // The same size with other depth bits is no match, so the released texture stays in the pool
    // for the next request.
    auto otherDepth = RenderTexture::GetTemporary(8, 4, 0);
    EXPECT_NE(otherDepth, first);
    auto again = RenderTexture::GetTemporary(8, 4, 24);
    // The test has held first all along, so equal pointers mean the same texture and not a new one
    // at a recycled address.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->pixelBuffer()[0], 0);
    EXPECT_FLOAT_EQ(again->depthBuffer()[3], 1.0f);
    // The only pooled texture is out again; had the double release stored it twice, this request
    // would return it a second time.
    EXPECT_NE(RenderTexture::GetTemporary(8, 4, 24), first);
}

TEST_F(DrawPassTest, QueuedMeshesDrawOnceOnTheirCamerasLayersAndAScreenQueueIsDropped) {
    ASSERT_TRUE(kDrawTestShaders);
    auto rt = RenderTexture::Create(20, 10, 24);
    // Nothing is cleared between renders, so a mesh drawn twice would blend onto itself and raise
    // alpha from 128 to about 191. The mask admits layer 8 only.
    Camera* cam = TargetCamera(rt, CameraClearFlags::Nothing, 1 << 8);
    auto quad = Mesh::Quad(4, 4);
    auto half = FlatMaterial("Test/Flat Over", Color(0, 0, 1, 0.5f));
    // A 4 x 4 quad centred on (5, 5) spans 3 to 7 and so covers pixels 3 to 6 on both axes, at
    // depth 0.5.
    const Matrix4x4 at = Matrix4x4::Translate(Vector3(5, 5, 0.5f));

    // A layer outside the mask: dropped unseen.
    Graphics::DrawMesh(quad, at, half, 3, cam);
    engine_->Step();
    EXPECT_EQ(Rgba(PixelAt(*rt, 5, 5)), Rgba(Color32(0, 0, 0, 0)));
    // A mesh on a masked layer must leave the queue as well, or it would pile up frame after
    // frame.
    EXPECT_EQ(MeshDrawQueue::PendingCount(), 0);

    // An explicit render takes the queue; the frame's render does not draw it again.
    Graphics::DrawMesh(quad, at, half, 8, cam);
    cam->Render();
    EXPECT_EQ(Rgba(PixelAt(*rt, 5, 5)), Rgba(Color32(0, 0, 255, 128)));
    EXPECT_EQ(Rgba(PixelAt(*rt, 3, 3)), Rgba(Color32(0, 0, 255, 128)));
    EXPECT_EQ(Rgba(PixelAt(*rt, 7, 7)), Rgba(Color32(0, 0, 0, 0))) << "right and top edges are out";
    EXPECT_EQ(Rgba(PixelAt(*rt, 2, 5)), Rgba(Color32(0, 0, 0, 0)));
    engine_->Step();
    EXPECT_EQ(Rgba(PixelAt(*rt, 5, 5)), Rgba(Color32(0, 0, 255, 128)));

    // Drawn in the frame's Render stage without asking.
    Graphics::DrawMesh(quad, Matrix4x4::Translate(Vector3(15, 5, 0.5f)), half, 8, cam);
    engine_->Step();
    EXPECT_EQ(Rgba(PixelAt(*rt, 15, 5)), Rgba(Color32(0, 0, 255, 128)));

    // A screen camera's queue that no render took is gone after the frame.
    GameObject* screenGo = GameObject::Create("ScreenCamera");
    // Centred on the 40 x 30 screen with a half height of 15, this camera also shows one unit per
    // pixel, so the red quad would cover pixel (20, 15) if it were drawn.
    screenGo->transform()->SetPosition(Vector3(20, 15, -1));
    Camera* screenCam = screenGo->AddComponent<Camera>();
    screenCam->SetOrthographic(true);
    screenCam->SetOrthographicSize(15);
    screenCam->SetClearFlags(CameraClearFlags::SolidColor);
    screenCam->SetBackgroundColor(Color(0, 0, 0, 1));
    Graphics::DrawMesh(quad, Matrix4x4::Translate(Vector3(20, 15, 1)), FlatMaterial("Test/Flat Over", Color(1, 0, 0, 1)), 0,
                       screenCam);
    EXPECT_EQ(MeshDrawQueue::PendingCount(), 1);
    engine_->Step();
    EXPECT_EQ(MeshDrawQueue::PendingCount(), 0);
    // Rendering the screen after the frame shows only the black background, which proves the
    // queued quad was discarded and not kept for a later render.
    auto frame = FrameRenderer::Render();
    EXPECT_EQ(Rgba(frame->GetPixel32(20, 15)), Rgba(Color32(0, 0, 0, 255)));
}

TEST_F(DrawPassTest, DepthFromAnEarlierDrawHoldsBackAFartherOne) {
    ASSERT_TRUE(kDrawTestShaders);
    auto rt = RenderTexture::Create(10, 10, 16);
    Camera* cam = TargetCamera(rt, CameraClearFlags::SolidColor);
    auto quad = Mesh::Quad(10, 5);
    // The top half at depth 0 (colour kept by a clear write), then a farther quad over all.
    auto write = FlatMaterial("Test/Flat Depth Write", Color(0, 1, 0, 1));
    // This quad is 5 high around y 7.5 and covers rows 5 to 9, leaving depth 0 there. The red one
    // at 0.5 then fails less-equal in those rows (0.5 > 0) but passes below, where depth is still
    // 1.
    Graphics::DrawMesh(quad, Matrix4x4::Translate(Vector3(5, 7.5f, 0.0f)), write, 0, cam);
    Graphics::DrawMesh(Mesh::Quad(10, 10), Matrix4x4::Translate(Vector3(5, 5, 0.5f)),
                       FlatMaterial("Test/Flat Over", Color(1, 0, 0, 1)), 0, cam);
    cam->Render();
    EXPECT_EQ(Rgba(PixelAt(*rt, 5, 8)), Rgba(Color32(0, 255, 0, 255)));
    EXPECT_EQ(Rgba(PixelAt(*rt, 5, 2)), Rgba(Color32(255, 0, 0, 255)));
    EXPECT_FLOAT_EQ(rt->depthBuffer()[8 * 10 + 5], 0.0f);
    // The next render clears depth with colour.
    cam->Render();
    // The first render emptied the queue, so nothing writes depth again and the cleared value
    // remains.
    EXPECT_FLOAT_EQ(rt->depthBuffer()[8 * 10 + 5], 1.0f);
}

// ClearDepth leaves a plane it knows to hold the value already; every way of writing depth
// (a pass that writes it, a direct write, a clear to another value) makes the next clear clear.
TEST_F(DrawPassTest, ADepthClearAfterAnyWriteClearsAgain) {
    ASSERT_TRUE(kDrawTestShaders);
    auto rt = RenderTexture::Create(10, 10, 16);
    // The camera clears nothing, so only the explicit ClearDepth calls can restore the plane.
    Camera* cam = TargetCamera(rt, CameraClearFlags::Nothing);
    auto quad = Mesh::Quad(10, 10);
    // Read without saying a write is coming.
    auto depthAt = [&rt](size_t i) { return rt->DepthPlane(false)[i]; };
    // A draw that only tests depth leaves the plane uniform, and a later clear has nothing to do.
    Graphics::DrawMesh(quad, Matrix4x4::Translate(Vector3(5, 5, 0.5f)), FlatMaterial("Test/Flat Over", Color(1, 0, 0, 1)), 0, cam);
    cam->Render();
    rt->ClearDepth(1.0f);
    EXPECT_FLOAT_EQ(depthAt(55), 1.0f);
    // A pass writing depth.
    Graphics::DrawMesh(quad, Matrix4x4::Translate(Vector3(5, 5, 0.5f)), FlatMaterial("Test/Flat Depth Write", Color(0, 1, 0, 1)),
                       0, cam);
    cam->Render();
    // Each write must cancel what the texture remembers about a uniform plane. If this pass did
    // not, the next ClearDepth(1) would be skipped and 0.5 would remain.
    EXPECT_NEAR(depthAt(55), 0.5f, 1e-3f);
    rt->ClearDepth(1.0f);
    EXPECT_FLOAT_EQ(depthAt(55), 1.0f);
    // A direct write.
    rt->depthBuffer()[7] = 0.0f;
    rt->ClearDepth(1.0f);
    EXPECT_FLOAT_EQ(depthAt(7), 1.0f);
    // A clear to another value, then back.
    rt->ClearDepth(0.25f);
    EXPECT_FLOAT_EQ(depthAt(3), 0.25f);
    // The remembered value has to follow the clear to 0.25; if it still said 1, this clear would
    // be taken for needless.
    rt->ClearDepth(1.0f);
    EXPECT_FLOAT_EQ(depthAt(3), 1.0f);
    // A released texture comes back at 1 everywhere.
    rt->depthBuffer()[9] = 0.0f;
    rt->Release();
    rt->ClearDepth(1.0f);
    EXPECT_FLOAT_EQ(depthAt(9), 1.0f);
}

TEST_F(DrawPassTest, AnIdleTargetCameraIsSkippedAndTheOthersRenderByDepth) {
    // A render clears the depth plane with the colour, so a stale value left there shows whether
    // the frame rendered the camera.
    struct Case {
        CameraClearFlags flags;
        int rendererLayer;  // -1: none
        int mask;
        bool renders;
    };
    // A camera that clears only depth is skipped unless its mask admits a renderer's layer: layer
    // 3 with mask 1 << 3 renders, with 1 << 4 it does not. Solid colour and skybox cameras render
    // even with nothing to draw, since their clear changes the image.
    const Case cases[] = {
        {CameraClearFlags::Depth, -1, -1, false},         {CameraClearFlags::Depth, 3, 1 << 3, true},
        {CameraClearFlags::Depth, 3, 1 << 4, false},      {CameraClearFlags::SolidColor, -1, -1, true},
        {CameraClearFlags::Skybox, -1, 1 << 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags) * 100 + c.rendererLayer);
        // Reset first, because assigning a new engine directly would construct it while the old
        // one still exists.
        engine_.reset();
        engine_ = std::make_unique<Engine>();
        auto rt = RenderTexture::Create(4, 4, 16);
        TargetCamera(rt, c.flags, c.mask);
        if (c.rendererLayer >= 0) {
            GameObject* go = GameObject::Create("Renderer");
            go->SetLayer(c.rendererLayer);
            // The renderer has no mesh; its presence on an admitted layer is enough to make the
            // camera render.
            go->AddComponent<MeshRenderer>();
        }
        rt->depthBuffer()[5] = 0.25f;
        engine_->Step();
        EXPECT_FLOAT_EQ(rt->depthBuffer()[5], c.renders ? 1.0f : 0.25f);
    }

    // Cameras on one texture: by depth, in the order enabled on a tie.
    auto rt = RenderTexture::Create(4, 4);
    Camera* red = TargetCamera(rt, CameraClearFlags::SolidColor);
    Camera* green = TargetCamera(rt, CameraClearFlags::SolidColor);
    Camera* blue = TargetCamera(rt, CameraClearFlags::SolidColor);
    red->SetBackgroundColor(Color(1, 0, 0, 1));
    green->SetBackgroundColor(Color(0, 1, 0, 1));
    blue->SetBackgroundColor(Color(0, 0, 1, 1));
    // The order is green (0), then red and blue (both 1) as enabled. Each camera wipes the whole
    // texture, so the last one, blue, is what remains.
    red->SetDepth(1);
    green->SetDepth(0);
    blue->SetDepth(1);
    engine_->Step();
    EXPECT_EQ(Rgba(PixelAt(*rt, 1, 1)), Rgba(Color32(0, 0, 255, 255)));
    // Raising green to 2 moves it last, so a changed depth must take effect on the next frame.
    green->SetDepth(2);
    engine_->Step();
    EXPECT_EQ(Rgba(PixelAt(*rt, 1, 1)), Rgba(Color32(0, 255, 0, 255)));
}

}  // namespace
