/*
 * Steps a running engine through place changes made by a LocationManager and checks what happened
 * from three records the fixture keeps: the event list, the captured log and the count of scene
 * builds. A test first fills in the scripts, since a scene copies its script into its place when
 * it is built, then calls GoTo, GoBack or UnloadCurrentScene and steps frames until the manager
 * reaches a wanted state. Tests that first visit a place clear the events before the change under
 * test, because FrameOf returns the first match. Small structs listening to place signals break a
 * change midway, and two table-driven suites cover changes that fail.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"
#include "places/loading/LoadingScreen_Ctrl.h"
#include "places/navigation/Navigation_Ctrl.h"
#include "tests/places/framework/PlaceTestKit.h"

namespace {

using Seq = std::vector<std::string>;

// With no place to leave, the change skips the unload and goes straight to loading. The place that
// arrives gets the save set that collected destination data before any place existed.
TEST_F(PlaceFixture, TheFirstChangeLoadsAtOnceAndHandsOverTheMainSet) {
    // Before any place only the text form files anything, under "Main".
    places->SetDestinationData("pet", std::string("cat"));
    // A null text is stored as an empty string, not skipped: returnTo below starts as "unset" and
    // must come back as "".
    places->SetDestinationData("ReturnLocation", static_cast<const char*>(nullptr));
    // The number and bool forms leave no field behind while there is no current place, so the
    // three lookups below, which do not create a missing field, give nullptr.
    places->SetDestinationData("count", int32_t{3});
    places->SetDestinationData("ratio", 0.5f);
    places->SetDestinationData("DailyPhoto", true);

    places->GoTo("TestA", EndNote("end"));
    // No frame has been stepped yet, so GoTo itself moves the manager into this state.
    EXPECT_EQ(places->StateName(), "Loading");
    ASSERT_TRUE(UntilReady());
    EXPECT_FALSE(log.Contains("Start Scene Unload"));
    EXPECT_TRUE(log.Contains("Attempt Transition to: TestA"));

    TestPlace* a = PlaceOf("TestA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(places->CurrentLocation(), a);
    SaveSet& set = a->LocationStateInfo();
    // Compares addresses, not contents: the place must use the very set the manager files under
    // "Main", or data written through one would not be seen through the other.
    EXPECT_EQ(&set, places->GetLocationStateSave("Main", true).get());
    std::string pet, returnTo = "unset";
    EXPECT_TRUE(set.GetString("Destination", "pet", pet));
    EXPECT_EQ(pet, "cat");
    EXPECT_TRUE(set.GetString("Destination", "ReturnLocation", returnTo));
    EXPECT_EQ(returnTo, "");
    EXPECT_EQ(set.GetField("Destination", "count", false), nullptr);
    EXPECT_EQ(set.GetField("Destination", "ratio", false), nullptr);
    EXPECT_EQ(set.GetField("Destination", "DailyPhoto", false), nullptr);

    // The two spaces in "LocationEnterFinishing  TestA" come from the empty name of the place
    // left: the note joins from, a space and to. The end action is heard before the place is
    // announced as initialized.
    EXPECT_EQ(Sequence(), (Seq{"TestA initialize", "end true", "LocationInitialized TestA",
                               "LocationEnterFinishing  TestA", "TestA enter", "LocationEnterComplete"}));
    EXPECT_EQ(FrameOf("LocationInitialized TestA"), FrameOf("end true") + 1);
}

// Compares the whole event list of an ordinary change from TestA to TestB, so an extra, missing or
// swapped call on a place fails it as surely as a wrong signal.
TEST_F(PlaceFixture, AChangeRunsItsStepsAndSignalsInOrder) {
    // Runs inside TestA's Exit, before it reports Exited, so "dog" is written while TestA is still
    // the current place and lands in the set that TestB receives.
    scripts["TestA"].OnExit = [this](LocationController&) { places->SetDestinationData("pet", std::string("dog")); };
    ASSERT_TRUE(Visit("TestA"));
    Step(3);
    EXPECT_TRUE(dialogs->IsDialogActive<Navigation_Ctrl>());
    events.clear();

    places->GoTo("TestB", EndNote("end"));
    EXPECT_EQ(places->StateName(), "Unloading");
    EXPECT_FALSE(dialogs->IsDialogActive<Navigation_Ctrl>());  // hidden as the change starts
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(Sequence(), (Seq{"TestA exit", "LocationLeaving TestA", "TestA return data for TestB", "TestA terminate",
                               "TestB initialize", "end true", "LocationInitialized TestB",
                               "LocationEnterFinishing TestA TestB", "TestB enter", "LocationEnterComplete"}));
    // The end action runs one frame before the signal, and the place's Enter runs in the same
    // frame as the signal.
    const int64_t initialized = FrameOf("LocationInitialized TestB");
    EXPECT_EQ(initialized, FrameOf("end true") + 1);
    EXPECT_EQ(FrameOf("TestB enter"), initialized);
    // The place enters while the loading screen dissolves out (half a second).
    EXPECT_GE(FrameOf("LocationEnterComplete"), initialized + 30);
    EXPECT_TRUE(log.Contains("[LocationMgr] Start Scene Unload: TestA"));
    EXPECT_TRUE(log.Contains("[LocationMgr] Scene TestA - Unloading Progress: 50%"));
    EXPECT_TRUE(log.Contains("[LocationMgr] Scene TestB - Loading Progress: 45%"));
    EXPECT_TRUE(log.Contains("[LocationMgr] New Scene: TestB finished initializing."));
    EXPECT_TRUE(log.Contains("[LocationMgr] Location Transition Complete"));

    TestPlace* b = PlaceOf("TestB");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(PlaceOf("TestA"), nullptr);
    // The set handed over is filed under the place that was left, not the one entered: TestB reads
    // its destination data from "TestA".
    EXPECT_EQ(&b->LocationStateInfo(), places->GetLocationStateSave("TestA", true).get());
    std::string pet;
    b->LocationStateInfo().GetString("Destination", "pet", pet);
    EXPECT_EQ(pet, "dog");
    // The new scene must also become the active one, not merely be loaded.
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), engine::SceneManager::GetSceneByName("TestB"));
    Step(3);
    EXPECT_TRUE(dialogs->IsDialogActive<Navigation_Ctrl>());
    EXPECT_FALSE(dialogs->IsDialogActive<LoadingScreen_Ctrl>());

    // A place that disables navigation gets no bar.
    scripts["TestC"].DisableNavigation = true;
    ASSERT_TRUE(Visit("TestC"));
    Step(3);
    EXPECT_FALSE(dialogs->IsDialogActive<Navigation_Ctrl>());
}

// While the old place is still unloading, nothing of the new one has been loaded, so a second GoTo
// can change the target of the running change instead of waiting behind it.
TEST_F(PlaceFixture, ASecondGoToWhileUnloadingRetargetsTheChange) {
    // Keeps the change in "Unloading" until the test calls Exited, which leaves room for the
    // second GoTo.
    scripts["TestA"].ManualExit = true;
    ASSERT_TRUE(Visit("TestA"));
    events.clear();
    places->GoTo("TestB", EndNote("first"));
    Step(2);
    ASSERT_EQ(places->StateName(), "Unloading");
    places->GoTo("TestC", EndNote("second"));
    EXPECT_TRUE(log.Contains("Attemping to Transition to a scene when the current scene: TestA has not finished "
                             "Entering. Changing Destination target from: TestB to TestC"));
    EXPECT_EQ(places->QueuedCount(), 0u);
    PlaceOf("TestA")->Exited(true);
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(CurrentName(), "TestC");
    // The builder of TestB never ran, so the dropped target was not loaded even for a moment.
    EXPECT_EQ(builds["TestB"], 0);
    EXPECT_EQ(builds["TestC"], 1);
    // Checked first because FrameOf gives -1 for a missing event: without this line the comparison
    // below would also hold if neither end action had run. Both hear true, though the first one
    // asked for TestB.
    EXPECT_NE(FrameOf("first true"), -1);
    EXPECT_EQ(FrameOf("first true"), FrameOf("second true"));
    EXPECT_NE(FrameOf("LocationEnterFinishing TestA TestC"), -1);
}

// Once the change is loading its target is fixed, so another GoTo is queued, unlike one made
// during the unload.
TEST_F(PlaceFixture, AGoToDuringAChangeWaitsAndTheChangeCompletesOnceTheQueueIsEmpty) {
    scripts["TestB"].ManualEnter = true;
    ASSERT_TRUE(Visit("TestA"));
    events.clear();
    log.Clear();
    places->GoTo("TestB");
    ASSERT_TRUE(UntilState("Loading"));
    places->GoTo("TestC", EndNote("queued"));
    EXPECT_EQ(places->QueuedCount(), 1u);
    EXPECT_FALSE(log.Contains("Attemping to Transition"));

    // TestB is still entering when the queued change starts: its exit waits for Entered.
    ASSERT_TRUE(UntilState("Unloading"));
    // Half a second at 60 frames per second, in which the exit must not start by itself.
    Step(30);
    EXPECT_EQ(places->StateName(), "Unloading");
    EXPECT_EQ(FrameOf("TestB exit"), -1);
    EXPECT_EQ(FrameOf("LocationEnterComplete"), -1);
    PlaceOf("TestB")->Entered(true);
    // No step lies between Entered and this check: reporting the entry runs the pending exit
    // within the same call.
    EXPECT_NE(FrameOf("TestB exit"), -1);
    ASSERT_TRUE(UntilReady());

    EXPECT_EQ(CurrentName(), "TestC");
    // The log line is written for both changes, but the LocationEnterComplete signal is sent once,
    // as the last event, after the queued change has ended too.
    EXPECT_EQ(log.Count("[LocationMgr] Location Transition Complete"), 2);
    int completes = 0;
    for (const PlaceEvent& e : events) completes += e.What == "LocationEnterComplete";
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(events.back().What, "LocationEnterComplete");
    // The queued change runs from the place current when it starts.
    EXPECT_NE(FrameOf("LocationEnterFinishing TestB TestC"), -1);
    // TestC gets the set filed under TestB, although TestA was current just before the first GoTo.
    EXPECT_EQ(&PlaceOf("TestC")->LocationStateInfo(), places->GetLocationStateSave("TestB", true).get());
    EXPECT_NE(FrameOf("queued true"), -1);
}

// Runs the rows in one fixture, so a row starts from wherever the row before it ended.
TEST_F(PlaceFixture, GoBackFollowsTheParentUnlessItCannot) {
    struct Case {
        const char* name;
        std::string parent;  // "" with visit false: no place at all
        bool visit;
        bool overrideSet;
        std::string warning;
        std::string endsAt;
        const char* end;  // the end action's note, or nullptr when it is not called
    };
    // The "no place" row has to stay first: the later rows visit TestA and leave a place loaded
    // behind them.
    const Case cases[] = {
        {"no place", "", false, false, "[LocationMgr] Request to GoBack failed. Current Locaiton is not set.", "", nullptr},
        {"override", "TestB", true, true, "", "TestA", "back false"},
        {"empty parent", "", true, false, "[LocationMgr] Request to GoBack failed. Current Locaiton PARENT is not set.",
         "TestA", nullptr},
        {"root", "Root", true, false,
         "[LocationMgr] The current Scene is the Root Location. You cannot travel Back from here.", "TestA", nullptr},
        {"no such place", "ColoringMap", true, false,
         "[LocationMgr] Request to GoBack failed. Parent ColoringMap is not a place.", "TestA", nullptr},
        {"parent", "TestB", true, false, "", "TestB", "back true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before the visit, because the place takes its parent when the scene is
        // built. Rows that visit TestA while it is current rely on it being built anew.
        scripts["TestA"].Parent = c.parent;
        if (c.visit) {
            ASSERT_TRUE(Visit("TestA"));
        }
        int overridden = 0;
        // Set on the live place after the visit, so it belongs to this one instance.
        if (c.overrideSet) PlaceOf("TestA")->BackOverride = [&overridden] { ++overridden; };
        events.clear();
        // Visit logs an "Attempt Transition" line of its own, which would break the check for its
        // absence below.
        log.Clear();
        places->GoBack(EndNote("back"));
        ASSERT_TRUE(UntilReady());
        EXPECT_EQ(CurrentName(), c.endsAt);
        if (!c.warning.empty()) {
            EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
        }
        EXPECT_EQ(overridden, c.overrideSet ? 1 : 0);
        // Either note counts as a call. For the "root" row both frames are -1 and end is nullptr,
        // so both sides are false; for "override" the note "back false" makes both true.
        EXPECT_EQ(FrameOf("back true") != -1 || FrameOf("back false") != -1, c.end != nullptr);
        if (c.end != nullptr) {
            EXPECT_NE(FrameOf(c.end), -1);
        }
        if (c.endsAt == "TestB") {
            EXPECT_NE(FrameOf("TestA exit back"), -1);  // the exit is a step back
        } else {
            EXPECT_FALSE(log.Contains("Attempt Transition"));
        }
    }
}

// Replaces the running change's load operation by one that never ends.
struct StuckLoad {
    // Has to be set before the signal fires, since the listener uses it unchecked.
    LocationManager* Places = nullptr;
    void Initialized(LocationController*) {
        Places->CurrentTransition()->AsyncLoad = std::make_shared<engine::AsyncOperation>("Stuck");
    }
};

TEST_F(PlaceFixture, TheFinishingWaitGivesUpAfterFiveSeconds) {
    ASSERT_TRUE(Visit("TestA"));
    StuckLoad stuck{places};
    // Added after the visit to TestA, so that only the change to TestB gets the load that never
    // ends.
    Signal::AddListener<SignalType::LocationInitialized, &StuckLoad::Initialized>(&stuck);
    places->GoTo("TestB");
    ASSERT_TRUE(UntilState("Finishing"));
    // 4.9 seconds and then 0.2 more bracket the five-second limit: still waiting at 4.9, given up
    // by 5.1.
    StepSeconds(4.9f);
    EXPECT_EQ(places->StateName(), "Finishing");
    EXPECT_TRUE(dialogs->IsDialogActive<LoadingScreen_Ctrl>());
    StepSeconds(0.2f);
    EXPECT_FALSE(dialogs->IsDialogActive<LoadingScreen_Ctrl>());  // hidden anyway
    // 40 frames are about 0.67 seconds, enough for the half-second dissolve of the loading screen.
    EXPECT_TRUE(UntilReady(40));
    EXPECT_EQ(CurrentName(), "TestB");
    // The listener was registered by the address of a local, so it is removed before that local
    // goes away.
    Signal::RemoveListener<SignalType::LocationInitialized, &StuckLoad::Initialized>(&stuck);
}

// Unloads the leaving place's scene itself, so the manager's own unload finds it gone.
struct EarlyUnload {
    // LocationLeaving is sent after the place has exited but before it is terminated, which puts
    // this unload ahead of the manager's.
    void Leaving(LocationController* place) { engine::SceneManager::UnloadSceneAsync(place->Name()); }
};

struct FailureCase {
    const char* name;
    bool fromPlace;      // start at TestA
    bool breakUnload;    // the scene is gone before the manager unloads it
    const char* destination;
    const char* error;
    const char* endsAt;  // "" for no place
    bool success;        // what the end action hears
    // Counts the visit as well: 2 means visited and then loaded again after the failure, 1 only
    // visited, 0 never loaded.
    int buildsOfA;
};

class PlaceFailureTest : public PlaceFixture, public ::testing::WithParamInterface<FailureCase> {};

// A failed load brings back the place that was left and gives the end action false, while a failed
// unload is logged and the change still reaches its destination with true.
TEST_P(PlaceFailureTest, AFailedSceneOperationEndsTheChangeUncovered) {
    const FailureCase& c = GetParam();
    if (c.fromPlace) {
        ASSERT_TRUE(Visit("TestA"));
    }
    EarlyUnload early;
    if (c.breakUnload) Signal::AddListener<SignalType::LocationLeaving, &EarlyUnload::Leaving>(&early);
    events.clear();
    places->GoTo(c.destination, EndNote("end"));
    ASSERT_TRUE(UntilReady());
    Step(2);
    EXPECT_TRUE(log.Contains(c.error)) << c.error;
    EXPECT_EQ(CurrentName(), c.endsAt);
    // The two checks together require the expected outcome and rule out the opposite one, so an
    // end action called with both values fails.
    EXPECT_NE(FrameOf(c.success ? "end true" : "end false"), -1);
    EXPECT_EQ(FrameOf(c.success ? "end false" : "end true"), -1);
    EXPECT_EQ(builds["TestA"], c.buildsOfA);
    EXPECT_FALSE(dialogs->IsDialogActive<LoadingScreen_Ctrl>());
    if (c.breakUnload) Signal::RemoveListener<SignalType::LocationLeaving, &EarlyUnload::Leaving>(&early);
}

// The first field of a row becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Mends, PlaceFailureTest,
    ::testing::Values(
        FailureCase{"LoadFailsBackToThePlaceLeft", true, false, "Nowhere",
                    "[LocationMgr] Scene Load Failed: Nowhere. Returning to the previous scene.", "TestA", false, 2},
        FailureCase{"LoadFailsOnTheFirstChange", false, false, "Nowhere",
                    "[LocationMgr] Scene Load Failed: Nowhere. Returning to the previous scene.", "", false, 0},
        FailureCase{"UnloadFailsAndTheChangeGoesOn", true, true, "TestB", "[LocationMgr] Scene Unload Failed: TestA",
                    "TestB", true, 1}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// With no place loaded the call leaves the manager in "Ready" and the end action does not hear
// false.
TEST_F(PlaceFixture, UnloadCurrentSceneLeavesNoPlace) {
    places->UnloadCurrentScene(EndNote("nothing"));
    EXPECT_EQ(places->StateName(), "Ready");
    EXPECT_EQ(FrameOf("nothing false"), -1);

    ASSERT_TRUE(Visit("TestA"));
    events.clear();
    places->UnloadCurrentScene(EndNote("unloaded"));
    EXPECT_EQ(places->StateName(), "Unloading");
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(places->CurrentLocation(), nullptr);
    EXPECT_EQ(PlaceOf("TestA"), nullptr);
    // The return data note ends in a blank because there is no destination name. The end action
    // hears false even though the unload worked, as no place is reached, and LocationEnterComplete
    // is still sent without an initialized or finishing signal.
    EXPECT_EQ(Sequence(), (Seq{"TestA exit", "LocationLeaving TestA", "TestA return data for ", "TestA terminate",
                               "unloaded false", "LocationEnterComplete"}));
}

// Scenes a change cannot end in: one with no place, one whose place never reports, and one that
// is loaded already (as the core scene is). Each fails as a failed load does: the error logged,
// the place left loaded again (or no place on the first change), the end action given false, the
// screen uncovered; the scene is not left loaded beside the place, and a later change runs.
struct NoPlaceCase {
    const char* name;
    bool fromPlace;
    const char* destination;
    const char* error;
    int buildsOfA;
    bool waits;  // for a place to report
};

class NoPlaceTest : public PlaceFixture, public ::testing::WithParamInterface<NoPlaceCase> {};

TEST_P(NoPlaceTest, AChangeToASceneWithoutAPlaceThatReportsFailsLikeAFailedLoad) {
    const NoPlaceCase& c = GetParam();
    // Counts the scenes registered here. The builders hold it by reference, so they must not run
    // after this test has returned.
    std::map<std::string, int> built;
    engine::SceneManager::Register("TestPlain", [&built](engine::Scene&) {
        ++built["TestPlain"];
        engine::GameObject::Create("Plain");
    });
    engine::SceneManager::Register("TestSilent", [&built](engine::Scene&) {
        ++built["TestSilent"];
        // A million frames is over four and a half hours at 60 frames per second, so Initialize
        // cannot end within the test. Events stays null, so this place writes no notes to the
        // list.
        engine::GameObject::Create("TestSilent")->AddComponent<TestPlace>()->Script.InitFrames = 1000000;
    });
    engine::SceneManager::Register("TestCore", [&built](engine::Scene&) { ++built["TestCore"]; });
    // Loaded before the change starts, so that a GoTo to it meets a scene that is already there.
    ASSERT_TRUE(engine::SceneManager::LoadScene("TestCore", engine::LoadSceneMode::Additive));
    Step();
    if (c.fromPlace) {
        ASSERT_TRUE(Visit("TestA"));
    }
    events.clear();
    places->GoTo(c.destination, EndNote("end"));
    ASSERT_TRUE(UntilState("Loading"));
    if (c.waits) {
        // Stops one second short of the limit to show that the manager does not give up early.
        StepSeconds(LocationManager::kInitializingTimeLimit - 1.0f);
        EXPECT_EQ(places->StateName(), "Loading");  // still waiting for a place
        EXPECT_TRUE(dialogs->IsDialogActive<LoadingScreen_Ctrl>());
    }
    // A scene without a place is given up at once, well before the time limit.
    ASSERT_TRUE(UntilReady(c.waits ? 1200 : 180));
    Step(2);
    EXPECT_TRUE(log.Contains(c.error)) << c.error;
    EXPECT_EQ(CurrentName(), c.fromPlace ? "TestA" : "");
    EXPECT_NE(FrameOf("end false"), -1);
    EXPECT_EQ(FrameOf("end true"), -1);
    EXPECT_EQ(builds["TestA"], c.buildsOfA);
    EXPECT_EQ(built["TestCore"], 1);  // never loaded twice
    // After the failure TestCore must still be loaded, as it was before the change, while the
    // other destinations must be gone. For "TestPlain" both sides are false.
    EXPECT_EQ(engine::SceneManager::GetSceneByName(c.destination) != nullptr, std::string(c.destination) == "TestCore");
    EXPECT_FALSE(dialogs->IsDialogActive<LoadingScreen_Ctrl>());

    // A failed change must not leave the manager stuck, so an ordinary one has to succeed
    // afterwards.
    ASSERT_TRUE(Visit("TestB"));
    EXPECT_EQ(CurrentName(), "TestB");
    // The scene registry outlives the engine, and these builders refer to a local of this test.
    for (const char* scene : {"TestPlain", "TestSilent", "TestCore"}) engine::SceneManager::Unregister(scene);
}

INSTANTIATE_TEST_SUITE_P(
    Mends, NoPlaceTest,
    ::testing::Values(
        NoPlaceCase{"NoPlace", true, "TestPlain",
                    "[LocationMgr] Scene Load Failed: TestPlain has no place. Returning to the previous scene.", 2,
                    false},
        NoPlaceCase{"NoPlaceOnTheFirstChange", false, "TestPlain",
                    "[LocationMgr] Scene Load Failed: TestPlain has no place.", 0, false},
        NoPlaceCase{"APlaceThatNeverReports", true, "TestSilent",
                    "[LocationMgr] Scene Load Failed: TestSilent has no place that reported within 10 s.", 2, true},
        NoPlaceCase{"ASceneLoadedAlready", true, "TestCore",
                    "[LocationMgr] Scene Load Failed: TestCore is loaded already. Returning to the previous scene.", 2, false}),
    [](const ::testing::TestParamInfo<NoPlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
