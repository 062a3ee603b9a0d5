// The save manager's operations: unlocks with their analytics, photos, meter values,
// language and seasons.

#include <gtest/gtest.h>

#include <filesystem>

#include "content/saves/Guid.h"
#include "engine/core/Log.h"
#include "tests/content/SaveTestKit.h"

namespace {

using Strings = std::vector<std::string>;

// Each test starts from a freshly loaded save and a table of four pets, so the counts and totals
// expected below begin at zero.
class SaveManagerTest : public SaveTestKit {
protected:
    void SetUp() override {
        SaveTestKit::SetUp();
        // Cat stands in both Home and Pets, and the tests expect Home, so the first theme that
        // lists a pet gives its type. Owl is in no theme, which leaves its type open.
        SetPetTable({"terrier", "cat", "dog", "owl"},
                    {{"Farm", {"dog"}}, {"Home", {"terrier", "cat"}}, {"Pets", {"cat"}}});
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a save that
        // did not load.
        ASSERT_TRUE(LoadSave());
    }

    // Gives a null JSON value when nothing was sent, since back() on an empty vector is undefined.
    // The event is a copy, so a later unlock does not change it.
    nlohmann::json LastServiceEvent() const {
        auto events = ServiceEvents();
        return events.empty() ? nlohmann::json() : events.back();
    }
};

TEST_F(SaveManagerTest, UnlockRecordsThePetAndReportsIt) {
    engine::LogCapture log;
    save_->UnlockPet("cat", UnlockMethod::Scan, "", 1, true);

    PetUnlockRecord* record = save_->GetPetUnlockRecord("cat");
    ASSERT_NE(record, nullptr);
    // Exact equality works because the clock stands still between the unlock and this check; the
    // next test has to step frames to get a later time.
    EXPECT_EQ(record->Timestamp, engine::Clock::UtcNow().Ticks());
    EXPECT_EQ(record->UnlockType, UnlockMethod::Scan);
    EXPECT_EQ(record->tier, 1);
    EXPECT_TRUE(record->FirstTimeUnlock);
    EXPECT_EQ(session_->CurrentSession().PetUnlocks, 1);
    EXPECT_EQ(ReadJson(PlayerPath())["Unlocked"][0]["Id"], "cat");

    nlohmann::json event = LastServiceEvent();
    EXPECT_EQ(event["event"], "Unlock_Pet");
    // The list is compared in order, so the order of the parameters counts too. The stored tier
    // starts at zero and the reported one at one: tier 1 goes out as 2. The total already includes
    // this unlock.
    EXPECT_EQ(ParamsOf(event), (Strings{"Pet_Name=string:Cat", "Pet_Type=string:Home", "Source=string:Scanned",
                                        "Pet_Tier=int64:2", "Total_Unlocks=int64:1"}));
    // The user properties follow the event.
    EXPECT_FALSE(event["userProperties"].contains("Scanner"));
    // The event above was sent without the property, while the service holds it now: the
    // properties are set after the event and go along from the next one. at() throws if a property
    // was never set, which fails the test.
    EXPECT_EQ(AnalyticsServiceClient::UserProperties().at("Scanner"), "Scanner");
    EXPECT_EQ(AnalyticsServiceClient::UserProperties().at("Progression"), "New");
    // The log line holds the same parameters as one compact JSON object, with the numbers
    // unquoted.
    EXPECT_TRUE(log.Contains(
        R"([EngineAnalytics] CustomEvent: Unlock_Pet {"Pet_Name":"Cat","Pet_Type":"Home","Source":"Scanned",)"
        R"("Pet_Tier":2,"Total_Unlocks":1})"));
}

TEST_F(SaveManagerTest, UnlockingAgainKeepsColoursAndFlags) {
    save_->UnlockPet("dog", UnlockMethod::Reward, "", 0, true);
    // This pointer is kept across the second unlock, which must update the record in place and not
    // replace it.
    PetUnlockRecord* record = save_->GetPetUnlockRecord("dog");
    record->PrimaryColor = engine::Color::Red();
    record->HasBeenColored = true;
    record->RecentlyUnlocked = true;
    record->FirstTimeUnlock = false;
    const int64_t first = record->Timestamp;
    // Moves the clock on; without it the second timestamp could equal the first and the check for
    // a later one would fail.
    engine_->StepFrames(3);

    save_->UnlockPet("dog", UnlockMethod::Manual, "0123", 1, true);
    // The lookup and the saved list are checked separately, as a duplicate could slip into either
    // one.
    ASSERT_EQ(save_->GetUnlockedPets().size(), 1u);
    ASSERT_EQ(save_->PlayerSave().Unlocked.size(), 1u);
    EXPECT_EQ(save_->GetPetUnlockRecord("dog"), record);
    EXPECT_GT(record->Timestamp, first);
    EXPECT_EQ(record->UnlockType, UnlockMethod::Manual);
    EXPECT_EQ(record->UnlockCode, "0123");
    EXPECT_EQ(record->tier, 1);
    EXPECT_EQ(record->PrimaryColor, engine::Color::Red());
    EXPECT_TRUE(record->HasBeenColored);
    EXPECT_TRUE(record->RecentlyUnlocked);
    EXPECT_FALSE(record->FirstTimeUnlock);
    // Unlocking again still sends an event, with the new source and tier, but the total stays at 1
    // because it counts pets and not calls.
    EXPECT_EQ(ParamsOf(LastServiceEvent()), (Strings{"Pet_Name=string:Dog", "Pet_Type=string:Farm",
                                                     "Source=string:Manual", "Pet_Tier=int64:2",
                                                     "Total_Unlocks=int64:1"}));
}

TEST_F(SaveManagerTest, UnlockOfAPetWithoutARowUsesItsId) {
    engine::LogCapture log;
    save_->UnlockPet("yeti", UnlockMethod::Debug, "", 0, true);
    EXPECT_TRUE(log.Contains("[SaveMgr] No pet data found for: yeti"));
    EXPECT_TRUE(save_->IsPetUnlocked("yeti"));
    // Without a row the id is reported as it is, in lower case, where a known pet gets its display
    // name (cat becomes Cat). No theme holds yeti, so Pet_Type is missing.
    EXPECT_EQ(ParamsOf(LastServiceEvent()),
              (Strings{"Pet_Name=string:yeti", "Source=string:Earned", "Pet_Tier=int64:1", "Total_Unlocks=int64:1"}));
}

TEST_F(SaveManagerTest, PetTypeIsLeftOutOnlyWhenNoThemeHoldsThePet) {
    // A theme without a name still names the pet's type (as the empty text).
    SetPetTable({"owl", "cat"}, {{"", {"owl"}}, {"Home", {"owl"}}});
    // Owl is in both themes and the first one listed decides, so Home must not show up here.
    save_->UnlockPet("owl", UnlockMethod::Reward, "", 0, true);
    EXPECT_EQ(ParamsOf(LastServiceEvent()), (Strings{"Pet_Name=string:Owl", "Pet_Type=string:", "Source=string:Earned",
                                                     "Pet_Tier=int64:1", "Total_Unlocks=int64:1"}));
    // Cat has a row, but this table puts it in no theme, so the parameter is absent altogether.
    save_->UnlockPet("cat", UnlockMethod::Reward, "", 0, true);
    EXPECT_EQ(ParamsOf(LastServiceEvent()),
              (Strings{"Pet_Name=string:Cat", "Source=string:Earned", "Pet_Tier=int64:1", "Total_Unlocks=int64:2"}));
}

TEST_F(SaveManagerTest, SourceAndScannerFollowTheMethods) {
    struct Case {
        UnlockMethod method;
        const char* source;
        const char* scanner;  // after this unlock, counting the ones before
    };
    // The order matters: the scanner property looks at all unlocks so far, so Manual comes last. A
    // case added after it would be judged with Manual already counted.
    const std::vector<Case> cases = {
        {UnlockMethod::Reward, "Earned", "Non_Scanner"},
        {UnlockMethod::Code, "Earned", "Non_Scanner"},
        {UnlockMethod::Debug, "Earned", "Non_Scanner"},
        {UnlockMethod::Manual, "Manual", "Scanner"},
    };
    // Paired with the cases by index, so a new case needs another id here, and a different one to
    // count as a new unlock.
    const Strings ids = {"terrier", "cat", "dog", "owl"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].source);
        save_->UnlockPet(ids[i], cases[i].method, "", 0, true);
        Strings params = ParamsOf(LastServiceEvent());
        EXPECT_NE(std::find(params.begin(), params.end(), std::string("Source=string:") + cases[i].source),
                  params.end());
        EXPECT_EQ(AnalyticsServiceClient::UserProperties().at("Scanner"), cases[i].scanner);
    }
}

