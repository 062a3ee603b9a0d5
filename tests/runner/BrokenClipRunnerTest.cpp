// A broken clip among the shipped files costs only the sounds that use it: the app starts, the
// lobby's music plays and is recorded, and the button's sound starts nothing, with one line.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Files.h"
#include "runner/Options.h"
#include "runner/Runner.h"
#include "runner/Script.h"
#include "tests/runner/RunnerProcess.h"

namespace {

namespace fs = std::filesystem;

// Runs the app inside the test process, once with a spoiled clip and once with the clip gone, each
// time on its own copy of the assets. The script reaches the lobby, plays a sound whose clip is
// intact and lastly asks for the broken one, so the run's failing status comes from that last
// line. The log then shows which sounds started, and the recorded WAV shows that something was
// audible.
TEST(BrokenClipRunner, ADamagedClipSilencesOnlyItsOwnItemsWhileTheLobbysMusicPlays) {
    struct Case {
        const char* name;
        bool remove;       // the file is gone, else its first bytes are spoiled
        std::string line;  // the warning, once
    };
    // {assets} stands for the case's own asset folder, known only inside the loop, where it is
    // filled in.
    const Case cases[] = {
        {"spoiled", false, "[SoundMgr] The audio item General_Button_Press has a clip that cannot be used: {assets}"
                           "/Audio/Clips/Press.ogg cannot be decoded"},
        {"missing", true, "[SoundMgr] Label: Misc: the audio item General_Button_Press has a clip that cannot be "
                          "used: there is no file {assets}/Audio/Clips/Press.ogg; it is left out"},
    };
    const std::string dir = MakeTempDir("broken_clip");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string assets = dir + "/" + c.name + "/assets";
        fs::create_directories(assets);
        // A copy is damaged, so the shipped assets stay intact and the second case starts from
        // whole files.
        fs::copy(PETAPP_ASSETS_DIR, assets, fs::copy_options::recursive);
        const std::string clip = assets + "/Audio/Clips/Press.ogg";
        if (c.remove) {
            ASSERT_TRUE(fs::remove(clip));
        } else {
            auto bytes = engine::Files::ReadAllBytes(clip);
            // More than 200 bytes are needed, since the fill below writes exactly 200.
            ASSERT_TRUE(bytes && bytes->size() > 200);
            // The file keeps its length but loses its start, where an Ogg stream has its capture
            // pattern and first headers, so it can be read but not decoded.
            std::fill(bytes->begin(), bytes->begin() + 200, uint8_t{0x5a});
            ASSERT_TRUE(engine::Files::WriteAllBytes(clip, *bytes));
        }
        const std::string wav = dir + "/" + c.name + "/run.wav";
        const std::string data = dir + "/" + c.name + "/data";
        const char* argv[] = {"petapp", "--data", data.c_str(), "--now", "2026-12-24T08:00:00Z", "--seed", "7",
                              "--log-audio", "--audio-out", wav.c_str()};
        RunnerOptions options;
        std::string why;
        ASSERT_TRUE(ParseRunnerOptions(static_cast<int>(std::size(argv)), argv, options, why)) << why;
        // Set after parsing, so the damaged copy is what the Runner gets, whatever the parser put
        // there.
        options.assetsDir = assets;
        std::vector<ScriptLine> lines;
        ASSERT_TRUE(ParseScript("until \"[StartMgr] StartUp Successful.\" 20\n"
                                "goto \"Lobby\"\nseconds 2\nplace\n"
                                "sound \"Pet_Happy\"\nseconds 1\n"
                                "sound \"General_Button_Press\"\n",
                                lines, why))
            << why;
        std::ostringstream out;
        int status = -1;
        {
            // The inner block destroys the Runner before the log is copied and the WAV is loaded,
            // so output from its shutdown is included.
            Runner runner(options, out);
            status = runner.Run(lines);
        }
        const std::string log = out.str();
        // The broken sound's line is the script's last: it fails, naming why.
        ASSERT_EQ(status, 1) << log;
        EXPECT_NE(log.find("the sound General_Button_Press cannot play"), std::string::npos) << log;
        std::string line = c.line;
        // 8 is the length of the text {assets}.
        line.replace(line.find("{assets}"), 8, assets);
        EXPECT_EQ(CountOf(log, line), 1) << log;
        EXPECT_EQ(CountOf(log, "[Audio] play General_Button_Press_"), 0) << log;
        // The rest of the label, the music among it, loaded and plays.
        EXPECT_EQ(log.find("Cannot load"), std::string::npos) << log;
        EXPECT_NE(log.find("[Audio] play Music_Lobby_"), std::string::npos) << log;
        EXPECT_NE(log.find("sound Pet_Happy -> \"Pet_Happy_"), std::string::npos) << log;
        EXPECT_NE(log.find("place: Lobby Ready"), std::string::npos) << log;

        std::string error;
        auto recording = engine::AudioClip::Load(wav, "run", error);
        ASSERT_TRUE(recording) << error;
        float peak = 0.0f;
        for (float s : recording->data()) peak = std::max(peak, std::abs(s));
        // A low bar: quiet music passes, while a silent recording, with a peak of 0, does not.
        EXPECT_GT(peak, 0.05f);
    }
}

}  // namespace
