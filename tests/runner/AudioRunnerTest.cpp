// petapp's --audio-out and --log-audio: a run that plays a tone against one that plays nothing.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/runner/RunnerProcess.h"
#include "engine/audio/AudioClip.h"

namespace {

// Runs the same 30 frames once in a scene that plays a tone and once in one that does not, then
// loads the recorded WAV back and compares its loudest sample with what the scene should give. The
// log is checked too, so a tone that is logged but not recorded, or the reverse, fails.
TEST(AudioRunner, AudioOutHoldsTheRunsSoundOrSilence) {
    struct Case {
        const char* scene;
        bool sound;
    };
    const std::string dir = MakeTempDir("audio_out");
    for (const Case c : {Case{"AudioProbe", true}, Case{"Main", false}}) {
        SCOPED_TRACE(c.scene);
        const std::string wav = dir + "/" + c.scene + ".wav";
        ProcessResult run = RunPetapp("--data '" + dir + "/data' --scene " + c.scene + " --frames 30 --log-audio --audio-out '" +
                                      wav + "'");
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("[Audio] play Tone on Speaker") != std::string::npos, c.sound) << run.output;
        EXPECT_EQ(run.output.find("WARNING [Audio]"), std::string::npos) << run.output;

        std::string error;
        auto clip = engine::AudioClip::Load(wav, "out", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->frequency(), 48000);
        // 800 samples at 48000 Hz last 1/60 s, one frame, so 30 frames give 24000 samples, half a
        // second.
        EXPECT_EQ(clip->samples(), 30 * 800);
        float peak = 0.0f;
        for (float s : clip->data()) peak = std::max(peak, std::abs(s));
        // The tone's peak has a margin of 0.01; silence must be exact zeros.
        if (c.sound)
            EXPECT_NEAR(peak, 0.5f, 0.01f);
        else
            EXPECT_EQ(peak, 0.0f);
    }
}

}  // namespace
