// petapp's barcode scanner over the committed fixture frames: a product code recorded, an
// unlisted code refused, and the time-out message on the test pattern.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "tests/runner/RunnerProcess.h"

namespace {

// Each test writes a script, runs petapp once on a data folder of its own with the camera
// permission granted, and judges that run by its printed output, in most cases together with the
// player save left behind. ScannerScript supplies the common opening up to the camera button, and
// a test appends its own waits, presses and dialog listings. Checks on order compare positions in
// the output, so the scripts wait for a known log line before they go on.
const std::string kFixtures = std::string(PETAPP_SOURCE_DIR) + "/tests/fixtures/barcodes/";

// Started, the camera filming `fixture` (none: the test pattern), the reveal's scan road opened
// as the title screen's add-pets button does and its camera button pressed.
std::string ScannerScript(const std::string& fixture) {
    std::string script = "until \"[StartMgr] StartUp Successful.\" 20\n";
    // The camera line stands before scan-package, so the fixture is already in view when the
    // scanner opens.
    if (!fixture.empty()) script += "camera \"" + kFixtures + fixture + "\"\n";
    return script + "scan-package\nseconds 2\npress \"CamButton\"\n";
}

ProcessResult RunScanner(const std::string& data, const std::string& script) {
    return RunPetapp("--permission camera=granted --data '" + data + "' --script -", script);
}

nlohmann::json PlayerSave(const std::string& data) {
    // A missing save file reads as an empty object. Text that is not JSON makes parse throw, which
    // fails the test.
    return nlohmann::json::parse(engine::Files::ReadAllText(data + "/Save/PlayerSave.txt").value_or("{}"));
}

TEST(ScannerRunner, AProductFrameRecordsItsPetsAtTierOneByScan) {
    const std::string data = MakeTempDir("scanproduct");
    // Elephant is the last of the three pets, so waiting for its line keeps the run going until
    // the whole bundle is unlocked.
    const ProcessResult r = RunScanner(data, ScannerScript("ean13-5060120200013-camera.jpg") +
                                                 "until \"DECODED TEXT FROM Barcode: \" 10\n"
                                                 "until \"Unlocking: elephant\" 2\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // The line breaks on both sides make this a whole-line match: the same digits with one more at
    // either end would fail.
    EXPECT_TRUE(Has(r, "\nDECODED TEXT FROM Barcode: 5060120200013\n")) << r.output;
    EXPECT_LT(r.output.find("Unlocking: lion"), r.output.find("Unlocking: tiger"));
    const nlohmann::json save = PlayerSave(data);
    // Stops the test here when the count is off, because the loop below indexes a const array,
    // which has no bounds check.
    ASSERT_EQ(save["Unlocked"].size(), 3u) << save.dump();
    const char* pets[] = {"lion", "tiger", "elephant"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(save["Unlocked"][i]["Id"], pets[i]);
        EXPECT_EQ(save["Unlocked"][i]["tier"], 1);
        EXPECT_EQ(save["Unlocked"][i]["UnlockType"], 2);  // Scan
        EXPECT_EQ(save["Unlocked"][i]["UnlockCode"], "");
    }
}

TEST(ScannerRunner, TappingThroughTheBundleRecordsItsPetsAsRecentlyUnlocked) {
    const std::string data = MakeTempDir("scanbundle");
    // RunPetapp is called directly because RunScanner does not pass --log-signals, which the
    // "[Signal]" checks need. The first dialog listing comes 4 s after the last unlock, the second
    // after all three presses.
    const ProcessResult r = RunPetapp("--permission camera=granted --log-signals --data '" + data + "' --script -",
                                      ScannerScript("ean13-5060120200013-camera.jpg") +
                                          "until \"Unlocking: elephant\" 10\nseconds 4\ndialogs\n"
                                          "press \"ClickToOpen\"\nseconds 1\npress \"ClickToOpen\"\nseconds 1\n"
                                          "press \"ClickToOpen\"\nseconds 3\ndialogs\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_LT(r.output.find("[Signal] AddPetOpened"), r.output.find("[Signal] ScanDialogOpened")) << r.output;
    EXPECT_TRUE(Has(r, "DECODED TEXT FROM Barcode: 5060120200013"));
    EXPECT_TRUE(Has(r, "Unlocking: lion"));
    // The scanner went 2 s after the pets showed; the last tap closed the reveal.
    const size_t first = r.output.find("CURRENT DIALOGS"), second = r.output.find("CURRENT DIALOGS", first + 1);
    // Covers both failures: with one listing `second` is npos, and with none `first` is npos,
    // `first + 1` wraps to 0 and the search again finds nothing.
    ASSERT_NE(second, std::string::npos);
    // The slice runs from the first heading to the second, so it also holds whatever was logged
    // between the two listings.
    EXPECT_EQ(r.output.substr(first, second - first).find("Scan_Ctrl"), std::string::npos) << r.output;
    EXPECT_NE(r.output.substr(first, second - first).find("PetReveal_Ctrl"), std::string::npos);
    EXPECT_EQ(r.output.find("PetReveal_Ctrl", second), std::string::npos) << r.output;
    const nlohmann::json save = PlayerSave(data);
    ASSERT_EQ(save["Unlocked"].size(), 3u) << save.dump();
    for (const auto& pet : save["Unlocked"]) {
        EXPECT_EQ(pet["tier"], 1);
        EXPECT_EQ(pet["UnlockType"], 2);  // Scan
        EXPECT_EQ(pet["RecentlyUnlocked"], true);
        EXPECT_EQ(pet["FirstTimeUnlock"], false);
    }
    EXPECT_EQ(save["LastUnlockedPet"], "elephant");
    EXPECT_EQ(save["NewlyUnlockedPets"], 3);
}

TEST(ScannerRunner, AnUnlistedCodeIsRefusedAndRecordsNothing) {
    const std::string data = MakeTempDir("scanunlisted");
    const ProcessResult r = RunScanner(data, ScannerScript("ean13-4006381333931-camera.jpg") +
                                                 "until \"This barcode is not valid!!\" 10\nframes 5\ndialogs\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Has(r, "DECODED TEXT FROM Barcode: 4006381333931"));
    // The indent and the line break match an entry of the dialog listing, not a log line that
    // merely mentions the name.
    EXPECT_TRUE(Has(r, "        ScanError_Ctrl\n")) << r.output;
    EXPECT_FALSE(Has(r, "Unlocking: "));
    // value() supplies an empty array, so a save without the key, or no save at all, counts as no
    // pets.
    EXPECT_EQ(PlayerSave(data).value("Unlocked", nlohmann::json::array()).size(), 0u);
}

TEST(ScannerRunner, TheTestPatternTimesOutAndACodeReadThenIsStillLookedUp) {
    const std::string data = MakeTempDir("scantimeout");
    // Listings fall about 29 s and 31 s after the camera button, either side of the 30 s limit.
    // The fixture is shown only after that, so the terrier line proves that a code is still read
    // with the message up.
    const ProcessResult r = RunScanner(data, ScannerScript("") + "seconds 29\ndialogs\nseconds 2\nframes 5\ndialogs\n"
                                                 "camera \"" + kFixtures + "ean13-5060120100016-camera.jpg\"\n"
                                                 "until \"Unlocking: terrier\" 5\nframes 5\ndialogs\n");
    ASSERT_EQ(r.status, 0) << r.output;
    // Two of the three listings hold the message: the one after the limit and the one after the
    // late code.
    EXPECT_EQ(CountOf(r.output, "        ScanError_Ctrl\n"), 2) << r.output;
    const size_t firstList = r.output.find("CURRENT DIALOGS");
    const size_t message = r.output.find("        ScanError_Ctrl\n");
    // The second heading must come before the first message, which means that the first listing
    // was free of it.
    EXPECT_LT(r.output.find("CURRENT DIALOGS", firstList + 1), message);  // not before 30 s
    EXPECT_FALSE(Has(r, "This barcode is not valid!!"));
}

}  // namespace
