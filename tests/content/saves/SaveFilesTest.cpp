// The save files: their exact form, reading back, repair and replacement of broken files,
// write failures, permission answers and the exit time.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "content/saves/SaveFileReader.h"
#include "content/saves/SaveFileWriter.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "tests/content/SaveTestKit.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Counts lines of exactly this level; errors are not included when warnings are asked for.
int CountLevel(const LogCapture& log, LogLevel level) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.level == level;
    return n;
}

// The text a new player record must have, byte for byte, so the order of the keys counts too. The
// daily time is passed in because it comes from the clock.
std::string NewPlayerFile(int64_t dailyTime) {
    return R"({"Unlocked":[],"Photos":[],"Progress":0,"DailyChallengeTime":)" + std::to_string(dailyTime) +
           R"(,"NewlyUnlockedPets":0,"LastUnlockedPet":"","savedLanguage":"","LastColoredPet":"",)"
           R"("ProgressModifierIndex":-1,"SavedRegion":"","ViewedSeasons":[]})";
}

constexpr const char* kNewDeviceFile =
    R"({"InitialInstall":0,"ExitSessionTime":0,"SoundOn":true,"MusicOn":true,"_savedPermissions":[]})";

class SaveFilesTest : public SaveTestKit {};

TEST_F(SaveFilesTest, FirstRunWritesBothFilesInTheirExactForm) {
    LogCapture log;
    ASSERT_TRUE(LoadSave());
    EXPECT_TRUE(log.Contains("[SaveMgr] Creating New Player Save File."));
    EXPECT_TRUE(log.Contains("[SaveMgr] Creating New Device Save File."));
    EXPECT_EQ(CountLevel(log, LogLevel::Error), 0);

    // A new record sets the daily time one day back. The clock may move during the load, so the
    // value is held between the start and now, each less a day, and then used to build the
    // expected text.
    const int64_t daily = save_->GetDailyPhotoTime();
    EXPECT_GE(daily, Start().AddDays(-1).Ticks());
    EXPECT_LE(daily, engine::Clock::UtcNow().AddDays(-1).Ticks());
    EXPECT_EQ(ReadText(PlayerPath()), NewPlayerFile(daily));
    EXPECT_EQ(ReadText(DevicePath()), kNewDeviceFile);
    EXPECT_TRUE(save_->GetSoundFX());
    EXPECT_TRUE(save_->GetMusic());
    EXPECT_FALSE(std::filesystem::exists(PlayerPath() + ".bad"));

    // The next start reads them back and leaves the same bytes.
    MakeScene();
    // Without this the "Creating New" lines of the first run would still be in the capture.
    log.Clear();
    ASSERT_TRUE(LoadSave());
    EXPECT_FALSE(log.Contains("Creating New"));
    // A record made anew would take its time from the clock again; the same value shows that the
    // file was read.
    EXPECT_EQ(save_->GetDailyPhotoTime(), daily);
    EXPECT_EQ(ReadText(PlayerPath()), NewPlayerFile(daily));
    EXPECT_EQ(ReadText(DevicePath()), kNewDeviceFile);
}

TEST_F(SaveFilesTest, EachFileTakesTwoFramesToLoad) {
    LogCapture log;
    // The routine runs up to its first wait as soon as it is started, which is why a line is
    // already due at frame 0, before any step.
    engine::RoutineHandle handle = save_->StartRoutine(save_->Initialize());
    // Lines seen after each frame: read, then parse, then make or keep the record.
    const std::vector<std::pair<int, const char*>> steps = {
        {0, "[SaveMgr] Parsing Player Save Data"},
        {2, "[SaveMgr] Finished Successfully Loading Player Data."},
        {2, "[SaveMgr] Parsing Device Save Data"},
        {4, "[SaveMgr] Finished Successfully Loading Device Data."},
        {4, "[SaveMgr] Initialization Compete."},
    };
    for (int frame = 0; frame <= 4; ++frame) {
        if (frame > 0) engine_->Step();
        // Compares in both directions: a line that comes too early fails just as one that comes
        // too late. The player file ends and the device file begins in the same frame, 2.
        for (const auto& [at, line] : steps) EXPECT_EQ(log.Contains(line), frame >= at) << frame << " " << line;
        EXPECT_EQ(handle.IsDone(), frame >= 4) << frame;
    }
}