TEST_F(SaveManagerTest, ProgressionFollowsTheUnlockCountAndTheTableSize) {
    struct Case {
        int rows;
        int unlocks;
        const char* progression;
    };
    // Both sides of each step: up to 4 is New, 5 to 10 Onboarded, 11 to 20 Junior, and from 21
    // Established, or Power once the unlocks reach the number of rows. A full table is not enough
    // by itself: 20 of 20 is still Junior. In the last case pet22 has no row but counts all the
    // same, giving 23 of 22.
    const std::vector<Case> cases = {
        {30, 4, "New"},          {30, 5, "Onboarded"}, {30, 10, "Onboarded"}, {30, 11, "Junior"},
        {30, 20, "Junior"},      {20, 20, "Junior"},   {30, 21, "Established"}, {21, 21, "Power"},
        {22, 23, "Power"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unlocks) + " of " + std::to_string(c.rows));
        Strings ids;
        for (int i = 0; i < c.rows; ++i) ids.push_back("pet" + std::to_string(i));
        SetPetTable(ids);
        // Drops the unlocks of the case before, which would otherwise add to this count.
        save_->ClearPlayerSaveData();
        for (int i = 0; i < c.unlocks; ++i)
            save_->UnlockPet("pet" + std::to_string(i), UnlockMethod::Reward, "", 0, false);
        EXPECT_EQ(AnalyticsServiceClient::UserProperties().at("Progression"), c.progression);
        EXPECT_EQ(save_->AreUnlocksAvailable(), c.unlocks < c.rows);
    }
}

