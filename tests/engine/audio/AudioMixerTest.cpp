// The mixer against the frame clock: when a clip ends, looping, attenuation by distance blended by
// spatial blend, overlapping one-shots, and sample counts that add up over frames.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/audio/AudioTestKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioRolloffMode;
using engine::AudioSource;
using engine::Vector3;

namespace {

// Plays clips of known samples on a live engine, steps it frame by frame, and compares the mixer's
// last block and the source's state with values worked out by hand. Sources are made through the
// fixture, and a Step has to come between a change and a look at the block, because the block
// holds what the last mix produced. Unless a test sets a frame rate, it counts on 800 output
// frames of 48000 Hz per step. The block is interleaved stereo, so output frame i sits at 2 * i
// and 2 * i + 1.
class AudioMixerTest : public ::testing::Test {
protected:
    // Runs while engine_ is still alive, since the fixture's members go only after TearDown. The
    // frame rate is set on Application, not on engine_, so a new engine alone would not undo it.
    void TearDown() override { engine::Application::Reset(); }

    // The position is set before the source is added, so a source starts where the test wants it.
    // Tests that reuse a name destroy the game object and step once before they make the next.
    AudioSource* Source(const std::string& name, const Vector3& at = Vector3::Zero()) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<AudioSource>();
    }
    AudioMixer& Mixer() { return engine::Services::Get<AudioMixer>(); }
    // Left channel of output frame i of the last frame's block.
    float Out(size_t i) { return Mixer().lastBlock().at(2 * i); }

    // A member of the fixture, so each test starts with a new engine, and it exists before
    // Source() or Mixer() is called.
    engine::Engine engine_;
};

// A clip played between frames stops in the frame whose mix reaches its end: isPlaying is true
// after one frame less.
TEST_F(AudioMixerTest, ClipStopsInTheFrameItsLengthEnds) {
    struct Case {
        int fps, frequency, frames;
        float pitch;
        // The first step after which the source no longer plays: frames / frequency / pitch * fps,
        // rounded up. 12001 samples at 48000 Hz and 60 fps give 15.001, so 16.
        int endFrame;
    };
    const Case cases[] = {
        {60, 48000, 12000, 1, 15},  // 0.25 s: exactly 15 frames of 800 samples
        {60, 48000, 12001, 1, 16},  // one sample more takes a frame more
        {60, 44100, 11025, 1, 15},  // resampled, 0.25 s
        {60, 22050, 5513, 1, 16},   // resampled, a little over 0.25 s
        {30, 48000, 12000, 1, 8},   // 7.5 frames
        {45, 48000, 48000, 1, 45},  // 1066.67 samples a frame: the remainder carries
        {60, 48000, 12000, 2, 8},   // twice as fast
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps, " + std::to_string(c.frames) + " at " + std::to_string(c.frequency));
        // Set before Play, so that the first step already has the length this case counts with.
        engine::Application::SetTargetFrameRate(c.fps);
        AudioSource* source = Source("Speaker");
        source->SetClip(audiotest::Constant("Beep", 0.5f, c.frames, c.frequency));
        source->SetPitch(c.pitch);
        source->Play();
        // Checks every step before the last one, so a clip that ends a frame early is caught as
        // well as one that ends late.
        for (int frame = 1; frame < c.endFrame; ++frame) {
            engine_.Step();
            ASSERT_TRUE(source->isPlaying()) << "frame " << frame;
        }
        engine_.Step();
        EXPECT_FALSE(source->isPlaying());
        // A clip that ran out goes back to time 0 instead of staying at its length, and the
        // further step shows that it does not start again from there.
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
        engine_.Step();
        EXPECT_FALSE(source->isPlaying());
        engine::Object::Destroy(source->gameObject());
        engine_.Step();
    }
}

// 48000 does not divide evenly by 45 or 144, so a block's size has to vary from frame to frame.
// Cutting 1066.67 down to 1066 in each of the 135 frames at 45 fps would give 143910 instead of
// 144000.
TEST_F(AudioMixerTest, SamplesAddUpOverFrames) {
    for (int fps : {60, 45, 144}) {
        engine::Application::SetTargetFrameRate(fps);
        // The count runs on from one rate to the next, so only the difference belongs to this
        // rate.
        const int64_t before = Mixer().mixedFrames();
        engine_.StepFrames(fps * 3);
        EXPECT_EQ(Mixer().mixedFrames() - before, 3 * 48000) << fps;
    }
}

