// petapp runs over one data folder: the save files of a first start, a second start that
// reads them back unchanged, and a start over a player file cut in half.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/DateTime.h"
#include "tests/runner/RunnerProcess.h"

namespace {

const char* kNow = "2026-12-24T03:00:00Z";

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : "<missing>";
}


// The new player file with its daily-photo time, which must lie a day before the start (the
// clock has moved on by the start-up's frames).
void ExpectNewPlayerFile(const std::string& text) {
    auto start = engine::DateTime::ParseIso8601(kNow);
    ASSERT_TRUE(start.has_value());
    const int64_t earliest = start->AddDays(-1).Ticks();
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(json.is_object()) << text;
    const int64_t daily = json.value("DailyChallengeTime", int64_t{0});
    EXPECT_GE(daily, earliest);
    EXPECT_LE(daily, earliest + 30 * engine::DateTime::TicksPerSecond);
    EXPECT_EQ(text, R"({"Unlocked":[],"Photos":[],"Progress":0,"DailyChallengeTime":)" + std::to_string(daily) +
                        R"(,"NewlyUnlockedPets":0,"LastUnlockedPet":"","savedLanguage":"","LastColoredPet":"",)"
                        R"("ProgressModifierIndex":-1,"SavedRegion":"","ViewedSeasons":[]})");
}

const char* kNewDeviceFile =
    R"({"InitialInstall":0,"ExitSessionTime":0,"SoundOn":true,"MusicOn":true,"_savedPermissions":[]})";

TEST(SaveFilesRunner, FirstStartSecondStartAndABrokenFile) {
    const std::string data = MakeTempDir("save_files");
    const std::string player = data + "/Save/PlayerSave.txt";
    const std::string device = data + "/Save/DeviceSave.txt";
    const std::string args = "--data '" + data + "' --now " + kNow + " --script -";

    // First start on an empty folder, played a little over a minute, then paused.
    ProcessResult first = RunPetapp(args, "until \"[StartMgr] StartUp Successful.\" 20\nseconds 61\npause\nresume\n");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_TRUE(Has(first, "[SaveMgr] Creating New Player Save File."));
    EXPECT_TRUE(Has(first, "[SaveMgr] Creating New Device Save File."));
    EXPECT_TRUE(Has(first, "[ANALYTICS] First session detected, initializing user properties"));
    const std::string playerText = Read(player);
    ExpectNewPlayerFile(playerText);
    EXPECT_EQ(Read(device), kNewDeviceFile);
    const std::string events = Read(data + "/Analytics/events.jsonl");
    EXPECT_NE(events.find(R"("event":"Session")"), std::string::npos) << events;
    EXPECT_NE(events.find(R"({"name":"Is_First_Session","type":"string","value":"True"})"), std::string::npos);

    // Second start: both files read back; they keep their bytes.
    ProcessResult second = RunPetapp(args, "until \"[StartMgr] StartUp Successful.\" 20\nframes 2\n");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_FALSE(Has(second, "Creating New"));
    EXPECT_FALSE(Has(second, "First session detected"));
    EXPECT_EQ(Read(player), playerText);
    EXPECT_EQ(Read(device), kNewDeviceFile);

    // A player file cut in half is kept as ".bad" and the app starts on a new record.
    const std::string half = playerText.substr(0, playerText.size() / 2);
    {
        std::ofstream out(player, std::ios::binary | std::ios::trunc);
        out << half;
    }
    ProcessResult third = RunPetapp(args, "until \"[StartMgr] StartUp Successful.\" 20\nframes 2\n");
    ASSERT_EQ(third.status, 0) << third.output;
    EXPECT_TRUE(Has(third, "[SaveMgr] Error Parsing Player Save Data: "));
    EXPECT_TRUE(Has(third, "[SaveMgr] Kept the broken save file as: " + player + ".bad"));
    EXPECT_TRUE(Has(third, "[SaveMgr] Creating New Player Save File."));
    EXPECT_EQ(Read(player + ".bad"), half);
    ExpectNewPlayerFile(Read(player));
    EXPECT_EQ(Read(device), kNewDeviceFile);
    std::filesystem::remove_all(data);
}

}  // namespace
