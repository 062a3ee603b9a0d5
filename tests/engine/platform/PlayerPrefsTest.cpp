/*
 * Checks that PlayerPrefs keeps typed settings in a JSON file in the persistent data folder,
 * writes changes at once and copes with damaged content. The tests set values, call Reset to drop
 * what is in memory, and read again, so the second read has to come from the file. Loading happens
 * on first use, which is why log captures are opened before the first read. PlayerPrefs and
 * Application are both used through static calls, so the fixture points them at a temporary folder
 * and resets them afterwards.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "tests/engine/platform/TempDir.h"

namespace {

using engine::Files;
using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is set before the Reset, so the first use in a test loads from this test's
        // folder and not from values an earlier test left in memory.
        engine::Application::SetPersistentDataPath(_dir.Path());
        PlayerPrefs::Reset();
    }
    void TearDown() override {
        PlayerPrefs::Reset();
        engine::Application::Reset();
    }
    std::string FilePath() const { return _dir / "PlayerPrefs.json"; }

    platform_test::TempDir _dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveAReloadWithTheirKinds) {
    PlayerPrefs::SetInt("First Session", 0);
    // INT_MIN is written as a difference because 2147483648 does not fit in an int, so it cannot
    // be negated as an int literal.
    PlayerPrefs::SetInt("CaveRaceHighscore", -2147483647 - 1);
    PlayerPrefs::SetFloat("Volume", 0.1f);
    PlayerPrefs::SetString("Last_Engine_Version", "2026.1.0");
    // Quotes, slashes and a two-byte UTF-8 character must come through JSON escaping unchanged.
    PlayerPrefs::SetString("AgeGate", "12/24/2026 \"8:00\" \xC3\xA9");
    // No Save was called: the setters alone must have created the file.
    ASSERT_TRUE(Files::Exists(FilePath()));

    PlayerPrefs::Reset();  // forget memory: everything below comes from the file
    EXPECT_TRUE(PlayerPrefs::HasKey("First Session"));
    // The default of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("First Session", 7), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CaveRaceHighscore"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("Last_Engine_Version"), "2026.1.0");
    EXPECT_EQ(PlayerPrefs::GetString("AgeGate"), "12/24/2026 \"8:00\" \xC3\xA9");

    // Asking for another kind than the one stored gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("Last_Engine_Version", 5), 5);
    // Even an int is not converted to a float: the stored 0 is ignored and 2.5 comes back.
    EXPECT_EQ(PlayerPrefs::GetFloat("First Session", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Volume", "dflt"), "dflt");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

    // Overwriting with another kind replaces the kind too.
    PlayerPrefs::SetString("First Session", "now text");
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("First Session", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("First Session"), "now text");
}

TEST_F(PlayerPrefsTest, FloatsWithoutAJsonFormRoundTrip) {
    const float inf = std::numeric_limits<float>::infinity();
    // JSON has no number for NaN or the infinities, so the store needs another form for them that
    // still reads back as a float.
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("inf", inf);
    PlayerPrefs::SetFloat("-inf", -inf);
    // The smallest positive float turns into 0 if it is written with too few digits or flushed on
    // reading.
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::Reset();
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), inf);
    EXPECT_EQ(PlayerPrefs::GetFloat("-inf"), -inf);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
}

TEST_F(PlayerPrefsTest, DeletionsAreWrittenAtOnce) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    // Deleting an unknown key must leave the others as they are.
    PlayerPrefs::DeleteKey("never there");
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(Files::ReadAllText(FilePath()).value_or(""), "{}\n");
}

TEST_F(PlayerPrefsTest, SaveBeforeAnyUseKeepsWhatTheFileHolds) {
    PlayerPrefs::SetInt("kept", 3);
    PlayerPrefs::Reset();
    // Nothing is in memory here. Save has to load first, or it would overwrite the file with an
    // empty store.
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 3);
}

// A hard link to the file stays on the old file when a write renames a new one over it.
bool PrefsFileReplacedSince(const std::string& path, const std::string& link) {
    // A missing file counts as replaced. It is tested first because equivalent can throw when a
    // path does not exist.
    return !std::filesystem::exists(path) || !std::filesystem::equivalent(path, link);
}

TEST_F(PlayerPrefsTest, ASaveOfWhatTheFileHoldsWritesNothing) {
    PlayerPrefs::SetInt("First Session", 0);
    const std::string link = _dir / "held";
    std::filesystem::create_hard_link(FilePath(), link);

    EXPECT_TRUE(PlayerPrefs::Save());
    // Setting the value already stored must not touch the file either.
    PlayerPrefs::SetInt("First Session", 0);
    EXPECT_FALSE(PrefsFileReplacedSince(FilePath(), link));

    PlayerPrefs::SetInt("First Session", 1);
    EXPECT_TRUE(PrefsFileReplacedSince(FilePath(), link));

    // A file gone since the last write is written again.
    std::filesystem::remove(FilePath());
    // The values in memory have not changed since the last write, so Save must also look whether
    // the file is still there.
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("First Session", 7), 1);
}

TEST_F(PlayerPrefsTest, ABrokenFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The first text lacks its closing brace and the second is empty. The rest is valid JSON whose
    // top level is not an object, which counts as broken too.
    const char* broken[] = {"{\"a\": {\"type\": \"int\", \"value\": 1}", "", "[1, 2]", "42", "\"text\"", "null"};
    for (const char* content : broken) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(Files::WriteAllText(FilePath(), content));
        PlayerPrefs::Reset();
        engine::LogCapture log;

        // The first broken text holds "a" with the value 1, yet the default 11 is expected:
        // nothing is salvaged from a broken file.
        EXPECT_EQ(PlayerPrefs::GetInt("a", 11), 11);
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        // Two reads but one warning, since the load is not repeated for the second.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find("[PlayerPrefs] The stored settings file " + FilePath() + " is broken"),
                  std::string::npos);
        EXPECT_NE(log.Lines()[0].text.find(FilePath() + ".bad"), std::string::npos);
        EXPECT_EQ(Files::ReadAllText(FilePath() + ".bad"), content);
        EXPECT_FALSE(Files::Exists(FilePath()));

        // The next write produces a good file holding only the new value.
        PlayerPrefs::SetInt("b", 4);
        // With false as the last argument, parse returns a discarded value instead of throwing,
        // and is_object then fails the test.
        auto json = nlohmann::json::parse(Files::ReadAllText(FilePath()).value_or(""), nullptr, false);
        ASSERT_TRUE(json.is_object());
        EXPECT_EQ(json.size(), 1u);
        PlayerPrefs::Reset();
        EXPECT_EQ(PlayerPrefs::GetInt("b"), 4);
        EXPECT_EQ(log.Count("broken"), 1);
    }
}

TEST_F(PlayerPrefsTest, EntriesOfTheWrongFormAreSkipped) {
    // A whole number is fine for a float, as in "goodFloat". 5000000000 is beyond an int's
    // 2147483647 and 9e91 beyond a float's largest value of about 3.4e38, so both are skipped
    // rather than cut to fit.
    ASSERT_TRUE(Files::WriteAllText(FilePath(), R"({
        "good":      {"type": "int", "value": 5},
        "goodFloat": {"type": "float", "value": 2},
        "plain":     5,
        "noValue":   {"type": "int"},
        "noType":    {"value": 1},
        "textInt":   {"type": "int", "value": "7"},
        "fracInt":   {"type": "int", "value": 1.5},
        "hugeInt":   {"type": "int", "value": 5000000000},
        "boolText":  {"type": "string", "value": true},
        "word":      {"type": "float", "value": "fast"},
        "hugeFloat": {"type": "float", "value": 9e91},
        "odd":       {"type": "bool", "value": true}
    })"));
    engine::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("goodFloat"), 2.0f);
    for (const char* key :
         {"plain", "noValue", "noType", "textInt", "fracInt", "hugeInt", "boolText", "word", "hugeFloat", "odd"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(log.Count(std::string("[PlayerPrefs] Skipped the setting \"") + key + "\""), 1) << key;
    }
    // Bad entries do not make the file broken: the good ones stay readable and no ".bad" copy is
    // made.
    EXPECT_EQ(log.Count("broken"), 0);
    EXPECT_FALSE(Files::Exists(FilePath() + ".bad"));
}

TEST_F(PlayerPrefsTest, AnotherDataFolderHasItsOwnSettings) {
    PlayerPrefs::SetInt("where", 1);
    platform_test::TempDir other;
    // There is no Reset here on purpose of the check: the store itself must notice that the data
    // folder changed.
    engine::Application::SetPersistentDataPath(other.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    PlayerPrefs::SetInt("where", 2);
    engine::Application::SetPersistentDataPath(_dir.Path());
    // Still 1, so the 2 went to the other folder.
    EXPECT_EQ(PlayerPrefs::GetInt("where"), 1);
}

}  // namespace
