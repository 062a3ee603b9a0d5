#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/SceneLayers.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "painting/surfaces/ColoringPageLinesSurface.h"
#include "painting/surfaces/ColoringSurface.h"
#include "painting/surfaces/SurfaceManager.h"
#include "painting/surfaces/SurfaceStack.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace {

using engine::Color;
using engine::Vector3;

// The fixture page's 8 x 6 region map over the 800 x 600 canvas: area A in columns 0-2, the line
// colour in column 3, area B in columns 4-7 (a map texel is 100 canvas units).
const engine::Color32 kAreaA{230, 40, 40, 255}, kLine{0, 0, 0, 255}, kAreaB{40, 60, 230, 255};

engine::Color32 FixtureTexel(int column) { return column < 3 ? kAreaA : column == 3 ? kLine : kAreaB; }

std::shared_ptr<engine::Texture2D> FixtureRegionTexture() {
    auto texture = engine::Texture2D::Create(8, 6, "Fixture_Regions");
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) pixels.push_back(FixtureTexel(x));
    texture->SetPixels32(pixels);
    return texture;
}

std::shared_ptr<engine::Mesh> FixtureRegionMesh() {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;
    auto strip = [&](float x0, float x1, engine::Color32 c) {
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {{x0, -300, 0}, {x0, 300, 0}, {x1, 300, 0}, {x1, -300, 0}});
        colors.insert(colors.end(), 4, Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f));
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    strip(-400, -100, kAreaA);
    strip(-100, 0, kLine);
    strip(0, 400, kAreaB);
    auto mesh = std::make_shared<engine::Mesh>("Fixture_RegionMesh");
    mesh->SetVertices(vertices);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    return mesh;
}

// Paints every pixel it reaches red, tested LessEqual at depth 0.5 as the brushes are.
const bool kDabShader = [] {
    engine::ShaderPass pass;
    pass.pixel = [](const engine::PixelInput&) { return Color(1, 0, 0, 1); };
    pass.blend = engine::PassBlend::SourceOver;
    pass.depthTest = engine::DepthTest::LessEqual;
    return engine::Shader::Register({"Test/LinesDab", {}, {pass}});
}();

// The full stack's lines surface, set up as in the colouring place, over a brush target of
// 80 x 60 pixels (10 x 10 a map texel); the fixture page's texture and mesh maps are in the
// catalogue.
class PageLinesTest : public PlaceFixture {
protected:
    PageLinesTest() { ScreenSize(1920, 1080); }

    void SetUp() override {
        PlaceFixture::SetUp();
        SceneLayers::Register();
        engine::ContentCatalog::RegisterAsset<engine::Texture2D>("Fixture_Regions", [] { return FixtureRegionTexture(); });
        engine::ContentCatalog::RegisterAsset<engine::Mesh>("Fixture_RegionMesh", [] { return FixtureRegionMesh(); });
        manager = SurfaceStack::Build(true);
        manager->Initialize();
        lines = manager->Lines.Get();
        lines->Initialize(manager);
        lines->SurfaceSetup();
        brush = manager->Coloring->BrushCamera.Get();
        target = engine::RenderTexture::Create(80, 60, 24, "BrushTarget");
        brush->SetTargetTexture(target);
        brush->SetClearFlags(engine::CameraClearFlags::Nothing);
        manager->AlignCameraToSurface(brush, false);
    }

    // Starts a stroke at the canvas point as the colouring surface does: depth cleared, regions
    // marked, then one dab over the whole canvas.
    void StrokeAt(float x, float y) {
        target->ClearDepth(1.0f);
        lines->ApplyColoringRegions(Vector3(x, y, 0));
        auto dab = engine::Material::Create(engine::Shader::Find("Test/LinesDab"));
        // Depth 0.5 between the brush camera's near and far planes.
        const float z = brush->transform()->position().z + brush->nearClipPlane() +
                        0.5f * (brush->farClipPlane() - brush->nearClipPlane());
        engine::Graphics::DrawMesh(engine::Mesh::Quad(800, 600), engine::Matrix4x4::Translate(Vector3(0, 0, z)), dab,
                                   engine::LayerMask::NameToLayer("BrushLayer"), brush);
        brush->Render();
    }

    // The columns of the target's middle row that the dab painted, as "first-last" runs.
    std::string PaintedColumns() const {
        const std::vector<uint8_t>& px = target->pixelData();
        std::string runs;
        int start = -1;
        for (int x = 0; x <= 80; ++x) {
            const bool red = x < 80 && px[(30 * 80 + static_cast<size_t>(x)) * 4 + 0] == 255 &&
                             px[(30 * 80 + static_cast<size_t>(x)) * 4 + 3] == 255;
            if (red && start < 0) start = x;
            if (!red && start >= 0) {
                runs += (runs.empty() ? "" : ",") + std::to_string(start) + "-" + std::to_string(x - 1);
                start = -1;
            }
        }
        return runs.empty() ? "none" : runs;
    }

