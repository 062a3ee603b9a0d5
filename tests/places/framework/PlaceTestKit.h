#pragma once
// The places kit (tests/places/PlacesTestKit.h) at 60 frames per second on a 2048 x 1536 screen,
// with the place manager and the asset, sound and dialog managers (so the real loading screen
// and navigation bar take part), and test places in the registered scenes "TestA", "TestB" and
// "TestC". What a test place does is set per scene (PlaceScript); every call the framework makes
// on a place, and every place signal, is written to one event list with its frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/assets/AssetManager.h"
#include "content/audio/AudioItem.h"
#include "content/audio/SoundManager.h"
#include "core/managers/Manager.h"
#include "core/managers/ManagerDirector.h"
#include "core/signals/Signal.h"
#include "core/tween/LumoTween.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "places/dialogs/DialogManager.h"
#include "places/framework/LocationController.h"
#include "places/framework/LocationManager.h"
#include "tests/places/PlacesTestKit.h"

// How the test place of a scene behaves.
struct PlaceScript {
    std::string Parent = "Root";
    int InitFrames = 1;
    bool ManualEnter = false;  // Entered waits for the test
    bool ManualExit = false;   // Exited waits for the test
    bool DisableNavigation = false;
    // Runs as the place exits, before it reports (writes destination data, for example).
    std::function<void(LocationController&)> OnExit;
};

// One entry of the event list.
struct PlaceEvent {
    int64_t Frame;
    std::string What;
};

class TestPlace : public LocationController {
public:
    PlaceScript Script;
    std::vector<PlaceEvent>* Events = nullptr;

    std::string Parent() const override { return Script.Parent; }
    engine::Routine Initialize() override {
        Note("initialize");
        for (int i = 0; i < Script.InitFrames; ++i) co_await engine::NextFrame();
    }
    void Terminate() override {
        Note("terminate");
        LocationController::Terminate();
    }
    void Enter() override {
        Note("enter");
        if (!Script.ManualEnter) Entered(true);
    }
    void Exit(bool back) override {
        Note(back ? "exit back" : "exit");
        if (Script.OnExit) Script.OnExit(*this);
        if (!Script.ManualExit) Exited(true);
    }
    void SaveReturnData(SaveSet&, const std::string& returnFrom) override { Note("return data for " + returnFrom); }

    void Note(const std::string& what) {
        if (Events != nullptr) Events->push_back({engine::Time::frameCount(), Name() + " " + what});
    }
};

class PlaceFixture : public PlacesTestKit {
protected:
    static constexpr const char* kScenes[] = {"TestA", "TestB", "TestC"};

    PlaceFixture() {
        Only({"AssetManager", "SoundManager", "DialogManager", "LocationManager"});
        ScreenSize(2048, 1536);
        FrameRate(60);
    }

    void SetUp() override {
        PlacesTestKit::SetUp();
        assets = Get<AssetManager>("AssetManager");
        sound = Get<SoundManager>("SoundManager");
        dialogs = Get<DialogManager>("DialogManager");
        places = Get<LocationManager>("LocationManager");
        ASSERT_TRUE(RunOn(sound, sound->BaseInitialize()));
        ASSERT_TRUE(RunOn(dialogs, dialogs->BaseInitialize()));
        ASSERT_TRUE(RunOn(places, places->BaseInitialize()));
        for (const char* scene : kScenes) {
            const std::string name = scene;
            engine::SceneManager::Register(name, [this, name](engine::Scene&) {
                ++builds[name];
                auto* place = engine::GameObject::Create(name)->AddComponent<TestPlace>();
                place->Script = scripts[name];
                place->DisableNavigation = place->Script.DisableNavigation;
                place->Events = &events;
            });
        }
        Signal::AddListener<SignalType::LocationLeaving, &SignalNotes::Leaving>(&notes);
        Signal::AddListener<SignalType::LocationInitialized, &SignalNotes::Initialized>(&notes);
        Signal::AddListener<SignalType::LocationEnterFinishing, &SignalNotes::Finishing>(&notes);
        Signal::AddListener<SignalType::LocationEnterComplete, &SignalNotes::Complete>(&notes);
        notes.Events = &events;
    }

    // The scene registry outlives engines.
    void TearDown() override {
        PlacesTestKit::TearDown();
        for (const char* scene : kScenes) engine::SceneManager::Unregister(scene);
    }

    bool RunOn(engine::Component* owner, engine::Routine routine, int maxFrames = 60) {
        engine::RoutineHandle handle = owner->StartRoutine(std::move(routine));
        for (int i = 0; i < maxFrames && !handle.IsDone(); ++i) engine_->Step();
        return handle.IsDone();
    }

    // Steps until the manager stands in "Ready" with no change running; false after maxFrames.
    bool UntilReady(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (places->StateName() == "Ready" && !places->CurrentTransition()) return true;
            engine_->Step();
        }
        return false;
    }
    // Steps until the manager's state is `state`; false after maxFrames.
    bool UntilState(const std::string& state, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && places->StateName() != state; ++i) engine_->Step();
        return places->StateName() == state;
    }

    // Goes to the place and waits until the change has ended.
    bool Visit(const std::string& scene) {
        places->GoTo(scene);
        return UntilReady();
    }

    // The live test place of that scene, or nullptr.
    TestPlace* PlaceOf(const std::string& scene) const {
        for (TestPlace* place : engine::Object::FindObjectsOfType<TestPlace>(true))
            if (place->Name() == scene && !place->gameObject()->IsDestroyPending()) return place;
        return nullptr;
    }

    std::string CurrentName() const { return places->CurrentLocationName(); }

    // The frame of the first event that is exactly `what`, or -1.
    int64_t FrameOf(const std::string& what) const {
        for (const PlaceEvent& e : events)
            if (e.What == what) return e.Frame;
        return -1;
    }
    // The events in order, without frames.
    std::vector<std::string> Sequence() const {
        std::vector<std::string> out;
        for (const PlaceEvent& e : events) out.push_back(e.What);
        return out;
    }

    // Writes the place signals to the event list.
    struct SignalNotes {
        std::vector<PlaceEvent>* Events = nullptr;
        void Add(const std::string& what) { Events->push_back({engine::Time::frameCount(), what}); }
        void Leaving(LocationController* place) { Add("LocationLeaving " + (place ? place->Name() : "none")); }
        void Initialized(LocationController* place) { Add("LocationInitialized " + (place ? place->Name() : "none")); }
        void Finishing(std::string from, std::string to) { Add("LocationEnterFinishing " + from + " " + to); }
        void Complete() { Add("LocationEnterComplete"); }
    };

    // A place change's end action that writes "<name> <success>" to the event list.
    LocationChangeCallback EndNote(const std::string& name) {
        return [this, name](bool success) {
            events.push_back({engine::Time::frameCount(), name + (success ? " true" : " false")});
        };
    }

    engine::LogCapture log;
    std::vector<PlaceEvent> events;
    SignalNotes notes;
    std::map<std::string, PlaceScript> scripts;
    std::map<std::string, int> builds;
    AssetManager* assets = nullptr;
    SoundManager* sound = nullptr;
    DialogManager* dialogs = nullptr;
    LocationManager* places = nullptr;
};
