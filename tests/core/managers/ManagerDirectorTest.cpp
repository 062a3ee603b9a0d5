#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/StartupTestKit.h"

using namespace startup_test;

namespace {

class ManagerDirectorTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        director = MakeDirector();
        host = Make<TestMgr<99>>("Host");
    }

    static ManagerInitGroup Group(const std::string& name, std::vector<engine::Ref<ManagerBase>> managers) {
        return ManagerInitGroup{name, std::move(managers)};
    }

    // Runs the initialisation sequence to its end; returns the frame its callback ran in.
    int64_t Initialize(InitResult* result = nullptr, std::string* report = nullptr) {
        int64_t frame = -1;
        auto done = [&frame, result, report](InitResult r, const std::string& text) {
            frame = engine::Time::frameCount();
            if (result) *result = r;
            if (report) *report = text;
        };
        director->StartRoutine(director->InitializeManagers(done));
        EXPECT_TRUE(StepUntil([&] { return frame >= 0; }));
        return frame;
    }

    ManagerDirector* director = nullptr;
    TestMgr<99>* host = nullptr;
};

TEST_F(ManagerDirectorTest, OnlyOneDirectorPerRun) {
    EXPECT_EQ(ManagerDirector::Inst(), director);
    ManagerDirector* second = MakeDirector();
    eng->Step();
    EXPECT_EQ(ManagerDirector::Inst(), director);
    EXPECT_EQ(log.Count("[MgrDirector] Awake"), 2);
    (void)second;
}

TEST_F(ManagerDirectorTest, GroupsTakeAFrameEachAndFinishInOrder) {
    auto* a = Make<TestMgr<1>>("A");
    auto* b = Make<TestMgr<2>>("B");
    auto* c = Make<TestMgr<3>>("C");
    b->InitFrames = 3;
    director->InitializationSequence.Groups = {Group("First", {a}), Group("Empty", {}), Group("Slow", {b, c})};
    director->RegisterManagers();

    InitResult result = InitResult::None;
    std::string report;
    Initialize(&result, &report);
    EXPECT_EQ(result, InitResult::Success);
    EXPECT_TRUE(director->Initialized);
    EXPECT_TRUE(director->InitializationSequence.InitSucceeded());

    const int64_t first = FrameOf("[MgrDirector] Initialize Layer: 1 - First");
    ASSERT_GE(first, 0);
    // Complete at once: "Finished" exactly one frame later, the next layer in that frame.
    EXPECT_EQ(FrameOf("[MgrDirector] Finished  Initialize Group: 1 - First: "), first + 1);
    EXPECT_EQ(FrameOf("[MgrDirector] Initialize Layer: 2 - Empty"), first + 1);
    // An empty group still costs a frame.
    EXPECT_EQ(FrameOf("[MgrDirector] Finished  Initialize Group: 2 - Empty: "), first + 2);
    EXPECT_EQ(FrameOf("[MgrDirector] Initialize Layer: 3 - Slow"), first + 2);
    // The group waits for its slowest manager, checked once per frame.
    const int64_t slow = FrameOf("[MgrDirector] Finished  Initialize Group: 3 - Slow: ");
    EXPECT_EQ(slow, first + 2 + 3 + 1);
    EXPECT_EQ(FrameOf("[MgrDirector] Finished All Initialize Groups"), slow);

    EXPECT_EQ(report,
              "Initialize Results:\n"
              "    First:\n"
              "        " + a->InitLog() + "\n"
              "    Empty:\n"
              "    Slow:\n"
              "        " + b->InitLog() + "\n"
              "        " + c->InitLog() + "\n"
              "\n");
}

