/*
 * Pins down how SystemInfo turns language and country input into names and codes, and how Screen
 * derives orientation and safe area from its resolution. Both are reached through static
 * functions, so their state outlives a test. The fixture resets them after each test, and several
 * tests open by relying on the defaults: English, US and 2048 x 1536. Rejected input is checked
 * twice, through the resulting state and through the message caught by a LogCapture.
 */
#include "engine/platform/SystemInfo.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace {

using engine::Screen;
using engine::SystemInfo;

class SystemInfoTest : public ::testing::Test {
protected:
    void TearDown() override {
        SystemInfo::Reset();
        Screen::Reset();
    }
};

TEST_F(SystemInfoTest, LanguageFromCodeOrName) {
    struct Case {
        const char* given;
        const char* name;
        const char* code;
    };
    // Codes and names match in any letter case, and a region after "-" or "_" is dropped: "pt-BR"
    // gives "pt". Chinese is the exception, where script or region picks the variant, so "zh-CN"
    // becomes "zh-Hans" while bare "zh" stays "Chinese". The alternative codes "iw" and "nb" come
    // back as "he" and "no".
    const Case cases[] = {
        {"en", "English", "en"},        {"SV", "Swedish", "sv"},         {"pt-BR", "Portuguese", "pt"},
        {"fr_CA", "French", "fr"},      {"German", "German", "de"},      {"hungarian", "Hungarian", "hu"},
        {"iw", "Hebrew", "he"},         {"nb", "Norwegian", "no"},       {"zh-Hans", "ChineseSimplified", "zh-Hans"},
        {"zh_hant_TW", "ChineseTraditional", "zh-Hant"}, {"zh-CN", "ChineseSimplified", "zh-Hans"},
        {"zh", "Chinese", "zh"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SystemInfo::SetLanguage(c.given)) << c.given;
        EXPECT_EQ(SystemInfo::SystemLanguage(), c.name) << c.given;
        EXPECT_EQ(SystemInfo::LanguageCode(), c.code) << c.given;
    }
}

TEST_F(SystemInfoTest, UnknownLanguageIsReported) {
    for (const char* given : {"xx", "", "Klingon", "e"}) {
        // A new capture per input, so a message logged for an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        EXPECT_FALSE(SystemInfo::SetLanguage(given)) << given;
        // A failed call does not keep the previous language; it switches to Unknown. The country
        // code behaves differently, see the next test.
        EXPECT_EQ(SystemInfo::SystemLanguage(), "Unknown");
        EXPECT_EQ(SystemInfo::LanguageCode(), "");
        EXPECT_TRUE(log.Contains("[SystemInfo] Unknown language")) << given;
    }
    SystemInfo::Reset();
    EXPECT_EQ(SystemInfo::SystemLanguage(), "English");
}

TEST_F(SystemInfoTest, CountryCodesAreTwoLettersInUpperCase) {
    EXPECT_EQ(SystemInfo::CountryCode(), "US");
    EXPECT_TRUE(SystemInfo::SetCountryCode("gb"));
    EXPECT_EQ(SystemInfo::CountryCode(), "GB");
    // "1A" and "G " have the right length and fail only on their characters.
    for (const char* bad : {"", "G", "GBR", "1A", "G "}) {
        engine::LogCapture log;
        EXPECT_FALSE(SystemInfo::SetCountryCode(bad)) << bad;
        EXPECT_TRUE(log.Contains("[SystemInfo] Invalid country code")) << bad;
    }
    // Five refused values later, the last accepted code still stands.
    EXPECT_EQ(SystemInfo::CountryCode(), "GB");
}

TEST_F(SystemInfoTest, LocaleDisplayNamesAndThreeLetterCodes) {
    struct Case {
        const char* language;
        const char* country;
        const char* languageName;
        const char* languageIso3;
        const char* countryName;
        const char* countryIso3;
    };
    // Language names are in the language itself, country names in English: "de" with "CH" gives
    // "Deutsch" and "Switzerland". The two halves are looked up independently.
    const Case cases[] = {
        {"fr", "CA", "français", "fra", "Canada", "CAN"},
        {"en", "GB", "English", "eng", "United Kingdom", "GBR"},
        {"de", "CH", "Deutsch", "deu", "Switzerland", "CHE"},
        {"sv", "SE", "svenska", "swe", "Sweden", "SWE"},
        {"hu", "HU", "magyar", "hun", "Hungary", "HUN"},
        {"xx", "ZZ", "", "", "", ""},  // unknown language, letters that name no country
    };
    for (const Case& c : cases) {
        engine::LogCapture quiet;
        // The result is ignored because the last row passes an unknown language on purpose.
        SystemInfo::SetLanguage(c.language);
        SystemInfo::SetCountryCode(c.country);
        EXPECT_EQ(SystemInfo::LanguageDisplayName(), c.languageName) << c.language;
        EXPECT_EQ(SystemInfo::LanguageIso3Code(), c.languageIso3) << c.language;
        EXPECT_EQ(SystemInfo::CountryDisplayName(), c.countryName) << c.country;
        EXPECT_EQ(SystemInfo::CountryIso3Code(), c.countryIso3) << c.country;
    }
}

TEST_F(SystemInfoTest, ScreenShapeDecidesOrientationAndDefaultSafeArea) {
    EXPECT_EQ(Screen::Width(), 2048);
    EXPECT_EQ(Screen::Height(), 1536);
    EXPECT_EQ(Screen::SafeArea(), engine::Rect(0, 0, 2048, 1536));

    Screen::SetResolution(1080, 1920);
    EXPECT_EQ(Screen::Orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::SafeArea(), engine::Rect(0, 0, 1080, 1920));  // follows while not set

    Screen::SetSafeArea(engine::Rect(0, 60, 1080, 1800));
    // A square screen counts as landscape; portrait needs a height greater than the width.
    Screen::SetResolution(1920, 1920);
    EXPECT_EQ(Screen::Orientation(), engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::SafeArea(), engine::Rect(0, 60, 1080, 1800));  // a set area stays

    engine::LogCapture log;
    // One bad dimension rejects the whole call, so the width stays 1920.
    Screen::SetResolution(0, 100);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_TRUE(log.Contains("[Screen] Invalid resolution 0x100"));
}

}  // namespace
