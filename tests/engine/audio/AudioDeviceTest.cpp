// SDL's "dummy" device: its queue stays bounded when blocks come faster than it plays, and an
// open device leaves the mix as it is without one.

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/audio/AudioTestKit.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace {

TEST(AudioDevice, QueueDropsTheOldestWhenFull) {
    std::string error;
    auto device = engine::AudioDevice::Open("dummy", 48000, 2, 12000, error);
    ASSERT_TRUE(device) << error;
    const std::vector<float> block(800 * 2, 0.25f);
    for (int i = 0; i < 150; ++i) device->Queue(block.data(), 800);  // 10 times what it holds
    EXPECT_LE(device->queuedFrames(), 12000);
    // It plays in real time: in the moment the pushes took it took at most a few thousand frames.
    EXPECT_GE(device->droppedFrames(), 8 * 12000);
}

TEST(AudioDevice, AnOpenDeviceLeavesTheMixAlone) {
    std::vector<std::vector<float>> blocks;
    for (bool withDevice : {false, true}) {
        engine::Engine engine;
        engine::LogCapture log;
        auto& mixer = engine::Services::Get<engine::AudioMixer>();
        if (withDevice) {
            ASSERT_TRUE(mixer.OpenDevice("dummy"));
        }
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(audiotest::RampClip("Ramp", 1000));
        source->SetLoop(true);
        source->Play();
        engine.StepFrames(10);
        blocks.push_back(mixer.lastBlock());
        EXPECT_EQ(mixer.mixedFrames(), 8000);
        EXPECT_TRUE(log.Lines().empty());
    }
    EXPECT_EQ(blocks[0], blocks[1]);
}

}  // namespace
