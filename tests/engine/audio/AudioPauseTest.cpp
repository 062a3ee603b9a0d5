// Pausing a source: the position held through mixed frames, un-paused on from there, and what
// forgets a pause.

#include <gtest/gtest.h>

#include "tests/engine/audio/AudioTestKit.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace {

class AudioPauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(audiotest::RampClip("Ramp", 48000));
    }
    // Left channel of output frame 0 of the last frame's block.
    float First() { return engine::Services::Get<engine::AudioMixer>().lastBlock().at(0); }

    engine::Engine engine_;
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioPauseTest, PauseHoldsThePositionAndUnPausePlaysOnFromIt) {
    source->Play();
    engine_.StepFrames(3);  // 3 x 800 frames
    source->Pause();
    EXPECT_TRUE(source->isPaused());
    EXPECT_FALSE(source->isPlaying());
    const float at = source->time();
    EXPECT_FLOAT_EQ(at, 2400.0f / 48000.0f);
    engine_.StepFrames(5);
    EXPECT_FLOAT_EQ(source->time(), at);
    EXPECT_EQ(First(), 0.0f);

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    engine_.Step();
    EXPECT_FLOAT_EQ(First(), audiotest::Ramp(2400));
    EXPECT_FLOAT_EQ(source->time(), 3200.0f / 48000.0f);
}

TEST_F(AudioPauseTest, UnPauseNeedsAPauseAndPlayOrStopForgetIt) {
    source->UnPause();  // never played
    EXPECT_FALSE(source->isPlaying());

    struct Case {
        const char* name;
        bool stop;     // Stop after the pause, else Play
        bool playing;  // after UnPause
        float time;    // seconds after UnPause
    };
    const Case cases[] = {
        {"stop", true, false, 0.0f},
        {"play", false, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source->Play();
        engine_.StepFrames(2);
        source->Pause();
        if (c.stop) {
            source->Stop();
        } else {
            source->Play();
        }
        EXPECT_FALSE(source->isPaused());
        source->UnPause();
        EXPECT_EQ(source->isPlaying(), c.playing);
        EXPECT_FLOAT_EQ(source->time(), c.time);
        source->Stop();
    }
}

}  // namespace
