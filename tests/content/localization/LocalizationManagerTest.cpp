// The localisation manager: which table a locale picks, the key table, and switches whose table
// cannot be used.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/assets/AssetManager.h"
#include "content/localization/LocalizationManager.h"
#include "content/saves/SaveManager.h"
#include "core/managers/ManagerDirector.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/SystemInfo.h"
#include "tests/content/ContentLocator.h"

namespace {

// Every table named in the locale cases is in this list, which goes into the catalogue as a whole.
// A name used in a case but absent here would fail to load instead of showing which table was
// picked.
const char* kLocaleTables[] = {
    "EnglishLanguageData",    "EnglishUKLanguageData",  "EnglishCALanguageData", "EnglishAULanguageData",
    "SpanishLanguageData",    "SpanishSpainLanguageData", "FrenchLanguageData",  "FrenchCALanguageData",
    "GermanLanguageData",     "ItalianLanguageData",    "DutchLanguageData",     "PortugueseLanguageData",
    "CzechLanguageData",      "PolishLanguageData",     "HungarianLanguageData",
};

// A table whose one text, under "Table", is its own name.
std::string NamedTable(const std::string& name) {
    // The name goes into the JSON unescaped, so it must hold no quote or backslash.
    // NamedTable("X") gives {"Id":"X","Translations":[{"Id":"Table","Translation":"X"}]}.
    return R"({"Id":")" + name + R"(","Translations":[{"Id":"Table","Translation":")" + name + R"("}]})";
}

// The asset, save and localisation managers on an empty catalogue and a fresh data folder.
class LocalizationManagerTest : public ::testing::Test {
protected:
    // Starts the asset and save managers but leaves the localisation manager unstarted, because
    // each test must first register its tables and, where it matters, set the locale.
    void SetUp() override {
        WireContentLocator();
        // The process id and the test name keep test programs that run side by side out of each
        // other's folder.
        root_ = (std::filesystem::temp_directory_path() /
                 ("petapp_texts_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        // A folder left by an earlier process with the same id would bring old saves into the
        // test.
        std::filesystem::remove_all(root_);
        engine::Files::WriteAllText(engine::Files::Combine(root_, "manifest.json"), R"({"assets": []})");
        engine_ = std::make_unique<engine::Engine>();
        engine::Application::SetStreamingAssetsPath(root_);
        engine::Application::SetPersistentDataPath(root_);
        engine::GameObject* main = engine::GameObject::Create("Main");
        auto* director = main->AddComponent<ManagerDirector>();
        assets_ = main->AddComponent<AssetManager>();
        saves_ = main->AddComponent<SaveManager>();
        texts_ = main->AddComponent<LocalizationManager>();
        director->InitializationSequence.Groups = {{"All", {assets_, saves_, texts_}}};
        director->RegisterManagers();
        // Run only tells that the routine ended within its frames. Whether a manager really
        // succeeded has to be read from its InitState.
        ASSERT_TRUE(Run(assets_->BaseInitialize()));
        engine::LogCapture quiet;
        ASSERT_TRUE(Run(saves_->BaseInitialize()));
    }

    // The engine goes first, so that nothing it does while closing meets a folder that is already
    // gone.
    void TearDown() override {
        engine_.reset();
        std::filesystem::remove_all(root_);
    }

    // Plays any manager's routine to its end, with the localisation manager as the host. It gives
    // false if the routine is still going after 60 frames, so a routine that hangs fails the test
    // instead of blocking it.
    bool Run(engine::Routine routine) {
        engine::RoutineHandle handle = texts_->StartRoutine(std::move(routine));
        for (int i = 0; i < 60 && !handle.IsDone(); ++i) engine_->Step();
        return handle.IsDone();
    }

    // Changes what the platform reports, not what the manager has selected. The manager takes the
    // new values in at its next successful switch.
    void SetLocale(const char* language, const char* country) {
        engine::SystemInfo::SetLanguage(language);
        engine::SystemInfo::SetCountryCode(country);
    }

    std::string root_;
    std::unique_ptr<engine::Engine> engine_;
    // The three managers are components of the "Main" object and are not owned here; the pointers
    // must not be used after engine_ is reset.
    AssetManager* assets_ = nullptr;
    SaveManager* saves_ = nullptr;
    LocalizationManager* texts_ = nullptr;
};

// One manager goes through all the cases in a row without a restart, so each switch must also
// replace what the case before it left behind.
TEST_F(LocalizationManagerTest, TheLocalePicksTheTable) {
    for (const char* name : kLocaleTables) engine::ContentCatalog::RegisterText(name, NamedTable(name));
    struct Case {
        const char* language;
        const char* country;
        const char* asked;  // CheckSupportedLanguage's text; empty: the system language
        const char* table;
        const char* selected;
    };
    // The country picks among the variants of a language: "en" with "CH" gives the UK table while
    // the selection stays "English". A language with one table ignores the country, as "hu" with
    // "AT" shows. An asked text wins over the system language and matches without regard to case
    // ("german"). "None" is a member too, so it stays as the selection although an English table
    // is loaded.
    const Case cases[] = {
        {"sv", "SE", "", "EnglishLanguageData", "English"},     // unsupported language
        {"en", "CH", "", "EnglishUKLanguageData", "English"},
        {"en", "AU", "", "EnglishAULanguageData", "English"},
        {"fr", "CA", "", "FrenchCALanguageData", "French"},
        {"fr", "BE", "", "FrenchLanguageData", "French"},
        {"es", "MX", "", "SpanishLanguageData", "Spanish"},
        {"es", "ES", "", "SpanishSpainLanguageData", "Spanish"},
        {"ru", "RU", "", "EnglishUKLanguageData", "English"},   // unsupported language in "RU"
        {"hu", "AT", "", "HungarianLanguageData", "Hungarian"},
        {"en", "US", "german", "GermanLanguageData", "German"},
        {"en", "US", "Klingon", "EnglishLanguageData", "English"},  // no member: the first
        {"en", "GR", "None", "EnglishUKLanguageData", "None"},
    };
    for (const Case& c : cases) {
        SetLocale(c.language, c.country);
        engine::LogCapture log;
        ASSERT_TRUE(Run(texts_->CheckSupportedLanguage(c.asked))) << c.language << " " << c.country;
        // Each table's only text is its own name, so this one lookup tells which table is loaded.
        EXPECT_EQ(texts_->GetTranslation("Table"), c.table) << c.language << " " << c.country << " " << c.asked;
        EXPECT_EQ(texts_->SelectedLanguage(), c.selected) << c.table;
        EXPECT_EQ(texts_->SelectedCountry(), c.country) << c.table;
        EXPECT_TRUE(log.Contains(std::string("ANDROID:The country name is:") + c.country));
        EXPECT_TRUE(log.Contains("[LocalizationMgr] finished switching language."));
    }
    // BaseInitialize was not called here, so the state would have moved only through a failed
    // switch, which sets Failed.
    EXPECT_EQ(texts_->InitState(), InitState::Uninitialized);  // no switch failed
}

TEST_F(LocalizationManagerTest, TheKeyTableKeepsTheFirstTextAndAMissingKeyIsEmpty) {
    // The repeated key stands after another entry, so the check covers the whole table and not
    // just neighbouring entries.
    engine::ContentCatalog::RegisterText(
        "EnglishLanguageData",
        R"({"Id":"EnglishLanguageData","Translations":[{"Id":"General_Logo","Translation":"First"},)"
        R"({"Id":"Landing_Loading","Translation":"Loading"},{"Id":"General_Logo","Translation":"Second"}]})");
    engine::LogCapture log;
    ASSERT_TRUE(Run(texts_->BaseInitialize()));
    EXPECT_EQ(texts_->InitState(), InitState::Initialized) << texts_->InitLog();
    EXPECT_EQ(texts_->GetTranslation("General_Logo"), "First");
    EXPECT_EQ(texts_->GetTranslation("Landing_Loading"), "Loading");
    EXPECT_EQ(log.Count("A duplicate key was created for Id: General_Logo"), 1);
    // The caller gets an empty text and no error; only the log tells a missing key from a
    // translation that is empty.
    EXPECT_EQ(texts_->GetTranslation("General_Missing"), "");
    EXPECT_TRUE(log.Contains("The key: General_Missing - was not found in the translation data!!"));
}

TEST_F(LocalizationManagerTest, AStartWithoutItsTableFailsTheManager) {
    engine::LogCapture log;
    // The routine ends normally even though the start fails, so Run gives true and the failure
    // shows only in InitState and InitLog.
    ASSERT_TRUE(Run(texts_->BaseInitialize()));
    EXPECT_EQ(texts_->InitState(), InitState::Failed);
    EXPECT_NE(texts_->InitLog().find("Failed to load DataFile: EnglishLanguageData"), std::string::npos);
    // The selection is set only once a table is usable, so it is still empty here.
    EXPECT_EQ(texts_->SelectedLanguage(), "");
    EXPECT_FALSE(log.Contains("finished switching language"));
}

// A switch whose table is missing or broken changes neither the selection nor the texts, and
// saves nothing; a good one afterwards switches and saves.
TEST_F(LocalizationManagerTest, ASwitchToAnUnusableTableKeepsThePreviousLanguage) {
    engine::ContentCatalog::RegisterText("EnglishLanguageData", NamedTable("EnglishLanguageData"));
    // French with the country "CA" leads to this table, which is found but does not parse. German
    // is not registered at all, which gives the second kind of failure.
    engine::ContentCatalog::RegisterText("FrenchCALanguageData", "{\"Translations\": [ not json");
    engine::ContentCatalog::RegisterText("ItalianLanguageData", NamedTable("ItalianLanguageData"));
    SetLocale("en", "US");
    ASSERT_TRUE(Run(texts_->BaseInitialize()));
    ASSERT_EQ(texts_->SelectedLanguage(), "English");

    // The country changes before the failing switches. "US" must therefore survive them, and "CA"
    // may appear only with the Italian switch that works.
    engine::SystemInfo::SetCountryCode("CA");
    struct Case {
        Language language;
        const char* reason;
    };
    for (const Case& c : {Case{Language::French, "Error Serializing Data File: FrenchCALanguageData"},
                          Case{Language::German, "Failed to load DataFile: GermanLanguageData"}}) {
        engine::LogCapture log;
        // The arguments are those of the Italian switch below, which does save, so an empty saved
        // language here comes from the failure.
        ASSERT_TRUE(Run(texts_->SetNewLanguage(c.language, "", true)));
        EXPECT_TRUE(log.Contains(c.reason)) << c.reason;
        // A failed switch marks a manager that had started well as Failed, yet its texts still
        // answer and a later switch still works.
        EXPECT_EQ(texts_->InitState(), InitState::Failed);
        EXPECT_EQ(texts_->SelectedLanguage(), "English") << c.reason;
        EXPECT_EQ(texts_->SelectedCountry(), "US") << c.reason;
        EXPECT_EQ(texts_->GetTranslation("Table"), "EnglishLanguageData") << c.reason;
        EXPECT_EQ(saves_->GetSavedLanguage(), "") << c.reason;
        EXPECT_FALSE(log.Contains("finished switching language"));
    }

    ASSERT_TRUE(Run(texts_->SetNewLanguage(Language::Italian, "", true)));
    EXPECT_EQ(texts_->SelectedLanguage(), "Italian");
    EXPECT_EQ(texts_->SelectedCountry(), "CA");
    EXPECT_EQ(texts_->GetTranslation("Table"), "ItalianLanguageData");
    EXPECT_EQ(saves_->GetSavedLanguage(), "Italian");
}

}  // namespace