TEST_F(SaveFilesTest, UnlockRecordsAreWrittenFieldByFieldAndReadBack) {
    SetPetTable({"terrier"});
    ASSERT_TRUE(LoadSave());
    save_->UnlockPet("terrier", UnlockMethod::Scan, "", 1, true);
    PetUnlockRecord* record = save_->GetPetUnlockRecord("terrier");
    ASSERT_NE(record, nullptr);
    // The record is changed directly through the pointer. The SavePhoto call below writes the
    // whole player file and so carries these changes to disk.
    record->PrimaryColor = engine::Color(0.1f, 0.5f, 0.25f, 1.0f);
    record->petTexture = engine::Texture2D::Create(2, 2);
    save_->SavePhoto("ucp_1", true, true);

    nlohmann::json file = ReadJson(PlayerPath());
    // The expected text stops after "instanceID": because the number of a live image is not fixed.
    // The float 0.1f must appear as 0.1, without the digits a double would add.
    const std::string expected =
        R"({"Id":"terrier","Timestamp":)" + std::to_string(record->Timestamp) +
        R"(,"Favorite":false,"UnlockType":2,"UnlockCode":"","PrimaryColor":{"r":0.1,"g":0.5,"b":0.25,"a":1.0},)"
        R"("SecondaryColor":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"HasBeenColored":false,"petTexture":{"instanceID":)";
    const std::string text = ReadText(PlayerPath());
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NE(text.find(R"(,"RecentlyUnlocked":false,"FirstTimeUnlock":true,"tier":1}],"Photos":[{"Id":"ucp_1",)"),
              std::string::npos)
        << text;
    EXPECT_GT(file["Unlocked"][0]["petTexture"]["instanceID"].get<int>(), 0);

    MakeScene();
    ASSERT_TRUE(LoadSave());
    // MakeScene replaces the save manager, so the earlier pointer is of no use and the record has
    // to be looked up again.
    record = save_->GetPetUnlockRecord("terrier");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->PrimaryColor.r, 0.1f);
    EXPECT_EQ(record->PrimaryColor.b, 0.25f);
    EXPECT_EQ(record->UnlockType, UnlockMethod::Scan);
    EXPECT_EQ(record->tier, 1);
    // An image does not survive the file: its number leads back to no texture, and after the load
    // the file holds 0 for it.
    EXPECT_EQ(record->petTexture, nullptr);
    ASSERT_EQ(save_->GetArtWorks().size(), 1u);
    EXPECT_TRUE(save_->GetArtWorks()[0].Challenge);
    EXPECT_EQ(ReadJson(PlayerPath())["Unlocked"][0]["petTexture"], nlohmann::json({{"instanceID", 0}}));
}

TEST(SaveFileWriterTest, ImageNumbersNameLiveImagesOnly) {
    // Zero stands for "no image", so the numbers of live images have to start above it.
    EXPECT_EQ(SaveFileWriter::ImageReference(nullptr), nlohmann::ordered_json({{"instanceID", 0}}));
    auto first = engine::Texture2D::Create(2, 2);
    const int firstId = SaveFileWriter::ImageReference(first)["instanceID"].get<int>();
    EXPECT_GT(firstId, 0);
    EXPECT_EQ(SaveFileWriter::ImageReference(first)["instanceID"].get<int>(), firstId);
    // Several images freed and made again, most likely at the same addresses: none takes over
    // the number of an image that is gone.
    std::vector<int> seen = {firstId};
    first.reset();
    for (int i = 0; i < 4; ++i) {
        auto image = engine::Texture2D::Create(2, 2);
        const int id = SaveFileWriter::ImageReference(image)["instanceID"].get<int>();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), id), 0) << id;
        seen.push_back(id);
    }
}

