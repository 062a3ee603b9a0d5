// petapp on the probe scenes "VideoProbe" and "InputProbe": the `video` and `mouse` commands, a
// seek seen in a screenshot, the end and the sound of a clip played through, a truncated file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/runner/RunnerProcess.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture2D.h"

namespace {

// The frame number the blocks along the bottom of a 640 x 360 screenshot spell, -1 when unclear.
int ShotBlocks(const std::string& png) {
    auto bytes = engine::Files::ReadAllBytes(png);
    if (!bytes) return -1;
    engine::Texture2D shot(0, 0);
    // The sample points below are fixed pixels, so a screenshot of another size would be read in
    // the wrong places; it counts as unclear.
    if (!shot.LoadImage(*bytes) || shot.width() != 640 || shot.height() != 360) return -1;
    int n = 0;
    for (int b = 0; b < 10; ++b) {
        // Ten blocks of 64 pixels fill the 640 columns. The sample is taken at the middle of a
        // block, 12 rows up, away from its edges.
        const int grey = shot.GetPixel32(b * 64 + 32, 12).g;
        // Up to 64 counts as 0 and from 192 as 1; a value between them makes the whole number
        // unclear, so a blurred block is not guessed.
        if (grey > 64 && grey < 192) return -1;
        // The leftmost block is the highest bit: frame 90 reads as 0001011010.
        n = n * 2 + (grey >= 192 ? 1 : 0);
    }
    return n;
}

// The screen size is the one ShotBlocks demands, so the two must change together.
std::string VideoArgs(const std::string& dir) {
    return "--scene VideoProbe --screen 640x360 --data '" + dir + "/data' --script -";
}

TEST(VideoRunner, SeekShowsItsFrameTheSameInTwoRuns) {
    const std::string dir = MakeTempDir("video_seek");
    std::vector<uint8_t> shots[2];
    for (int run = 0; run < 2; ++run) {
        const std::string png = dir + "/seek" + std::to_string(run) + ".png";
        // Each expect line stands one frame after its command, so both the preparing and the seek
        // must be finished within that frame. The screenshot comes only after the seek has
        // reported its end.
        ProcessResult r = RunPetapp(VideoArgs(dir),
                                    "frames 5\nvideo \"lab_bath_time.mp4\"\nframes 1\n"
                                    "expect \"[VideoProbe] prepared frames=240\"\n"
                                    "video seek 90\nframes 1\nexpect \"[VideoProbe] seek complete 90\"\n"
                                    "screenshot \"" + png + "\"\nstate \"ProbeVideo\"\n");
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_TRUE(Has(r, "state ProbeVideo VideoPlayer url=\"")) << r.output;
        // Frame 90 at 3.000 seconds means 30 frames a second. The clip is not playing, so the seek
        // alone must have brought up the picture.
        EXPECT_TRUE(Has(r, "prepared=1 playing=0 frame=90 count=240 time=3.000 size=640x360")) << r.output;
        EXPECT_EQ(ShotBlocks(png), 90);
        auto bytes = engine::Files::ReadAllBytes(png);
        ASSERT_TRUE(bytes);
        shots[run] = *bytes;
    }
    // Compares the PNG files byte by byte, which covers the whole picture and not just the blocks.
    EXPECT_EQ(shots[0], shots[1]);
}

TEST(VideoRunner, PlayingThroughEndsOnceWithSound) {
    const std::string dir = MakeTempDir("video_play");
    const std::string wav = dir + "/sound.wav";
    // The 240 frames last 8 seconds at 30 a second, which fits into the limit of 10. The second
    // after the end gives a repeated end line time to appear, so that the count below can notice
    // it.
    ProcessResult r = RunPetapp(VideoArgs(dir) + " --audio-out '" + wav + "'",
                                "frames 5\nvideo \"lab_bath_time.mp4\"\nvideo play\nuntil \"[VideoProbe] end\" 10\nseconds 1\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(CountOf(r.output, "[VideoProbe] end"), 1) << r.output;
    EXPECT_FALSE(Has(r, "[VideoProbe] error")) << r.output;
    std::string error;
    auto clip = engine::AudioClip::Load(wav, "out", error);
    ASSERT_TRUE(clip) << error;
    float peak = 0.0f;
    for (float s : clip->data()) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.1f);  // the clip's tone at half volume
}

TEST(VideoRunner, TruncatedFileByAbsolutePathLogsTheErrorAndStaysUnprepared) {
    const std::string dir = MakeTempDir("video_truncated");
    auto bytes = engine::Files::ReadAllBytes(std::string(PETAPP_ASSETS_DIR) + "/lab_bath_time.mp4");
    ASSERT_TRUE(bytes);
    const std::string cut = dir + "/cut.mp4";
    // The first third keeps the beginning of the clip and loses the rest, so the file exists and
    // can be opened but is incomplete.
    ASSERT_TRUE(engine::Files::WriteAllBytes(cut, std::vector<uint8_t>(bytes->begin(), bytes->begin() + bytes->size() / 3)));
    ProcessResult r = RunPetapp(VideoArgs(dir), "frames 5\nvideo \"" + cut + "\"\nframes 2\nstate \"ProbeVideo\"\n");
    // A clip that cannot be read is only logged and the script goes on to its end, whereas a video
    // line without a player, tested below, ends the run with status 1.
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(CountOf(r.output, "[VideoProbe] error Truncated file"), 1) << r.output;
    EXPECT_TRUE(Has(r, "prepared=0")) << r.output;
}

TEST(VideoRunner, VideoLineWithoutAPlayerFails) {
    ProcessResult r = RunPetapp("--scene InputProbe --data '" + MakeTempDir("video_none") + "' --script -", "frames 5\nvideo play\n");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_TRUE(Has(r, "no active video player")) << r.output;
}

TEST(InputRunner, KeysAndMouseEachLogTheirLineOnce) {
    // Here "key up" means the arrow key, not a release. The mouse is released at another point
    // than it was moved to, so the last expected line shows that the release reports its own
    // position.
    ProcessResult r = RunPetapp("--scene InputProbe --data '" + MakeTempDir("input_probe") + "' --script -",
                                "frames 5\nkey space\nkey up\nkey q\nmouse down 100 200\nmouse move 110 210\nmouse up 120 220\nframes 3\n");
    ASSERT_EQ(r.status, 0) << r.output;
    for (const char* line : {"[InputProbe] key Space down", "[InputProbe] key UpArrow down", "[InputProbe] key Q down",
                             "[InputProbe] mouse 0 down 100 200", "[InputProbe] mouse 0 up 120 220"})
        EXPECT_EQ(CountOf(r.output, line), 1) << line << "\n" << r.output;
}

}  // namespace
