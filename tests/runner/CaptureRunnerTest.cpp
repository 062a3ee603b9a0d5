// petapp's capture of the main camera into files, its failures, and the cameras' option and
// picture command.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "tests/runner/RunnerProcess.h"

namespace {

// Has petapp write captures to files, then decodes them and checks the size and a few pixels whose
// place follows from the camera's scale. The reader compares the file's signature with the
// expected format, since LoadImage is not told which one to expect; when the file is missing it
// returns a 0 x 0 image, which the callers' size checks reject. The second test covers captures
// that fail while the script runs and arguments that are refused.
engine::Texture2D ReadCapture(const std::string& path, engine::ImageCodec::Format format) {
    engine::Texture2D image(0, 0);
    auto bytes = engine::Files::ReadAllBytes(path);
    EXPECT_TRUE(bytes) << path;
    if (!bytes) return image;
    EXPECT_EQ(engine::ImageCodec::Sniff(bytes->data(), bytes->size()), format) << path;
    EXPECT_TRUE(image.LoadImage(*bytes)) << path;
    return image;
}

TEST(CaptureRunner, WritesTheMainCameraAtTheFourByThreeSize) {
    const std::string dir = MakeTempDir("captures");
    ProcessResult r = RunPetapp("--scene RenderProbe --screen 2400x1080 --data '" + MakeTempDir("capdata") + "' --script -",
                                "frames 5\ncapture \"" + dir + "/shot.png\"\ncapture \"" + dir +
                                    "/shot.jpg\"\ncapture \"" + dir + "/small.png\" 320 240\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // 1440 x 1080 showing the probe's 10 units high: 108 pixels a unit, the origin at the centre.
    engine::Texture2D png = ReadCapture(dir + "/shot.png", engine::ImageCodec::Format::Png);
    ASSERT_EQ(png.width(), 1440);
    ASSERT_EQ(png.height(), 1080);
    // 720 - 3 * 108 = 396, so this is the pixel three units left of the centre at mid height.
    EXPECT_EQ(png.GetPixel32(720 - 3 * 108, 540).ToString(), "RGBA(255, 235, 4, 255)");  // the yellow quad
    EXPECT_EQ(png.GetPixel32(20, 20).ToString(), "RGBA(0, 0, 0, 255)");
    engine::Texture2D jpg = ReadCapture(dir + "/shot.jpg", engine::ImageCodec::Format::Jpeg);
    ASSERT_EQ(jpg.width(), 1440);
    ASSERT_EQ(jpg.height(), 1080);
    // JPEG is lossy, so only a red close to 255 is asked for, not the exact colour.
    EXPECT_GT(jpg.GetPixel32(720 - 3 * 108, 540).r, 240);
    EXPECT_EQ(ReadCapture(dir + "/small.png", engine::ImageCodec::Format::Png).width(), 320);
}

TEST(CaptureRunner, FailuresFailTheLineWithTheReason) {
    const std::string dir = MakeTempDir("capfail");
    // A plain file with a folder's name makes the path below it unusable, a different case from a
    // folder that was never made.
    ASSERT_TRUE(engine::Files::WriteAllText(dir + "/blocker", "a file where a folder should be"));
    struct Case {
        std::string args, line, reason;
    };
    const Case cases[] = {
        {"--scene RenderProbe", "capture \"" + dir + "/blocker/shot.png\"",
         "the folder '" + dir + "/blocker' does not exist"},
        {"--scene RenderProbe", "capture \"" + dir + "/new/shot.png\"", "the folder '" + dir + "/new' does not exist"},
        {"", "capture \"" + dir + "/main.png\"", "no enabled camera is tagged MainCamera"},
        {"", "camera \"" + dir + "/blocker\"", "'" + dir + "/blocker' is not a readable PNG or JPEG image"},
    };
    for (const Case& c : cases) {
        ProcessResult r = RunPetapp(c.args + " --data '" + MakeTempDir("capfaildata") + "' --script -", "frames 5\n" + c.line + "\n");
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_TRUE(Has(r, "petapp: line 2 failed: " + c.reason)) << r.output;
    }
    // A width without a height is refused with status 2, unlike the 1 of a command that fails as
    // it runs.
    EXPECT_EQ(RunPetapp("--script -", "capture \"x.png\" 10\n").status, 2);
    // The failed capture must not have created the missing folder on the way.
    EXPECT_FALSE(engine::Files::DirectoryExists(dir + "/new"));
    ProcessResult bad = RunPetapp("--cameras rear,side --frames 1");
    EXPECT_EQ(bad.status, 2) << bad.output;
    EXPECT_TRUE(Has(bad, "unknown camera 'side'")) << bad.output;
}

}  // namespace
