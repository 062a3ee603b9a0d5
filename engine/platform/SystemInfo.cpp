/*
 * Holds the device facts as plain values in one service of the running engine, with setters that
 * check only the language and the country. A language text goes through one table lookup, by code
 * prefix first and by name second, and is stored as a name plus its canonical code. Display names
 * and three-letter codes are not stored: LocaleNames is asked for them at each call, with the
 * current language name or country.
 */
#include "engine/platform/SystemInfo.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/LocaleNames.h"

namespace engine {
namespace {

// One spelling the lookup accepts. Codes are in lower case with dashes, because the searched text
// is brought to that form before an exact compare. The order of a name's entries matters: the
// first one supplies the stored code.
struct LanguageEntry {
    const char* name;
    const char* code;
};

// The engine's language list with ISO 639-1 codes. Codes after the first of a name are aliases
// (older or regional codes some systems report) and map to that name.
constexpr LanguageEntry kLanguages[] = {
    {"Afrikaans", "af"},  {"Arabic", "ar"},      {"Basque", "eu"},     {"Belarusian", "be"},
    {"Bulgarian", "bg"},  {"Catalan", "ca"},     {"Chinese", "zh"},    {"ChineseSimplified", "zh-hans"},
    {"ChineseSimplified", "zh-cn"},  {"ChineseSimplified", "zh-sg"},  {"ChineseTraditional", "zh-hant"},
    {"ChineseTraditional", "zh-tw"}, {"ChineseTraditional", "zh-hk"}, {"ChineseTraditional", "zh-mo"},
    {"Czech", "cs"},      {"Danish", "da"},
    {"Dutch", "nl"},      {"English", "en"},     {"Estonian", "et"},   {"Faroese", "fo"},
    {"Finnish", "fi"},    {"French", "fr"},      {"German", "de"},     {"Greek", "el"},
    {"Hebrew", "he"},     {"Hebrew", "iw"},      {"Hindi", "hi"},      {"Hungarian", "hu"},
    {"Icelandic", "is"},  {"Indonesian", "id"},  {"Indonesian", "in"}, {"Italian", "it"},
    {"Japanese", "ja"},   {"Korean", "ko"},      {"Latvian", "lv"},    {"Lithuanian", "lt"},
    {"Norwegian", "no"},  {"Norwegian", "nb"},   {"Norwegian", "nn"},  {"Polish", "pl"},
    {"Portuguese", "pt"}, {"Romanian", "ro"},    {"Russian", "ru"},    {"SerboCroatian", "sh"},
    {"SerboCroatian", "sr"}, {"SerboCroatian", "hr"}, {"SerboCroatian", "bs"}, {"Slovak", "sk"},
    {"Slovenian", "sl"},  {"Spanish", "es"},     {"Swedish", "sv"},    {"Thai", "th"},
    {"Turkish", "tr"},    {"Ukrainian", "uk"},   {"Vietnamese", "vi"},
};

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

const LanguageEntry* FindByCode(const std::string& code) {
    for (auto& e : kLanguages)
        if (code == e.code) return &e;
    return nullptr;
}

// The canonical (first) entry of a name.
const LanguageEntry* FindByName(const std::string& lowerName) {
    for (auto& e : kLanguages)
        if (lowerName == Lower(e.name)) return &e;
    return nullptr;
}

// language and languageCode form a pair that SetLanguage writes together; language is also the key
// for the LocaleNames lookups.
struct State : Service {
    std::string language = "English";
    std::string languageCode = "en";
    std::string country = "US";
    std::string deviceModel = "Linux Headless";
    engine::DeviceType deviceType = engine::DeviceType::Desktop;
    int systemMemory = 4096;
    int graphicsMemory = 1024;
    std::string graphicsDevice = "Null";
};

State& S() { return Services::Get<State>(); }

}  // namespace

// The reference points into the engine's state, so a later SetLanguage or Reset changes what its
// holder reads; copy the text to keep it.
const std::string& SystemInfo::SystemLanguage() { return S().language; }
const std::string& SystemInfo::LanguageCode() { return S().languageCode; }

namespace {

const LanguageEntry* FindLanguage(const std::string& codeOrName) {
    std::string text = Lower(codeOrName);
    std::replace(text.begin(), text.end(), '_', '-');
    // The longest known prefix wins: "zh-hant-tw" is found as "zh-hant", "pt-br" as "pt".
    const LanguageEntry* entry = nullptr;
    // Each pass cuts the last dash part: "pt-br" fails, then "pt" is found. Without a dash the
    // code becomes empty, which ends the loop; empty input skips it and matches no name.
    for (std::string code = text; !entry && !code.empty();) {
        entry = FindByCode(code);
        size_t dash = code.rfind('-');
        code = dash == std::string::npos ? std::string() : code.substr(0, dash);
    }
    return entry ? entry : FindByName(text);
}

}  // namespace

bool SystemInfo::IsKnownLanguage(const std::string& codeOrName) { return FindLanguage(codeOrName) != nullptr; }

bool SystemInfo::IsValidCountryCode(const std::string& code) {
    // The size test comes first so that both characters exist. Only the form is checked: "ZZ"
    // passes.
    return code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
           std::isalpha(static_cast<unsigned char>(code[1]));
}

bool SystemInfo::SetLanguage(const std::string& codeOrName) {
    auto& s = S();
    const LanguageEntry* entry = FindLanguage(codeOrName);
    if (!entry) {
        Log::Warning("[SystemInfo] Unknown language \"" + codeOrName + "\"; the system language is Unknown.");
        // Unlike a bad country code, an unknown language does not keep the old value.
        s.language = "Unknown";
        s.languageCode.clear();
        return false;
    }
    s.language = entry->name;
    // An alias is traded for its name's first entry, so "iw" is stored as "he". The result is
    // never null, as the name comes from the table itself.
    const LanguageEntry* canonical = FindByName(Lower(entry->name));
    std::string code = canonical->code;
    // Among first entries only the two Chinese script codes are longer than two letters. "zh-tw"
    // leads to "zh-hant", and the capital made from index 3 plus "ant" gives "zh-Hant".
    if (code.size() > 2) code = "zh-" + std::string(1, static_cast<char>(std::toupper(code[3]))) + code.substr(4);
    s.languageCode = code;
    return true;
}

std::string SystemInfo::LanguageDisplayName() { return LocaleNames::LanguageDisplayName(S().language); }
std::string SystemInfo::LanguageIso3Code() { return LocaleNames::LanguageIso3(S().language); }

const std::string& SystemInfo::CountryCode() { return S().country; }
std::string SystemInfo::CountryDisplayName() { return LocaleNames::CountryDisplayName(S().country); }
std::string SystemInfo::CountryIso3Code() { return LocaleNames::CountryIso3(S().country); }

bool SystemInfo::SetCountryCode(const std::string& code) {
    if (!IsValidCountryCode(code)) {
        Log::Warning("[SystemInfo] Invalid country code \"" + code + "\"; keeping " + S().country + ".");
        return false;
    }
    std::string upper(code);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    S().country = upper;
    return true;
}

const std::string& SystemInfo::DeviceModel() { return S().deviceModel; }
void SystemInfo::SetDeviceModel(const std::string& model) { S().deviceModel = model; }
engine::DeviceType SystemInfo::DeviceType() { return S().deviceType; }
// Within the class scope plain DeviceType is the getter, so the parameter must name the enum with
// its namespace.
void SystemInfo::SetDeviceType(engine::DeviceType type) { S().deviceType = type; }
int SystemInfo::SystemMemorySize() { return S().systemMemory; }
void SystemInfo::SetSystemMemorySize(int megabytes) { S().systemMemory = megabytes; }
int SystemInfo::GraphicsMemorySize() { return S().graphicsMemory; }
void SystemInfo::SetGraphicsMemorySize(int megabytes) { S().graphicsMemory = megabytes; }
const std::string& SystemInfo::GraphicsDeviceType() { return S().graphicsDevice; }
void SystemInfo::SetGraphicsDeviceType(const std::string& name) { S().graphicsDevice = name; }

// Assigns over the existing object, so references returned by the getters stay attached and now
// read the defaults.
void SystemInfo::Reset() { S() = State(); }

}  // namespace engine
