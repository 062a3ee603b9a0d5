#pragma once
// The language and regional variant of the app's texts, and key-to-text lookups.
//
// At start the device's system language is mapped to a supported Language (any other language
// gives English), the locale's country is read, and the language table picked by both
// (TableName) is loaded from the content catalogue by its name and fills the key table.
//
// A switch that cannot load or parse its table marks the manager Failed and changes nothing
// else: the selected language and country and the key table stay those of the last switch that
// succeeded, and nothing is saved. While a switch is loading, the key table is empty.

#include <memory>
#include <string>
#include <unordered_map>

#include "content/localization/Language.h"
#include "content/localization/LocalizationsData.h"
#include "core/managers/ManagerBase.h"

namespace engine {
class TextAsset;
}

class LocalizationManager : public ManagerBase {
public:
    // Set in the scene data; not read.
    std::string LanguageOverride;
    std::string RegionNameOverride;

    // Runs CheckSupportedLanguage with the system language.
    engine::Routine Initialize() override;

    // Empty text: the system language; otherwise a Language member name, ignoring case (an
    // unknown name gives English). Then switches to it without saving.
    engine::Routine CheckSupportedLanguage(std::string languageName);
    // Switches the texts to the language and the locale's country. The region override is
    // accepted and not used. With save set, a successful switch records the language in the
    // player save.
    engine::Routine SetNewLanguage(Language language, std::string regionOverride, bool save);

    // The key's text; a missing key logs an error and gives the empty text.
    std::string GetTranslation(const std::string& key) const;

    // The name of the current Language member ("English"); empty until a table has loaded.
    const std::string& SelectedLanguage() const { return _selectedLanguage; }
    // The locale's country code used for the current table ("US").
    const std::string& SelectedCountry() const { return _selectedCountry; }

    // The asset name of the table for a language and a locale country.
    static std::string TableName(Language language, const std::string& country);
    // The supported language of an engine system-language name; English for any other.
    static Language FromSystemLanguage(const std::string& systemLanguage);

private:
    // Parses the table text into _languageData; false (and the manager Failed) when there is
    // no asset or it does not parse, _languageData then keeping the previous table.
    bool ParseData(const std::string& name, const std::shared_ptr<engine::TextAsset>& asset);
    void FillLanguageDictionary();

    std::string _selectedLanguage;
    std::string _selectedCountry;
    LocalizationsData _languageData;
    bool _hasLanguageData = false;
    std::unordered_map<std::string, std::string> _languageDic;
};