TEST_F(ManagerDirectorTest, FailureBehindAnUnfinishedManagerIsNoticedWhenThatOneCompletes) {
    auto* slow = Make<TestMgr<1>>("Slow");
    auto* broken = Make<TestMgr<2>>("Broken");
    auto* later = Make<TestMgr<3>>("Later");
    slow->InitFrames = 4;
    broken->FailInit = true;
    director->InitializationSequence.Groups = {Group("G", {slow, broken}), Group("After", {later})};
    director->RegisterManagers();

    InitResult result = InitResult::None;
    std::string report;
    const int64_t ended = Initialize(&result, &report);
    EXPECT_EQ(result, InitResult::Fail);
    // The sequence ends in the frame whose check first finds the slow manager complete.
    const int64_t layer = FrameOf("[MgrDirector] Initialize Layer: 1 - G");
    EXPECT_EQ(ended, layer + 4);
    EXPECT_EQ(slow->InitState(), InitState::Initialized);
    EXPECT_FALSE(log.Contains("Finished  Initialize Group"));
    EXPECT_FALSE(log.Contains("Layer: 2"));
    EXPECT_EQ(later->InitializeCalls, 0);
    EXPECT_NE(report.find("        TestMgr<2> Failed Initialization: Init broke. - "), std::string::npos);
    EXPECT_NE(report.find("        " + slow->InitLog()), std::string::npos);
}

TEST_F(ManagerDirectorTest, ManagersNoActivationGroupListsAreActivatedLastInRegistrationOrder) {
    auto* a = Make<TestMgr<1>>("A");
    auto* b = Make<TestMgr<2>>("B");
    auto* c = Make<TestMgr<3>>("C");
    auto* d = Make<TestMgr<4>>("D");
    director->InitializationSequence.Groups = {Group("One", {a, b}), Group("Two", {c, d})};
    director->ActivationSequence.Groups = {Group("Act", {c})};
    director->RegisterManagers();

    ASSERT_EQ(director->ActivationSequence.Groups.size(), 2u);
    const auto& leftOvers = director->ActivationSequence.Groups[1];
    EXPECT_EQ(leftOvers.GroupName, "Left Overs");
    ASSERT_EQ(leftOvers.Managers.size(), 3u);
    EXPECT_EQ(leftOvers.Managers[0], engine::Ref<ManagerBase>(a));
    EXPECT_EQ(leftOvers.Managers[1], engine::Ref<ManagerBase>(b));
    EXPECT_EQ(leftOvers.Managers[2], engine::Ref<ManagerBase>(d));
}

TEST_F(ManagerDirectorTest, NoLeftOversWhenEveryManagerIsListed) {
    auto* a = Make<TestMgr<1>>("A");
    auto* b = Make<TestMgr<2>>("B");
    director->InitializationSequence.Groups = {Group("One", {a, b})};
    director->ActivationSequence.Groups = {Group("Act", {b, a})};
    director->RegisterManagers();
    EXPECT_EQ(director->ActivationSequence.Groups.size(), 1u);
}

TEST_F(ManagerDirectorTest, ShareRisesOneManagerAtATimeAndStaysFullWhenActive) {
    auto* a = Make<TestMgr<1>>("A");
    auto* b = Make<TestMgr<2>>("B");
    auto* c = Make<TestMgr<3>>("C");
    auto* d = Make<TestMgr<4>>("D");
    b->InitFrames = 2;
    c->InitFrames = 4;
    d->InitFrames = 6;
    director->InitializationSequence.Groups = {Group("One", {a, b, c, d})};
    director->RegisterManagers();
    EXPECT_FLOAT_EQ(director->InitializationPercentComplete(), 0.0f);

    std::vector<float> seen;
    bool done = false;
    director->StartRoutine(director->InitializeManagers([&](InitResult, const std::string&) { done = true; }));
    while (!done && seen.size() < 50) {
        const float share = director->InitializationPercentComplete();
        if (seen.empty() || seen.back() != share) seen.push_back(share);
        eng->Step();
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));

    director->StartRoutine(director->ActivateManagers(nullptr));
    eng->StepFrames(3);
    EXPECT_EQ(a->InitState(), InitState::Active);
    EXPECT_FLOAT_EQ(director->InitializationPercentComplete(), 1.0f);
    EXPECT_FLOAT_EQ(director->ActivationPercentComplete(), 1.0f);
}

TEST_F(ManagerDirectorTest, EmptyEntryIsReportedAndDoesNotHoldItsGroup) {
    auto* a = Make<TestMgr<1>>("A");
    director->InitializationSequence.Groups = {Group("One", {a, nullptr})};
    director->RegisterManagers();
    InitResult result = InitResult::None;
    Initialize(&result);
    EXPECT_EQ(result, InitResult::Success);
    EXPECT_TRUE(log.Contains("[MgrDirector] Initialize - Unable to Init Manager due to missing ManagerBase component - "));
    EXPECT_FLOAT_EQ(director->InitializationPercentComplete(), 1.0f);
}

