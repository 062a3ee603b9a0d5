// The colouring surface on small textures: where dabs land, the painting shaders' formulas, the
// stroke life with stroke materials and replays, and the glitter layer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/inventory/InvType.h"
#include "content/tables/ColorsData.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "painting/inventory/ColoringAssets.h"
#include "painting/surfaces/BrushShaders.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/GlitterMask.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "tests/places/PlacesTestKit.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace {

using engine::Color;
using engine::Material;
using engine::RenderTexture;
using engine::Shader;
using engine::Texture2D;
using engine::Vector3;

std::shared_ptr<Texture2D> Solid(int w, int h, const Color& c) {
    auto t = Texture2D::Create(w, h);
    t->Fill(engine::Color32(c));
    t->SetFilterMode(engine::FilterMode::Point);
    return t;
}

Color PixelOf(RenderTexture& t, int x, int y) {
    const std::vector<uint8_t>& p = t.pixelBuffer();
    const size_t i = (static_cast<size_t>(y) * t.width() + x) * 4;
    return Color(p[i] / 255.0f, p[i + 1] / 255.0f, p[i + 2] / 255.0f, p[i + 3] / 255.0f);
}

void ExpectNear(const Color& got, const Color& want) {
    constexpr float kStep = 1.0f / 255.0f + 1e-4f;
    EXPECT_NEAR(got.r, want.r, kStep);
    EXPECT_NEAR(got.g, want.g, kStep);
    EXPECT_NEAR(got.b, want.b, kStep);
    EXPECT_NEAR(got.a, want.a, kStep);
}

std::shared_ptr<RenderTexture> Filled(int w, int h, const Color& c) {
    auto t = RenderTexture::Create(w, h);
    RenderTexture::SetActive(t);
    engine::Graphics::ClearRenderTarget(true, true, c);
    RenderTexture::SetActive(nullptr);
    return t;
}

// The shaders' formulas: each case runs one pass over a 1 x 1 target holding `destination`,
// the source texture being one pixel of `source`.
TEST(PaintingShaders, FormulasBlendAsDeclared) {
    struct Case {
        const char* shader;
        Color tint;     // "_Color" of dab shaders
        float scale;    // "_AlphaScale" of dab shaders, "_Opacity" of strokes
        Color source;   // the tip or the stroke pixel
        Color destination;
        Color expected;
    };
    const Color white(1, 1, 1, 1), red(1, 0, 0, 1);
    for (const Case& c : {
             Case{BrushShaders::kDab, red, 0.5f, white, white, Color(1, 0.5f, 0.5f, 1)},
             Case{BrushShaders::kDab, Color(0, 0, 1, 1), 1.0f, Color(1, 1, 1, 0.5f), Color(0, 0, 0, 0), Color(0, 0, 1, 0.5f)},
             Case{BrushShaders::kDab, Color(0.5f, 1, 1, 1), 1.0f, Color(1, 0.5f, 1, 1), white, Color(0.5f, 0.5f, 1, 1)},
             Case{BrushShaders::kDabErase, white, 0.5f, white, red, Color(1, 0, 0, 0.5f)},
             Case{BrushShaders::kStrokeDab, red, 0.5f, white, Color(0, 0, 1, 0.8f), Color(0, 0, 1, 0.8f)},
             Case{BrushShaders::kStrokeDab, red, 1.0f, white, Color(0, 0, 1, 0.8f), red},
             Case{BrushShaders::kStroke, white, 0.5f, Color(0, 1, 0, 1), white, Color(0.5f, 1, 0.5f, 1)},
             Case{BrushShaders::kStrokeErase, white, 0.5f, white, red, Color(1, 0, 0, 0.5f)},
             Case{BrushShaders::kBlit, white, 1.0f, Color(0, 1, 0, 0.25f), red, Color(0, 1, 0, 0.25f)},
         }) {
        SCOPED_TRACE(std::string(c.shader) + " " + c.expected.ToHexRGBA());
        ASSERT_TRUE(BrushShaders::Registered());
        auto material = Material::Create(Shader::Find(c.shader));
        ASSERT_NE(material->shader(), nullptr);
        material->SetColor("_Color", c.tint);
        material->SetFloat("_AlphaScale", c.scale);
        material->SetFloat("_Opacity", c.scale);
        auto target = Filled(1, 1, c.destination);
        const auto source = Solid(1, 1, c.source);
        engine::Graphics::Blit(source.get(), target, *material, 0);
        ExpectNear(PixelOf(*target, 0, 0), c.expected);
    }
}

