#pragma once
// Facts about the device: its language and locale country, model, kind, memory and graphics
// interface. Headless they are plain settings with phone-like defaults; the runner sets the
// language and country from --language and --country at start.

#include <string>

namespace engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

class SystemInfo {
public:
    // The system language's name as the engine's language list spells it ("English", "Swedish",
    // "ChineseSimplified", ... or "Unknown"). Default "English".
    static const std::string& SystemLanguage();
    // Its two-letter ISO 639-1 code ("en"; "zh-Hans"/"zh-Hant" for the two Chinese scripts;
    // empty for "Unknown").
    static const std::string& LanguageCode();
    // Accepts an ISO code ("sv", "pt-BR", "en_GB": the region part is ignored except that the
    // Chinese regions and scripts select ChineseSimplified or ChineseTraditional), or a language
    // name, both ignoring case. Anything else logs a warning, sets "Unknown" and returns false.
    static bool SetLanguage(const std::string& codeOrName);
    // Whether SetLanguage would know it.
    static bool IsKnownLanguage(const std::string& codeOrName);
    // The language's own name for itself ("français") and its three-letter ISO 639-2/T code
    // ("fra"); empty for "Unknown".
    static std::string LanguageDisplayName();
    static std::string LanguageIso3Code();

    // The locale's two-letter country code, upper case. Default "US".
    static const std::string& CountryCode();
    // Accepts two letters (any case). Anything else logs a warning, keeps the old value and
    // returns false.
    static bool SetCountryCode(const std::string& code);
    static bool IsValidCountryCode(const std::string& code);
    // The country's English short name ("Canada") and its three-letter ISO 3166-1 code ("CAN");
    // empty for two letters that name no country.
    static std::string CountryDisplayName();
    static std::string CountryIso3Code();

    static const std::string& DeviceModel();  // default "Linux Headless"
    static void SetDeviceModel(const std::string& model);
    static engine::DeviceType DeviceType();   // default Desktop
    static void SetDeviceType(engine::DeviceType type);
    static int SystemMemorySize();            // megabytes, default 4096
    static void SetSystemMemorySize(int megabytes);
    static int GraphicsMemorySize();          // megabytes, default 1024
    static void SetGraphicsMemorySize(int megabytes);
    // The name of the graphics interface in use; "Null" headless.
    static const std::string& GraphicsDeviceType();
    static void SetGraphicsDeviceType(const std::string& name);

    static void Reset();
};

}  // namespace engine
