// petapp's meter and unlock commands on an empty data folder: a Fill award rewarding the first
// pet, a tripled Small award, and a debug award given once.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "tests/runner/RunnerProcess.h"

namespace {

// Plays petapp's meter, unlock and award commands on new data folders and checks the outcome in
// the printed output and in the player save the process leaves behind. This helper parses that
// save after the run, and PetRecord looks a pet up in its list so that the tests can compare the
// stored fields. A missing save becomes an empty object, in which no pet is found, so a test stops
// at its null check and not at a parse error.
nlohmann::json UnlockRunSave(const std::string& data) {
    return nlohmann::json::parse(engine::Files::ReadAllText(data + "/Save/PlayerSave.txt").value_or("{}"));
}

// The result points into the save passed in, so the caller must keep that object alive and must
// not pass a temporary. It is null when the list is absent or has no such id; with duplicates the
// first record wins.
const nlohmann::json* PetRecord(const nlohmann::json& save, const std::string& id) {
    if (!save.contains("Unlocked")) return nullptr;
    for (const auto& pet : save["Unlocked"])
        if (pet["Id"] == id) return &pet;
    return nullptr;
}

TEST(UnlockRunner, AFillAwardRewardsTheTerrierAndASmallOneIsTripled) {
    const std::string data = MakeTempDir("progressfill");
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      "until \"[StartMgr] StartUp Successful.\" 20\nprogress Fill\n"
                                      "until \"Meter is Full!!!\" 5\nseconds 4\nstate \"UnlockManager\"\n"
                                      "progress Small\nseconds 4\nstate \"UnlockManager\"\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json save = UnlockRunSave(data);
    const nlohmann::json* terrier = PetRecord(save, "terrier");
    ASSERT_NE(terrier, nullptr) << save.dump();
    // The reward is not opened in this run, so the tier stays at -1; once the pet has been
    // revealed, as in the starter test below, it is 0.
    EXPECT_EQ((*terrier)["tier"], -1);
    EXPECT_EQ((*terrier)["UnlockType"], 1);  // Reward
    // Captures the points and the size of a Small award; the cap is matched but not kept. The
    // script prints this state twice, once after the Fill and once after the Small award, and the
    // iterator visits the lines in that order.
    const std::regex line("UnlockManager points=(\\d+) cap=\\d+ small=(\\d+)");
    auto it = std::sregex_iterator(r.output.begin(), r.output.end(), line);
    ASSERT_NE(it, std::sregex_iterator()) << r.output;
    EXPECT_EQ((*it)[1], "0");  // reset by the reward
    ++it;
    ASSERT_NE(it, std::sregex_iterator()) << r.output;
    // The meter stood at 0 before, so all its points come from this award: with small=10 they
    // would have to be 30.
    EXPECT_EQ(std::stoi((*it)[1]), 3 * std::stoi((*it)[2])) << r.output;
}

TEST(UnlockRunner, AnAwardRecordsThePetOnceByDebug) {
    const std::string data = MakeTempDir("awardlion");
    // The terrier is unlocked first and the lion then awarded twice, with three seconds between
    // for the first award to be carried out.
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      "until \"[StartMgr] StartUp Successful.\" 20\nunlock \"terrier\"\n"
                                      "award \"lion\"\nseconds 3\naward \"lion\"\nframes 2\n");
    ASSERT_EQ(r.status, 0) << r.output;
    const nlohmann::json save = UnlockRunSave(data);
    const nlohmann::json* lion = PetRecord(save, "lion");
    ASSERT_NE(lion, nullptr) << r.output;
    // A direct award stores tier 0 at once, unlike the meter's reward, which waits at -1.
    EXPECT_EQ((*lion)["tier"], 0);
    EXPECT_EQ((*lion)["UnlockType"], 0);  // Debug
    // Exactly one, so the message belongs to the second lion award and neither to the first nor to
    // the terrier's unlock.
    EXPECT_EQ(CountOf(r.output, "This pet is already unlocked."), 1) << r.output;
}

TEST(UnlockRunner, TheStartersRevealGoesOnToTheSalonWithoutTheTitleScreen) {
    const std::string data = MakeTempDir("startersalon");
    const ProcessResult r = RunPetapp("--data '" + data + "' --script -",
                                      "until \"[StartMgr] StartUp Successful.\" 20\nseconds 1\ndialogs\nprogress Fill\n"
                                      "until \"Meter is Full!!!\" 5\nseconds 4\npress \"ClickToOpen\"\nseconds 2\n"
                                      "press \"ClickToOpen\"\nuntil \"First unlock! 1\" 5\nseconds 8\nplace\ndialogs\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Has(r, "place: PetSalon Ready")) << r.output;
    // The script prints the dialogs before the meter is filled and again at the end. Taking the
    // first and the last heading gives the two lists, and equal positions would mean that fewer
    // than two were printed.
    const size_t before = r.output.find("CURRENT DIALOGS"), after = r.output.rfind("CURRENT DIALOGS");
    ASSERT_NE(before, after);
    // The slice runs from the first list up to the second. Finding the title's controller there
    // shows that it was open at the start, which gives its absence at the end a meaning.
    EXPECT_NE(r.output.substr(before, after - before).find("Landing_Ctrl"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Landing_Ctrl", after), std::string::npos) << r.output;
    const nlohmann::json save = UnlockRunSave(data);
    const nlohmann::json* terrier = PetRecord(save, "terrier");
    ASSERT_NE(terrier, nullptr);
    EXPECT_EQ((*terrier)["tier"], 0);  // stored once its text showed
    EXPECT_EQ((*terrier)["RecentlyUnlocked"], true);
}

}  // namespace