// A pattern at scale 2 repeats twice across the canvas, read at each pixel's canvas position.
TEST(PaintingShaders, PatternRepeatsByItsScaleOverTheCanvas) {
    auto pattern = Texture2D::Create(2, 1);
    pattern->SetPixel(0, 0, Color(0, 0, 0, 1));
    pattern->SetPixel(1, 0, Color(1, 1, 1, 1));
    pattern->SetFilterMode(engine::FilterMode::Point);
    auto material = Material::Create(Shader::Find(BrushShaders::kDab));
    material->SetColor("_Color", Color(1, 0, 0, 1));
    material->SetTexture("_PatternTex", pattern);
    material->SetTextureScale("_PatternTex", engine::Vector2(2, 2));
    Shader::SetGlobalVector(BrushShaders::kTargetSize, engine::Vector4(8, 6, 1.0f / 8, 1.0f / 6));
    auto target = Filled(8, 6, Color(0, 0, 0, 0));
    const auto tip = Solid(1, 1, Color(1, 1, 1, 1));
    engine::Graphics::Blit(tip.get(), target, *material, 0);
    for (int x = 0; x < 8; ++x) {
        SCOPED_TRACE(x);
        const bool bright = (x / 2) % 2 == 1;
        ExpectNear(PixelOf(*target, x, 3), bright ? Color(1, 0, 0, 1) : Color(0, 0, 0, 1));
    }
}

// The glitter passes, m the current mask and a the alpha of "_Mask".
TEST(PaintingShaders, GlitterPassesCombineTheMasks) {
    struct Case {
        int pass;
        float m, a, expected;
    };
    for (const Case c : {Case{0, 1.0f, 0.0f, 1.0f}, Case{0, 1.0f, 0.6f, 0.4f}, Case{0, 0.0f, 1.0f, 0.0f},
                         Case{1, 0.2f, 0.6f, 0.6f}, Case{1, 0.8f, 0.6f, 0.8f}, Case{2, 0.2f, 0.6f, 0.2f},
                         Case{2, 0.8f, 0.6f, 0.6f}, Case{2, 1.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.pass) + " " + std::to_string(c.m) + " " + std::to_string(c.a));
        auto material = Material::Create(Shader::Find(BrushShaders::kGlitterMask));
        material->SetTexture("_Mask", Filled(1, 1, Color(0.3f, 0.3f, 0.3f, c.a)));
        auto target = Filled(1, 1, Color(0.5f, 0.5f, 0.5f, 0.5f));
        const auto mask = Solid(1, 1, Color(1, 1, 1, c.m));
        engine::Graphics::Blit(mask.get(), target, *material, c.pass);
        EXPECT_NEAR(PixelOf(*target, 0, 0).a, c.expected, 1.0f / 255.0f + 1e-4f);
    }
}

// A painting stack on an 8 x 6 canvas and screen: one canvas unit is one pixel, pixel (i, j)
// has its centre at canvas point (i - 3.5, j - 2.5).
class ColoringSurfaceTest : public PlaceFixture {
protected:
    ColoringSurfaceTest() { ScreenSize(8, 6); }

