#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempDir.h"

namespace {

using engine::VideoPlayer;

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng = std::make_unique<engine::Engine>();
        object = engine::GameObject::Create("Video");
        object->SetActive(false);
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

    std::unique_ptr<engine::Engine> eng;
    engine::GameObject* object = nullptr;
    VideoPlayer* player = nullptr;
    std::vector<std::string> events;
    platform_test::TempDir dir;
};

TEST_F(VideoPlayerTest, FileClipPreparesInTheNextFrameThenPlaysSeeksAndEnds) {
    const std::string file = dir / "clip.mp4";
    ASSERT_TRUE(engine::Files::WriteAllText(file, "x"));
    player->SetUrl(file);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->frameCount(), 0);
    player->SetFrame(10);  // ignored while not prepared
    player->Play();        // prepares first
    EXPECT_FALSE(player->isPlaying());
    eng->Step();
    EXPECT_TRUE(player->isPrepared());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"prepared"}));
    EXPECT_EQ(player->frameCount(), 60);

    player->SetFrame(45);
    EXPECT_EQ(player->frame(), 45);
    player->SetFrame(500);  // clamped to the clip
    EXPECT_EQ(player->frame(), 60);
    player->SetFrame(30);
    eng->Step();
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "seeked"}));
    eng->StepSeconds(1.1f);
    EXPECT_EQ(events.back(), "end");
    EXPECT_FALSE(player->isPlaying());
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
    player->Play();
    eng->StepSeconds(2.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
}

}  // namespace
