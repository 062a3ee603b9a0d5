// petapp starts on stored meter state: an exit hour far from the current one begins a new
// session (the modifier is reset and the first pause records the exit time), a near one
// changes nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/DateTime.h"
#include "tests/runner/RunnerProcess.h"

namespace {

std::string ReadSaveFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteSaveFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

TEST(SessionRunner, AnExitHourFarFromNowStartsANewSession) {
    const int64_t exitTicks = engine::DateTime::ParseIso8601("2026-12-24T03:00:00Z")->Ticks();
    struct Case {
        const char* now;
        bool newSession;
    };
    for (const Case& c : {Case{"2026-12-24T16:00:00Z", true}, Case{"2026-12-24T05:00:00Z", false}}) {
        const std::string data = MakeTempDir("session");
        std::filesystem::create_directories(data + "/Save");
        const std::string player = data + "/Save/PlayerSave.txt";
        const std::string device = data + "/Save/DeviceSave.txt";
        WriteSaveFile(player, R"({"Unlocked":[],"Photos":[],"Progress":5,"DailyChallengeTime":0,"NewlyUnlockedPets":0,)"
                              R"("LastUnlockedPet":"","savedLanguage":"","LastColoredPet":"","ProgressModifierIndex":2,)"
                              R"("SavedRegion":"","ViewedSeasons":[]})");
        const std::string deviceText = R"({"InitialInstall":0,"ExitSessionTime":)" + std::to_string(exitTicks) +
                                       R"(,"SoundOn":true,"MusicOn":true,"_savedPermissions":[]})";
        WriteSaveFile(device, deviceText);

        // Paused once start-up is done, then played on for a while; the run ends with a quit.
        ProcessResult run = RunPetapp(std::string("--now ") + c.now + " --data '" + data + "' --script -",
                                      "until \"[StartMgr] StartUp Successful.\" 20\npause\nresume\nseconds 10\n");
        ASSERT_EQ(run.status, 0) << run.output;
        const nlohmann::json playerAfter = nlohmann::json::parse(ReadSaveFile(player));
        EXPECT_EQ(playerAfter["ProgressModifierIndex"], c.newSession ? -1 : 2) << c.now;
        EXPECT_EQ(playerAfter["Progress"], 5);
        if (c.newSession) {
            // The time of the pause, a few seconds in; not the quit's, ten seconds later.
            const int64_t now = engine::DateTime::ParseIso8601(c.now)->Ticks();
            const int64_t recorded = nlohmann::json::parse(ReadSaveFile(device))["ExitSessionTime"].get<int64_t>();
            EXPECT_GE(recorded, now);
            EXPECT_LE(recorded, now + 8 * engine::DateTime::TicksPerSecond);
        } else {
            EXPECT_EQ(ReadSaveFile(device), deviceText) << c.now;
        }
    }
}

}  // namespace