    void SetUp() override {
        PlaceFixture::SetUp();
        manager = SurfaceStack::Build(false, *Brush("plain", BrushShaders::kDab, nullptr, 2.0f));
        manager->SurfaceBaseWidth = 8.0f;
        manager->SurfaceBaseHeight = 6.0f;
        manager->Initialize();
        coloring = manager->Coloring.Get();
        for (auto brush : {Brush("12", BrushShaders::kDab, nullptr, 2.0f), Brush("2", BrushShaders::kStrokeDab, "stroke", 2.0f),
                           Brush("13", BrushShaders::kDabErase, nullptr, 2.0f),
                           Brush("9", BrushShaders::kStrokeDab, "stroke", 2.0f, true)})
            manager->Assets->AddItem(InvType::Brush, brush);
        coloring->SetBrushColor(Color(1, 0, 0, 1));
    }

public:
    static std::shared_ptr<BrushItem> Brush(const char* id, const char* shader, const char* stroke, float size,
                                            bool glitter = false) {
        auto brush = std::make_shared<BrushItem>();
        brush->Id = id;
        brush->Size = size;
        brush->Spacing = 0.5f;
        brush->AlphaMultiplier = 1.0f;
        brush->StrokeOpacity = 1.0f;
        brush->GlitterMask = glitter;
        brush->Tip = Solid(1, 1, Color(1, 1, 1, 1));
        brush->BrushMesh = engine::Mesh::Quad(1.0f, 1.0f);
        brush->BrushMaterial = Material::Create(Shader::Find(shader), id);
        if (stroke != nullptr) brush->StrokeMaterial = Material::Create(Shader::Find(BrushShaders::kStroke), stroke);
        return brush;
    }

protected:
    // A tap or a straight stroke, played as frames would.
    void Stroke(std::vector<Vector3> points) {
        coloring->StartStroke(points.front());
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            coloring->AddToStroke(points[i]);
            Step();
        }
        coloring->EndingStroke(points.back());
        Step(4);
    }

    // A stroke on the right that has painted and not ended.
    void Unfinished() {
        coloring->StartStroke(Vector3(1.0f, -1.0f, 0.0f));
        for (const Vector3& p : {Vector3(1.5f, 0.0f, 0.0f), Vector3(2.0f, 1.0f, 0.0f), Vector3(2.5f, 2.0f, 0.0f), Vector3(3.0f, 2.5f, 0.0f)}) {
            coloring->AddToStroke(p);
            Step();
        }
    }

    // The pixels whose alpha is above 0, as rows of '#' and '.', top row first.
    std::string Coverage() {
        RenderTexture& t = *coloring->PaintTexture();
        std::string text;
        for (int y = t.height() - 1; y >= 0; --y) {
            for (int x = 0; x < t.width(); ++x) text += PixelOf(t, x, y).a > 0.0f ? '#' : '.';
            text += '\n';
        }
        return text;
    }

    SurfaceManager* manager = nullptr;
    ColoringSurface* coloring = nullptr;
};

// A dab covers exactly the pixels whose centres fall inside its square, turned or not.
TEST_F(ColoringSurfaceTest, OneDabCoversThePixelCentresInItsSquare) {
    ASSERT_EQ(coloring->PaintTexture()->width(), 8);
    coloring->HandleBrushChange("12");
    Stroke({Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f)});
    EXPECT_EQ(coloring->CurrentBrushContext()->DabCount, 1);
    EXPECT_EQ(Coverage(), "........\n"
                          "........\n"
                          "...##...\n"
                          "...##...\n"
                          "........\n"
                          "........\n");
    ExpectNear(PixelOf(*coloring->PaintTexture(), 3, 2), Color(1, 0, 0, 1));

    // Turned 45 degrees, a square of side 2 around pixel (2, 2)'s centre holds the centres with
    // |dx| + |dy| below 1.41: the centre and its four neighbours, no diagonal one.
    coloring->RefreshColoringPage();
    const auto& brush = *coloring->CurrentBrushContext();
    coloring->DrawMesh(brush.Brush.BrushMesh,
                       engine::Matrix4x4::TRS(Vector3(-1.5f, -0.5f, 0.0f), engine::Quaternion::Euler(0, 0, 45), Vector3(2, 2, 2)),
                       brush.BrushMaterialInstance);
    EXPECT_EQ(Coverage(), "........\n"
                          "........\n"
                          "..#.....\n"
                          ".###....\n"
                          "..#.....\n"
                          "........\n");
}

