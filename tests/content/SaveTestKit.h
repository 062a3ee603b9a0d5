/*
 * Builds a small working app for each test: a real engine and its managers, writing into a
 * temporary folder that the test can then read back. SetUp empties the folder and calls MakeScene,
 * and a test calls MakeScene again to play the next start of the app on the same files. Run and
 * LoadSave drive manager routines by stepping the engine, so game time passes only as frames are
 * stepped. The readers at the end work on the files under root_ and not on the managers' memory,
 * so they show what was really stored. MakeScene replaces the engine and every manager pointer.
 */
#pragma once
// A core scene with the data, save, analytics and play-time managers on a fresh data folder,
// a fixed clock and 4 frames per second (frame times of exactly 0.25 s), and helpers to read
// what the managers wrote.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/analytics/AnalyticsManager.h"
#include "content/analytics/AnalyticsServiceClient.h"
#include "content/analytics/MiniGameManager.h"
#include "content/analytics/SessionManager.h"
#include "content/saves/SaveManager.h"
#include "content/tables/DataManager.h"
#include "content/tables/PetsData.h"
#include "content/tables/PetsInventoryData.h"
#include "core/managers/ManagerDirector.h"
#include "core/signals/Signal.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/content/ContentLocator.h"

class SaveTestKit : public ::testing::Test {
protected:
    // 2026-12-24 03:00:00 UTC.
    static engine::DateTime Start() { return engine::DateTime(2026, 12, 24, 3, 0, 0, 0, engine::DateTimeKind::Utc); }

