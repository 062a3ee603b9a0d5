// petapp's sound and music commands over the shipped sounds, with the switches of the device save:
// what the audio log shows and what the run's recording holds.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Files.h"
#include "tests/runner/RunnerProcess.h"

namespace {

// Runs petapp once for each row of a table, on a device save written beforehand so that the sound
// and music switches are known at start-up. Each result is judged by the texts in the log and,
// where the run was not refused, also by the samples of the recorded WAV file. The rows share one
// temp folder, in which the data folder and the recording are named after the row.
TEST(SoundRunner, CommandsPlayThroughTheSwitchesOfTheDeviceSave) {
    // The first expected text also decides how the run must end: when it starts with "failed: "
    // the exit status has to be 1. The list must therefore not be empty, and a refusal has to
    // stand first in it.
    struct Case {
        const char* name;
        bool soundOn, musicOn;
        std::string commands;
        std::vector<std::string> expected;
        std::vector<std::string> unexpected;
        bool heard;
    };
    std::string many;
    // One more than the 20 sources of the pool, so that the last line is the one refused.
    for (int i = 0; i < 21; ++i) many += "sound \"Music_General\"\n";
    // The two switches act differently: a sound that is switched off fails its script line and
    // ends the run, while music that is switched off logs an error, returns an empty name and lets
    // the run finish with status 0.
    const Case cases[] = {
        {"button", true, true, "sound \"General_Button_Press\"\n",
         {"[Audio] play General_Button_Press_", "sound General_Button_Press -> \"General_Button_Press_",
          "[Audio] end General_Button_Press_"},
         {},
         true},
        {"sound off", false, true, "sound \"General_Button_Press\"\n",
         {"failed: the sound General_Button_Press cannot play: sound is off"},
         {"[Audio] play"},
         false},
        {"music", true, true, "music \"Music_General\"\n",
         {"[Audio] play Music_General_", "music Music_General -> \"Music_General_"},
         {},
         true},
        {"music off", true, false, "music \"Music_General\"\n",
         {"Error playing music!  Sound didn't start playing for 'Music_General'!", "music Music_General -> \"\""},
         {"[Audio] play"},
         false},
        {"a full pool", true, true, many, {"failed: the sound Music_General cannot play: the pool of 20 sources is full"},
         {}, true},
    };
    const std::string dir = MakeTempDir("sound_runner");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = dir + "/" + c.name;
        const std::string wav = data + ".wav";
        // The Save folder is not made beforehand, so this write has to create it. It must come
        // before the run, which takes its switches from this file.
        ASSERT_TRUE(engine::Files::WriteAllText(
            data + "/Save/DeviceSave.txt",
            std::string(R"({"InitialInstall":0,"ExitSessionTime":0,"SoundOn":)") + (c.soundOn ? "true" : "false") +
                R"(,"MusicOn":)" + (c.musicOn ? "true" : "false") + R"(,"_savedPermissions":[]})"));
        // The paths are quoted because row names such as "sound off" contain spaces.
        ProcessResult run = RunPetapp("--data '" + data + "' --log-audio --audio-out '" + wav + "' --script -",
                                      "until \"[StartMgr] StartUp Successful.\" 20\n" + c.commands + "frames 30\n");
        // A sound that cannot play fails its line with the reason, and the run ends there.
        const bool refused = c.expected.front().starts_with("failed: ");
        ASSERT_EQ(run.status, refused ? 1 : 0) << run.output;
        for (const auto& text : c.expected) EXPECT_TRUE(Has(run, text)) << text << "\n" << run.output;
        for (const auto& text : c.unexpected) EXPECT_FALSE(Has(run, text)) << text << "\n" << run.output;
        // Only the full-pool row has these commands: 20 lines report a started sound, the audio
        // log agrees, and exactly one is refused.
        if (c.commands == many) {
            EXPECT_EQ(CountOf(run.output, "sound Music_General -> \"Music_General_"), 20);
            EXPECT_EQ(CountOf(run.output, "cannot play"), 1);
            EXPECT_EQ(CountOf(run.output, "[Audio] play Music_General_"), 20);
        }
        // A refused run stopped at its failing line, so its recording is not examined.
        if (refused) continue;

        std::string error;
        auto clip = engine::AudioClip::Load(wav, "out", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->frequency(), 48000);
        // The peak is the largest absolute sample over both channels. A silent run must give
        // exactly 0, not just something quiet, while an audible one has to exceed 0.05.
        float peak = 0.0f;
        for (float s : clip->data()) peak = std::max(peak, std::abs(s));
        if (c.heard)
            EXPECT_GT(peak, 0.05f);
        else
            EXPECT_EQ(peak, 0.0f);
    }
}

}  // namespace