// A number that no float holds is a value of the wrong kind: a problem, the colour left as it
// was. The smallest file that showed it read such a channel as infinity and wrote it as null.
TEST(SaveFileReaderTest, ColourChannelsBeyondAFloatAreProblems) {
    const std::string smallest = R"({"Unlocked":[{"PrimaryColor":{"r":9e91}}]})";
    ASSERT_EQ(smallest.size(), 42u);
    nlohmann::json json;
    std::string error;
    // The text is valid JSON and 9e91 fits a double, so parsing succeeds; the trouble begins only
    // when the value has to become a float.
    ASSERT_TRUE(SaveFileReader::ParseObject(smallest, json, error)) << error;
    SaveFileReader reader;
    const PlayerSaveData record = PlayerSaveData::FromJson(json, reader);
    // The whole list is compared, so there must be exactly one problem, and its text must lead to
    // the channel.
    ASSERT_EQ(reader.Problems(), std::vector<std::string>{"Unlocked[0].PrimaryColor.r: a number beyond the range of a float"});
    ASSERT_EQ(record.Unlocked.size(), 1u);
    EXPECT_EQ(record.Unlocked.front().PrimaryColor, engine::Color::White());
    const std::string written = SaveFileWriter::Dump(record.ToJson());
    // The JSON library writes a number that is not finite as null, so a null here would mean that
    // infinity had got into the record.
    EXPECT_EQ(written.find("null"), std::string::npos) << written;

    struct Case {
        const char* value;
        bool kept;
        float read;
    };
    // The limit is where rounding leaves the float range. As a double, 3.4028235e38 lies slightly
    // above the largest float but still rounds to it and is kept. A number too small, such as
    // 1e-50, simply becomes 0 and is no problem. The last value is 2^64 - 1, a whole number that
    // is rounded to the nearest float.
    for (const Case& c : {Case{"9e91", false, 1.0f}, Case{"-9e91", false, 1.0f}, Case{"3.5e38", false, 1.0f},
                          Case{"3.4e38", true, 3.4e38f}, Case{"-3.4e38", true, -3.4e38f}, Case{"1e-50", true, 0.0f},
                          // The largest float as it is written, and the first number above what rounds to it.
                          Case{"3.4028235e38", true, std::numeric_limits<float>::max()},
                          Case{"-3.4028235e38", true, std::numeric_limits<float>::lowest()},
                          Case{"3.4028235677973367e38", false, 1.0f},
                          Case{"18446744073709551615", true, 1.8446744e19f}}) {
        SCOPED_TRACE(c.value);
        // Only g varies. The good r of 0.5 beside it shows whether a refused channel takes the
        // rest of the colour with it.
        nlohmann::json colour = nlohmann::json::parse(std::string(R"({"c":{"r":0.5,"g":)") + c.value + "}}");
        SaveFileReader one;
        engine::Color read = engine::Color::White();
        one.Read(colour, "c", read);
        EXPECT_EQ(one.HasProblems(), !c.kept);
        EXPECT_EQ(read.g, c.read);
        EXPECT_EQ(read.r, c.kept ? 0.5f : 1.0f);  // a refused colour is left whole
    }
}

TEST(SaveFileWriterTest, NumbersThatAreNotFiniteAreWrittenAsZero) {
    engine::LogCapture log;
    const float inf = std::numeric_limits<float>::infinity();
    const engine::Color colour(inf, -inf, std::numeric_limits<float>::quiet_NaN(), 0.5f);
    EXPECT_EQ(SaveFileWriter::Dump(SaveFileWriter::Color(colour)), R"({"r":0.0,"g":0.0,"b":0.0,"a":0.5})");
    // One line for each of the three channels; the finite 0.5 passes without one.
    EXPECT_EQ(log.Count("[SaveMgr] A value that is not a finite number is written as 0."), 3);
}

// One way to damage the player file and what the load must make of it. The two flags are
// independent: an empty file is replaced but not kept, while a file with a broken list element is
// kept but not replaced.
struct BrokenFileCase {
    const char* name;
    // May leave the path without a file or put a folder there, so the test must not take it for a
    // readable file.
    std::function<void(const std::string& path)> make;  // lays the file out before the load
    const char* errorLine;                               // expected error, or null for none
    bool replaced;                                       // a new record was made
    bool keptBad;                                        // the old file was kept as ".bad"
};

