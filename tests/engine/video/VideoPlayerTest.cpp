/*
 * Drives a VideoPlayer through prepare, play, pause, seek, stop and failure by stepping an engine.
 * The fixture's listeners turn the player's callbacks into strings in one list, so a test can
 * check which events came, in what order and how often. The picture is checked through BlocksOf,
 * which reads the frame number drawn into the clip itself, so frame() and what is shown are tested
 * separately. Sound is checked through the source's time and the mixer's last block. A step is a
 * sixtieth of a second, so a clip of 30 frames a second moves on one frame every two steps.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/platform/TempDir.h"

namespace {

using engine::VideoPlayer;

const std::string kClip = std::string(PETAPP_ASSETS_DIR) + "/lab_bath_time.mp4";  // 240 frames, 8 s

// The frame number that the blocks along the picture's bottom edge spell (ten 64-pixel blocks,
// white for 1, the leftmost the highest bit); -1 when a block is neither white nor black.
int BlocksOf(const engine::RenderTexture& target) {
    const auto& px = target.pixelData();
    if (target.width() != 640 || target.height() != 360 || px.empty()) return -1;
    int n = 0;
    for (int b = 0; b < 10; ++b) {
        // Samples the middle of each block: row 12, near the bottom because the rows are stored
        // from the bottom up, and columns 32, 96 and so on to 608, at four bytes a pixel.
        const size_t at = (static_cast<size_t>(12) * 640 + static_cast<size_t>(b * 64 + 32)) * 4;
        const int grey = px[at];
        if (grey > 64 && grey < 192) return -1;
        // Each block shifts the number up by one bit: 0011101111 gives 128 + 64 + 32 + 8 + 4 + 2 +
        // 1 = 239.
        n = n * 2 + (grey >= 192 ? 1 : 0);
    }
    return n;
}

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng = std::make_unique<engine::Engine>();
        object = engine::GameObject::Create("Video");
        // Inactive until the fields below are set, so that the player is activated with
        // PlayOnAwake off and a built-in clip of 2 s * 30 = 60 frames.
        object->SetActive(false);
        sound = object->AddComponent<engine::AudioSource>();
        player = object->AddComponent<VideoPlayer>();
        player->PlayOnAwake = false;
        player->ClipLength = 2.0f;
        player->FrameRate = 30.0f;
        object->SetActive(true);
        player->AddPrepareCompletedListener([this](VideoPlayer*) { events.push_back("prepared"); });
        player->AddSeekCompletedListener([this](VideoPlayer*) { events.push_back("seeked"); });
        player->AddErrorListener([this](VideoPlayer*, const std::string& m) { events.push_back("error " + m); });
        player->AddEndReachedListener([this](VideoPlayer*) { events.push_back("end"); });
    }

    // The shipped clip, prepared, drawing into a 640 x 360 target, its sound on `sound`.
    void PrepareClip() {
        target = engine::RenderTexture::Create(640, 360);
        player->targetTexture = target;
        player->SetTargetAudioSource(0, sound);
        player->SetUrl(kClip);
        player->Prepare();
        // One step is enough for the prepared event. The list is then emptied, so that a test sees
        // just its own events.
        eng->Step();
        ASSERT_EQ(events, (std::vector<std::string>{"prepared"}));
        events.clear();
    }

    std::unique_ptr<engine::Engine> eng;
    // These plain pointers belong with the current engine: after a new one is made, SetUp has to
    // run again to replace them.
    engine::GameObject* object = nullptr;
    engine::AudioSource* sound = nullptr;
    VideoPlayer* player = nullptr;
    std::shared_ptr<engine::RenderTexture> target;
    std::vector<std::string> events;
    platform_test::TempDir dir;
};

TEST_F(VideoPlayerTest, PreparingAFileRaisesOneEventForGoodAndBadFiles) {
    auto bytes = engine::Files::ReadAllBytes(kClip);
    ASSERT_TRUE(bytes);
    const std::string truncated = dir / "truncated.mp4";
    ASSERT_TRUE(engine::Files::WriteAllBytes(truncated, std::vector<uint8_t>(bytes->begin(), bytes->begin() + bytes->size() / 2)));
    const std::string text = dir / "notes.mp4";
    ASSERT_TRUE(engine::Files::WriteAllText(text, "not a video at all"));
    const std::string oneByte = dir / "one.mp4";
    ASSERT_TRUE(engine::Files::WriteAllText(oneByte, "x"));

    struct Case {
        std::string file;
        std::string event;  // the start of the one event raised
    };
    const Case cases[] = {
        {kClip, "prepared"},
        {dir / "missing.mp4", "error Cannot read file: " + (dir / "missing.mp4")},
        {truncated, "error Truncated file"},
        {text, "error Not a video file"},
        {oneByte, "error Not a video file"},
    };
    // The same player takes the files in turn, the good one first, so the bad ones also show that
    // an earlier success does not linger in isPrepared and isPlaying.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        events.clear();
        player->SetUrl(c.file);
        // Play is called without Prepare, so the player has to prepare by itself. Three steps
        // leave time for an unwanted second event to show up.
        player->Play();
        eng->StepFrames(3);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].rfind(c.event, 0), 0u) << events[0];
        const bool good = c.event == "prepared";
        EXPECT_EQ(player->isPrepared(), good);
        EXPECT_EQ(player->isPlaying(), good);
        if (!good) {
            EXPECT_NE(events[0].find(c.file), std::string::npos) << "the message names the file";
        }
    }
}

// A copy of the shipped clip whose data goes bad from half way through: the index is whole (it
// prepares, every frame counted) but the NAL lengths in that stretch read as 0xFFFFFFFF, which the
// decoder refuses. The sound there is spoiled too, so a player of it takes no audio track (its
// sound, decoded whole at prepare, would fail the prepare instead).
std::string DamagedCopy(const std::string& path) {
    auto bytes = engine::Files::ReadAllBytes(kClip);
    if (!bytes) return "";
    std::vector<uint8_t> b(bytes->begin(), bytes->end());
    // Reads a big-endian 32-bit number, the way MP4 stores its box sizes. It checks no bounds:
    // four bytes must be left from the given position.
    auto u32 = [&](size_t at) { return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3]; };
    size_t at = 0;
    // Walks the top-level boxes, each a size and a four-letter type, until it meets mdat, which
    // holds the media data. The size counts the 8 header bytes, so a smaller one ends the search;
    // a size of 0 would otherwise keep the loop in place.
    while (at + 8 <= b.size() && !(b[at + 4] == 'm' && b[at + 5] == 'd' && b[at + 6] == 'a' && b[at + 7] == 't')) {
        if (u32(at) < 8) return "";
        at += u32(at);
    }
    if (at + 8 > b.size()) return "";
    const size_t from = at + 8, end = std::min(b.size(), at + u32(at));
    // Bytes are overwritten but none moved, so the offsets in the index stay right. With 1000 data
    // bytes starting at 100, the fill runs from 600 up to, but not including, 850, and the last
    // quarter is left alone.
    std::fill(b.begin() + static_cast<std::ptrdiff_t>(from + (end - from) / 2), b.begin() + static_cast<std::ptrdiff_t>(from + (end - from) * 3 / 4),
              uint8_t{0xFF});
    return engine::Files::WriteAllBytes(path, b) ? path : "";
}

TEST_F(VideoPlayerTest, ADecodeFailureWhilePlayingReportsOnceAndStopsThePlayer) {
    const std::string damaged = DamagedCopy(dir / "damaged.mp4");
    ASSERT_FALSE(damaged.empty());
    target = engine::RenderTexture::Create(640, 360);
    player->targetTexture = target;
    player->SetUrl(damaged);
    player->Play();
    eng->Step();
    ASSERT_EQ(events, (std::vector<std::string>{"prepared"}));
    EXPECT_EQ(player->frameCount(), 240);
    events.clear();

    // The limit of 600 steps is ten seconds, longer than the clip, so the loop ends even if no
    // event comes.
    for (int i = 0; i < 600 && events.empty(); ++i) eng->Step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "error Cannot decode file (decoding failed (Invalid data found when processing input)): " + damaged);
    EXPECT_GT(player->frame(), 100) << "the good first half played";
    EXPECT_LT(player->frame(), 239);
    EXPECT_FALSE(player->isPlaying());
    // A failed decode stops the playing but leaves the file prepared, unlike a failed prepare.
    EXPECT_TRUE(player->isPrepared());
    const int lastShown = BlocksOf(*target);

    // Nothing more from it: no second error, no play, no seek reported done.
    player->Play();
    player->SetFrame(10);
    eng->StepFrames(30);
    EXPECT_EQ(events.size(), 1u) << events.back();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(BlocksOf(*target), lastShown) << "the picture stays";

    // Another file plays again.
    player->SetUrl(kClip);
    player->Play();
    eng->StepFrames(30);
    // The list was not cleared: the first entry is the old error, the second comes from the new
    // file.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back(), "prepared");
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, PreparedFileKnowsItsCountRateSizeAndLength) {
    PrepareClip();
    EXPECT_EQ(player->frameCount(), 240);
    EXPECT_FLOAT_EQ(player->frameRate(), 30.0f);
    EXPECT_EQ(player->width(), 640);
    EXPECT_EQ(player->height(), 360);
    EXPECT_DOUBLE_EQ(player->length(), 8.0);
    // Preparing alone already draws frame 0; nothing has been played or sought.
    EXPECT_EQ(BlocksOf(*target), 0);
    ASSERT_TRUE(sound->clip());
    EXPECT_EQ(sound->clip()->frequency(), 48000);
    EXPECT_EQ(sound->clip()->channels(), 2);
    EXPECT_NEAR(sound->clip()->length(), 8.0f, 0.05f);
}

TEST_F(VideoPlayerTest, SeeksShowTheFrameTheirBlocksName) {
    PrepareClip();
    struct Case {
        int64_t seek;
        int64_t frame;  // frame() after it
        int shown;      // the picture's blocks
    };
    // In this order: forward within a keyframe's group, to a keyframe, just past it, to the
    // last, beyond the end, then back.
    const Case cases[] = {{0, 0, 0}, {29, 29, 29}, {30, 30, 30}, {31, 31, 31}, {91, 91, 91},
                          {239, 239, 239}, {500, 240, 239}, {240, 240, 239}, {5, 5, 5}, {-3, 0, 0}};
    // A seek past the end is clamped to 240, the count itself, while the last picture is 239, so
    // 500 leaves frame() at 240 and shows 239. A negative seek goes to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seek);
        events.clear();
        player->SetFrame(c.seek);
        eng->Step();
        EXPECT_EQ(events, (std::vector<std::string>{"seeked"}));
        EXPECT_EQ(player->frame(), c.frame);
        EXPECT_EQ(BlocksOf(*target), c.shown);
    }
}

TEST_F(VideoPlayerTest, TwoSeeksInOneFrameKeepTheLastAndReportOnce) {
    PrepareClip();
    player->SetFrame(200);
    player->SetFrame(45);
    eng->Step();
    EXPECT_EQ(events, (std::vector<std::string>{"seeked"}));
    EXPECT_EQ(BlocksOf(*target), 45);
    // Two more steps would bring out a late event for the dropped seek to 200.
    eng->StepFrames(2);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(VideoPlayerTest, EndComesOnceAtTheLastFrameNotBefore) {
    PrepareClip();
    player->Play();
    // 8 s at 60 frames a second: the last frame shows from 7.967 s, the end comes at 8 s.
    eng->StepFrames(478);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(BlocksOf(*target), 239);
    EXPECT_TRUE(player->isPlaying());
    eng->StepFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
    EXPECT_FALSE(player->isPlaying());
    eng->StepFrames(10);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
    EXPECT_EQ(BlocksOf(*target), 239);
}

TEST_F(VideoPlayerTest, PauseKeepsPictureAndSoundStillAndStopRewinds) {
    PrepareClip();
    player->Play();
    eng->StepFrames(60);  // one second: frame 30
    EXPECT_TRUE(sound->isPlaying());
    player->Pause();
    eng->Step();
    const int shown = BlocksOf(*target);
    const float heard = sound->time();
    EXPECT_NEAR(shown, 30, 1);
    EXPECT_NEAR(heard, player->time(), 1.0f / 30.0f);
    eng->StepFrames(30);
    EXPECT_EQ(BlocksOf(*target), shown);
    EXPECT_FLOAT_EQ(sound->time(), heard);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_TRUE(sound->isPaused());
    // A paused source must add nothing to the mix, not only report that it is paused.
    for (float v : engine::Services::Get<engine::AudioMixer>().lastBlock()) ASSERT_EQ(v, 0.0f);

    player->Play();  // on from where it stood, the sound with it
    eng->StepFrames(30);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_NEAR(sound->time(), player->time(), 1.0f / 30.0f);
    EXPECT_GT(BlocksOf(*target), shown);

    // Unlike Pause, Stop goes back to the start: one step later frame 0 is drawn and the sound's
    // time is zero.
    player->Stop();
    eng->Step();
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(BlocksOf(*target), 0);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(sound->time(), 0.0f);
}

TEST_F(VideoPlayerTest, SoundFollowsASeek) {
    PrepareClip();
    player->Play();
    eng->StepFrames(10);
    player->SetFrame(150);
    eng->Step();
    // Frame 150 at 30 frames a second is 5 s.
    EXPECT_NEAR(sound->time(), 5.0f, 1.0f / 30.0f);
    eng->StepFrames(30);
    EXPECT_NEAR(sound->time(), player->time(), 1.0f / 30.0f);
}

TEST_F(VideoPlayerTest, HalfVolumeHalvesTheMixedSamples) {
    std::vector<float> blocks[2];
    const float volumes[] = {1.0f, 0.5f};
    for (int i = 0; i < 2; ++i) {
        if (i > 0) {
            // The old engine must be gone before SetUp builds the next, since plain assignment
            // would construct the new one while the old still lived. The list is emptied because
            // PrepareClip expects "prepared" to be its only entry.
            eng.reset();
            events.clear();
            SetUp();
        }
        sound->SetVolume(volumes[i]);
        PrepareClip();
        player->Play();
        eng->StepFrames(20);
        blocks[i] = engine::Services::Get<engine::AudioMixer>().lastBlock();
    }
    ASSERT_EQ(blocks[0].size(), blocks[1].size());
    float peak = 0.0f;
    for (size_t k = 0; k < blocks[0].size(); ++k) {
        // Both runs take the same steps from a fresh start, so sample k of one block matches
        // sample k of the other.
        EXPECT_NEAR(blocks[1][k], blocks[0][k] * 0.5f, 1e-6f);
        peak = std::max(peak, std::abs(blocks[0][k]));
    }
    // Without this, two silent blocks would pass, since half of zero is zero.
    EXPECT_GT(peak, 0.2f) << "the clip's tone sounds";
}

TEST_F(VideoPlayerTest, NoTargetNoConversionAndTheSplashClipCountsItsLength) {
    player->SetUrl(kClip);
    player->Prepare();
    eng->Step();
    player->SetFrame(100);
    eng->Step();
    EXPECT_EQ(player->frame(), 100);

    // A clip without a file: ClipLength at FrameRate, as the splash plays it.
    player->SetUrl("");
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->frameCount(), 60);
    EXPECT_EQ(player->width(), 0);
    events.clear();
    player->Play();
    // 1.9 s is short of the 2 s ClipLength; the next 0.2 s makes 2.1 s and passes it.
    eng->StepSeconds(1.9f);
    EXPECT_TRUE(events.empty());
    eng->StepSeconds(0.2f);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
}

TEST_F(VideoPlayerTest, MissingFileReportsAnErrorAndNeverPlays) {
    player->SetUrl(dir / "missing.mp4");
    player->Play();
    eng->StepFrames(3);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "error Cannot read file: " + (dir / "missing.mp4"));
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, BuiltInClipIsPreparedAndListenersCanBeRemoved) {
    EXPECT_TRUE(player->isPrepared());
    EXPECT_EQ(player->frameCount(), 60);
    const int id = player->AddEndReachedListener([this](VideoPlayer*) { events.push_back("second end"); });
    EXPECT_TRUE(player->RemoveListener(id));
    EXPECT_FALSE(player->RemoveListener(id));
    player->SetFrame(45);
    // For the built-in clip the new frame can be read at once, without a step.
    EXPECT_EQ(player->frame(), 45);
    player->SetFrame(500);  // clamped to the clip
    EXPECT_EQ(player->frame(), 60);
    player->SetFrame(0);
    player->Play();
    eng->StepSeconds(2.1f);
    // The three SetFrame calls before the first step give one "seeked", and the removed listener
    // adds no "second end".
    EXPECT_EQ(events, (std::vector<std::string>{"seeked", "end"}));
}

}  // namespace