TEST_F(SaveManagerTest, RecentlyUnlockedIsOrderedByTimeEarliestFirst) {
    for (const char* id : {"terrier", "cat", "dog"}) save_->UnlockPet(id, UnlockMethod::Reward, "", 0, false);
    // Times are set by hand, against the order of unlocking, so that the result can only come from
    // sorting.
    save_->GetPetUnlockRecord("terrier")->Timestamp = 3;
    save_->GetPetUnlockRecord("cat")->Timestamp = 1;
    save_->GetPetUnlockRecord("dog")->Timestamp = 2;
    auto ids = [](const std::vector<PetUnlockRecord*>& records) {
        Strings out;
        for (const PetUnlockRecord* r : records) out.push_back(r->Id);
        return out;
    };
    EXPECT_EQ(ids(save_->GetRecentlyUnlocked(5)), (Strings{"cat", "dog", "terrier"}));
    // The limit cuts off the latest records: terrier, at time 3, drops out. A limit above the
    // count, as with 5, returns all three.
    EXPECT_EQ(ids(save_->GetRecentlyUnlocked(2)), (Strings{"cat", "dog"}));
    save_->GetPetUnlockRecord("terrier")->Timestamp = 1;  // equal times keep the index order
    EXPECT_EQ(ids(save_->GetRecentlyUnlocked(5)), (Strings{"terrier", "cat", "dog"}));
}

