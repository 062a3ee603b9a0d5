/*
 * Runs the real "Main" scene frame by frame and judges start-up from the captured log and the
 * state of the entry point's objects. The usual path is splash, registration of the managers, a
 * short delay, initialisation and activation by layer, then the completion signal and the title
 * dialog. Variants change one condition, such as the clip length, an injected failure or the
 * alternative start, and check where the sequence bends or stops. Conditions that shape the start
 * are set before the scene is loaded, because loading already runs the first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/seasonal/SeasonalContentController.h"
#include "core/startup/AppScenes.h"
#include "core/startup/EntryPoint.h"
#include "core/startup/StartManager.h"
#include "core/startup/StartupFailureInjection.h"
#include "engine/assets/ContentCatalog.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "hub/landing/LandingPets.h"
#include "hub/landing/Landing_Ctrl.h"
#include "places/dialogs/DialogManager.h"
#include "tests/core/StartupTestKit.h"
#include "tests/engine/platform/TempDir.h"

using namespace startup_test;

namespace {

// Twenty seconds at 60 frames per second, which leaves room for the 6 s splash limit, the 0.75 s
// delay and the start-up work itself.
constexpr int kMaxFrames = 60 * 20;

class StartupSceneTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The new directory holds no stored preferences, so a start finds no engine version key
        // and logs "No key found". The path has to be set before a scene loads.
        engine::Application::SetPersistentDataPath(dir.Path());
        RegisterAppScenes();
    }

    // Loads "Main" and runs its first frame; returns its entry point.
    EntryPoint* LoadMain() {
        engine::SceneManager::LoadScene("Main");
        eng->Step();
        return engine::Object::FindObjectOfType<EntryPoint>(true);
    }

    // Returns false when the text has not appeared within kMaxFrames. A text logged earlier counts
    // too, since the search covers the whole captured log.
    bool RunUntil(const std::string& text) {
        return StepUntil([&] { return log.Contains(text); }, kMaxFrames);
    }

    // Asserts that the texts appear in the log in this order.
    void ExpectInOrder(const std::vector<std::string>& texts) {
        // Each search begins one line after the last match, so repeated texts must appear again
        // and one line cannot satisfy two entries. A failed ASSERT here leaves this helper but not
        // the calling test.
        int at = 0;
        for (const auto& text : texts) {
            const int found = log.IndexOf(text, at);
            ASSERT_GE(found, 0) << "missing after line " << at << ": " << text;
            at = found + 1;
        }
    }

    // Records, at the moment the completion signal arrives, whether the loading bar was still
    // shown. With no entry point set, loadingShown becomes false.
    struct Watcher {
        EntryPoint* entry = nullptr;
        bool loadingShown = false;
        int heard = 0;
        void OnStartUp() {
            ++heard;
            loadingShown = entry != nullptr && entry->Loading->activeSelf();
        }
    };

    platform_test::TempDir dir;
};

TEST_F(StartupSceneTest, DefaultStartRunsTheWholeSequenceAndShowsTheTitle) {
    Watcher early;  // listens before the entry point
    // Added before the scene exists, so this listener stands ahead of the entry point's own. Its
    // entry pointer is filled in after loading, long before the signal is sent.
    Signal::AddListener<SignalType::GameStartUpComplete, &Watcher::OnStartUp>(&early);
    EntryPoint* entry = LoadMain();
    ASSERT_NE(entry, nullptr);
    early.entry = entry;
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(entry->Splash->activeSelf());
    EXPECT_TRUE(entry->Vid->isPlaying());
    EXPECT_FALSE(entry->Loading->activeSelf());

    ASSERT_TRUE(RunUntil("[MgrDirector] Initialize Layer: 1 - Core"));
    EXPECT_FALSE(entry->Splash->activeSelf());
    EXPECT_TRUE(entry->Loading->activeSelf());
    Watcher late;  // listens after the entry point
    late.entry = entry;
    Signal::AddListener<SignalType::GameStartUpComplete, &Watcher::OnStartUp>(&late);
    ASSERT_TRUE(RunUntil("Landing_CtrlInit Complete. State is: Initializing"));
    // The watchers live on this function's stack, so they must be unsubscribed before it returns
    // or the signal would keep dangling pointers.
    Signal::RemoveListener<SignalType::GameStartUpComplete, &Watcher::OnStartUp>(&early);
    Signal::RemoveListener<SignalType::GameStartUpComplete, &Watcher::OnStartUp>(&late);

    ExpectInOrder({"[MgrDirector] Awake", "Cleaned AB Cache. No key found.", "Initializing Group: Core",
                   "Initializing Manager: StartManager", "Initializing Group: Features",
                   "Initializing Manager: OnBoardingManager", "[MgrDirector] Initialize Layer: 1 - Core",
                   "[StartMgr] Initialize", "[AssetMgr] Initialize", "[MgrDirector] Finished  Initialize Group: 1 - Core",
                   "[MgrDirector] Initialize Layer: 2 - Data", "[DataMgr] Initialize",
                   "[MgrDirector] Initialize Layer: 5 - Features", "[MgrDirector] Finished All Initialize Groups",
                   "[MgrDirector] Activate Layer: 1 - Core", "[MgrDirector] Activate Layer: 4 - Left Overs",
                   "[MgrDirector] Finished All Activate Groups", "[StartMgr] StartUp Successful.",
                   "INITIALIZATION LOG:\nInitialize Results:\n", "Landing_CtrlInit Complete. State is: Initializing"});
    // The splash clip ends the splash; the managers start 0.75 s later.
    const int64_t registered = FrameOf("Initializing Group: Core");
    // 0.75 s at 60 frames per second is 45 frames.
    EXPECT_GE(FrameOf("[MgrDirector] Initialize Layer: 1 - Core"), registered + 45);
    EXPECT_FALSE(log.Contains("StartUp Failed"));

    ManagerDirector* director = ManagerDirector::Inst();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->RegisteredManagers().size(), 22u);
    // Active is the state after the second pass: having been initialised is not enough.
    for (ManagerBase* m : director->RegisteredManagers()) EXPECT_EQ(m->InitState(), InitState::Active) << m->name();
    EXPECT_EQ(Manager::StartManager()->ScreenAspect, AspectType::Tablet);  // 2048 x 1536

    // Listeners hear the completion in the order they were added.
    EXPECT_EQ(early.heard, 1);
    // The entry point hides the loading bar when it hears the signal itself. The watcher added
    // before it therefore still sees the bar, and the one added after it does not.
    EXPECT_TRUE(early.loadingShown);
    EXPECT_EQ(late.heard, 1);
    EXPECT_FALSE(late.loadingShown);
    EXPECT_FALSE(entry->IsInitializing());
    EXPECT_TRUE(entry->Background->activeSelf());
}

// One clip length in seconds with the latest frame allowed for registration; the test accepts that
// frame and the two before it. A 2 s clip gives 2 * 60 + 1 = 121, and the 6 s limit gives 6 * 60 +
// 1 = 361.
struct SplashCase {
    float clipLength;
    int64_t registeredBy;  // frame by which the managers are registered
};

class SplashEndTest : public StartupSceneTest, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(SplashEndTest, SplashEndsWithTheVideoOrItsTimeOutAndOnlyOnce) {
    EntryPoint* entry = LoadMain();
    // The scene has already run a frame, so the length is replaced while the splash video is under
    // way.
    entry->Vid->ClipLength = GetParam().clipLength;
    ASSERT_TRUE(RunUntil("Initializing Group: Core"));
    const int64_t registered = FrameOf("Initializing Group: Core");
    EXPECT_GE(registered, GetParam().registeredBy - 2);
    EXPECT_LE(registered, GetParam().registeredBy);
    EXPECT_FALSE(entry->Vid->isPlaying());

    // A late end of the video (after the time-out) is ignored.
    entry->SplashComplete(entry->Vid.Get());
    ASSERT_TRUE(RunUntil("[StartMgr] StartUp Successful."));
    // Seven seconds outlast the 6 s time-out, so a second ending of the splash would show up in
    // the counts below.
    eng->StepSeconds(7.0f);
    EXPECT_EQ(log.Count("Initializing Group: Core"), 1);
    EXPECT_EQ(log.Count("[MgrDirector] Initialize Layer: 1 - Core"), 1);
    EXPECT_EQ(log.Count("[StartMgr] StartUp Successful."), 1);
    EXPECT_FALSE(log.Contains("duplicate"));
}

// A 2-second clip ends the splash at 2 s; a 10-second one is cut off at 6 s.
INSTANTIATE_TEST_SUITE_P(Clips, SplashEndTest, ::testing::Values(SplashCase{2.0f, 121}, SplashCase{10.0f, 361}));

TEST_F(StartupSceneTest, FailingManagerLeavesTheAppOnItsLoadingBar) {
    StartupFailureInjection::SetFailingManager("DataManager");
    EntryPoint* entry = LoadMain();
    ASSERT_TRUE(RunUntil("[StartMgr] StartUp Failed during: "));
    // Gives later layers or the title time to appear, so that the negative checks below mean
    // something.
    eng->StepSeconds(3.0f);

    // The failure and the whole initialisation log form one multi-line entry, so the results of
    // single managers are searched for inside that entry's text.
    const int failed = log.IndexOf("[StartMgr] StartUp Failed during: Initialization\nINITIALIZATION LOG:\n");
    ASSERT_GE(failed, 0);
    const std::string& text = log.Lines()[static_cast<size_t>(failed)].text;
    EXPECT_NE(text.find("        DataManager Failed Initialization: Start-up failure injected. - "), std::string::npos);
    EXPECT_NE(text.find("        AssetManager Initialized Successfully:  - "), std::string::npos);
    EXPECT_FALSE(log.Contains("StartUp Successful"));
    EXPECT_FALSE(log.Contains("Landing_Ctrl"));
    // DataManager initialises in layer 2, and its failure keeps the next layer from starting.
    EXPECT_FALSE(log.Contains("Initialize Layer: 3"));
    EXPECT_TRUE(entry->Loading->activeSelf());
    EXPECT_TRUE(entry->Background->activeSelf());
    EXPECT_TRUE(entry->IsInitializing());
    // A failed manager keeps the completed share below one, so the bar cannot fill up.
    EXPECT_LT(entry->LoadingFillSize().x, EntryPoint::kFillWidth);
}

TEST_F(StartupSceneTest, PlaceSceneStartSkipsSplashDelayAndTitle) {
    Manager::EditorAltStart = true;
    EntryPoint* entry = LoadMain();
    ASSERT_TRUE(RunUntil("[StartMgr] StartUp Successful."));
    eng->StepFrames(5);

    EXPECT_FALSE(entry->Vid->isPlaying());
    // A time of zero shows that the clip never ran, rather than having been started and stopped.
    EXPECT_FLOAT_EQ(entry->Vid->time(), 0.0f);
    EXPECT_FALSE(entry->Splash->activeSelf());
    EXPECT_FALSE(entry->Cam->gameObject()->activeSelf());
    EXPECT_FALSE(entry->Loading->activeSelf());
    EXPECT_FALSE(entry->Background->activeSelf());
    // At most one frame lies between registration and the first layer here, against at least 45 in
    // the default start.
    EXPECT_LE(FrameOf("[MgrDirector] Initialize Layer: 1 - Core") - FrameOf("Initializing Group: Core"), 1);
    EXPECT_FALSE(log.Contains("Landing_Ctrl"));
}

TEST_F(StartupSceneTest, RemoveSplashClearsTheSplashAndTitleLayer) {
    EntryPoint* entry = LoadMain();
    engine::Transform* holder = entry->SeasonalContent->transform();
    // Two children give the holder something to lose: the checks below expect them gone while the
    // holder itself survives.
    engine::GameObject::Create("Garland", holder);
    engine::GameObject::Create("Snow", holder);
    ASSERT_TRUE(RunUntil("Landing_CtrlInit Complete. State is: Initializing"));
    eng->StepFrames(2);
    DialogManager* dialogs = Manager::DialogManager();
    ASSERT_TRUE(dialogs->IsDialogActive<Landing_Ctrl>());

    entry->RemoveSplash();
    // Destruction is carried out during the frame, after which references to the destroyed objects
    // compare equal to null.
    eng->Step();
    EXPECT_EQ(dialogs->GetDialog<Landing_Ctrl>(), nullptr);
    // RemoveSplash also asks to hide Parents_Ctrl. That dialog does not exist at this point, and
    // the request ends in a log message without stopping the rest.
    EXPECT_TRUE(log.Contains("The Dialog Parents_Ctrl does not exist and cannot be hidden."));
    EXPECT_EQ(entry->Splash, nullptr);
    EXPECT_EQ(entry->Background, nullptr);
    EXPECT_EQ(entry->Pets, nullptr);
    EXPECT_FALSE(entry->Cam->gameObject()->activeSelf());
    EXPECT_EQ(holder->childCount(), 0);
    EXPECT_NE(entry->SeasonalContent, nullptr);
}

TEST_F(StartupSceneTest, TheTitleDialogClearsTheSplashOnceItHasLeft) {
    EntryPoint* entry = LoadMain();
    ASSERT_TRUE(RunUntil("Landing_CtrlInit Complete. State is: Initializing"));
    eng->StepFrames(2);
    DialogManager* dialogs = Manager::DialogManager();
    Landing_Ctrl* title = dialogs->GetActiveDialog<Landing_Ctrl>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Entry, entry);  // stored by the initialisation callback
    EXPECT_NE(entry->Splash, nullptr);

    // Leaving reports Exited first: the hide's callback hears Succeeded while the splash is there.
    bool splashAtExit = false;
    dialogs->Hide<Landing_Ctrl>([&](AsyncResult result) {
        EXPECT_EQ(result, AsyncResult::Succeeded);
        // Both parts are needed: an object already marked for destruction still compares as
        // non-null until the frame has been processed.
        splashAtExit = entry->Splash != nullptr && !entry->Splash->IsDestroyPending();
    });
    eng->Step();
    EXPECT_TRUE(splashAtExit);
    EXPECT_EQ(entry->Splash, nullptr);
    EXPECT_EQ(entry->Pets, nullptr);
    EXPECT_EQ(dialogs->GetDialog<Landing_Ctrl>(), nullptr);  // the hidden title is removed as well
}

TEST_F(StartupSceneTest, EndOfTheEntryPointEndsTheApplication) {
    EntryPoint* entry = LoadMain();
    // Checked first so that the quit request can be put down to the destruction that follows.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    engine::Object::Destroy(entry->gameObject());
    eng->Step();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_EQ(engine::Application::ExitCode(), 0);
}

}  // namespace

namespace {

TEST_F(StartupSceneTest, TheEntryPointsTestPetKeepsTheTerrierTemplateAndReleasesItsLoad) {
    EntryPoint* entry = LoadMain();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(RunUntil("[StartMgr] StartUp Successful."));
    EXPECT_TRUE(entry->PetItems().empty());  // nothing starts it
    // Clearing the log ties the release message below to this load and not to one made during
    // start-up.
    log.Clear();
    // The routine is started by hand, and its handle is polled for at most ten frames.
    engine::RoutineHandle running = entry->StartRoutine(entry->TestPet());
    ASSERT_TRUE(StepUntil([&] { return running.IsDone(); }, 10));
    ASSERT_EQ(entry->PetItems().size(), 1u);
    const PetItem& item = entry->PetItems().at("terrier");
    EXPECT_EQ(item.Id, "terrier");
    ASSERT_NE(item.PetPrefab, nullptr);
    EXPECT_EQ(item.InstanceCount, 0);
    EXPECT_TRUE(log.Contains("Release Loaded Asset: AssetHandle(Pet_Terrier"));
    // The count is back at zero while PetPrefab is still set: the item keeps the template after
    // the load that brought it has been released.
    EXPECT_EQ(engine::ContentCatalog::ReferenceCount("Pet_Terrier"), 0);
}

}  // namespace