    void Show(const std::string& lineArt, bool vector, const std::string& regions, bool vectorRegions,
              ColoringType type = ColoringType::Coloring) {
        lines->SetColoringPage(lineArt, vector, regions, vectorRegions, type);
        Step(3);
    }

    static std::string WriteImage(const std::string& relative) {
        auto texture = engine::Texture2D::Create(4, 2);
        const std::string path = engine::Files::Combine(engine::Application::PersistentDataPath(), relative);
        EXPECT_TRUE(engine::Files::WriteAllBytes(path, texture->EncodeToPNG()));
        return path;
    }

    SurfaceManager* manager = nullptr;
    ColoringPageLinesSurface* lines = nullptr;
    engine::Camera* brush = nullptr;
    std::shared_ptr<engine::RenderTexture> target;
};

TEST_F(PageLinesTest, ASelectionTextureOfOnePointSampledPixel) {
    const auto& select = lines->SelectionTexture();
    ASSERT_TRUE(select);
    EXPECT_EQ(select->width(), 1);
    EXPECT_EQ(select->height(), 1);
    EXPECT_FALSE(select->hasDepthPlane());
    EXPECT_EQ(select->filterMode(), engine::FilterMode::Point);
    EXPECT_EQ(select->wrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_EQ(lines->RegionSelectionCamera->targetTexture(), select);
}

// A stroke paints only the area it starts in, from a texture map and a mesh map alike; started
// on the line colour it paints only the line.
TEST_F(PageLinesTest, AStrokeStaysInTheAreaWhereItStarts) {
    struct Case {
        bool mesh;
        float x;
        const char* painted;
    };
    const Case cases[] = {
        {false, -300, "0-29"}, {false, -50, "30-39"}, {false, 250, "40-79"},
        {true, -300, "0-29"},  {true, -50, "30-39"},  {true, 250, "40-79"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mesh ? "mesh" : "texture") + " map, start x " + std::to_string(c.x));
        Show("", false, c.mesh ? "Fixture_RegionMesh" : "Fixture_Regions", c.mesh);
        ASSERT_NE(lines->CurrentRegionsObject(), nullptr);
        EXPECT_EQ(lines->LinesData().RegionsIsVector, c.mesh);
        target->Create();
        std::fill(target->pixelBuffer().begin(), target->pixelBuffer().end(), 0);
        StrokeAt(c.x, 120);
        EXPECT_EQ(PaintedColumns(), c.painted);
        EXPECT_FALSE(lines->CurrentRegionsObject()->activeSelf()) << "visible only while sampled";
    }
}

// A map whose texels do not line up with the target's pixels (37 texels over 80 columns, areas
// of one to three texels): every column is painted exactly when the texel under its centre is
// of the sampled area.
TEST_F(PageLinesTest, AnUnevenMapIsMarkedColumnByColumn) {
    const char* areas = "AABABBBAABAAABBABAAABBBABABBAAABABBBA";
    engine::ContentCatalog::RegisterAsset<engine::Texture2D>("Uneven_Regions", [areas] {
        auto texture = engine::Texture2D::Create(37, 1, "Uneven_Regions");
        std::vector<engine::Color32> pixels;
        for (int x = 0; x < 37; ++x) pixels.push_back(areas[x] == 'A' ? kAreaA : kAreaB);
        texture->SetPixels32(pixels);
        return texture;
    });
    Show("", false, "Uneven_Regions", false);
    target->Create();
    StrokeAt(-400 + 800 * 0.5f / 37, 0);  // the middle of texel 0, area A
    std::string expected, run;
    int start = -1;
    for (int x = 0; x <= 80; ++x) {
        const bool open = x < 80 && areas[(2 * x + 1) * 37 / 160] == 'A';
        if (open && start < 0) start = x;
        if (!open && start >= 0) {
            expected += (expected.empty() ? "" : ",") + std::to_string(start) + "-" + std::to_string(x - 1);
            start = -1;
        }
    }
    EXPECT_EQ(PaintedColumns(), expected);
}

TEST_F(PageLinesTest, WithoutARegionMapStrokesPaintUnconfined) {
    Show("ColoringPage_01_Lines", true, "", true);
    target->Create();
    StrokeAt(-300, 0);
    EXPECT_EQ(PaintedColumns(), "0-79");
}

