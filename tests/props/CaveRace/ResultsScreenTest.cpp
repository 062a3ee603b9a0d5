// The cave race's best gem count in the stored settings.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "props/CaveRace/ResultsScreen.h"

namespace {

TEST(CaveRaceResultsScreen, BestGemCountIsCreatedThenOnlyRaised) {
    // The process id gives each running test process its own folder, so parallel runs do not share
    // stored settings.
    const std::string root =
        (std::filesystem::temp_directory_path() / ("petapp_caverace_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(root);
    engine::Application::SetPersistentDataPath(root);
    // Drops values held from earlier tests, so the first run starts without a stored best.
    engine::PlayerPrefs::Reset();
    {
        engine::Engine engine;
        engine::Application::SetPersistentDataPath(root);
        auto* results = engine::GameObject::Create("Results")->AddComponent<CaveRace::ResultsScreen>();
        // Pairs of gems and expected best. The first 0 already creates the entry, and 80 after 120
        // leaves 120.
        const std::vector<std::pair<int, int>> runs = {{0, 0}, {0, 0}, {120, 120}, {80, 120}, {120, 120}, {300, 300}};
        for (const auto& [gems, best] : runs) {
            results->Setup(nullptr, 65.2f, gems);
            EXPECT_TRUE(engine::PlayerPrefs::HasKey("CaveRaceHighscore"));
            // The default of -1 tells a missing entry from a stored 0.
            EXPECT_EQ(engine::PlayerPrefs::GetInt("CaveRaceHighscore", -1), best) << gems;
        }
        EXPECT_TRUE(results->Deactivate());
    }
    engine::PlayerPrefs::Reset();  // kept between runs
    // The reset has dropped the values in memory, so 300 must come from the stored settings.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CaveRaceHighscore", -1), 300);
    engine::PlayerPrefs::Reset();
    engine::Application::Reset();
    std::filesystem::remove_all(root);
}

}  // namespace
