#pragma once
// A core scene with the director, the asset manager and the data manager, on a catalogue
// whose manifest lists nothing (the tests register their assets in code) unless the
// shipped assets are asked for.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <memory>
#include <string>

#include "content/assets/AssetManager.h"
#include "content/tables/DataManager.h"
#include "core/managers/ManagerDirector.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "tests/content/ContentLocator.h"

class ManagerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        WireContentLocator();
        root_ = (std::filesystem::temp_directory_path() /
                 ("petapp_managers_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        std::filesystem::remove_all(root_);
        engine::Files::WriteAllText(engine::Files::Combine(root_, "manifest.json"), R"({"assets": []})");
        engine_ = std::make_unique<engine::Engine>();
        engine::Application::SetStreamingAssetsPath(root_);
        engine::GameObject* main = engine::GameObject::Create("Main");
        director_ = main->AddComponent<ManagerDirector>();
        assets_ = main->AddComponent<AssetManager>();
        data_ = main->AddComponent<DataManager>();
        director_->InitializationSequence.Groups = {{"Assets", {assets_}}, {"Data", {data_}}};
        director_->RegisterManagers();
    }

    void TearDown() override {
        engine_.reset();
        std::filesystem::remove_all(root_);
    }

    void UseShippedAssets() { engine::Application::SetStreamingAssetsPath(PETAPP_ASSETS_DIR); }

    // Runs a routine on the manager until it ends; false when it has not ended in maxFrames.
    bool Run(engine::Component* owner, engine::Routine routine, int maxFrames = 60) {
        engine::RoutineHandle handle = owner->StartRoutine(std::move(routine));
        for (int i = 0; i < maxFrames && !handle.IsDone(); ++i) engine_->Step();
        return handle.IsDone();
    }

    // Initialises the asset manager, then the data manager.
    bool StartUp() {
        return Run(assets_, assets_->BaseInitialize()) && Run(data_, data_->BaseInitialize());
    }

    std::string root_;
    std::unique_ptr<engine::Engine> engine_;
    ManagerDirector* director_ = nullptr;
    AssetManager* assets_ = nullptr;
    DataManager* data_ = nullptr;
};
