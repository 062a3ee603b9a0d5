/*
 * Checks that a failure injected by class name stops that manager and leaves another one to
 * initialise normally.
 */
#include <gtest/gtest.h>

#include "core/startup/StartupFailureInjection.h"
#include "tests/core/StartupTestKit.h"

using namespace startup_test;

namespace {

class StartupFailureInjectionTest : public StartupFixture {};

TEST_F(StartupFailureInjectionTest, InjectedFailureFailsOnlyTheNamedClass) {
    // The key is the class name, not the object name "M1". Both routines end inside StartRoutine,
    // as no frame is stepped before the checks.
    StartupFailureInjection::SetFailingManager("TestMgr<1>");
    auto* mgr = Make<TestMgr<1>>("M1");
    auto* other = Make<TestMgr<2>>("M2");
    mgr->StartRoutine(mgr->BaseInitialize());
    other->StartRoutine(other->BaseInitialize());
    EXPECT_EQ(mgr->InitState(), InitState::Failed);
    EXPECT_EQ(mgr->InitLog(), "TestMgr<1> Failed Initialization: Start-up failure injected. - 0");
    EXPECT_EQ(other->InitState(), InitState::Initialized);
}

}  // namespace
