#pragma once
// Names of languages and countries as a locale facility gives them: a language's own name for
// itself and its three-letter ISO 639-2/T code, a country's English short name and its
// three-letter ISO 3166-1 code.

#include <string>

namespace engine {

class LocaleNames {
public:
    // By the engine's language name ("French" gives "français" and "fra"); empty when unknown.
    static std::string LanguageDisplayName(const std::string& languageName);
    static std::string LanguageIso3(const std::string& languageName);
    // By the upper-case two-letter code ("CA" gives "Canada" and "CAN"); empty when unknown.
    static std::string CountryDisplayName(const std::string& countryCode);
    static std::string CountryIso3(const std::string& countryCode);
};

}  // namespace engine