// Pixels at depth 0 (marked by a region fill) stay untouched by dabs; the stroke composite does
// not test depth and reaches them.
TEST_F(ColoringSurfaceTest, DepthZeroHoldsDabsOffButNotTheComposite) {
    coloring->HandleBrushChange("12");
    RenderTexture& paint = *coloring->PaintTexture();
    paint.depthBuffer()[0] = 0.0f;
    const auto& brush = *coloring->CurrentBrushContext();
    coloring->DrawMesh(brush.Brush.BrushMesh, engine::Matrix4x4::TRS(Vector3(), engine::Quaternion(), Vector3(8, 6, 1)),
                       brush.BrushMaterialInstance);
    EXPECT_EQ(PixelOf(paint, 0, 0).a, 0.0f);
    EXPECT_EQ(PixelOf(paint, 1, 0).a, 1.0f);

    auto stroke = Material::Create(Shader::Find(BrushShaders::kStroke));
    coloring->DrawFullscreenQuad(Filled(8, 6, Color(0, 0, 1, 1)), stroke);
    ExpectNear(PixelOf(paint, 0, 0), Color(0, 0, 1, 1));
}

// Stroke-material brushes draw into the stroke texture, composited at the end; a second finger's
// cancel drops such a stroke with the picture unchanged, and a cancelled direct stroke is removed
// by replaying the history.
TEST_F(ColoringSurfaceTest, CancelledStrokesLeaveThePictureAsItWas) {
    coloring->HandleBrushChange("12");
    Stroke({Vector3(-2.0f, 0.0f, 0.0f), Vector3(-2.0f, 0.0f, 0.0f)});
    const std::string before = Coverage();
    ASSERT_EQ(coloring->Strokes().size(), 1u);

    coloring->HandleBrushChange("2");
    Unfinished();
    EXPECT_TRUE(coloring->DrawingToStroke());
    EXPECT_GT(coloring->CurrentBrushContext()->DabCount, 1);
    EXPECT_EQ(Coverage(), before);  // nothing reaches the picture before the end
    coloring->CancelStroke();
    Step(2);
    EXPECT_FALSE(coloring->DrawingToStroke());
    EXPECT_EQ(Coverage(), before);

    coloring->HandleBrushChange("12");
    Unfinished();
    EXPECT_NE(Coverage(), before);
    coloring->CancelStroke();
    Step(2);
    EXPECT_EQ(Coverage(), before);
    EXPECT_EQ(coloring->Strokes().size(), 1u);

    // A finished stroke-material stroke reaches the picture.
    coloring->HandleBrushChange("2");
    Stroke({Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f)});
    EXPECT_NE(Coverage(), before);
    EXPECT_EQ(coloring->Strokes().size(), 2u);
    EXPECT_EQ(coloring->Strokes()[1].ToolId, "2");
}

// A stroke started while the last one is still ending finishes and saves that one first.
TEST_F(ColoringSurfaceTest, ANewStrokeFinishesTheOneStillEnding) {
    coloring->HandleBrushChange("12");
    coloring->StartStroke(Vector3(-3.0f, 0.0f, 0.0f));
    coloring->AddToStroke(Vector3(-1.0f, 0.0f, 0.0f));
    coloring->EndingStroke(Vector3(-1.0f, 0.0f, 0.0f));
    coloring->StartStroke(Vector3(2.0f, 1.0f, 0.0f));
    ASSERT_EQ(coloring->Strokes().size(), 1u);
    EXPECT_EQ(coloring->Strokes()[0].StrokePoints.front().x, -3.0f);
    EXPECT_TRUE(coloring->StrokeStarted());
    coloring->EndingStroke(Vector3(2.0f, 1.0f, 0.0f));
    Step(4);
    EXPECT_EQ(coloring->Strokes().size(), 2u);
    EXPECT_EQ(coloring->CurrentStrokeIndex(), 1);
}

