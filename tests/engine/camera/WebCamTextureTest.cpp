// The headless cameras: the device list and its option, pictures arriving at the requested size
// and rate, and what they film (a file's image scaled to cover, else the test pattern).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/WebCamSource.h"
#include "engine/camera/WebCamTexture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/platform/TempDir.h"

namespace {

using engine::Color32;
using engine::WebCamDevice;
using engine::WebCamSource;
using engine::WebCamTexture;

class WebCamTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng = std::make_unique<engine::Engine>();
        engine::Application::SetTargetFrameRate(60);
    }
    void TearDown() override { eng.reset(); }
    // The frames (1-based, counted from now) among the next `count` in which a picture arrived.
    std::vector<int> UpdatedFrames(const WebCamTexture& cam, int count) {
        std::vector<int> out;
        for (int i = 1; i <= count; ++i) {
            eng->Step();
            if (cam.didUpdateThisFrame()) out.push_back(i);
        }
        return out;
    }
    static std::shared_ptr<engine::Texture2D> Halves(int w, int h, Color32 left, Color32 right) {
        auto tex = engine::Texture2D::Create(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) tex->SetPixel32(x, y, x < w / 2 ? left : right);
        return tex;
    }
    static bool Is(Color32 c, int r, int g, int b) { return c.r == r && c.g == g && c.b == b; }

    std::unique_ptr<engine::Engine> eng;
};

TEST_F(WebCamTest, DeviceListsByDefaultAndFromTheOption) {
    ASSERT_EQ(WebCamTexture::devices().size(), 2u);
    EXPECT_EQ(WebCamTexture::devices()[0].name, "Back Camera");
    EXPECT_FALSE(WebCamTexture::devices()[0].isFrontFacing);
    EXPECT_EQ(WebCamTexture::devices()[1].name, "Front Camera");
    EXPECT_TRUE(WebCamTexture::devices()[1].isFrontFacing);

    struct Case {
        std::string list;
        std::vector<std::string> names;  // front-facing ones start with "Front"
        bool ok;
    };
    const Case cases[] = {
        {"rear,front", {"Back Camera", "Front Camera"}, true},
        {"front", {"Front Camera"}, true},
        {"front, rear,rear", {"Front Camera", "Back Camera", "Back Camera 2"}, true},
        {"none", {}, true},
        {"side", {}, false},
        {"", {}, false},
        {"rear,,front", {}, false},
        {"none,rear", {}, false},
    };
    for (const Case& c : cases) {
        std::vector<WebCamDevice> devices;
        std::string why;
        EXPECT_EQ(WebCamSource::ParseDevices(c.list, devices, why), c.ok) << c.list;
        EXPECT_EQ(c.ok, why.empty()) << c.list << ": " << why;
        std::vector<std::string> names;
        for (const auto& d : devices) {
            names.push_back(d.name);
            EXPECT_EQ(d.isFrontFacing, d.name.rfind("Front", 0) == 0) << d.name;
        }
        EXPECT_EQ(names, c.names) << c.list;
    }
}

