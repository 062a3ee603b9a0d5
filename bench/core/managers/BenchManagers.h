#pragma once
// The benchmarks' way to start managers as the start-up does: a data folder of their own (in
// /dev/shm when there is one) with an empty asset manifest, then a director's initialisation run
// frame by frame.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/managers/ManagerDirector.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

class BenchManagers {
public:
    BenchManagers() = delete;

    // A fresh folder named after `name` and this process, holding "assets/manifest.json" with no
    // assets; the streaming assets and persistent data paths point into it.
    static std::string MakeDataFolder(const std::string& name) {
        const std::filesystem::path shm("/dev/shm");
        const std::string dir = ((std::filesystem::exists(shm) ? shm : std::filesystem::temp_directory_path()) /
                                 (name + "_" + std::to_string(::getpid())))
                                    .string();
        std::filesystem::remove_all(dir);
        engine::Files::WriteAllText(engine::Files::Combine(dir, "assets/manifest.json"), R"({"assets": []})");
        engine::Application::SetStreamingAssetsPath(engine::Files::Combine(dir, "assets"));
        engine::Application::SetPersistentDataPath(engine::Files::Combine(dir, "data"));
        return dir;
    }

    // Registers the director's managers and steps the engine until they start (600 frames at
    // most); true when they all did.
    static bool Start(ManagerDirector& director, engine::Engine& eng) {
        director.RegisterManagers();
        auto outcome = std::make_shared<std::pair<bool, bool>>(false, false);  // done, ready
        director.StartRoutine(director.InitializeManagers([outcome](InitResult result, const std::string&) {
            outcome->second = result == InitResult::Success;
            outcome->first = true;
        }));
        for (int i = 0; i < 600 && !outcome->first; ++i) eng.Step();
        return outcome->second;
    }
};
