#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/managers/Manager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace {

class LocationControllerTest : public PlaceFixture {
protected:
    // Loads the scene beside the others, outside any place change, and returns its place once it
    // is in `state` (nullptr when it never gets there).
    TestPlace* LoadTo(const std::string& scene, LocationState state) {
        engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
        for (int i = 0; i < 120; ++i) {
            TestPlace* place = PlaceOf(scene);
            if (place != nullptr && place->State() == state && place->IsActive() == (state == LocationState::Active))
                return place;
            Step();
        }
        return nullptr;
    }
};

TEST_F(LocationControllerTest, LeaveLocationWaitsForTheEntryAndExitsOnce) {
    struct Case {
        const char* name;
        PlaceScript script;
        LocationState state;
        // What lets the place go on after the two leave requests (entry or exit), if anything.
        enum { Nothing, Enter, Exit } release;
        bool exitsAtOnce;  // the callbacks run before the release
        bool exits;        // the place's Exit runs
    };
    PlaceScript slowInit;
    slowInit.InitFrames = 30;
    PlaceScript manualEnter;
    manualEnter.ManualEnter = true;
    PlaceScript manualExit;
    manualExit.ManualExit = true;
    const Case cases[] = {
        {"loading", slowInit, LocationState::Loading, Case::Nothing, false, true},
        {"entering", manualEnter, LocationState::Entering, Case::Enter, false, true},
        {"active", PlaceScript{}, LocationState::Active, Case::Nothing, true, true},
        {"exiting", manualExit, LocationState::Active, Case::Exit, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripts["TestA"] = c.script;
        TestPlace* place = LoadTo("TestA", c.state);
        ASSERT_NE(place, nullptr);
        events.clear();
        std::vector<bool> heard;
        place->LeaveLocation(false, [&heard](bool success) { heard.push_back(success); });
        place->LeaveLocation(true, [&heard](bool success) { heard.push_back(success); });
        EXPECT_EQ(heard.size(), c.exitsAtOnce ? 2u : 0u);
        if (c.release == Case::Enter) place->Entered(true);
        if (c.release == Case::Exit) {
            EXPECT_TRUE(place->IsExiting());
            place->Exited(true);
        }
        Step(60);
        EXPECT_EQ(heard, (std::vector<bool>{true, true}));
        int exits = 0;
        for (const PlaceEvent& e : events) exits += e.What.rfind("TestA exit", 0) == 0;
        EXPECT_EQ(exits, c.exits ? 1 : 0);
        EXPECT_TRUE(place->IsInactive());

        // An inactive place reports at once and exits no more.
        bool again = false;
        place->LeaveLocation(false, [&again](bool success) { again = success; });
        EXPECT_TRUE(again);
        exits = 0;
        for (const PlaceEvent& e : events) exits += e.What.rfind("TestA exit", 0) == 0;
        EXPECT_EQ(exits, c.exits ? 1 : 0);
        engine::SceneManager::UnloadSceneAsync("TestA");
        Step(3);
    }
}

TEST_F(LocationControllerTest, APlaceBeforeItsMachineIsNeitherActiveNorInactive) {
    engine::GameObject* object = engine::GameObject::Create("Dormant");
    object->SetActive(false);
    auto* place = object->AddComponent<TestPlace>();
    EXPECT_FALSE(place->IsActive());
    EXPECT_FALSE(place->IsInactive());
    EXPECT_FALSE(place->IsExiting());
    bool heard = false;
    place->LeaveLocation(false, [&heard](bool success) { heard = success; });
    EXPECT_TRUE(heard);
    EXPECT_FALSE(place->GoBackOverride());
    // The destination field is made when it is missing.
    SaveField& field = place->GetDestinationDataField("pet");
    EXPECT_EQ(&field, place->LocationStateInfo().GetField("Destination", "pet", false));
}

// A place scene opened with no core scene: it keeps its object, asks for "Main" (not registered
// here) in place of every scene, and says so when that fails.
TEST(LocationControllerAlone, APlaceOpenedOnItsOwnLoadsTheCoreScene) {
    engine::LogCapture log;
    auto engine = std::make_unique<engine::Engine>();
    engine::SceneManager::Register("TestLone", [](engine::Scene&) {
        engine::GameObject::Create("TestLone")->AddComponent<TestPlace>();
    });
    engine::SceneManager::LoadSceneAsync("TestLone", engine::LoadSceneMode::Single);
    for (int i = 0; i < 10; ++i) engine->Step();
    auto* place = engine::Object::FindObjectOfType<TestPlace>(true);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->Name(), "TestLone");
    EXPECT_TRUE(log.Contains("New Scene is Awake!"));
    EXPECT_EQ(place->gameObject()->scene()->name(), "DontDestroyOnLoad");
    EXPECT_TRUE(Manager::EditorAltStart);
    EXPECT_TRUE(log.Contains("Core System Scene Load Failed"));
    EXPECT_FALSE(log.Contains("Initializing Scene: TestLone"));
    engine.reset();
    engine::SceneManager::Unregister("TestLone");
}

}  // namespace