TEST_F(WebCamTest, SixteenSquareUntilTheFirstPictureThenTheRequestedSizeAtTheRequestedRate) {
    WebCamTexture cam("Back Camera", 1280, 720, 30);
    EXPECT_EQ(cam.width(), 16);
    EXPECT_EQ(cam.height(), 16);
    EXPECT_FALSE(cam.isPlaying());
    cam.Play();
    EXPECT_TRUE(cam.isPlaying());
    EXPECT_EQ(cam.width(), 16);  // nothing arrives in the frame of Play
    EXPECT_FALSE(cam.didUpdateThisFrame());
    // 30 pictures a second in a 60-frame second: every other frame from the next one on.
    EXPECT_EQ(UpdatedFrames(cam, 8), (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(cam.width(), 1280);
    EXPECT_EQ(cam.height(), 720);
    EXPECT_EQ(cam.texture()->width(), 1280);
    EXPECT_EQ(cam.videoRotationAngle(), 0);
    EXPECT_FALSE(cam.videoVerticallyMirrored());

    WebCamTexture fast("Front Camera", 64, 48, 120);  // faster than the frames: one a frame
    fast.Play();
    WebCamTexture slow("Front Camera", 64, 48, 25);
    slow.Play();
    std::vector<int> slowFrames;
    int fastCount = 0;
    for (int i = 1; i <= 60; ++i) {
        eng->Step();
        fastCount += fast.didUpdateThisFrame();
        if (slow.didUpdateThisFrame()) slowFrames.push_back(i);
    }
    EXPECT_EQ(fastCount, 60);
    EXPECT_EQ(slowFrames.size(), 25u);  // the rate holds although frames do not divide it

    cam.Stop();
    EXPECT_TRUE(UpdatedFrames(cam, 3).empty());
    EXPECT_EQ(cam.width(), 1280);  // the last picture stays
}

TEST_F(WebCamTest, UnknownDevicesAndDestroyedTexturesStopQuietly) {
    {
        engine::LogCapture log;
        WebCamTexture lost("Side Camera", 64, 48, 30);
        lost.Play();
        EXPECT_FALSE(lost.isPlaying());
        EXPECT_TRUE(log.Contains("[WebCamTexture] Cannot play: no camera named 'Side Camera'.")) << log.Texts().size();
        WebCamTexture first("", 64, 48, 30);
        first.Play();
        EXPECT_EQ(first.deviceName(), "Back Camera");
        WebCamSource::SetDevices({});
        WebCamTexture none("Back Camera", 64, 48, 30);
        none.Play();
        EXPECT_FALSE(none.isPlaying());
        EXPECT_TRUE(log.Contains("[WebCamTexture] Cannot play: the device has no camera."));
    }
    // Textures destroyed while playing leave nothing behind for the frame.
    eng->StepFrames(3);
}

TEST_F(WebCamTest, FilmsTheNamedImageScaledToCoverElseTheTestPattern) {
    WebCamTexture cam("Back Camera", 40, 20, 60);
    cam.Play();
    eng->Step();
    const engine::Texture2D& pattern = *cam.texture();
    EXPECT_TRUE(Is(pattern.GetPixel32(0, 19), 255, 255, 255));  // the white bar at the top left
    EXPECT_TRUE(Is(pattern.GetPixel32(39, 19), 0, 0, 255));     // the blue one at the top right
    EXPECT_TRUE(Is(pattern.GetPixel32(0, 0), 0, 0, 0));         // the ramp starts black
    EXPECT_TRUE(Is(pattern.GetPixel32(39, 0), 255, 255, 255));  // and ends white

    // A 4 x 1 picture (red left half, green right) covering 40 x 20: scaled 20 times and cut to
    // its middle 2 x 1, so the left half is red and the right green.
    platform_test::TempDir dir;
    const auto halves = Halves(4, 1, Color32(255, 0, 0, 255), Color32(0, 255, 0, 255));
    ASSERT_TRUE(engine::Files::WriteAllBytes(dir / "in.png", halves->EncodeToPNG()));
    ASSERT_TRUE(engine::Files::WriteAllBytes(dir / "in.jpg", halves->EncodeToJPG(100)));
    ASSERT_TRUE(engine::Files::WriteAllText(dir / "notes.png", "not an image"));
    std::string why;
    ASSERT_TRUE(WebCamSource::LoadPicture(dir / "in.png", why)) << why;
    eng->Step();
    EXPECT_TRUE(Is(cam.texture()->GetPixel32(5, 10), 255, 0, 0));
    EXPECT_TRUE(Is(cam.texture()->GetPixel32(34, 10), 0, 255, 0));
    EXPECT_EQ(WebCamSource::PicturePath(), dir / "in.png");

    engine::LogCapture log;
    EXPECT_FALSE(WebCamSource::LoadPicture(dir / "notes.png", why));
    EXPECT_EQ(why, "'" + (dir / "notes.png") + "' is not a readable PNG or JPEG image");
    EXPECT_FALSE(WebCamSource::LoadPicture(dir / "missing.png", why));
    EXPECT_EQ(why, "cannot read '" + (dir / "missing.png") + "'");
    EXPECT_EQ(WebCamSource::PicturePath(), dir / "in.png");  // kept

    ASSERT_TRUE(WebCamSource::LoadPicture(dir / "in.jpg", why)) << why;  // by content
    eng->Step();
    const Color32 left = cam.texture()->GetPixel32(5, 10);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.g, 60);
}

// An image larger than the cameras film is kept at the size they film, scaled down whole: a
// 6000 x 1500 picture becomes 4096 x 1024 (a quarter of its memory), still red left and green
// right; one the cameras can film is kept as it is.
TEST_F(WebCamTest, ALargeImageIsKeptAtTheLargestSizeTheCamerasFilm) {
    platform_test::TempDir dir;
    ASSERT_TRUE(engine::Files::WriteAllBytes(dir / "wide.png",
                                             Halves(6000, 1500, Color32(255, 0, 0, 255), Color32(0, 255, 0, 255))->EncodeToPNG()));
    ASSERT_TRUE(engine::Files::WriteAllBytes(dir / "small.png", Halves(300, 200, Color32(255, 0, 0, 255), Color32(0, 255, 0, 255))->EncodeToPNG()));
    std::string why;
    int width = 0, height = 0;
    ASSERT_TRUE(WebCamSource::LoadPicture(dir / "wide.png", why)) << why;
    std::shared_ptr<const std::vector<uint8_t>> kept = WebCamSource::CurrentPicture(width, height);
    EXPECT_EQ(width, 4096);
    EXPECT_EQ(height, 1024);
    ASSERT_EQ(kept->size(), size_t{4096} * 1024 * 4);
    EXPECT_EQ((*kept)[0], 255);                       // red at the left
    EXPECT_EQ((*kept)[(4095 + 4096 * 1023) * 4 + 1], 255);  // green at the top right

    ASSERT_TRUE(WebCamSource::LoadPicture(dir / "small.png", why)) << why;
    WebCamSource::CurrentPicture(width, height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);
}

}  // namespace
