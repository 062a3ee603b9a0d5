/*
 * Drives StartManager through whole start-ups on a small set of managers and reads the outcome
 * from the log, the manager states and the completion signal. RunStart registers the managers,
 * starts the game routine and steps until either outcome is logged, so a test sets its failure or
 * its extra manager before that call. A start-up passes through registration, initialization and
 * activation, and a failure in any of them ends it with a report that names the phase. The screen
 * classes, the debug keys and the five-finger flag are covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/unlocks/UnlockManager.h"
#include "content/audio/MusicManager.h"
#include "core/input/KeystrokeManager.h"
#include "core/startup/StartManager.h"
#include "places/dialogs/DialogManager.h"
#include "tests/core/StartupTestKit.h"

using namespace startup_test;

namespace {

TEST(StartManagerAspectTest, ClassifiesByWidthOverHeight) {
    struct Case {
        int width, height;
        AspectType expected;
    };
    // The ratio is width over height with lower bounds included: 1024/768 is about 1.33 and a
    // tablet, 1920/1080 about 1.78 and a phone, 2436/1125 about 2.17 and wide. As 1.4 starts the
    // phones, 1.9 starts the wide screens. Portrait 768x1024 gives 0.75 and lands with the
    // tablets.
    const std::vector<Case> cases = {
        {1024, 768, AspectType::Tablet}, {1920, 1080, AspectType::Phone}, {2436, 1125, AspectType::Wide},
        {1399, 1000, AspectType::Tablet}, {1400, 1000, AspectType::Phone},  // 1.4 itself is a phone
        {1899, 1000, AspectType::Phone},  {1900, 1000, AspectType::Wide},   {768, 1024, AspectType::Tablet},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartManager::ClassifyAspect(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

class StartManagerTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        director = MakeDirector();
        start = Make<StartManager>("StartManager");
        keys = Make<KeystrokeManager>("KeystrokeManager");
        other = Make<TestMgr<1>>("Other");
        unlocks = Make<UnlockManager>("UnlockManager");
        music = Make<MusicManager>("MusicManager");
        // Registration follows this order, so start and keys come before the managers that the
        // tests make fail or duplicate.
        director->InitializationSequence.Groups = {{"Core", {start, keys}}, {"Rest", {other, unlocks, music}}};
        // Only start has an activation group. The other four have none and are activated under
        // "Left Overs", which the report test relies on.
        director->ActivationSequence.Groups = {{"Core", {start}}};
    }

    void RunStart() {
        director->RegisterManagers();
        // The argument is the delay in seconds before the managers are initialised.
        start->StartRoutine(start->StartGame(0.75f));
        // The text is the common beginning of the success and the failure message, so the wait
        // ends with either. Its result is not checked here; a timeout after 600 frames shows up in
        // the expectations of the test.
        StepUntil([&] { return log.Contains("[StartMgr] StartUp"); }, 600);
    }

    struct Listener {
        int heard = 0;
        void OnStartUp() { ++heard; }
    };

    // Plain pointers to components that belong to the engine's objects; the fixture does not
    // delete them.
    ManagerDirector* director = nullptr;
    StartManager* start = nullptr;
    KeystrokeManager* keys = nullptr;
    TestMgr<1>* other = nullptr;
    UnlockManager* unlocks = nullptr;
    MusicManager* music = nullptr;
};

TEST_F(StartManagerTest, SuccessfulStartLogsBothReportsThenSendsCompletion) {
    // Set before the start, because ScreenAspect is expected to reflect this size afterwards:
    // 2436/1125 is wide.
    engine::Screen::SetResolution(2436, 1125);
    Listener listener;
    Signal::AddListener<SignalType::GameStartUpComplete, &Listener::OnStartUp>(&listener);
    RunStart();
    // The listener is a local, so it has to leave the signal table before the test returns and its
    // address becomes invalid.
    Signal::RemoveListener<SignalType::GameStartUpComplete, &Listener::OnStartUp>(&listener);

    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(start->ScreenAspect, AspectType::Wide);
    // The delay is game time: nothing starts before 0.75 s.
    EXPECT_GE(FrameOf("[MgrDirector] Initialize Layer: 1 - Core"), 45);
    const int success = log.IndexOf("[StartMgr] StartUp Successful.");
    ASSERT_GE(success, 0);
    // The report is expected as the very next log line, so nothing may be logged between the
    // success message and it.
    const std::string& report = log.Lines()[static_cast<size_t>(success) + 1].text;
    EXPECT_EQ(report, start->StartUpLog());
    // rfind with position 0 can match only at the start, so this is a prefix test: the report must
    // open with these lines.
    EXPECT_EQ(report.rfind("INITIALIZATION LOG:\nInitialize Results:\n    Core:\n        StartManager Initialized", 0), 0u)
        << report;
    EXPECT_NE(report.find("Activate Results:\n    Core:\n        StartManager Activated Successfully:  - "),
              std::string::npos);
    EXPECT_NE(report.find("    Left Overs:\n        KeystrokeManager Activated"), std::string::npos);
    for (ManagerBase* m : director->RegisteredManagers()) EXPECT_EQ(m->InitState(), InitState::Active) << m->name();
}

TEST_F(StartManagerTest, FailingManagerEndsStartUpWithThePhaseAndTheLog) {
    other->FailInit = true;
    Listener listener;
    Signal::AddListener<SignalType::GameStartUpComplete, &Listener::OnStartUp>(&listener);
    RunStart();
    // Half a second more at 60 frames a second gives a late completion signal or a second failure
    // message the time to appear.
    eng->StepFrames(30);
    Signal::RemoveListener<SignalType::GameStartUpComplete, &Listener::OnStartUp>(&listener);

    EXPECT_EQ(listener.heard, 0);
    EXPECT_FALSE(log.Contains("StartUp Successful"));
    const int failed = log.IndexOf("[StartMgr] StartUp Failed during: Initialization\nINITIALIZATION LOG:\n");
    // Asserted because the index is used right below, and -1 cast to size_t would be far out of
    // range.
    ASSERT_GE(failed, 0);
    const auto& line = log.Lines()[static_cast<size_t>(failed)];
    EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_NE(line.text.find("        TestMgr<1> Failed Initialization: Init broke. - "), std::string::npos);
    // The report keeps the managers that succeeded before the failure and does not list the
    // failing one alone.
    EXPECT_NE(line.text.find("        StartManager Initialized Successfully:  - "), std::string::npos);
    // A failed initialization stops the start-up before the first activation layer.
    EXPECT_FALSE(log.Contains("Activate Layer"));
    EXPECT_EQ(log.Count("[StartMgr] StartUp Failed"), 1);
}

TEST_F(StartManagerTest, FailingActivationNamesThatPhase) {
    // Initialization still succeeds here, so the report has to carry its results along with the
    // failed activation.
    other->FailActivate = true;
    RunStart();
    EXPECT_TRUE(log.Contains("[StartMgr] StartUp Failed during: Activation\nINITIALIZATION LOG:\nInitialize Results:"));
    EXPECT_TRUE(log.Contains("TestMgr<1> Failed Activation: Activate broke."));
}

TEST_F(StartManagerTest, DuplicateRegistrationFailsStartUpNamingTheClass) {
    auto* again = Make<UnlockManager>("UnlockManager (2)");
    // Appended as a third group, so the duplicate is met only after the five regular managers have
    // been registered.
    director->InitializationSequence.Groups.push_back({"Again", {again}});
    RunStart();
    EXPECT_TRUE(log.Contains("[MgrDirector] Attempting to Register a duplicate Managers. This is forbidden."));
    EXPECT_FALSE(log.Contains("StartUp Successful"));
    EXPECT_TRUE(log.Contains("[StartMgr] StartUp Failed during: Registration\nINITIALIZATION LOG:\n"
                             "Registration stopped at a duplicate manager of class: UnlockManager"));
    // The start manager was registered before the duplicate, yet it stays uninitialized: a failed
    // registration means that no initialization begins.
    EXPECT_EQ(start->InitState(), InitState::Uninitialized);
}

TEST_F(StartManagerTest, DebugKeysArriveOnlyAfterStartUp) {
    // Sent before the start-up, when the key press must go unheard.
    keys->OnKeyDown(Keystroke::N);
    EXPECT_FALSE(log.Contains("Add Progress"));
    RunStart();

    keys->OnKeyDown(Keystroke::N);
    // The count of 1 also shows that the early key press was not kept and delivered later.
    EXPECT_EQ(log.Count("Add Progress: Fill"), 1);
    keys->OnKeyDown(Keystroke::R);
    EXPECT_TRUE(log.Contains(std::string("[UnlockMgr] Unlock requested: ") + StartManager::kDebugPetR + " by Scan"));
    // The starting value is read and not assumed, so the test holds whether music begins on or
    // off.
    const bool musicOn = music->MusicOn();
    keys->OnKeyDown(Keystroke::M);
    EXPECT_EQ(music->MusicOn(), !musicOn);
    keys->OnKeyDown(Keystroke::Q);  // not a debug key

    // A reset takes the key listener away.
    director->ResetManager<StartManager>(nullptr);
    eng->StepFrames(5);
    EXPECT_TRUE(log.Contains("[StartMgr] Reset"));
    keys->OnKeyDown(Keystroke::N);
    // Still the one entry from before the reset; a second would mean that the key listener had
    // survived.
    EXPECT_EQ(log.Count("Add Progress: Fill"), 1);
}

TEST_F(StartManagerTest, FiveFingerFlagClearsOnceItHasLastedOverASecond) {
    start->SetFiveFingerActive(true);
    // At 60 frames a second, 59 frames are about 0.98 s and 61 about 1.02 s. The two checks stand
    // on either side of the limit and avoid frame 60, where rounding could decide.
    eng->StepFrames(59);
    EXPECT_TRUE(start->FiveFingerActive());
    eng->StepFrames(2);
    EXPECT_FALSE(start->FiveFingerActive());
}

}  // namespace