// In a ramp each sample value tells which clip frame was played. Ramp(0) is 0.001, not 0, so the
// clip's first frame can be told from silence.
TEST_F(AudioMixerTest, LoopWrapsAndTimeFollows) {
    AudioSource* source = Source("Loop");
    source->SetClip(audiotest::RampClip("Ramp", 1000));  // 1000 samples, so frame 2 wraps at 200
    source->SetLoop(true);
    source->Play();
    engine_.Step();
    EXPECT_FLOAT_EQ(Out(0), audiotest::Ramp(0));
    engine_.Step();
    EXPECT_FLOAT_EQ(Out(0), audiotest::Ramp(800));
    // Frame 2 starts at clip frame 800, so output frame 199 is clip frame 999, the last one, and
    // the next is clip frame 0 with no gap between.
    EXPECT_FLOAT_EQ(Out(199), audiotest::Ramp(999));
    EXPECT_FLOAT_EQ(Out(200), audiotest::Ramp(0));
    EXPECT_FLOAT_EQ(Out(799), audiotest::Ramp(599));
    // 1600 frames were mixed and 1000 of them went to the first pass, which leaves 600: time
    // counts within the clip, not since Play.
    EXPECT_FLOAT_EQ(source->time(), 600.0f / 48000.0f);
    engine_.StepFrames(100);
    EXPECT_TRUE(source->isPlaying());
    // Setting the time moves the next frame's start.
    source->SetTime(100.0f / 48000.0f);
    engine_.Step();
    EXPECT_FLOAT_EQ(Out(0), audiotest::Ramp(100));
    // Stop does not change the block already mixed; the step makes the silent one that is read
    // below.
    source->Stop();
    engine_.Step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(Out(0), 0.0f);
}

TEST_F(AudioMixerTest, VolumeAndDistanceAttenuationBlendedBySpatialBlend) {
    struct Case {
        const char* name;
        float volume, blend;
        AudioRolloffMode mode;
        float minDistance, maxDistance, distance;
        // Expected gain: volume * (1 - blend + blend * attenuation). For the half blend in log
        // mode the attenuation is 1 / 10, so 0.5 * (0.5 + 0.5 * 0.1) = 0.275.
        float gain;
    };
    const Case cases[] = {
        {"flat ignores distance", 0.8f, 0.0f, AudioRolloffMode::Logarithmic, 1, 500, 10, 0.8f},
        {"log: min / distance", 1.0f, 1.0f, AudioRolloffMode::Logarithmic, 1, 500, 10, 0.1f},
        {"log: full inside min", 1.0f, 1.0f, AudioRolloffMode::Logarithmic, 2, 500, 1, 1.0f},
        {"log: held from max", 1.0f, 1.0f, AudioRolloffMode::Logarithmic, 1, 5, 10, 0.2f},
        {"log: half blend", 0.5f, 0.5f, AudioRolloffMode::Logarithmic, 1, 500, 10, 0.5f * 0.55f},
        {"linear: a quarter of the way", 1.0f, 1.0f, AudioRolloffMode::Linear, 0, 100, 25, 0.75f},
        {"linear: silent past max", 1.0f, 1.0f, AudioRolloffMode::Linear, 10, 20, 25, 0.0f},
        {"linear: half blend", 1.0f, 0.5f, AudioRolloffMode::Linear, 10, 110, 60, 0.75f},
        {"custom: curve at distance / max", 1.0f, 1.0f, AudioRolloffMode::Custom, 0, 100, 25, 0.75f},
        {"custom: curve end past max", 1.0f, 1.0f, AudioRolloffMode::Custom, 0, 100, 200, 0.0f},
        {"custom: quarter blend", 1.0f, 0.25f, AudioRolloffMode::Custom, 0, 100, 50, 0.875f},
    };
    // The listener stands off the origin: distances are measured from it.
    engine::GameObject* ear = engine::GameObject::Create("Ear");
    // Speakers share this x, so their distance from the ear is exactly c.distance. Measured from
    // the origin, 10 would become about 10.44 and the log gain 0.096 instead of 0.1.
    ear->transform()->SetPosition(Vector3(3, 0, 0));
    ear->AddComponent<engine::AudioListener>();
    auto clip = audiotest::Constant("Hum", 0.5f, 48000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource* source = Source("Speaker", Vector3(3, c.distance, 0));
        source->SetClip(clip);
        source->SetVolume(c.volume);
        source->SetSpatialBlend(c.blend);
        source->SetRolloffMode(c.mode);
        source->SetMinDistance(c.minDistance);
        source->SetMaxDistance(c.maxDistance);
        // Set in every case, though only Custom may use it. It falls from 1 to 0 over distance /
        // maxDistance, so 25 of 100 gives 0.75.
        source->SetCustomRolloffCurve(engine::AnimationCurve::Linear(0, 1, 1, 0));
        source->Play();
        engine_.Step();
        // The clip holds 0.5 throughout, so the output is half the gain wherever in the clip the
        // mix reads.
        EXPECT_NEAR(Out(0), 0.5f * c.gain, 1e-6f);
        EXPECT_EQ(Mixer().lastBlock()[1], Mixer().lastBlock()[0]);
        engine::Object::Destroy(source->gameObject());
        engine_.Step();
    }
}

