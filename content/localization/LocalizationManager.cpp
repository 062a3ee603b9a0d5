/*
 * Switches the app's texts to another language. Initialize and CheckSupportedLanguage lead into
 * SetNewLanguage, which picks a table name from language and country, loads that asset, has
 * ParseData turn it into rows and FillLanguageDictionary turn the rows into the map that
 * GetTranslation reads. The load waits frame by frame, so other code can run in the middle of a
 * switch. The selection changes only once parsing has succeeded.
 */
#include "content/localization/LocalizationManager.h"

#include <exception>
#include <memory>
#include <utility>

#include "content/assets/AssetManager.h"
#include "content/saves/SaveManager.h"
#include "content/tables/DataTableBinding.h"
#include "core/managers/Manager.h"
#include "core/util/EnumUtils.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"

engine::Routine LocalizationManager::Initialize() {
    engine::Log::Info("[LocalizationMgr] Initialize");
    co_await CheckSupportedLanguage("");
}

engine::Routine LocalizationManager::CheckSupportedLanguage(std::string languageName) {
    // Only an empty name consults the device; any other text is parsed as a member name.
    const Language language = languageName.empty() ? FromSystemLanguage(engine::SystemInfo::SystemLanguage())
                                                   : EnumUtils::ParseEnum<Language>(languageName, true);
    // Passes save as false, so a language detected at start is not written to the player save.
    co_await SetNewLanguage(language, "", false);
}

engine::Routine LocalizationManager::SetNewLanguage(Language language, std::string, bool save) {
    // 1. The locale's country ("US" when the platform has none).
    std::string country = "US";
    // The default stays in place when the platform reports an empty code, so TableName does not
    // get an empty country from here.
    if (!engine::SystemInfo::CountryCode().empty()) country = engine::SystemInfo::CountryCode();
    engine::Log::Info("ANDROID: The system language is: " + engine::SystemInfo::LanguageCode());
    engine::Log::Info("ANDROID: The system display language is: " + engine::SystemInfo::LanguageDisplayName());
    engine::Log::Info("ANDROID: The system ISO3 language is: " + engine::SystemInfo::LanguageIso3Code());
    engine::Log::Info("ANDROID:The country name is:" + engine::SystemInfo::CountryCode());
    engine::Log::Info("ANDROID:The display country name is:" + engine::SystemInfo::CountryDisplayName());
    engine::Log::Info("ANDROID:The ISO3 country name is:" + engine::SystemInfo::CountryIso3Code());

    // 2. The key table is empty while the table loads; the previous one is kept aside.
    std::unordered_map<std::string, std::string> previous = std::move(_languageDic);
    // A moved-from map is valid but its content is unspecified; clearing it makes sure that
    // lookups during the load find nothing.
    _languageDic.clear();
    const std::string tableName = TableName(language, country);

    // 3. Load the table by its name, then parse it.
    struct Load {
        bool Done = false;
        std::shared_ptr<engine::TextAsset> Asset;
    };
    // Shared between this routine and the callback, which holds its own reference. The result
    // therefore has a place to go even if the routine's frame is gone by then.
    auto load = std::make_shared<Load>();
    AssetManager* assets = Manager::AssetManager();
    // Without an asset manager the load is skipped and Asset stays null, so ParseData reports the
    // failure and the same rollback runs.
    if (assets != nullptr) {
        // The result code is ignored; a null asset is what marks a failed load. If the callback
        // has run before LoadAsset returns, the loop below does not wait at all.
        assets->LoadAsset<engine::TextAsset>(tableName, [load](AsyncResult, std::shared_ptr<engine::TextAsset> asset) {
            load->Asset = std::move(asset);
            load->Done = true;
        });
        while (!load->Done) co_await engine::NextFrame();
    }
    // Parsing reads the asset's text, so it has to come before Unload.
    const bool parsed = ParseData(tableName, load->Asset);
    if (assets != nullptr && load->Asset) assets->Unload(load->Asset);
    if (!parsed) {
        // Puts the old texts back. The selection has not been touched yet, so both still belong
        // together; after a failed first load both are empty.
        _languageDic = std::move(previous);
        engine::Log::Error("[LocalizationMgr] Keeping the texts of " +
                           (_selectedLanguage.empty() ? std::string("no language") : _selectedLanguage + " " + _selectedCountry) +
                           ".");
        co_return;
    }

    // 4. The new selection, saved when asked.
    _selectedLanguage = EnumUtils::ToString(language);
    // From the parse to the end of the routine there is no co_await, so no frame passes between
    // the new selection and the refilled key map.
    _selectedCountry = country;
    // Reached only after a successful parse, so a language whose table failed is not recorded.
    // Without a save manager the switch still takes effect for this run.
    if (save) {
        if (SaveManager* saves = Manager::SaveManager()) saves->SaveNewLanguage(language, true);
    }
    engine::Log::Info("[LocalizationMgr] finished switching language.");

    // 5. The key table from the new table.
    FillLanguageDictionary();
}

