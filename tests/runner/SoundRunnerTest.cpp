// petapp's sound and music commands over the shipped sounds, with the switches of the device save:
// what the audio log shows and what the run's recording holds; the lobby's recording against its
// reference.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Files.h"
#include "tests/runner/RunnerProcess.h"

namespace {

TEST(SoundRunner, CommandsPlayThroughTheSwitchesOfTheDeviceSave) {
    struct Case {
        const char* name;
        bool soundOn, musicOn;
        std::string commands;
        std::vector<std::string> expected;
        std::vector<std::string> unexpected;
        bool heard;
    };
    std::string many;
    for (int i = 0; i < 21; ++i) many += "sound \"Music_General\"\n";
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
        ASSERT_TRUE(engine::Files::WriteAllText(
            data + "/Save/DeviceSave.txt",
            std::string(R"({"InitialInstall":0,"ExitSessionTime":0,"SoundOn":)") + (c.soundOn ? "true" : "false") +
                R"(,"MusicOn":)" + (c.musicOn ? "true" : "false") + R"(,"_savedPermissions":[]})"));
        ProcessResult run = RunPetapp("--data '" + data + "' --log-audio --audio-out '" + wav + "' --script -",
                                      "until \"[StartMgr] StartUp Successful.\" 20\n" + c.commands + "frames 30\n");
        // A sound that cannot play fails its line with the reason, and the run ends there.
        const bool refused = c.expected.front().starts_with("failed: ");
        ASSERT_EQ(run.status, refused ? 1 : 0) << run.output;
        for (const auto& text : c.expected) EXPECT_TRUE(Has(run, text)) << text << "\n" << run.output;
        for (const auto& text : c.unexpected) EXPECT_FALSE(Has(run, text)) << text << "\n" << run.output;
        if (c.commands == many) {
            EXPECT_EQ(CountOf(run.output, "sound Music_General -> \"Music_General_"), 20);
            EXPECT_EQ(CountOf(run.output, "cannot play"), 1);
            EXPECT_EQ(CountOf(run.output, "[Audio] play Music_General_"), 20);
        }
        if (refused) continue;

        std::string error;
        auto clip = engine::AudioClip::Load(wav, "out", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->frequency(), 48000);
        float peak = 0.0f;
        for (float s : clip->data()) peak = std::max(peak, std::abs(s));
        if (c.heard)
            EXPECT_GT(peak, 0.05f);
        else
            EXPECT_EQ(peak, 0.0f);
    }
}

// The lobby's music and ambience with two sounds over them, recorded, against the recording the
// mixer made when it resampled every clip as it played (tests/runner/LobbyRecording.txt): the same
// length to the frame, and in every 10 ms window the same level within 0.002 (a looping clip now
// repeats after a whole number of frames: its passes move by less than a frame, which shows as
// less than 0.001). Silence stays silence, so sounds start in the same window.
TEST(SoundRunner, LobbyRecordingKeepsItsLengthLevelAndTiming) {
    std::ifstream in(std::string(PETAPP_SOURCE_DIR) + "/tests/runner/LobbyRecording.txt");
    ASSERT_TRUE(in);
    int64_t frames = 0;
    std::vector<std::pair<double, double>> reference;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        if (line.rfind("frames ", 0) == 0) {
            std::string word;
            fields >> word >> frames;
            continue;
        }
        double left = 0, right = 0;
        fields >> left >> right;
        reference.emplace_back(left, right);
    }
    ASSERT_GT(frames, 0);

    const std::string dir = MakeTempDir("lobby_recording");
    const std::string wav = dir + "/lobby.wav";
    ProcessResult run = RunPetapp("--data '" + dir + "/data' --now 2026-12-24T08:00:00Z --seed 7 --audio-out '" + wav +
                                      "' --script -",
                                  "until \"[StartMgr] StartUp Successful.\" 20\ngoto \"Lobby\"\nseconds 3\n"
                                  "sound \"General_Button_Press\"\nseconds 1\nsound \"Pet_Happy\"\nseconds 2\n");
    ASSERT_EQ(run.status, 0) << run.output;
    std::string error;
    auto clip = engine::AudioClip::Load(wav, "lobby", error);
    ASSERT_TRUE(clip) << error;
    ASSERT_EQ(clip->samples(), frames);
    constexpr int kWindow = 480;
    ASSERT_EQ(reference.size(), static_cast<size_t>((frames + kWindow - 1) / kWindow));
    const std::vector<float>& data = clip->data();
    int heard = 0;
    for (size_t w = 0; w < reference.size(); ++w) {
        const size_t from = w * kWindow;
        const size_t to = std::min<size_t>(from + kWindow, static_cast<size_t>(frames));
        double left = 0, right = 0;
        for (size_t i = from; i < to; ++i) {
            left += double{data[2 * i]} * data[2 * i];
            right += double{data[2 * i + 1]} * data[2 * i + 1];
        }
        left = std::sqrt(left / static_cast<double>(to - from));
        right = std::sqrt(right / static_cast<double>(to - from));
        SCOPED_TRACE("window " + std::to_string(w));
        EXPECT_NEAR(left, reference[w].first, 0.002);
        EXPECT_NEAR(right, reference[w].second, 0.002);
        EXPECT_EQ(left == 0.0, reference[w].first == 0.0);
        if (reference[w].first > 0.01) ++heard;
    }
    EXPECT_GT(heard, 300);  // the music, the ambience and both sounds were heard
}

}  // namespace
