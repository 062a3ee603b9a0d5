#pragma once
// The pet benchmarks' world: an engine with the asset, data and pet builder managers started
// the way the start-up starts them, on a catalogue of the shipped templates and a small PetsData
// table, with a data folder of its own (in /dev/shm when there is one).

#include <filesystem>
#include <memory>
#include <string>

#include "bench/core/managers/BenchManagers.h"
#include "content/assets/AssetManager.h"
#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "pets/builder/PetBuilder.h"
#include "pets/builder/PetTemplates.h"

struct PetBenchWorld {
    std::unique_ptr<engine::Engine> eng = std::make_unique<engine::Engine>();
    std::string dir;
    PetBuilder* builder = nullptr;
    bool ready = false;

    PetBenchWorld() {
        dir = BenchManagers::MakeDataFolder("petapp_pet_bench");
        engine::ContentCatalog::RegisterText(
            "PetsData",
            R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
                {"Id": "terrier", "Asset": "Pet_Terrier", "UVMapping": {"Scale": 2.0, "xOffset": -0.52}}]})",
            {"Data"});

        Manager::Wire<AssetManager>();
        Manager::Wire<DataManager>();
        Manager::Wire<PetBuilder>();
        engine::GameObject* root = engine::GameObject::Create("ManagerDirector");
        auto* director = root->AddComponent<ManagerDirector>();
        auto* assets = engine::GameObject::Create("AssetManager", root->transform())->AddComponent<AssetManager>();
        auto* data = engine::GameObject::Create("DataManager", root->transform())->AddComponent<DataManager>();
        builder = engine::GameObject::Create("PetBuilder", root->transform())->AddComponent<PetBuilder>();
        PetTemplates::SetUpBuilder(*builder);
        director->InitializationSequence.Groups = {{"Core", {assets}}, {"Data", {data}}, {"Features", {builder}}};
        ready = BenchManagers::Start(*director, *eng);
    }

    ~PetBenchWorld() {
        eng.reset();
        std::filesystem::remove_all(dir);
    }
};
