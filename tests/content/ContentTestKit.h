#pragma once
// The app test kit of the content layer: the core kit's engine and managers, then the content
// layer's managers of "Main" as the start-up builds them (the sound pool's model source
// included), on a data folder of the test's own, removed at the end. UseEmptyAssets points the
// catalogue at a manifest that lists nothing, UseShippedAssets at the shipped assets.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/MiniGameManager.h"
#include "content/analytics/SessionManager.h"
#include "content/audio/SoundPoolSource.h"
#include "content/assets/AssetManager.h"
#include "content/audio/MusicManager.h"
#include "content/audio/SoundManager.h"
#include "content/localization/LocalizationManager.h"
#include "content/saves/SaveManager.h"
#include "content/seasonal/SeasonalContentManager.h"
#include "content/tables/DataManager.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "tests/content/ContentLocator.h"
#include "tests/core/CoreTestKit.h"

class ContentTestKit : public CoreTestKit {
protected:
    // Photos kept in the gallery, as at start-up.
    static constexpr int kPhotoSaveLimit = 60;

    void BeforeManagers() override {
        CoreTestKit::BeforeManagers();
        root_ = (std::filesystem::temp_directory_path() /
                 ("petapp_kit_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        std::filesystem::remove_all(root_);
        engine::Application::SetPersistentDataPath(engine::Files::Combine(root_, "data"));
    }

    void AddManagers() override {
        CoreTestKit::AddManagers();
        WireContentLocator();
        Add<AssetManager>("AssetManager");
        Add<DataManager>("DataManager");
        Add<SaveManager>("SaveManager", [](SaveManager* save) { save->PhotoSaveLimit = kPhotoSaveLimit; });
        Add<AnalyticsManager>("AnalyticsManager");
        Add<SessionManager>("SessionManager");
        Add<MiniGameManager>("MiniGameManager");
        Add<LocalizationManager>("LocalizationManager");
        Add<SeasonalContentManager>("SeasonalContentManager");
        Add<SoundManager>("SoundManager", [](SoundManager* sound) { SoundPoolSource::SetUp(sound); });
        Add<MusicManager>("MusicManager");
    }

    void TearDown() override {
        CoreTestKit::TearDown();
        if (!root_.empty()) std::filesystem::remove_all(root_);
    }

    // The catalogue reads a manifest that lists nothing (the test registers its assets in code).
    void UseEmptyAssets() {
        const std::string folder = engine::Files::Combine(root_, "assets");
        engine::Files::WriteAllText(engine::Files::Combine(folder, "manifest.json"), R"({"assets": []})");
        engine::Application::SetStreamingAssetsPath(folder);
    }
    void UseShippedAssets() { engine::Application::SetStreamingAssetsPath(PETAPP_ASSETS_DIR); }

    // The test's own folder: "data" is the persistent data path, "assets" the empty catalogue.
    std::string root_;
};