// A swatch whose colour does not parse leaves the brush colour as it was and names the swatch.
TEST_F(ColoringSurfaceTest, AnUnreadableSwatchKeepsTheColour) {
    engine::LogCapture log;
    coloring->HandleColorChange(SwatchData(std::string("00FF00"), "green"));
    EXPECT_EQ(coloring->CurrentBrushContext()->Color, Color(0, 1, 0, 1));
    coloring->HandleColorChange(SwatchData(std::string("nope"), "broken"));
    EXPECT_EQ(coloring->CurrentBrushContext()->Color, Color(0, 1, 0, 1));
    EXPECT_EQ(coloring->CurrentBrushContext()->PlaceholderStrokeData.StrokeColor, Color(0, 1, 0, 1));
    EXPECT_TRUE(log.Contains("broken")) << testing::PrintToString(log.Texts());
    coloring->HandleBrushChange("missing");
    EXPECT_TRUE(log.Contains("The selected brush: missing cannot be found.")) << testing::PrintToString(log.Texts());
    EXPECT_EQ(coloring->CurrentBrushContext()->Brush.Id, "plain");
}

// Glitter brushes add to the mask where the stroke painted; clearing the page keeps it; a
// stroke-material stroke without glitter removes it; a disabled layer loses its mask.
TEST_F(ColoringSurfaceTest, GlitterFollowsTheStrokesAndIsLostWhenDisabled) {
    GlitterMask* glitter = coloring->GlitterMask.Get();
    ASSERT_NE(glitter, nullptr);
    EXPECT_EQ(glitter->Mask(), nullptr);
    coloring->HandleBrushChange("9");
    Stroke({Vector3(-2.0f, 0.0f, 0.0f), Vector3(-2.0f, 0.0f, 0.0f)});
    ASSERT_NE(glitter->Mask(), nullptr);
    EXPECT_EQ(glitter->Mask()->width(), 8);
    EXPECT_EQ(glitter->CoveredPixels(), 4);
    EXPECT_TRUE(glitter->ParticleSystemA->gameObject()->activeSelf());
    EXPECT_EQ(glitter->ParticleSystemA->shape().texture, glitter->Mask());

    coloring->RefreshColoringPage();
    EXPECT_EQ(glitter->CoveredPixels(), 4);

    coloring->HandleBrushChange("2");
    Stroke({Vector3(-2.0f, 0.0f, 0.0f), Vector3(-2.0f, 0.0f, 0.0f)});
    EXPECT_EQ(glitter->CoveredPixels(), 0);

    coloring->HandleBrushChange("9");
    Stroke({Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f)});
    ASSERT_EQ(glitter->CoveredPixels(), 4);
    glitter->gameObject()->SetActive(false);
    EXPECT_EQ(glitter->Mask(), nullptr);
    EXPECT_FALSE(glitter->ParticleSystemA->gameObject()->activeSelf());
    glitter->gameObject()->SetActive(true);
    EXPECT_EQ(glitter->Mask(), nullptr);
    coloring->HandleBrushChange("12");
    Stroke({Vector3(-2.0f, 0.0f, 0.0f), Vector3(-2.0f, 0.0f, 0.0f)});  // keeps what the picture covers
    EXPECT_EQ(glitter->CoveredPixels(), 0);
}