// The shipped page 1 splits the canvas at x 0.
TEST_F(PageLinesTest, TheDefaultPageSplitsAtTheMiddle) {
    Show("ColoringPage_01_Lines", true, "ColoringPage_01_Regions", true);
    EXPECT_EQ(lines->CurrentLinesObjects().size(), 1u);
    target->Create();
    StrokeAt(-200, 0);
    EXPECT_EQ(PaintedColumns(), "0-39");
}

TEST_F(PageLinesTest, GlowPagesShowTwoObjectsDarkFirst) {
    lines->IsGlow = true;
    Show("ColoringPage_04_Lines", true, "ColoringPage_04_Regions", true);
    const auto objects = lines->CurrentLinesObjects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->name(), "GlowLinesDark");
    EXPECT_EQ(objects[1]->name(), "GlowLines");
    const auto mesh = objects[0]->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh, objects[1]->GetComponent<engine::MeshFilter>()->sharedMesh());
    EXPECT_EQ(lines->LinesData().ColoringLinesAsset, "ColoringPage_04_Lines");
    EXPECT_TRUE(lines->LinesData().IsVector);
}

TEST_F(PageLinesTest, TheSamePageSetTwiceLoadsAgainAndAnEmptyPageShowsNothing) {
    Show("ColoringPage_02_Lines", true, "ColoringPage_02_Regions", true);
    engine::GameObject* first = lines->CurrentLinesObjects().at(0);
    engine::GameObject* firstRegions = lines->CurrentRegionsObject();
    Show("ColoringPage_02_Lines", true, "ColoringPage_02_Regions", true);
    ASSERT_EQ(lines->CurrentLinesObjects().size(), 1u);
    EXPECT_NE(lines->CurrentLinesObjects()[0], first);
    EXPECT_NE(lines->CurrentRegionsObject(), firstRegions);
    EXPECT_EQ(lines->LinesData().ColoringRegionsAsset, "ColoringPage_02_Regions");

    Show("", true, "", true);
    EXPECT_TRUE(lines->CurrentLinesObjects().empty());
    EXPECT_EQ(lines->CurrentRegionsObject(), nullptr);
    EXPECT_EQ(lines->LinesData().ColoringLinesAsset, "");
}

// A page set and then replaced before its meshes arrive shows only the later page.
TEST_F(PageLinesTest, AReplacedPageDropsItsDeliveries) {
    lines->SetColoringPage("ColoringPage_01_Lines", true, "ColoringPage_01_Regions", true, ColoringType::Coloring);
    Show("ColoringPage_03_Lines", true, "ColoringPage_03_Regions", true);
    EXPECT_EQ(lines->CurrentLinesObjects().size(), 1u);
    EXPECT_EQ(lines->LinesData().ColoringLinesAsset, "ColoringPage_03_Lines");
    EXPECT_EQ(lines->RegionsMesh()->name, "ColoringPage_03_Regions");
}

// As in the colouring place: the page is set, then an empty record is deserialized in the same
// frame; the page's deliveries still arrive.
TEST_F(PageLinesTest, ThePageRequestedBeforeADeserializationStillArrives) {
    lines->SetColoringPage("ColoringPage_01_Lines", true, "ColoringPage_01_Regions", true, ColoringType::Coloring);
    ColoringLinesData empty;
    ASSERT_TRUE(Run(lines, lines->Deserialize(&empty)));
    Step(3);
    EXPECT_FALSE(lines->AwaitingRegions());
    EXPECT_EQ(lines->CurrentLinesObjects().size(), 1u);
    EXPECT_EQ(lines->LinesData().ColoringRegionsAsset, "ColoringPage_01_Regions");
    EXPECT_NE(lines->CurrentRegionsObject(), nullptr);
}

// A region map is awaited from its request to its delivery, a failed one too; a page replaced
// before its map arrives awaits only the new page's.
TEST_F(PageLinesTest, ARegionMapIsAwaitedUntilItsDelivery) {
    EXPECT_FALSE(lines->AwaitingRegions());
    for (const char* regions : {"Fixture_Regions", "No_Such_Regions"}) {
        SCOPED_TRACE(regions);
        lines->SetColoringPage("", false, regions, false, ColoringType::Coloring);
        EXPECT_TRUE(lines->AwaitingRegions());
        Step(3);
        EXPECT_FALSE(lines->AwaitingRegions());
    }
    lines->SetColoringPage("", false, "Fixture_Regions", false, ColoringType::Coloring);
    lines->SetColoringPage("", false, "", false, ColoringType::Coloring);
    EXPECT_FALSE(lines->AwaitingRegions());
    Step(3);
    EXPECT_EQ(lines->CurrentRegionsObject(), nullptr);
}