class ManagerResetTest : public ManagerDirectorTest {
protected:
    void SetUp() override {
        ManagerDirectorTest::SetUp();
        a = Make<TestMgr<1>>("A");
        b = Make<TestMgr<2>>("B");
    }

    void StartAll() {
        director->InitializationSequence.Groups = {Group("One", {a, b})};
        director->RegisterManagers();
        Initialize();
        bool done = false;
        director->StartRoutine(director->ActivateManagers([&](InitResult, const std::string&) { done = true; }));
        ASSERT_TRUE(StepUntil([&] { return done; }));
        ASSERT_EQ(a->InitState(), InitState::Active);
    }

    struct Calls {
        std::vector<InitResult> results;
        std::string log;
        InitCallback Callback() {
            return [this](InitResult r, const std::string& text) {
                results.push_back(r);
                log = text;
            };
        }
    };

    TestMgr<1>* a = nullptr;
    TestMgr<2>* b = nullptr;
};

TEST_F(ManagerResetTest, RestartAfterSuccessfulReinitialisationActivatesAndReportsSuccessOnce) {
    StartAll();
    Calls calls;
    director->StartRoutine(director->RestartAllManagers(calls.Callback()));
    eng->StepFrames(20);
    EXPECT_EQ(calls.results, (std::vector<InitResult>{InitResult::Success}));
    EXPECT_EQ(a->InitState(), InitState::Active);
    EXPECT_EQ(b->InitState(), InitState::Active);
    EXPECT_EQ(a->InitializeCalls, 2);
    EXPECT_EQ(b->ActivateCalls, 2);
    EXPECT_EQ(calls.log.rfind("    Reset Results:\nTestMgr<1> ShutDown Successfully:  - ", 0), 0u) << calls.log;
    EXPECT_NE(calls.log.find("Initialize Results:"), std::string::npos);
    EXPECT_NE(calls.log.find("Activate Results:"), std::string::npos);
}

TEST_F(ManagerResetTest, RestartWhoseReinitialisationFailsReportsFail) {
    StartAll();
    b->FailInit = true;
    Calls calls;
    director->StartRoutine(director->RestartAllManagers(calls.Callback()));
    eng->StepFrames(20);
    EXPECT_EQ(calls.results, (std::vector<InitResult>{InitResult::Fail}));
    EXPECT_EQ(a->ActivateCalls, 1);
}

TEST_F(ManagerResetTest, SingleResetReportsOnceWithItsOutcome) {
    StartAll();
    Calls ok;
    director->ResetManager<TestMgr<1>>(ok.Callback());
    eng->StepFrames(10);
    EXPECT_EQ(ok.results, (std::vector<InitResult>{InitResult::Success}));
    EXPECT_EQ(ok.log.rfind("RESTART LOG:\nTestMgr<1> ShutDown Successfully:  - ", 0), 0u) << ok.log;

    b->FailActivate = true;
    Calls failed;
    director->ResetManager<TestMgr<2>>(failed.Callback());
    eng->StepFrames(10);
    EXPECT_EQ(failed.results, (std::vector<InitResult>{InitResult::Fail}));
    EXPECT_NE(failed.log.find("TestMgr<2> Failed Activation: Activate broke."), std::string::npos);
}

TEST_F(ManagerResetTest, ResetOfAManagerThatIsNotActiveIsCancelled) {
    director->InitializationSequence.Groups = {Group("One", {a})};
    director->RegisterManagers();
    Calls notActive;
    director->ResetManager<TestMgr<1>>(notActive.Callback());
    EXPECT_EQ(notActive.results, (std::vector<InitResult>{InitResult::Cancel}));
    EXPECT_EQ(notActive.log, "TestMgr<1> could not be reset. It is not yet Active.");

    Calls unknown;
    director->ResetManager<TestMgr<7>>(unknown.Callback());
    EXPECT_EQ(unknown.results, (std::vector<InitResult>{InitResult::Cancel}));
    EXPECT_EQ(a->InitializeCalls, 0);
}

}  // namespace