// Saving keeps the strokes up to the current index; loading replays them on a cleared picture.
TEST_F(ColoringSurfaceTest, ASavedDrawingLoadsAsItWasPainted) {
    coloring->HandleBrushChange("12");
    Stroke({Vector3(-2.0f, 0.0f, 0.0f), Vector3(-2.0f, 0.0f, 0.0f)});
    coloring->HandleBrushChange("2");
    coloring->SetBrushColor(Color(0, 1, 0, 1));
    Stroke({Vector3(2.0f, 1.0f, 0.0f), Vector3(2.0f, 1.0f, 0.0f)});
    const std::string painted = Coverage();
    const Color green = PixelOf(*coloring->PaintTexture(), 5, 3);
    std::vector<StrokeData> saved;
    ASSERT_TRUE(RunOn(coloring, coloring->Serialize(saved)));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].ToolId, "2");

    coloring->RefreshColoringPage();
    EXPECT_EQ(Coverage().find('#'), std::string::npos);
    ASSERT_TRUE(RunOn(coloring, coloring->Deserialize(saved)));
    EXPECT_EQ(coloring->CurrentStrokeIndex(), 1);
    EXPECT_EQ(Coverage(), painted);
    ExpectNear(PixelOf(*coloring->PaintTexture(), 5, 3), green);
    EXPECT_EQ(coloring->LiveBrushContext()->Brush.Id, "2");  // the live brush is chosen again
}

// A loaded stroke places the dabs the live one placed: a tapered brush's first steps are a
// quarter unit, so a curve bent anywhere by the replay would show in the count and the picture.
TEST_F(ColoringSurfaceTest, AReplayedStrokePlacesTheLiveDabs) {
    std::shared_ptr<BrushItem> tapered = Brush("tapered", BrushShaders::kDab, nullptr, 2.0f);
    tapered->TaperLength = 1.0f;
    tapered->Spacing = 0.1f;
    manager->Assets->AddItem(InvType::Brush, tapered);
    coloring->HandleBrushChange("tapered");
    const int64_t before = coloring->LiveBrushContext()->DabCount;
    Stroke({Vector3(-3.0f, -1.0f, 0.0f), Vector3(-2.0f, 0.5f, 0.0f), Vector3(-0.5f, 1.0f, 0.0f),
            Vector3(1.0f, -0.5f, 0.0f), Vector3(2.5f, 0.0f, 0.0f), Vector3(3.0f, 1.5f, 0.0f)});
    const int64_t live = coloring->LiveBrushContext()->DabCount - before;
    const std::string painted = Coverage();
    std::vector<StrokeData> saved;
    ASSERT_TRUE(RunOn(coloring, coloring->Serialize(saved)));
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_EQ(saved[0].StrokePoints.size(), 6u);

    coloring->RefreshColoringPage();
    ASSERT_TRUE(RunOn(coloring, coloring->Deserialize(saved)));
    EXPECT_GT(live, 30);
    EXPECT_EQ(coloring->LiveBrushContext()->DabCount, live);  // a repaint counts afresh
    EXPECT_EQ(Coverage(), painted);
}

// A stroke's record keeps the size it was drawn at: the chosen brush's own size, a size set
// since, and the next chosen brush's size again; the save carries them.
TEST_F(ColoringSurfaceTest, StrokeRecordsKeepTheSizeTheyWereDrawnAt) {
    manager->Assets->AddItem(InvType::Brush, Brush("big", BrushShaders::kDab, nullptr, 3.0f));
    coloring->HandleBrushChange("big");
    Stroke({Vector3(-2.0f, 0.0f, 0.0f), Vector3(-2.0f, 0.0f, 0.0f)});
    coloring->SetBrushSize(1.0f);
    Stroke({Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f)});
    coloring->HandleBrushChange("12");
    Stroke({Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f)});
    std::vector<StrokeData> saved;
    ASSERT_TRUE(RunOn(coloring, coloring->Serialize(saved)));
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].StrokeSize, 3.0f);
    EXPECT_EQ(saved[1].StrokeSize, 1.0f);
    EXPECT_EQ(saved[2].StrokeSize, 2.0f);
    // A replay chooses each stroke's brush again and leaves the live record as it was.
    ASSERT_TRUE(RunOn(coloring, coloring->Deserialize(saved)));
    EXPECT_EQ(coloring->LiveBrushContext()->PlaceholderStrokeData.StrokeSize, 2.0f);
}