    void SetUp() override {
        WireContentLocator();
        // The process id keeps test processes that run side by side apart, and the test name keeps
        // tests within one process apart.
        root_ = (std::filesystem::temp_directory_path() /
                 ("petapp_save_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        // Clears what an earlier process with the same id may have left behind when it ended
        // before TearDown.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        MakeScene();
    }

    void TearDown() override {
        // The engine goes first, so that no manager of the scene is left when its folder is
        // removed.
        engine_.reset();
        std::filesystem::remove_all(root_);
    }

    // A new engine with new managers, as at the next start of the app (the files stay, the
    // clock goes on), with analytics collection on.
    void MakeScene() {
        // Time and offset are read while the old engine still exists, and put back once the new
        // one is made. On the first call engine_ is null, so the clock starts at Start() with
        // offset 0. A scene made again after 61 s of frames starts at 03:01:01.
        engine::DateTime now = engine_ ? engine::Clock::UtcNow() : Start();
        int offset = engine_ ? engine::Clock::LocalOffsetMinutes() : 0;
        // Destroys the old engine before the new one is constructed. With the assignment below
        // alone, the second engine would be built while the first was still alive.
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        AnalyticsServiceClient::SetAnalyticsCollectionEnabled(true);
        engine::Application::SetPersistentDataPath(root_);
        // A frame of 1/4 s is exact in binary floating point, so sums of frames have no rounding
        // error: 244 frames give exactly 61.0 s. Tests of time limits depend on this.
        engine::Application::SetTargetFrameRate(4);
        engine::Clock::SetLocalOffsetMinutes(offset);
        engine::Clock::SetStart(now);
        engine::GameObject* main = engine::GameObject::Create("Main");
        director_ = main->AddComponent<ManagerDirector>();
        data_ = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        save_ = engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        analytics_ = engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
        session_ = engine::GameObject::Create("SessionManager")->AddComponent<SessionManager>();
        miniGames_ = engine::GameObject::Create("MiniGameManager")->AddComponent<MiniGameManager>();
        // The managers form one group, in this order. The group holds pointers into the current
        // scene, so it is filled again for each new scene.
        director_->InitializationSequence.Groups = {{"Data", {data_, save_, analytics_, session_, miniGames_}}};
        director_->RegisterManagers();
    }

    // Runs a routine on its owner until it ends; false when it has not ended in maxFrames.
    bool Run(engine::Component* owner, engine::Routine routine, int maxFrames = 60) {
        engine::RoutineHandle handle = owner->StartRoutine(std::move(routine));
        // A routine that ends within StartRoutine takes no frame at all. The default limit of 60
        // frames is 15 s of game time.
        for (int i = 0; i < maxFrames && !handle.IsDone(); ++i) engine_->Step();
        return handle.IsDone();
    }

    bool LoadSave() { return Run(save_, save_->Initialize()); }

    // Pet rows "<id>" named "<Id capitalised>"; themes as (name, pet ids).
    void SetPetTable(const std::vector<std::string>& ids,
                     const std::vector<std::pair<std::string, std::vector<std::string>>>& themes = {}) {
        // The tables are built as JSON text and go through the data manager's own ParseData, so
        // the tests don't fill the table objects by hand.
        nlohmann::json pets = nlohmann::json::array();
        for (const std::string& id : ids) {
            std::string name = id;
            // The cast to unsigned char is needed because std::toupper is undefined for negative
            // values, which a plain char can hold. "terrier" becomes "Terrier"; an empty id keeps
            // an empty name.
            if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            pets.push_back({{"Id", id}, {"Name", name}});
        }
        nlohmann::json table = {{"Id", "PetsData"}, {"Pets", pets}};
        data_->ParseData<PetsData>("PetsData", std::make_shared<engine::TextAsset>("PetsData", table.dump()));
        nlohmann::json shelf = nlohmann::json::array();
        // A theme's name serves as its Id too. Without themes the shelf table is still parsed,
        // with an empty list.
        for (const auto& [name, petIds] : themes) shelf.push_back({{"Id", name}, {"Name", name}, {"PetIds", petIds}});
        nlohmann::json shelfTable = {{"Id", "InventoryShelfData"}, {"Themes", shelf}};
        data_->ParseData<PetsInventoryData>("InventoryShelfData",
                                            std::make_shared<engine::TextAsset>("InventoryShelfData",
                                                                                shelfTable.dump()));
    }

    std::string PlayerPath() const { return root_ + "/Save/PlayerSave.txt"; }
    std::string DevicePath() const { return root_ + "/Save/DeviceSave.txt"; }

    static std::string ReadText(const std::string& path) {
        // A missing file reads as "<missing>", which differs from an empty file. It is not JSON,
        // so ReadJson throws for it.
        return engine::Files::ReadAllText(path).value_or("<missing>");
    }
    static nlohmann::json ReadJson(const std::string& path) { return nlohmann::json::parse(ReadText(path)); }

    // The events the analytics service client wrote, one JSON object each.
    std::vector<nlohmann::json> ServiceEvents() const {
        std::vector<nlohmann::json> events;
        std::optional<std::string> text = engine::Files::ReadAllText(root_ + "/Analytics/events.jsonl");
        // No file means that no event has been written yet, which counts as an empty list and not
        // as an error.
        if (!text) return events;
        std::size_t start = 0;
        while (start < text->size()) {
            std::size_t end = text->find('\n', start);
            // A last line without a line break is read as well. Empty lines are skipped below, but
            // a line that is cut short makes the parser throw.
            if (end == std::string::npos) end = text->size();
            if (end > start) events.push_back(nlohmann::json::parse(text->substr(start, end - start)));
            start = end + 1;
        }
        return events;
    }

    // "name=type:value" for each parameter of a service event, in order.
    static std::vector<std::string> ParamsOf(const nlohmann::json& event) {
        std::vector<std::string> out;
        // The event must have "parameters", since operator[] on a const JSON object does not add a
        // missing key. String values are taken without quotes and others as JSON text, so a double
        // of 61 reads "61.0" and an integer 7 reads "7".
        for (const auto& p : event["parameters"])
            out.push_back(p["name"].get<std::string>() + "=" + p["type"].get<std::string>() + ":" +
                          (p["value"].is_string() ? p["value"].get<std::string>() : p["value"].dump()));
        return out;
    }

    std::string root_;
    std::unique_ptr<engine::Engine> engine_;
    // MakeScene sets these pointers anew, so a copy taken before that call refers to a manager of
    // the earlier scene.
    ManagerDirector* director_ = nullptr;
    DataManager* data_ = nullptr;
    SaveManager* save_ = nullptr;
    AnalyticsManager* analytics_ = nullptr;
    SessionManager* session_ = nullptr;
    MiniGameManager* miniGames_ = nullptr;
};
