// The "Main" scene data of the calendar and the gallery: a title decoration for every season
// the shipped calendar lists, and a photo limit.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/saves/SaveManager.h"
#include "content/seasonal/SeasonalContentController.h"
#include "core/startup/EntryPoint.h"
#include "core/startup/MainScene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/StartupTestKit.h"

namespace {

class TitleSeasonsTest : public startup_test::StartupFixture {
protected:
    // The scene must be registered before the test can load it by name, and after the base fixture
    // has set up the engine.
    void SetUp() override {
        StartupFixture::SetUp();
        RegisterMainScene();
    }
};

TEST_F(TitleSeasonsTest, EverySeasonOfTheCalendarDressesTheTitle) {
    const auto text = engine::Files::ReadAllText(
        engine::Files::Combine(engine::Application::StreamingAssetsPath(), "Data/SeasonalContentCalendar.json"));
    ASSERT_TRUE(text.has_value());
    // A set counts a season once, however many calendar entries name it.
    std::set<std::string> calendar;
    const nlohmann::json table = nlohmann::json::parse(*text);
    for (const auto& entry : table["Calendar"]) calendar.insert(entry["EventID"].get<std::string>());
    // With an empty calendar, the final comparisons could succeed without checking a single
    // season.
    ASSERT_FALSE(calendar.empty());

    engine::SceneManager::LoadScene("Main");
    eng->Step();
    auto* entry = engine::Object::FindObjectOfType<EntryPoint>(true);
    ASSERT_NE(entry, nullptr);
    SeasonalContentController* holder = entry->SeasonalContent.Get();
    ASSERT_NE(holder, nullptr);
    std::set<std::string> dressed, sounding;
    for (const auto& content : holder->Content) {
        // The insert reports a season that has two decorations, which the set alone would hide.
        EXPECT_TRUE(dressed.insert(content.Season).second) << content.Season;
        // Each template makes one full-screen layer named by its season.
        engine::GameObject* made = content.Content(holder->transform());
        ASSERT_NE(made, nullptr) << content.Season;
        EXPECT_EQ(made->name(), content.Season);
        EXPECT_GT(made->transform()->childCount(), 0) << content.Season;
        EXPECT_NE(dynamic_cast<engine::RectTransform*>(made->transform()), nullptr);
        // Removed at once, so that layers do not pile up under the holder while the loop goes on.
        engine::Object::DestroyImmediate(made);
    }
    for (const auto& clip : holder->SoundClips) {
        // Unlike decorations, several clips may share a season here; what counts is that each
        // season has at least one.
        sounding.insert(clip.Season);
        ASSERT_NE(clip.Clip, nullptr);
        EXPECT_GT(clip.Clip->length(), 0.0f);
        EXPECT_GT(clip.Volume, 0.0f);
    }
    // Equality works both ways: a calendar season without a decoration fails, and so does a
    // decoration for a season the calendar lacks.
    EXPECT_EQ(dressed, calendar);
    EXPECT_EQ(sounding, calendar);

    auto* saves = engine::Object::FindObjectOfType<SaveManager>(true);
    ASSERT_NE(saves, nullptr);
    EXPECT_GT(saves->PhotoSaveLimit, 0);
}

}  // namespace