// The render textures fit the canvas's aspect inside the screen, doubled for high resolution.
TEST_F(ColoringSurfaceTest, RenderTextureSizesFitTheScreen) {
    manager->SurfaceBaseWidth = 800.0f;
    manager->SurfaceBaseHeight = 600.0f;
    struct Case {
        int screenW, screenH;
        bool highRes;
        int w, h;
    };
    for (const Case c : {Case{1920, 1080, false, 1440, 1080}, Case{2048, 1536, false, 2048, 1536},
                         Case{1080, 1920, false, 1080, 810}, Case{1920, 1080, true, 2880, 2160}}) {
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
        engine::Screen::SetResolution(c.screenW, c.screenH);
        int w = 0, h = 0;
        coloring->CalculateRenderTextureSize(w, h, c.highRes);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

}  // namespace

namespace {

// A device whose graphics interface has a replacement row for a brush paints with the
// replacement, and its strokes record the replacement's id.
class ReplacementBrushTest : public PlacesTestKit {
protected:
    ReplacementBrushTest() {
        Only({"AssetManager", "DataManager", "SoundManager", "DialogManager", "LocationManager"});
        ScreenSize(8, 6);
    }

    void SetUp() override {
        PlacesTestKit::SetUp();
        UseEmptyAssets();
        engine::ContentCatalog::RegisterText("BrushesData", R"({"Id": "BrushesData", "Brushes": [],
            "ReplacementBrushes": [{"GraphicsDeviceType": "OpenGLES2", "BrushId": "2", "ReplacementBrushId": "12"}]})",
                                             {"Data"});
        ASSERT_TRUE(InitializeAll());
        manager = SurfaceStack::Build(false);
        manager->SurfaceBaseWidth = 8.0f;
        manager->SurfaceBaseHeight = 6.0f;
        manager->Initialize();
        coloring = manager->Coloring.Get();
        manager->Assets->AddItem(InvType::Brush, ColoringSurfaceTest::Brush("12", BrushShaders::kDab, nullptr, 2.0f));
        manager->Assets->AddItem(InvType::Brush, ColoringSurfaceTest::Brush("2", BrushShaders::kStrokeDab, "stroke", 2.0f));
    }

    void TearDown() override {
        engine::SystemInfo::SetGraphicsDeviceType("Null");
        PlacesTestKit::TearDown();
    }

    SurfaceManager* manager = nullptr;
    ColoringSurface* coloring = nullptr;
};

TEST_F(ReplacementBrushTest, TheReplacementPaintsAndIsRecorded) {
    struct Case {
        const char* api;
        const char* brush;
        bool throughStroke;
    };
    for (const Case c : {Case{"Null", "2", true}, Case{"OpenGLES2", "12", false}}) {
        SCOPED_TRACE(c.api);
        engine::SystemInfo::SetGraphicsDeviceType(c.api);
        coloring->HandleBrushChange("2");
        EXPECT_EQ(coloring->CurrentBrushContext()->Brush.Id, c.brush);
        coloring->SetBrushColor(Color(0, 0, 1, 1));
        coloring->StartStroke(Vector3(0.0f, 0.0f, 0.0f));
        EXPECT_EQ(coloring->DrawingToStroke(), c.throughStroke);
        coloring->EndingStroke(Vector3(0.0f, 0.0f, 0.0f));
        Step(4);
        ASSERT_FALSE(coloring->Strokes().empty());
        EXPECT_EQ(coloring->Strokes().back().ToolId, c.brush);
        ExpectNear(PixelOf(*coloring->PaintTexture(), 4, 3), Color(0, 0, 1, 1));
    }
}

}  // namespace
