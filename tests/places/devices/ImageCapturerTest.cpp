// Captures of a scene camera into textures and image files: the 4:3 render sizes, PNG and JPEG
// files read back, the encoding by the file name, and failures returned with their reason.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "places/devices/ImageCapturer.h"
#include "tests/engine/platform/TempDir.h"

namespace {

using engine::Color32;

// A blue view with a red 2 x 2 square at its centre, seen by an orthographic camera 10 units high.
class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng = std::make_unique<engine::Engine>();
        camera = engine::GameObject::Create("ShotCamera")->AddComponent<engine::Camera>();
        camera->transform()->SetPosition(engine::Vector3(0, 0, -10));
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0, 0, 1, 1));
        auto red = engine::Texture2D::Create(2, 2, "Red");
        red->Fill(Color32(255, 0, 0, 255));
        engine::GameObject::Create("Square")->AddComponent<engine::SpriteRenderer>()->SetSprite(
            engine::Sprite::Create(red, engine::Rect(0, 0, 2, 2), engine::Vector2(0.5f, 0.5f), 1.0f, "Red"));
        eng->Step();
    }
    void TearDown() override { eng.reset(); }

    static engine::ImageCodec::Format FormatOf(const std::string& path) {
        auto bytes = engine::Files::ReadAllBytes(path);
        return bytes ? engine::ImageCodec::Sniff(bytes->data(), bytes->size()) : engine::ImageCodec::Format::Unknown;
    }
    static std::shared_ptr<engine::Texture2D> ReadBack(const std::string& path) {
        auto image = engine::Texture2D::Create(0, 0);
        auto bytes = engine::Files::ReadAllBytes(path);
        EXPECT_TRUE(bytes && image->LoadImage(*bytes)) << path;
        return image;
    }
    static bool Near(Color32 a, Color32 b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    std::unique_ptr<engine::Engine> eng;
    engine::Camera* camera = nullptr;
    platform_test::TempDir dir;
};

TEST_F(CaptureTest, RenderSizesAreTheLargestFourByThreeOnTheScreen) {
    struct Case {
        int screenWidth, screenHeight;
        bool highRes;
        int width, height;
    };
    const Case cases[] = {
        {2400, 1080, false, 1440, 1080}, {2400, 1080, true, 2880, 2160}, {1536, 2048, false, 1536, 1152},
        {2048, 1536, false, 2048, 1536}, {1334, 750, false, 1000, 750},  {1536, 2048, true, 3072, 2304},
    };
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.screenWidth, c.screenHeight);
        int width = 0, height = 0;
        ImageCapturer::CalculateRenderTextureSize(width, height, c.highRes);
        EXPECT_EQ(width, c.width) << c.screenWidth << " x " << c.screenHeight << (c.highRes ? " high" : "");
        EXPECT_EQ(height, c.height) << c.screenWidth << " x " << c.screenHeight << (c.highRes ? " high" : "");
    }
}

TEST_F(CaptureTest, CaptureDrawsTheCameraAtTheSizeAndPutsItsOwnTargetBack) {
    auto own = engine::RenderTexture::Create(8, 8);
    camera->SetTargetTexture(own);
    std::shared_ptr<engine::Texture2D> shot = ImageCapturer::CaptureImage(camera, 64, 48);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 64);
    EXPECT_EQ(shot->height(), 48);
    EXPECT_EQ(shot->GetPixel32(32, 24).ToString(), Color32(255, 0, 0, 255).ToString());
    EXPECT_EQ(shot->GetPixel32(2, 2).ToString(), Color32(0, 0, 255, 255).ToString());
    EXPECT_EQ(camera->targetTexture(), own);
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
}