TEST_F(SaveManagerTest, RemoveOldestArtworkDeletesTheOldestPhotoAndItsFiles) {
    const std::string folder = root_ + "/UserCreatedPages/";
    Strings ids;
    for (int64_t time : {5, 9, 7}) {
        // The id needs the ucp_<GUID> form, or the removal below would leave the files alone.
        ids.push_back("ucp_" + Guid::NewGuid());
        save_->SavePhoto(ids.back(), false, true);
        // Relies on SavePhoto adding the new record at the end of the list.
        save_->GetArtWorks().back().CreationDate = time;
        ASSERT_TRUE(engine::Files::WriteAllText(folder + ids.back() + ".jpg", "jpg"));
        ASSERT_TRUE(engine::Files::WriteAllText(folder + ids.back() + "_thumb.jpg", "jpg"));
    }
    save_->RemoveOldestArtwork();
    const auto& photos = save_->GetArtWorks();
    ASSERT_EQ(photos.size(), 2u);
    // The rest keep their order of saving, 9 before 7, and are not sorted by time.
    EXPECT_EQ(photos[0].CreationDate, 9);
    EXPECT_EQ(photos[1].CreationDate, 7);
    EXPECT_FALSE(std::filesystem::exists(folder + ids[0] + ".jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder + ids[0] + "_thumb.jpg"));
    EXPECT_TRUE(std::filesystem::exists(folder + ids[1] + ".jpg"));
    EXPECT_EQ(ReadJson(PlayerPath())["Photos"].size(), 2u);
}

TEST_F(SaveManagerTest, RemovePhotoTouchesFilesOnlyForPhotoIds) {
    // An id read from the device that names some other file.
    const std::string other = "../Save/Keep";
    // The file that the id would reach from the photo folder: UserCreatedPages/../Save/Keep.jpg.
    const std::string victim = root_ + "/Save/Keep.jpg";
    ASSERT_TRUE(engine::Files::WriteAllText(victim, "not a photo"));
    save_->SavePhoto(other, false, true);
    engine::LogCapture log;
    save_->RemovePhoto(other, true);
    EXPECT_TRUE(log.Contains("is not of the form ucp_<GUID>"));
    EXPECT_TRUE(std::filesystem::exists(victim));
    // The record goes even though the file stays, so a bad id does not remain in the save.
    EXPECT_TRUE(save_->GetArtWorks().empty());
    EXPECT_TRUE(ReadJson(PlayerPath())["Photos"].empty());

    // An id that is not saved deletes nothing and still writes.
    std::filesystem::remove(PlayerPath());
    // The save file was removed just before, so its return proves the write.
    save_->RemovePhoto("ucp_" + Guid::NewGuid(), true);
    EXPECT_TRUE(std::filesystem::exists(PlayerPath()));
}

TEST_F(SaveManagerTest, MeterAndPetBookkeepingValues) {
    EXPECT_EQ(save_->GetLastColoredPet(), "terrier");
    save_->SetLastColoredPet("owl");
    EXPECT_EQ(save_->GetLastColoredPet(), "owl");
    EXPECT_EQ(ReadJson(PlayerPath())["LastColoredPet"], "owl");

    // The value is added to the stored count and does not replace it: 0 - 1 gives -1, with no stop
    // at zero, and -1 + 3 gives the 2 expected below.
    save_->SaveNewlyUnlockedPets(-1, true);
    EXPECT_EQ(save_->GetNewlyUnlockedPets(), -1);
    save_->SaveNewlyUnlockedPets(3, true);
    EXPECT_EQ(ReadJson(PlayerPath())["NewlyUnlockedPets"], 2);

    save_->SaveProgress(40, true);
    save_->SaveProgressModifierIndex(2, true);
    // Stored under another name in the file, DailyChallengeTime.
    save_->SaveDailyPhotoTime(123, true);
    save_->SaveLastUnlockedPet("cat", true);
    nlohmann::json file = ReadJson(PlayerPath());
    EXPECT_EQ(file["Progress"], 40);
    EXPECT_EQ(file["ProgressModifierIndex"], 2);
    EXPECT_EQ(file["DailyChallengeTime"], 123);
    EXPECT_EQ(file["LastUnlockedPet"], "cat");

    save_->UnlockPet("cat", UnlockMethod::Scan, "", 1, true);
    save_->ClearPlayerSaveData();
    EXPECT_FALSE(save_->IsPetUnlocked("cat"));
    // A pet that is not unlocked gives a null pointer, so callers must check before using the
    // record.
    EXPECT_EQ(save_->GetPetUnlockRecord("cat"), nullptr);
    EXPECT_TRUE(ReadJson(PlayerPath())["Unlocked"].empty());
}

TEST_F(SaveManagerTest, SavedLanguageIsTheNameOrEmpty) {
    const std::vector<std::pair<Language, std::string>> cases = {
        {Language::English, "English"}, {Language::Hungarian, "Hungarian"}, {Language::None, ""},
        {static_cast<Language>(42), ""},
    };
    for (const auto& [language, name] : cases) {
        // Puts a real name in first, so an empty result shows that None and the undefined value 42
        // overwrite the old language.
        save_->SaveNewLanguage(Language::French, true);
        save_->SaveNewLanguage(language, true);
        EXPECT_EQ(save_->GetSavedLanguage(), name);
        EXPECT_EQ(ReadJson(PlayerPath())["savedLanguage"], name);
    }
}

TEST_F(SaveManagerTest, SeasonHistoryWritesOnlyWhatIsNew) {
    save_->SaveSeasonalContentViewed("winter", 1, true);
    save_->SaveSeasonalContentViewed("winter", 2, true);
    save_->SaveSeasonalContentViewed("spring", 1, true);
    ASSERT_EQ(save_->GetSeasonalContentHistory().size(), 2u);
    // One entry per season: the second winter instance joins the first entry, and spring makes the
    // second.
    EXPECT_EQ(save_->GetSeasonalContentHistory()[0].Instances, (std::vector<int32_t>{1, 2}));

    std::filesystem::remove(PlayerPath());
    save_->SaveSeasonalContentViewed("winter", 2, true);  // known: nothing changes, nothing written
    EXPECT_FALSE(std::filesystem::exists(PlayerPath()));
}

// A hard link keeps the old file when a write renames a new one over the path.
bool SaveFileReplacedSince(const std::string& path, const std::string& link) {
    // Compares the files themselves and not their contents, so a rewrite with the same text counts
    // as a replacement. A missing save counts too, and is tested first because equivalent() needs
    // files that exist.
    return !std::filesystem::exists(path) || !std::filesystem::equivalent(path, link);
}

TEST_F(SaveManagerTest, AWriteOfWhatTheFileHoldsIsSkipped) {
    // Both files must be on disk before they can be linked.
    save_->SaveProgressModifierIndex(-1, true);  // what the new record holds
    save_->SaveDeviceData();
    const std::string playerLink = root_ + "/player.held";
    const std::string deviceLink = root_ + "/device.held";
    std::filesystem::create_hard_link(PlayerPath(), playerLink);
    std::filesystem::create_hard_link(DevicePath(), deviceLink);

    save_->SaveProgressModifierIndex(-1, true);
    save_->SaveData(true);
    save_->SaveDeviceData();
    EXPECT_FALSE(SaveFileReplacedSince(PlayerPath(), playerLink));
    EXPECT_FALSE(SaveFileReplacedSince(DevicePath(), deviceLink));

    // Real changes must still get through, or a save that never wrote again would pass the checks
    // above.
    save_->SaveProgressModifierIndex(2, true);
    save_->SetMusic(false);
    save_->SaveDeviceData();
    EXPECT_TRUE(SaveFileReplacedSince(PlayerPath(), playerLink));
    EXPECT_TRUE(SaveFileReplacedSince(DevicePath(), deviceLink));
    EXPECT_EQ(ReadJson(PlayerPath())["ProgressModifierIndex"], 2);
    EXPECT_EQ(ReadJson(DevicePath())["MusicOn"], false);
}

TEST_F(SaveManagerTest, SaveFileListingHasBothRecords) {
    const std::string text = save_->GetSaveFileJson(false);
    const std::string rule(23, '-');
    // The plain listing repeats the text of both files exactly, so any change to its layout fails
    // here.
    EXPECT_EQ(text, "DEVICE DATA:\n" + rule + "\n" + ReadText(DevicePath()) + "\n\nPLAYER DATA:\n" + rule + "\n" +
                        ReadText(PlayerPath()) + "\n");
    const std::string pretty = save_->GetSaveFileJson(true);
    // The layout itself has 7 line breaks, so more than 20 means that the records are spread over
    // several lines.
    EXPECT_GT(std::count(pretty.begin(), pretty.end(), '\n'), 20);
}

}  // namespace
