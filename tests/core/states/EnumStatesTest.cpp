/*
 * Exercises a state machine keyed by an enum: creating states, entering the first one, changing
 * between them and reporting misuse. Callbacks append to a list, so the tests can compare the
 * exact order of exit, link and enter.
 */
#include "core/states/EnumStates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

enum class Step { Idle = 0, Walk = 1, Run = 2 };

}  // namespace

ENUM_NAMES(Step, Idle, Walk, Run)

namespace {

TEST(EnumStatesTest, CreateStatesMakesOnePerMemberWithoutEntering) {
    EnumStates<Step> machine;
    machine.CreateStates(Step::Run, false);
    for (Step s : {Step::Idle, Step::Walk, Step::Run}) EXPECT_NE(machine.GetState(s), nullptr);
    // Idle is merely the value reported before anything is entered. Is() tells the difference, as
    // it stays false until a state is really current.
    EXPECT_EQ(machine.CurrentState(), Step::Idle);
    EXPECT_FALSE(machine.Is(Step::Idle));
    EXPECT_EQ(machine.LastState(), Step::Idle);
}

TEST(EnumStatesTest, CreateStatesWithBeginStateEntersIt) {
    EnumStates<Step> machine;
    engine::LogCapture log;
    machine.CreateStates(Step::Walk, true);
    EXPECT_TRUE(machine.Is(Step::Walk));
    EXPECT_FALSE(log.Contains("You must call Begin() first."));
}

TEST(EnumStatesTest, ChangesRunInOrderAndMayNest) {
    EnumStates<Step> machine;
    machine.CreateStates(Step::Idle, false);
    std::vector<std::string> calls;
    for (Step s : EnumUtils::GetEnumArray<Step>()) {
        auto* state = machine.GetState(s);
        const std::string n = EnumUtils::ToString(s);
        state->OnEnter = [&calls, n] { calls.push_back("enter " + n); };
        state->OnExit = [&calls, n] { calls.push_back("exit " + n); };
    }
    machine.GetState(Step::Idle)->AddLinkTo(Step::Walk, [&] { calls.push_back("link"); });
    // Replaces the recording callback set in the loop. The change to Run completes inside Walk's
    // enter, so Walk is exited before the outer SetState returns, and it becomes the last state.
    machine.GetState(Step::Walk)->OnEnter = [&] {
        calls.push_back("enter Walk");
        machine.SetState(Step::Run);
    };
    machine.Begin(Step::Idle);
    calls.clear();
    machine.SetState(Step::Walk);
    EXPECT_EQ(calls, (std::vector<std::string>{"exit Idle", "link", "enter Walk", "exit Walk", "enter Run"}));
    EXPECT_EQ(machine.CurrentState(), Step::Run);
    EXPECT_EQ(machine.LastState(), Step::Walk);
}

TEST(EnumStatesTest, MisuseIsLogged) {
    EnumStates<Step> machine;
    machine.CreateState(Step::Idle);
    engine::LogCapture log;
    // The missing Begin() is logged, yet the change still takes place.
    machine.SetState(Step::Idle);
    EXPECT_TRUE(log.Contains("[EnumStates] You must call Begin() first."));
    EXPECT_TRUE(machine.Is(Step::Idle));

    // Run was never created in this machine, so the request is logged and Idle stays current.
    machine.SetState(Step::Run);
    EXPECT_TRUE(log.Contains("[EnumStates] State Runnot found."));
    EXPECT_TRUE(machine.Is(Step::Idle));

    EXPECT_EQ(machine.CreateState(Step::Idle), nullptr);
    EXPECT_TRUE(log.Contains("[EnumStates] Error creating State Idle: must have a unique name."));
}

}  // namespace