// Returns a copy, which stays valid when a later switch replaces the map. An empty result without
// a logged error means that the row's own text is empty.
std::string LocalizationManager::GetTranslation(const std::string& key) const {
    auto it = _languageDic.find(key);
    if (it != _languageDic.end()) return it->second;
    engine::Log::Error("The key: " + key + " - was not found in the translation data!!");
    return "";
}

// Country codes are compared exactly, in upper case. English with "GB" gives
// EnglishUKLanguageData, with "AU" EnglishAULanguageData, and with "US" or an unlisted code
// EnglishLanguageData.
std::string LocalizationManager::TableName(Language language, const std::string& country) {
    auto in = [&country](std::initializer_list<const char*> codes) {
        for (const char* code : codes)
            if (country == code) return true;
        return false;
    };
    switch (language) {
        case Language::English:
            if (in({"GB", "CH", "BE", "GR", "UA", "RU"})) return "EnglishUKLanguageData";
            if (country == "CA") return "EnglishCALanguageData";
            if (country == "AU") return "EnglishAULanguageData";
            return "EnglishLanguageData";
        case Language::Spanish:
            // Only Spain has its own table: "MX" gives SpanishLanguageData.
            return country == "ES" ? "SpanishSpainLanguageData" : "SpanishLanguageData";
        case Language::French:
            return country == "CA" ? "FrenchCALanguageData" : "FrenchLanguageData";
        case Language::German:
            return "GermanLanguageData";
        case Language::Italian:
            return "ItalianLanguageData";
        case Language::Dutch:
            return "DutchLanguageData";
        case Language::Portuguese:
            return "PortugueseLanguageData";
        case Language::Czech:
            return "CzechLanguageData";
        case Language::Polish:
            return "PolishLanguageData";
        case Language::Hungarian:
            return "HungarianLanguageData";
        case Language::None:
            break;
    }
    // Reached by None, or by a value outside the enum, since the other cases return.
    return in({"GR", "UA", "RU"}) ? "EnglishUKLanguageData" : "EnglishLanguageData";
}

// The match is exact and case-sensitive. None is skipped, so a system language of that name also
// ends in English, just as "Japanese" does.
Language LocalizationManager::FromSystemLanguage(const std::string& systemLanguage) {
    for (Language language : EnumUtils::GetEnumArray<Language>())
        if (language != Language::None && EnumUtils::ToString(language) == systemLanguage) return language;
    return Language::English;
}

bool LocalizationManager::ParseData(const std::string& name, const std::shared_ptr<engine::TextAsset>& asset) {
    if (!asset) {
        engine::Log::Error("[LocalizationMgr] Failed to load DataFile: " + name);
        HandleFail("Failed to load DataFile: " + name);
        return false;
    }
    try {
        // The cast relies on the binding for LocalizationsData producing that type. Parse may
        // throw, so _languageData is assigned only after it has returned.
        std::unique_ptr<DataFile> table = DataTableBinding::Of<LocalizationsData>(name).Parse(asset->Text());
        _languageData = std::move(static_cast<LocalizationsData&>(*table));
        // Stays true from the first success on, because a later failure keeps the older table.
        _hasLanguageData = true;
        return true;
    } catch (const std::exception& error) {
        // Catching here turns a parse error into a false result, so SetNewLanguage can restore the
        // old texts instead of being ended by the exception.
        engine::Log::Error("[LocalizationMgr] Error Serializing Data File: " + name + ": " + error.what());
        HandleFail("Error Serializing Data File: " + name);
        return false;
    }
}

void LocalizationManager::FillLanguageDictionary() {
    _languageDic.clear();
    if (!_hasLanguageData) return;
    for (const LocalizationData& row : _languageData.Translations) {
        // emplace does not overwrite, so the first row of a repeated Id wins: "OK" as "Yes" and
        // then as "Fine" keeps "Yes" and logs the second.
        if (!_languageDic.emplace(row.Id, row.Translation).second)
            engine::Log::Error("A duplicate key was created for Id: " + row.Id);
    }
}
