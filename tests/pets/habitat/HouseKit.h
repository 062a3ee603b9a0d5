/*
 * Sets up a house tile on the carry stage for the tests that derive from it, and turns what the
 * props do into lists and log lines that a test can count. Set-up goes from the stage to the
 * progress hooks, the sounds and then the props, so that all of it is in place before the first
 * two frames run. The hooks and the audio log are static state that outlives a test, so tear-down
 * resets them before the stage goes. The helpers mostly read results back out of the captured log.
 */
#pragma once
// The house tile's props built on the carry stage (floor y 0, x -20..20, z -2..8), pets of the
// four weight classes (terrier, pug, parrot, elephant) and two stand-in care places that read the destination
// "pet". The meter's hooks are recorded: each award's type, and 10 points for Med, 5 for Small.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/audio/AudioItem.h"
#include "content/audio/SoundManager.h"
#include "content/tables/CharacterAnimationData.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"

#include "pets/habitat/HabitatHooks.h"
#include "pets/habitat/HouseTileProps.h"
#include "tests/pets/scroll/CarryStageKit.h"

class HouseCareStandIn : public LocationStandIn {
public:
    std::string Parent() const override { return "Lobby"; }
    void Terminate() override {}
    std::string pet;

protected:
    engine::Routine Prepare() override {
        ReadDestination("pet", pet);
        co_return;
    }
};

// Both scenes are registered as a side effect of initialising this constant. Being inline, it is
// one constant however many test sources include the header, so each scene is added once per
// program. The second Add runs only if the first returns true.
inline const bool kHouseCarePlaces =
    LocationSceneTable::Add<HouseCareStandIn>({.Scene = "PetGrooming", .DisableNavigation = true}, {}) &&
    LocationSceneTable::Add<HouseCareStandIn>({.Scene = "PetCheckup", .DisableNavigation = true}, {});

class HouseKit : public CarryStageKit {
protected:
    void SetUp() override {
        CarryStageKit::SetUp();
        awards = std::make_shared<std::vector<ProgressType>>();
        // The hook holds its own share of the list, not the fixture, so the list lives as long as
        // either of them does.
        HabitatHooks::SetAddProgress([list = awards](ProgressType type, engine::Vector2, bool) { list->push_back(type); });
        HabitatHooks::SetProgressPoints([](ProgressType type) { return type == ProgressType::Med ? 10 : 5; });
        // The props' sounds, short and silent, so that plays are logged.
        SoundManager* sounds = Get<SoundManager>("SoundManager");
        ASSERT_NE(sounds, nullptr);
        for (const char* name : {"House_Door_Open", "House_Toilet_Flush", "House_Scale_Compress", "House_Scale_Decompress",
                                 "House_HeartBeat_Small", "House_HeartBeat_Medium", "House_HeartBeat_Large",
                                 "House_HeartBeat_VeryLarge", "House_SinkFaucetLong"}) {
            auto item = std::make_shared<AudioItem>(name);
            // The "_0" after the sound's name is what Played looks for, with its trailing
            // underscore.
            item->Clips.push_back(engine::AudioClip::Create(std::string(name) + "_0", 1, 1000, std::vector<float>(100, 0.0f)));
            engine::ContentCatalog::RegisterAsset<AudioItem>(std::string("Audio/House/") + name, [item] { return item; },
                                                             {"House"});
        }
        ASSERT_TRUE(Run(sounds, sounds->AddLabel("House")));
        engine::AudioLog::SetEnabled(true);
        tile = engine::GameObject::Create("HouseTile")->transform();
        house = HouseTileProps::Build(tile, scroll->EnvCam.Get());
        // Comes after Build, so that the props already exist when the scene looks for intercepts.
        scroll->FindIntercepts();
        Step(2);
    }
    std::string PetsJson() const override {
        return R"({"Id": "PetsData", "Version": 1, "Tag": "", "DefaultPet": "terrier", "Pets": [
            {"Id": "terrier", "Name": "Terrier", "Asset": "Pet_Terrier", "Weight": 0},
            {"Id": "pug", "Name": "Pug", "Asset": "Pet_Pug", "Weight": 1},
            {"Id": "parrot", "Name": "Parrot", "Asset": "Pet_Parrot", "Weight": 2},
            {"Id": "elephant", "Name": "Elephant", "Asset": "Pet_Elephant", "Weight": 3}]})";
    }
    void TearDown() override {
        HabitatHooks::SetAddProgress(nullptr);
        HabitatHooks::SetProgressPoints(nullptr);
        engine::AudioLog::SetEnabled(false);
        CarryStageKit::TearDown();
    }

    // A pet as the stage makes it, with the shipped animation table, so its requests are kept.
    PetController* Pet(const std::string& id, const engine::Vector3& at) {
        PetController* pet = CarryStageKit::Pet(id, at);
        if (pet == nullptr) return nullptr;
        // The file is read and parsed on the first call only; later pets share the same table.
        static const CharacterAnimationData table = [] {
            std::ifstream shipped(std::string(PETAPP_ASSETS_DIR) + "/Data/PetAnimationData.json");
            return nlohmann::json::parse(shipped).get<CharacterAnimationData>();
        }();
        pet->AnimationController->SetAnimationDataManually(table);
        return pet;
    }
    SceneMovable* Movable(PetController* pet) { return pet->Object->Movable.Get(); }
    // The closing quote is part of the search, so "Disco" does not also count a longer name that
    // begins with it.
    int Activities(const std::string& name) const { return log.Count("\"Activity_Name\":\"" + name + "\""); }
    int Played(const std::string& sound) const { return log.Count("[Audio] play " + sound + "_"); }
    std::string PlaceName() const { return places->CurrentLocationName(); }
    void StepUntilPlace(const std::string& name) {
        // Gives up quietly after 300 frames, so a caller still has to check PlaceName.
        for (int i = 0; i < 300 && PlaceName() != name; ++i) Step();
    }

    engine::Transform* tile = nullptr;
    HouseTileProps::Built house;
    std::shared_ptr<std::vector<ProgressType>> awards;
};