// A failed ASSERT in a helper leaves only the helper; the test is marked as failed but runs on.
void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(engine::Files::WriteAllText(path, text)); }

const std::string kGoodPlayer =
    R"({"Unlocked":[{"Id":"cat","tier":1},{"Id":"dog","tier":2}],"Progress":12,"savedLanguage":"French"})";

TEST_F(SaveFilesTest, MissingOrBrokenPlayerFilesAreReplacedOrRepaired) {
    // A missing and an empty file both count as a first run, with no error and no ".bad". Text
    // that does not parse, JSON that is no object and a folder each log one error and are
    // replaced. A readable object is kept whatever keys it has too many or too few, and only a
    // value of the wrong kind makes a ".bad" copy.
    const std::vector<BrokenFileCase> cases = {
        {"missing", [](const std::string&) {}, nullptr, true, false},
        {"empty", [](const std::string& p) { Write(p, ""); }, nullptr, true, false},
        {"truncated", [](const std::string& p) { Write(p, kGoodPlayer.substr(0, kGoodPlayer.size() / 2)); },
         "[SaveMgr] Error Parsing Player Save Data: ", true, true},
        {"not an object", [](const std::string& p) { Write(p, "[1, 2]"); },
         "[SaveMgr] Error Parsing Player Save Data: ", true, true},
        {"a folder in its place", [](const std::string& p) { std::filesystem::create_directories(p); },
         "[SaveMgr] Error Loading Save Data: ", true, true},
        {"unknown and missing keys",
         [](const std::string& p) { Write(p, R"({"Progress":7,"Extra":{"x":[1]},"Unlocked":[{"Id":"cat"}]})"); },
         nullptr, false, false},
        {"broken list element",
         [](const std::string& p) {
             // The 5 is no record and is dropped; the text "high" costs the dog its tier but not
             // its place in the list.
             Write(p, R"({"Progress":7,"Unlocked":[{"Id":"cat"},5,{"Id":"dog","tier":"high"}]})");
         },
         nullptr, false, true},
    };
    for (const BrokenFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared on every pass, since a ".bad" file from an earlier case would pass for one of
        // this case.
        std::filesystem::remove_all(root_ + "/Save");
        std::filesystem::create_directories(root_ + "/Save");
        c.make(PlayerPath());
        // Stays empty for the missing file, the empty file and the folder. For the folder only the
        // existence of ".bad" can be checked below.
        const std::string before = std::filesystem::is_regular_file(PlayerPath()) ? ReadText(PlayerPath()) : "";
        // The new scene comes after the file is laid out, so the manager under test has read
        // nothing yet.
        MakeScene();
        LogCapture log;
        ASSERT_TRUE(LoadSave());

        EXPECT_EQ(log.Contains("[SaveMgr] Creating New Player Save File."), c.replaced);
        if (c.errorLine != nullptr) {
            EXPECT_EQ(CountLevel(log, LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains(c.errorLine));
        } else {
            EXPECT_EQ(CountLevel(log, LogLevel::Error), 0);
        }
        EXPECT_EQ(std::filesystem::exists(PlayerPath() + ".bad"), c.keptBad);
        if (c.keptBad) {
            EXPECT_TRUE(log.Contains("[SaveMgr] Kept the broken save file as: " + PlayerPath() + ".bad"));
            if (!before.empty()) {
                EXPECT_EQ(ReadText(PlayerPath() + ".bad"), before);
            }
        }
        // The file on disk is always the record in memory.
        ASSERT_TRUE(std::filesystem::is_regular_file(PlayerPath()));
        // Both sides are compared as parsed values, so the order of the keys plays no part here.
        EXPECT_EQ(ReadJson(PlayerPath()), nlohmann::json::parse(SaveFileWriter::Dump(save_->PlayerSave().ToJson())));
        // The device file is absent at the start of each pass and must come out as new, whatever
        // happened to the player file.
        EXPECT_EQ(ReadText(DevicePath()), kNewDeviceFile);

        if (c.replaced) {
            EXPECT_TRUE(save_->GetUnlockedPets().empty());
            EXPECT_EQ(save_->GetProgressPoints(), 0);
        } else {
            // Both cases that are repaired carry Progress 7, so this shows that the sound values
            // were kept.
            EXPECT_EQ(save_->GetProgressPoints(), 7);
            EXPECT_EQ(save_->GetProgressModifierIndex(), -1);  // missing key: the new record's value
            ASSERT_TRUE(save_->IsPetUnlocked("cat"));
            EXPECT_EQ(save_->GetPetUnlockRecord("cat")->PrimaryColor, engine::Color::White());
            EXPECT_TRUE(save_->GetPetUnlockRecord("cat")->FirstTimeUnlock);
        }
    }
}

TEST_F(SaveFilesTest, BrokenListElementIsDroppedAndTheRestKept) {
    Write(PlayerPath(), R"({"Unlocked":[{"Id":"cat"},5,{"Id":"dog","tier":"high","Favorite":true}],)"
                        R"("Photos":[null],"ViewedSeasons":[{"SeasonId":"winter","Instances":[1,"x",3]}]})");
    LogCapture log;
    ASSERT_TRUE(LoadSave());
    // The index is the place in the file as read. The dog is Unlocked[2] in the log even though it
    // ends up second once the 5 is gone.
    EXPECT_TRUE(log.Contains("Unlocked[1]: not a record; dropped"));
    EXPECT_TRUE(log.Contains("Unlocked[2].tier: not a 32-bit integer"));
    EXPECT_TRUE(log.Contains("Photos[0]: not a record; dropped"));
    EXPECT_TRUE(log.Contains("ViewedSeasons[0].Instances[1]: not a 32-bit integer; dropped"));

    ASSERT_EQ(save_->GetUnlockedPets().size(), 2u);
    // A wrong value inside a record leaves that field at its default and the others as read: tier
    // is 0 but Favorite is true. In a list of plain numbers the wrong element itself is dropped.
    EXPECT_EQ(save_->GetPetUnlockRecord("dog")->tier, 0);
    EXPECT_TRUE(save_->GetPetUnlockRecord("dog")->Favorite);
    EXPECT_TRUE(save_->GetArtWorks().empty());
    ASSERT_EQ(save_->GetSeasonalContentHistory().size(), 1u);
    EXPECT_EQ(save_->GetSeasonalContentHistory()[0].Instances, (std::vector<int32_t>{1, 3}));
    // The repaired list is already on disk after the load, without a separate save.
    EXPECT_EQ(ReadJson(PlayerPath())["Unlocked"].size(), 2u);
}

// At the first start the channel is repaired (logged, the colour left white, the old file kept
// as ".bad"); the file written then reads at the next start without a word.
TEST_F(SaveFilesTest, AColourBeyondAFloatIsRepairedAtTheFirstStart) {
    const std::string text = R"({"Unlocked":[{"Id":"a","PrimaryColor":{"r":9e91}}]})";
    Write(PlayerPath(), text);
    LogCapture log;
    ASSERT_TRUE(LoadSave());
    EXPECT_TRUE(log.Contains("[SaveMgr] Repairing " + PlayerPath() +
                             ": Unlocked[0].PrimaryColor.r: a number beyond the range of a float"));
    ASSERT_NE(save_->GetPetUnlockRecord("a"), nullptr);
    EXPECT_EQ(save_->GetPetUnlockRecord("a")->PrimaryColor, engine::Color::White());
    EXPECT_EQ(ReadText(PlayerPath() + ".bad"), text);
    EXPECT_EQ(ReadText(PlayerPath()).find("null"), std::string::npos);
    EXPECT_EQ(ReadJson(PlayerPath())["Unlocked"][0]["PrimaryColor"]["r"], 1.0);

    // Removed so that the check at the end can tell whether the second start made one of its own.
    std::filesystem::remove(PlayerPath() + ".bad");
    MakeScene();
    log.Clear();
    ASSERT_TRUE(LoadSave());
    // Warnings count as well as errors, because the repaired file must give the reader nothing to
    // report.
    EXPECT_EQ(CountLevel(log, LogLevel::Warning) + CountLevel(log, LogLevel::Error), 0);
    EXPECT_FALSE(std::filesystem::exists(PlayerPath() + ".bad"));
    EXPECT_EQ(save_->GetPetUnlockRecord("a")->PrimaryColor, engine::Color::White());
}

TEST_F(SaveFilesTest, BrokenDeviceFileIsKeptAndReplaced) {
    // The first half of the text does not parse, so nothing in it is rescued: the sound is on
    // again in the new file although the old one had it off.
    const std::string good = R"({"InitialInstall":0,"ExitSessionTime":55,"SoundOn":false,"MusicOn":true})";
    Write(DevicePath(), good.substr(0, good.size() / 2));
    LogCapture log;
    ASSERT_TRUE(LoadSave());
    EXPECT_TRUE(log.Contains("[SaveMgr] Error Parsing Device Save Data: "));
    EXPECT_TRUE(log.Contains("[SaveMgr] Creating New Device Save File."));
    EXPECT_EQ(ReadText(DevicePath() + ".bad"), good.substr(0, good.size() / 2));
    EXPECT_EQ(ReadText(DevicePath()), kNewDeviceFile);
}

TEST_F(SaveFilesTest, EmptyAndDuplicateUnlockIdsAreDroppedAtLoad) {
    // The empty id stands between the two entries for "x", so the duplicate is found without being
    // next to the first.
    Write(PlayerPath(), R"({"Unlocked":[{"Id":"x","tier":1},{"Id":""},{"Id":"x","tier":2},{"Id":"y"}],)"
                        R"("savedLanguage":"German"})");
    Write(DevicePath(), R"({"SoundOn":false})");
    LogCapture log;
    ASSERT_TRUE(LoadSave());
    EXPECT_EQ(log.Count("[SaveMgr] Found Duplication Pet Unlock for: x"), 1);
    std::vector<std::string> ids;
    // The order is checked along with the ids: dropping entries must leave the rest in the order
    // of the file.
    for (const auto& [id, record] : save_->GetUnlockedPets()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(save_->GetPetUnlockRecord("x")->tier, 1);  // the first entry wins
    nlohmann::json file = ReadJson(PlayerPath());
    ASSERT_EQ(file["Unlocked"].size(), 2u);
    EXPECT_EQ(file["Unlocked"][1]["Id"], "y");
    // The device file lacks most of its keys, yet that alone is no reason to write it again.
    EXPECT_EQ(ReadText(DevicePath()), R"({"SoundOn":false})");  // read, not rewritten
    EXPECT_FALSE(save_->GetSoundFX());
}

TEST_F(SaveFilesTest, FailedWriteKeepsTheChangeForTheNextWrite) {
    ASSERT_TRUE(LoadSave());
    std::filesystem::remove(PlayerPath());
    std::filesystem::create_directories(PlayerPath());  // a folder in the way makes the write fail
    LogCapture log;
    // The write is tried at once and fails. The new value stays in memory, and the dirty flag
    // records that it still has to go to disk.
    save_->SaveProgress(5, true);
    EXPECT_TRUE(log.Contains("[SaveMgr] Error Writing Player Data to Device: "));
    EXPECT_TRUE(log.Contains("File Saving Failed."));
    EXPECT_TRUE(save_->PlayerDataDirty());

    std::filesystem::remove_all(PlayerPath());
    // Nobody sets the progress again; the flag left by the failed write is what makes this call
    // write the 5.
    save_->SaveData(false);
    EXPECT_FALSE(save_->PlayerDataDirty());
    EXPECT_EQ(ReadJson(PlayerPath())["Progress"], 5);
}

// LoadSave is left out on purpose. Until the files are read the manager holds no player data, and
// a write at this point would replace a good file with an empty record.
TEST_F(SaveFilesTest, NothingIsWrittenBeforeTheFilesAreRead) {
    Write(PlayerPath(), kGoodPlayer);
    LogCapture log;
    save_->SaveData(true);
    EXPECT_FALSE(save_->SaveDeviceData());
    EXPECT_EQ(ReadText(PlayerPath()), kGoodPlayer);
    EXPECT_FALSE(std::filesystem::exists(DevicePath()));
    // No exit time either.
    save_->isNewSession = true;
    engine::Application::SetPaused(true);
    EXPECT_FALSE(std::filesystem::exists(DevicePath()));
}

TEST_F(SaveFilesTest, PermissionAnswersReplaceEachOtherAndWaitForTheNextDeviceWrite) {
    ASSERT_TRUE(LoadSave());
    LogCapture log;
    Signal::Send<SignalType::PermissionGranted>(PermissionType::MICROPHONE);
    Signal::Send<SignalType::PermissionGranted>(PermissionType::CAMERA);
    // The second answer for the camera takes the place of the first, so three signals leave two
    // entries, in the order in which the permissions first appeared.
    Signal::Send<SignalType::PermissionDenied>(PermissionType::CAMERA);
    EXPECT_TRUE(log.Contains("[SaveMgr] Permission Granted: CAMERA"));
    EXPECT_TRUE(log.Contains("[SaveMgr] Permission Denied: CAMERA"));
    const auto& saved = save_->DeviceSave()._savedPermissions;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Permission, PermissionType::MICROPHONE);
    EXPECT_EQ(saved[1].Permission, PermissionType::CAMERA);
    EXPECT_EQ(saved[1].State, PermissionState::DENIED);
    // An answer changes only the record in memory and marks it dirty; the file waits for the next
    // device write.
    EXPECT_EQ(ReadText(DevicePath()), kNewDeviceFile);
    EXPECT_TRUE(save_->DeviceDataDirty());

    EXPECT_FALSE(save_->PlayerDataDirty());
    // Makes the player record dirty without writing it, so the check after the device write has
    // something to lose.
    save_->SaveProgress(1, false);
    ASSERT_TRUE(save_->WriteDeviceData());
    EXPECT_TRUE(save_->PlayerDataDirty());  // the device write leaves the player record alone
    // Enums are stored as numbers: MICROPHONE is 1 and CAMERA 0, GRANTED is 1 and DENIED 2.
    EXPECT_EQ(ReadText(DevicePath()),
              R"({"InitialInstall":0,"ExitSessionTime":0,"SoundOn":true,"MusicOn":true,)"
              R"("_savedPermissions":[{"Permission":1,"State":1},{"Permission":0,"State":2}]})");
}

TEST_F(SaveFilesTest, ExitTimeIsRecordedOnTheFirstPauseAndOnQuitOfANewSession) {
    ASSERT_TRUE(LoadSave());
    // Not a new session: nothing.
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(ReadJson(DevicePath())["ExitSessionTime"], 0);

    save_->isNewSession = true;
    engine_->StepFrames(2);
    // Taken with no step before the pause, so the recorded time must match it exactly.
    const int64_t pausedAt = engine::Clock::UtcNow().Ticks();
    engine::Application::SetPaused(true);
    EXPECT_EQ(ReadJson(DevicePath())["ExitSessionTime"], pausedAt);
    // The pause uses up the flag, and this is what makes later pauses leave the time alone.
    EXPECT_FALSE(save_->isNewSession);

    // Only the first pause counts.
    engine::Application::SetPaused(false);
    // The clock has to move on, or a second write would store the same time and go unnoticed.
    engine_->StepFrames(2);
    engine::Application::SetPaused(true);
    EXPECT_EQ(ReadJson(DevicePath())["ExitSessionTime"], pausedAt);

    // A quit records the time and leaves the flag.
    engine::Application::SetPaused(false);
    // The flag is set again because the first pause cleared it; otherwise the quit would record
    // nothing.
    save_->isNewSession = true;
    engine_->StepFrames(2);
    const int64_t quitAt = engine::Clock::UtcNow().Ticks();
    engine::Application::RequestQuit();
    // No frame is stepped after the request, so the time must be on disk before RequestQuit
    // returns.
    EXPECT_EQ(ReadJson(DevicePath())["ExitSessionTime"], quitAt);
    EXPECT_TRUE(save_->isNewSession);
}

}  // namespace
