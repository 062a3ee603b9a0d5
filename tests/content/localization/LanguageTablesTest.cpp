// The shipped language tables: listed by name, every one parsing to the same keys, holding the
// texts the app asks for, with the regional tables in their region's words.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/localization/LocalizationManager.h"
#include "content/localization/LocalizationsData.h"
#include "content/tables/DataTableBinding.h"
#include "content/tables/PetsData.h"
#include "content/tables/PetsInventoryData.h"
#include "content/tables/VideosData.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace {

using nlohmann::json;

// The expected set of 15 tables. The manifest test compares it for equality with what
// LocalizationManager can pick, so a new table has to be added here, in the manager's choice and
// in the manifest together.
const std::vector<std::string> kLanguageTables = {
    "EnglishLanguageData",    "EnglishUKLanguageData",    "EnglishCALanguageData", "EnglishAULanguageData",
    "SpanishLanguageData",    "SpanishSpainLanguageData", "FrenchLanguageData",    "FrenchCALanguageData",
    "GermanLanguageData",     "ItalianLanguageData",      "DutchLanguageData",     "PortugueseLanguageData",
    "CzechLanguageData",      "PolishLanguageData",       "HungarianLanguageData",
};

// A file that cannot be read gives an empty string. Callers that hand it to json::parse then get
// an exception, since empty text is not valid JSON.
std::string LanguageAssetText(const std::string& relative) {
    return engine::Files::ReadAllText(engine::Files::Combine(engine::Application::StreamingAssetsPath(), relative))
        .value_or("");
}

// Key to text of one table, in file order; a second row of a key fails the test.
std::map<std::string, std::string> TextsOf(const std::string& name) {
    std::map<std::string, std::string> texts;
    std::unique_ptr<DataFile> table;
    // A table that does not parse is reported under its own name and yields an empty map, so the
    // calling test goes on to check the other tables.
    try {
        table = DataTableBinding::Of<LocalizationsData>(name).Parse(LanguageAssetText("Localization/" + name + ".json"));
    } catch (const std::exception& error) {
        ADD_FAILURE() << name << ": " << error.what();
        return texts;
    }
    // The binding returns the base type DataFile. The cast holds because the binding was made for
    // LocalizationsData on this same table.
    for (const auto& row : static_cast<const LocalizationsData&>(*table).Translations) {
        // emplace leaves an existing key alone and returns false, so a repeated key is reported
        // and the first text stays.
        EXPECT_TRUE(texts.emplace(row.Id, row.Translation).second) << name << " repeats " << row.Id;
        EXPECT_FALSE(row.Translation.empty()) << name << " " << row.Id;
    }
    return texts;
}

// T must be convertible from JSON through nlohmann's from_json. Bad or missing data throws out of
// here instead of giving an empty table.
template <typename T>
T ShippedDataTable(const std::string& name) {
    return json::parse(LanguageAssetText("Data/" + name + ".json")).get<T>();
}

// Every key the app's screens, shelf, pets and videos ask for.
std::set<std::string> NeededKeys() {
    std::set<std::string> keys = {
        "General_Logo", "Landing_Loading", "General_ExitTitle", "General_ExitMessage", "AgeGate_Title",
        "AgeGate_Instructions", "AgeGate_MonthTitle", "AgeGate_DayTitle", "AgeGate_YearTitle",
        "General_Permissions_PhotoLibRequestTitle", "General_Permissions_MicrophoneRequestTitle",
        "General_Permissions_CameraRequestTitle", "General_Permissions_PhotoLibRequest",
        "General_Permissions_MicrophoneRequest", "General_Permissions_CameraRequest", "General_Permissions_Title",
        "General_Permissions_RequestLineOne", "General_Permissions_RequestLineTwo",
        "General_Permissions_RequestLineThree", "General_Permissions_RequestLineFour",
        "General_Permissions_DeniedMessage", "General_DeviceCamera_AccessDeniedTitle",
        "General_DeviceCamera_AccessDeniedMessage", "MyPets_ScanErrorDialogInvalidTitle",
        "MyPets_ScanErrorDialogInvalidDescription", "MyPets_ScanErrorDialogAllPetsScannedTitle",
        "MyPets_ScanErrorDialogAllPetsScannedDescription", "MyPets_ScanErrorDialogAllPetsThemeScannedTitle",
        "MyPets_ScanErrorDialogAllPetsThemeScannedDescriptionPartOne",
        "MyPets_ScanErrorDialogAllPetsThemeScannedDescriptionPartTwo", "MyPets_ScanErrorDialogTimeoutTitle",
        "MyPets_ScanErrorDialogTimeoutDescription", "MyPets_ScanErrorRetry", "MyPets_ScanErrorCancel",
        "MyPets_AddPets", "General_PetsInventoryThemeImg", "General_SafariPetsInventoryThemeImg",
        "General_WhimsyPetsInventoryThemeImg", "General_OceanPetsInventoryThemeImg",
    };
    // The remaining keys are built from the shipped data, so they grow with it: a new pet named X
    // asks for PetName_X and PetDescription_X in every language table. A video instead names its
    // key directly.
    for (const auto& theme : ShippedDataTable<PetsInventoryData>("InventoryShelfData").Themes) keys.insert("General_" + theme.Name);
    for (const auto& pet : ShippedDataTable<PetsData>("PetsData").Pets) {
        keys.insert("PetName_" + pet.Name);
        keys.insert("PetDescription_" + pet.Name);
    }
    for (const auto& video : ShippedDataTable<VideosData>("VideosData").Videos) keys.insert(video.LocalizationKey);
    return keys;
}

