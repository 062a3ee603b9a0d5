#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/core/StartupTestKit.h"

using namespace startup_test;

namespace {

class ManagerBaseTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        mgr = Make<TestMgr<1>>("M1");
    }

public:  // the table cases below reach the manager through the fixture
    void Run(engine::Routine routine) { mgr->StartRoutine(std::move(routine)); }

    TestMgr<1>* mgr = nullptr;
};

TEST_F(ManagerBaseTest, PhaseWithoutWaitPassesThroughItsRunningStateAndWritesItsLine) {
    Run(mgr->BaseInitialize());
    EXPECT_EQ(mgr->StateSeenByInitialize, InitState::Initializing);
    EXPECT_EQ(mgr->InitState(), InitState::Initialized);
    // No frame has run: the clock reads 0.
    EXPECT_EQ(mgr->InitLog(), "TestMgr<1> Initialized Successfully:  - 0");
    EXPECT_TRUE(mgr->ActivateLog().empty());
}

TEST_F(ManagerBaseTest, PhaseLinesCarryTheClockOfTheirEnd) {
    mgr->InitFrames = 2;
    Run(mgr->BaseInitialize());
    EXPECT_EQ(mgr->InitState(), InitState::Initializing);
    eng->StepFrames(2);
    ASSERT_EQ(mgr->InitState(), InitState::Initialized);
    EXPECT_EQ(mgr->InitLog(), "TestMgr<1> Initialized Successfully:  - " + ManagerBase::ClockText());
    EXPECT_EQ(ManagerBase::ClockText(), "0.033333335");  // two frames at 60 per second
}

TEST_F(ManagerBaseTest, IsInitializedOnlyWhileInitialized) {
    mgr->ActivateFrames = 1;
    EXPECT_FALSE(mgr->IsInitialized());
    Run(mgr->BaseInitialize());
    EXPECT_TRUE(mgr->IsInitialized());
    Run(mgr->BaseActivate());
    EXPECT_EQ(mgr->InitState(), InitState::Activating);
    EXPECT_FALSE(mgr->IsInitialized());
    eng->Step();
    EXPECT_EQ(mgr->InitState(), InitState::Active);
    EXPECT_FALSE(mgr->IsInitialized());
}

TEST_F(ManagerBaseTest, ShutdownReturnsToUninitializedAndKeepsEarlierLines) {
    Run(mgr->BaseInitialize());
    Run(mgr->BaseActivate());
    const std::string init = mgr->InitLog();
    const std::string activate = mgr->ActivateLog();
    Run(mgr->BaseShutdown());
    EXPECT_EQ(mgr->InitState(), InitState::Uninitialized);
    EXPECT_EQ(mgr->ShutdownLog(), "TestMgr<1> ShutDown Successfully:  - 0");
    EXPECT_EQ(mgr->InitLog(), init);
    EXPECT_EQ(mgr->ActivateLog(), activate);
}

// HandleFail writes into the log of the phase the state belongs to.
TEST_F(ManagerBaseTest, HandleFailRecordsTheReasonInTheRunningPhaseLog) {
    struct Case {
        const char* name;
        std::function<void(ManagerBaseTest&)> reach;  // brings the manager to the state
        InitState state;
        int log;  // 0 init, 1 activate, 2 shutdown, -1 none
        const char* phase;
    };
    const std::vector<Case> cases = {
        {"uninitialized", [](ManagerBaseTest&) {}, InitState::Uninitialized, -1, ""},
        {"initializing",
         [](ManagerBaseTest& t) {
             t.mgr->InitFrames = -1;
             t.Run(t.mgr->BaseInitialize());
         },
         InitState::Initializing, 0, "Initialization"},
        {"initialized (a late completion handler)", [](ManagerBaseTest& t) { t.Run(t.mgr->BaseInitialize()); },
         InitState::Initialized, 0, "Initialization"},
        {"activating",
         [](ManagerBaseTest& t) {
             t.mgr->ActivateFrames = -1;
             t.Run(t.mgr->BaseActivate());
         },
         InitState::Activating, 1, "Activation"},
        {"active", [](ManagerBaseTest& t) { t.Run(t.mgr->BaseActivate()); }, InitState::Active, 1, "Activation"},
        {"shutting down",
         [](ManagerBaseTest& t) {
             t.mgr->ShutdownFrames = -1;
             t.Run(t.mgr->BaseShutdown());
         },
         InitState::ShuttingDown, 2, "Shutdown"},
        {"failed", [](ManagerBaseTest& t) { t.mgr->HandleFail("first"); }, InitState::Failed, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mgr = Make<TestMgr<1>>(c.name);
        c.reach(*this);
        ASSERT_EQ(mgr->InitState(), c.state);
        const std::vector<std::string> before = {mgr->InitLog(), mgr->ActivateLog(), mgr->ShutdownLog()};
        mgr->HandleFail("No table.");
        EXPECT_EQ(mgr->InitState(), InitState::Failed);
        const std::vector<std::string> after = {mgr->InitLog(), mgr->ActivateLog(), mgr->ShutdownLog()};
        for (int i = 0; i < 3; ++i) {
            if (i == c.log)
                EXPECT_EQ(after[i], "TestMgr<1> Failed " + std::string(c.phase) + ": No table. - 0");
            else
                EXPECT_EQ(after[i], before[i]) << "log " << i;
        }
    }
}

TEST_F(ManagerBaseTest, FailureDuringAPhaseSurvivesTheRoutinesNormalEnd) {
    mgr->FailInit = true;
    mgr->InitFrames = 2;
    Run(mgr->BaseInitialize());
    EXPECT_EQ(mgr->InitState(), InitState::Failed);
    eng->StepFrames(3);
    EXPECT_EQ(mgr->InitState(), InitState::Failed);
    EXPECT_EQ(mgr->InitLog(), "TestMgr<1> Failed Initialization: Init broke. - 0");

    // Starting the phase again leaves Failed behind.
    mgr->FailInit = false;
    mgr->InitFrames = 0;
    Run(mgr->BaseInitialize());
    EXPECT_EQ(mgr->InitState(), InitState::Initialized);
}

TEST_F(ManagerBaseTest, FailureCheckFailsOnlyTheClassItNamesAfterItsOwnInitialization) {
    std::vector<std::string> asked;
    ManagerBase::SetInitFailureCheck([&asked](const std::string& className) {
        asked.push_back(className);
        return className == "TestMgr<1>" ? std::string("Checked out.") : std::string();
    });
    auto* other = Make<TestMgr<2>>("M2");
    auto* failing = Make<TestMgr<3>>("M3");
    failing->FailInit = true;
    Run(mgr->BaseInitialize());
    other->StartRoutine(other->BaseInitialize());
    failing->StartRoutine(failing->BaseInitialize());
    ManagerBase::SetInitFailureCheck({});

    EXPECT_EQ(mgr->InitState(), InitState::Failed);
    EXPECT_EQ(mgr->InitLog(), "TestMgr<1> Failed Initialization: Checked out. - 0");
    EXPECT_EQ(other->InitState(), InitState::Initialized);
    // A manager that failed on its own keeps its reason and is not asked.
    EXPECT_EQ(failing->InitLog(), "TestMgr<3> Failed Initialization: Init broke. - 0");
    EXPECT_EQ(asked, (std::vector<std::string>{"TestMgr<1>", "TestMgr<2>"}));
}

}  // namespace