TEST_F(CaptureTest, PngAndJpegFilesReadBackByContent) {
    std::shared_ptr<engine::Texture2D> png = ImageCapturer::CapturePNG(camera, 64, 48, dir / "new/shot.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->name(), "CapturePNG");
    auto pngBack = ReadBack(dir / "new/shot.png");
    EXPECT_EQ(pngBack->GetRawTextureData(), png->GetRawTextureData());  // lossless, folder made

    // JPEG at quality 100, also under the pet skin's ".png" name: read back by content.
    for (const std::string name : {"shot.jpg", "PetTexture.png"}) {
        ASSERT_TRUE(ImageCapturer::CaptureJPG(camera, 64, 48, dir / name, 100)) << name;
        EXPECT_EQ(FormatOf(dir / name), engine::ImageCodec::Format::Jpeg) << name;
        auto back = ReadBack(dir / name);
        ASSERT_EQ(back->width(), 64) << name;
        EXPECT_TRUE(Near(back->GetPixel32(32, 24), Color32(255, 0, 0, 255), 8)) << name;
        EXPECT_TRUE(Near(back->GetPixel32(2, 2), Color32(0, 0, 255, 255), 8)) << name;
    }
}

TEST_F(CaptureTest, WriteTextureEncodesByTheNamesExtension) {
    const struct {
        const char* name;
        engine::ImageCodec::Format format;
    } cases[] = {
        {"skin.png", engine::ImageCodec::Format::Png},  {"SKIN.PNG", engine::ImageCodec::Format::Png},
        {"photo.jpg", engine::ImageCodec::Format::Jpeg}, {"thumb", engine::ImageCodec::Format::Jpeg},
        {"png", engine::ImageCodec::Format::Jpeg},
    };
    auto texture = engine::Texture2D::Create(4, 4);
    texture->Fill(Color32(10, 200, 30, 255));
    for (const auto& c : cases) {
        ASSERT_TRUE(ImageCapturer::WriteTexture(texture.get(), dir / c.name)) << c.name;
        EXPECT_EQ(FormatOf(dir / c.name), c.format) << c.name;
    }
}

TEST_F(CaptureTest, FailuresAreReturnedWithTheirReasonAndLeaveEarlierFiles) {
    ASSERT_TRUE(engine::Files::WriteAllText(dir / "blocker", "a file where a folder should be"));
    ASSERT_TRUE(engine::Files::WriteAllText(dir / "kept.png", "earlier"));
    engine::LogCapture log;
    EXPECT_EQ(ImageCapturer::CapturePNG(camera, 64, 48, dir / "blocker/shot.png"), nullptr);
    EXPECT_FALSE(ImageCapturer::CaptureJPG(camera, 64, 48, dir / "blocker/shot.jpg", 90));
    EXPECT_TRUE(log.Contains("[ImageCapturer] Cannot write " + (dir / "blocker/shot.png")));
    EXPECT_TRUE(log.Contains("[ImageCapturer] Cannot write " + (dir / "blocker/shot.jpg")));
    EXPECT_FALSE(ImageCapturer::WriteTexture(nullptr, dir / "kept.png"));
    auto empty = engine::Texture2D::Create(0, 0);
    EXPECT_FALSE(ImageCapturer::WriteTexture(empty.get(), dir / "kept.png"));
    EXPECT_TRUE(log.Contains("[ImageCapturer] Cannot write " + (dir / "kept.png") + ": the 0 x 0 image could not be encoded as PNG."));
    EXPECT_EQ(engine::Files::ReadAllText(dir / "kept.png"), "earlier");
    EXPECT_EQ(ImageCapturer::CaptureImage(nullptr, 64, 48), nullptr);
    EXPECT_EQ(ImageCapturer::CaptureImage(camera, 0, 48), nullptr);
    EXPECT_TRUE(log.Contains("[ImageCapturer] Cannot capture: there is no camera."));
    EXPECT_TRUE(log.Contains("[ImageCapturer] Cannot capture ShotCamera at 0 x 48"));
    EXPECT_EQ(camera->targetTexture(), nullptr);
}

}  // namespace