TEST(LanguageTablesTest, TheManifestListsEachTableByNameOutsideTheDataLabel) {
    const json manifest = json::parse(LanguageAssetText("manifest.json"));
    std::map<std::string, json> entries;
    for (const auto& entry : manifest["assets"]) entries[entry["key"].get<std::string>()] = entry;
    for (const std::string& name : kLanguageTables) {
        // This has to stop the test, because operator[] on a missing name would add a null entry
        // and the lines below would then fail with misleading messages.
        ASSERT_TRUE(entries.count(name)) << name;
        EXPECT_EQ(entries[name]["kind"], "text") << name;
        EXPECT_EQ(entries[name]["file"], "Localization/" + name + ".json") << name;
        // Labels are optional in the manifest; an entry without them counts as having an empty
        // list.
        const json labels = entries[name].value("labels", json::array());
        EXPECT_EQ(std::find(labels.begin(), labels.end(), "Data"), labels.end()) << name;
    }
    // Every table the manager can pick is shipped.
    std::set<std::string> picked;
    // Every language is paired with nine countries, among them RU and MX, for which the list has
    // no table of its own, so the fallback choices are covered too. The comparison works both
    // ways: it fails for a picked table that is not listed and for a listed one that is never
    // picked.
    for (Language language : EnumUtils::GetEnumArray<Language>())
        for (const char* country : {"US", "GB", "CA", "AU", "ES", "MX", "FR", "RU", "DE"})
            picked.insert(LocalizationManager::TableName(language, country));
    EXPECT_EQ(picked, std::set<std::string>(kLanguageTables.begin(), kLanguageTables.end()));
}

TEST(LanguageTablesTest, EveryTableHoldsTheSameKeysAndEveryNeededOne) {
    // English serves as the reference. The needed keys are looked up only there, and the equality
    // check below carries the result over to the other tables.
    const std::map<std::string, std::string> english = TextsOf("EnglishLanguageData");
    std::set<std::string> keys;
    for (const auto& [key, text] : english) keys.insert(key);
    for (const std::string& needed : NeededKeys()) EXPECT_TRUE(keys.count(needed)) << needed;
    for (const std::string& name : kLanguageTables) {
        std::set<std::string> own;
        for (const auto& [key, text] : TextsOf(name)) own.insert(key);
        // Comparing whole sets catches extra keys as well as missing ones.
        EXPECT_EQ(own, keys) << name;
    }
}

TEST(LanguageTablesTest, EachLanguageAndRegionSpeaksItsOwnWords) {
    std::map<std::string, std::map<std::string, std::string>> tables;
    for (const std::string& name : kLanguageTables) tables[name] = TextsOf(name);
    // Counts the keys of a whose text in b is different. A key that b lacks is added there with an
    // empty text by operator[], and so counts as different unless a's text is empty too; with
    // equal key sets nothing is added and the order of the arguments does not matter.
    auto differing = [&](const std::string& a, const std::string& b) {
        int count = 0;
        for (const auto& [key, text] : tables[a])
            if (tables[b][key] != text) ++count;
        return count;
    };
    const std::pair<const char*, const char*> regions[] = {
        {"EnglishUKLanguageData", "EnglishLanguageData"},  {"EnglishCALanguageData", "EnglishLanguageData"},
        {"EnglishAULanguageData", "EnglishLanguageData"},  {"EnglishAULanguageData", "EnglishUKLanguageData"},
        {"SpanishSpainLanguageData", "SpanishLanguageData"}, {"FrenchCALanguageData", "FrenchLanguageData"},
    };
    // A regional table must differ from its base somewhere but in less than a quarter of the
    // texts: with 400 keys, between 1 and 99. No difference points to a plain copy, too many to a
    // table in other words altogether.
    for (const auto& [regional, base] : regions) {
        EXPECT_GE(differing(regional, base), 1) << regional << " against " << base;
        EXPECT_LT(differing(regional, base), static_cast<int>(tables[base].size()) / 4) << regional;
    }
    // One table per language, without the regional variants, which are too much alike for the
    // limit below.
    const std::vector<std::string> languages = {
        "EnglishLanguageData", "SpanishLanguageData", "FrenchLanguageData",     "GermanLanguageData",
        "ItalianLanguageData", "DutchLanguageData",   "PortugueseLanguageData", "CzechLanguageData",
        "PolishLanguageData",  "HungarianLanguageData"};
    // Starting j at i + 1 compares each pair once, 45 pairs for ten languages. More than half the
    // texts must differ, so with 400 keys at least 201, which a table left largely in another
    // language would not reach.
    for (size_t i = 0; i < languages.size(); ++i)
        for (size_t j = i + 1; j < languages.size(); ++j)
            EXPECT_GT(differing(languages[i], languages[j]), static_cast<int>(tables[languages[i]].size()) / 2)
                << languages[i] << " and " << languages[j];
}

}  // namespace