TEST_F(PageLinesTest, TheRegionTextureLoaderSaysWhatArrived) {
    engine::LogCapture log;
    Show("", false, "Fixture_Regions", false);
    EXPECT_TRUE(log.Contains("LoadRegionsImage - clearing regionsTexture"));
    EXPECT_TRUE(log.Contains("LoadRegionsImage - loaded regionsTexture, True."));
    EXPECT_TRUE(lines->RegionsTexture());
    EXPECT_FALSE(lines->RegionsMesh());
    log.Clear();
    Show("", false, "No_Such_Regions", false);
    EXPECT_TRUE(log.Contains("LoadRegionsImage - loaded regionsTexture, False."));
    EXPECT_EQ(lines->CurrentRegionsObject(), nullptr);
    EXPECT_EQ(lines->LinesData().ColoringRegionsAsset, "No_Such_Regions") << "kept as the routine recorded it";
}

// User pages load from their file by the part of the stored name from the folder on: from a full
// path of another data folder, by the record's type; a name leaving the data folder is refused.
TEST_F(PageLinesTest, UserPagesLoadFromTheDataFolder) {
    WriteImage("UserCreatedPages/ucp_page.png");
    WriteImage("TracingPages/trace.png");
    struct Case {
        const char* name;
        ColoringType recorded;
        int objects;
        const char* shown;
        ColoringType type;
    };
    const Case cases[] = {
        {"/var/other-device/files/UserCreatedPages/ucp_page.png", ColoringType::FreeDraw, 1,
         "UserCreatedPages/ucp_page.png", ColoringType::CYOP},
        {"TracingPages/trace.png", ColoringType::Tracing, 1, "TracingPages/trace.png", ColoringType::Tracing},
        {"UserCreatedPages/missing.png", ColoringType::CYOP, 0, "UserCreatedPages/missing.png", ColoringType::CYOP},
        {"UserCreatedPages/../../../etc/passwd", ColoringType::CYOP, 0, "UserCreatedPages/../../../etc/passwd",
         ColoringType::Coloring},
        {"elsewhere/ucp_page.png", ColoringType::CYOP, 0, "elsewhere/ucp_page.png", ColoringType::Coloring},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        ColoringLinesData record;
        record.ColoringLinesAsset = c.name;
        record.IsUserCreated = true;
        record.LinesType = c.recorded;
        ASSERT_TRUE(Run(lines, lines->Deserialize(&record)));
        const auto objects = lines->CurrentLinesObjects();
        ASSERT_EQ(static_cast<int>(objects.size()), c.objects);
        if (c.objects > 0) {
            EXPECT_TRUE(objects[0]->GetComponent<engine::Image>()->sprite());
            // Drawn where the paint is: in the paint's canvas under the main camera, spanning the canvas.
            const auto* canvas = objects[0]->GetComponentInParent<engine::Canvas>();
            ASSERT_NE(canvas, nullptr);
            EXPECT_EQ(canvas, manager->Coloring->ColoringSurfaceImage->gameObject()->GetComponentInParent<engine::Canvas>());
            EXPECT_EQ(canvas->worldCamera(), manager->MainCamera.Get());
            EXPECT_EQ(engine::RectTransform::Of(objects[0]->transform())->sizeDelta(),
                      engine::Vector2(manager->SurfaceBaseWidth, manager->SurfaceBaseHeight));
            EXPECT_FALSE(objects[0]->GetComponent<engine::Image>()->raycastTarget());
        }
        EXPECT_EQ(lines->LinesData().ColoringLinesAsset, c.shown);
        EXPECT_EQ(lines->LinesData().LinesType, c.type);
        EXPECT_FALSE(lines->LinesData().IsVector);
        EXPECT_EQ(log.Contains(std::string("refused line art outside the data folder: ") + c.name),
                  std::string(c.name).find("..") != std::string::npos);
    }
}

TEST_F(PageLinesTest, ARecordWithoutLinesClearsThePage) {
    Show("ColoringPage_05_Lines", true, "ColoringPage_05_Regions", true);
    ASSERT_TRUE(Run(lines, lines->Deserialize(nullptr)));
    Step(2);
    EXPECT_TRUE(lines->CurrentLinesObjects().empty());
    EXPECT_EQ(lines->CurrentRegionsObject(), nullptr);
    EXPECT_EQ(lines->LinesData().LinesType, ColoringType::Coloring);
}

}  // namespace