TEST_F(AudioMixerTest, StereoKeepsItsChannelsAndMonoFillsBoth) {
    struct Case {
        int channels, frequency;
        // One interleaved frame, a value per channel, repeated to make up the whole clip. Of three
        // channels the first two are heard, and the 0.9 of the third must not leak into either.
        std::vector<float> frame;
        float left, right;
    };
    const Case cases[] = {
        {2, 48000, {0.1f, 0.3f}, 0.1f, 0.3f},
        {2, 24000, {0.1f, 0.3f}, 0.1f, 0.3f},
        {1, 48000, {0.2f}, 0.2f, 0.2f},
        {3, 48000, {0.1f, 0.3f, 0.9f}, 0.1f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels at " + std::to_string(c.frequency));
        std::vector<float> data;
        // 4800 frames last longer than the one step that is mixed, so the end of the clip plays no
        // part.
        for (int i = 0; i < 4800; ++i) data.insert(data.end(), c.frame.begin(), c.frame.end());
        AudioSource* source = Source("Speaker");
        source->SetClip(AudioClip::Create("Clip", c.channels, c.frequency, data));
        source->Play();
        engine_.Step();
        // Reads output frame 1, not 0. For the 24000 Hz clip that falls halfway between two clip
        // frames, so a resampler that blended neighbouring values instead of whole frames would
        // mix left with right.
        EXPECT_FLOAT_EQ(Mixer().lastBlock()[2], c.left);
        EXPECT_FLOAT_EQ(Mixer().lastBlock()[3], c.right);
        engine::Object::Destroy(source->gameObject());
        engine_.Step();
    }
}

// The main clip is set but not played at first, so its 0.1 must be missing from the sums until
// Play is called near the end.
TEST_F(AudioMixerTest, OneShotsOverlapBesideTheMainClip) {
    AudioSource* source = Source("Speaker");
    auto main = audiotest::Constant("Main", 0.1f, 48000);
    source->SetClip(main);
    source->SetVolume(0.5f);
    auto shortClip = audiotest::Constant("Short", 0.4f, 4800);  // 6 frames
    auto longClip = audiotest::Constant("Long", 0.2f, 9600);    // 12 frames
    source->PlayOneShot(shortClip, 0.5f);
    source->PlayOneShot(longClip);
    EXPECT_TRUE(source->isPlaying());
    engine_.StepFrames(2);
    // The source's volume scales the whole sum and the one-shot's own scale only its clip: 0.5 *
    // (0.2 + 0.2) = 0.2.
    EXPECT_FLOAT_EQ(Out(0), 0.5f * (0.4f * 0.5f + 0.2f));
    source->PlayOneShot(shortClip);  // the same clip twice at once
    engine_.Step();
    // This copy starts in frame 3 and lasts 6 frames, so it ends with frame 8, while the first
    // copy keeps its own position and ends with frame 6.
    EXPECT_FLOAT_EQ(Out(0), 0.5f * (0.4f * 0.5f + 0.2f + 0.4f));
    engine_.StepFrames(4);  // frame 7: the first short one ended with frame 6
    EXPECT_FLOAT_EQ(Out(0), 0.5f * (0.2f + 0.4f));
    engine_.StepFrames(2);  // frame 9: the second one ended with frame 8
    EXPECT_FLOAT_EQ(Out(0), 0.5f * 0.2f);
    engine_.StepFrames(2);
    EXPECT_TRUE(source->isPlaying());
    engine_.Step();  // frame 12: the long one ends
    EXPECT_FALSE(source->isPlaying());
    // One-shots borrow the source without replacing the clip that Play uses.
    EXPECT_EQ(source->clip(), main);
    // Stop ends the main clip and the one-shots together.
    source->Play();
    source->PlayOneShot(longClip);
    engine_.Step();
    EXPECT_FLOAT_EQ(Out(0), 0.5f * (0.1f + 0.2f));
    source->Stop();
    // Checked before the next step: the source counts as stopped at once, not only after a mix.
    EXPECT_FALSE(source->isPlaying());
    engine_.Step();
    EXPECT_FLOAT_EQ(Out(0), 0.0f);
}

// Two sources play the same clip, one of them with its play log turned off, and then one is
// disabled and the other destroyed.
TEST_F(AudioMixerTest, SourcesGoneOrDisabledStopAndPlaysAreLogged) {
    engine::AudioLog::SetEnabled(true);
    engine::LogCapture log;
    auto clip = audiotest::Constant("Hum", 0.25f, 48000);
    AudioSource* plain = Source("Radio");
    AudioSource* pooled = Source("Slot");
    pooled->SetLogPlays(false);
    plain->SetClip(clip);
    pooled->SetClip(clip);
    plain->Play();
    pooled->Play();
    EXPECT_EQ(log.Count("[Audio] play Hum on Radio"), 1);
    EXPECT_EQ(log.Count("on Slot"), 0);
    engine_.Step();
    // Both sources are heard, 0.25 + 0.25, so turning off the log of one does not mute it.
    EXPECT_FLOAT_EQ(Out(0), 0.5f);
    plain->SetEnabled(false);
    // Disabling ends the play at once, and a later Play is refused with a log line rather than
    // kept for when the source is enabled.
    EXPECT_FALSE(plain->isPlaying());
    plain->Play();
    EXPECT_TRUE(log.Contains("[Audio] Play on the disabled audio source of Radio plays nothing"));
    engine::Object::Destroy(pooled->gameObject());
    engine_.StepFrames(2);
    EXPECT_FLOAT_EQ(Out(0), 0.0f);
}

}  // namespace
