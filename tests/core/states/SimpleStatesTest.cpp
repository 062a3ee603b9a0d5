/*
 * Exercises a state machine keyed by strings. The fixture gives three states callbacks that write
 * to one shared list, and each test compares that list with the expected order of exit, link and
 * enter. Tests clear the list after Begin(), which itself enters a state, so that it holds just
 * the change under test.
 */
#include "core/states/SimpleStates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

// A machine over A, B and C whose functions record their calls.
class SimpleStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"A", "B", "C"}) {
            SimpleStates::State* state = machine.CreateState(name);
            ASSERT_NE(state, nullptr);
            // Copied into a string that the callbacks capture by value, since they outlive this
            // loop.
            const std::string n = name;
            state->OnEnter = [this, n] { calls.push_back("enter " + n); };
            state->OnExit = [this, n] { calls.push_back("exit " + n); };
            state->OnUpdate = [this] { calls.push_back("update"); };
            state->OnFixedUpdate = [this] { calls.push_back("fixed"); };
        }
    }

    SimpleStates machine{"Test"};
    std::vector<std::string> calls;
};

TEST_F(SimpleStatesTest, ChangeRunsExitLinkEnterInOrder) {
    machine.GetState("A")->AddLinkTo("B", [this] { calls.push_back("link A>B"); });
    machine.Begin("A");
    calls.clear();
    machine.SetState("B");
    EXPECT_EQ(calls, (std::vector<std::string>{"exit A", "link A>B", "enter B"}));
    EXPECT_EQ(machine.CurrentState(), "B");
    EXPECT_EQ(machine.LastState(), "A");
    EXPECT_TRUE(machine.Is("B"));
    // The list form is true when one of the names is current, and false when none is.
    EXPECT_TRUE(machine.Is({"C", "B"}));
    EXPECT_FALSE(machine.Is(std::vector<std::string>{"A", "C"}));
}

TEST_F(SimpleStatesTest, ChangeToTheCurrentStateRunsItAgain) {
    machine.GetState("A")->AddLinkTo("A", [this] { calls.push_back("link A>A"); });
    machine.Begin("A");
    calls.clear();
    // Setting the current state is not skipped: it leaves and enters again, and runs a link from
    // the state to itself.
    machine.SetState("A");
    EXPECT_EQ(calls, (std::vector<std::string>{"exit A", "link A>A", "enter A"}));
    EXPECT_EQ(machine.LastState(), "A");
}

TEST_F(SimpleStatesTest, ChangeFromInsideAStateFunctionNests) {
    machine.GetState("B")->OnEnter = [this] {
        calls.push_back("enter B");
        machine.SetState("C");
        calls.push_back("enter B done");
    };
    machine.Begin("A");
    calls.clear();
    machine.SetState("B");
    // The inner change runs to its end before B's enter continues, so "enter B done" comes last.
    // The outer change does not overwrite the result: C stays current.
    EXPECT_EQ(calls, (std::vector<std::string>{"exit A", "enter B", "exit B", "enter C", "enter B done"}));
    EXPECT_EQ(machine.CurrentState(), "C");
    EXPECT_EQ(machine.LastState(), "B");
}

TEST_F(SimpleStatesTest, StateFunctionMayReplaceItself) {
    machine.GetState("A")->OnExit = [this] {
        // The function clears the slot it was called from and then still uses its capture. That
        // works only if the machine keeps the function alive until it returns.
        machine.GetState("A")->OnExit = nullptr;
        calls.push_back("exit A once");
    };
    machine.Begin("A");
    machine.SetState("B");
    machine.SetState("A");
    machine.SetState("B");
    // A is left twice, but the second time its exit slot is empty.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "exit A once"), 1);
}

TEST_F(SimpleStatesTest, SetStateBeforeBeginWarnsAndStillChanges) {
    engine::LogCapture log;
    machine.SetState("B");
    EXPECT_TRUE(log.Contains("Test: You must call Begin() first."));
    EXPECT_EQ(machine.CurrentState(), "B");
    EXPECT_EQ(machine.LastState(), "");
    // No state was current, so there is nothing to exit and LastState() stays empty.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter B"}));
}

TEST_F(SimpleStatesTest, MisuseIsLoggedAndChangesNothing) {
    machine.Begin("A");
    calls.clear();
    engine::LogCapture log;
    machine.SetState("Z");
    EXPECT_TRUE(log.Contains("You are attempting to set an invalid state: Z"));
    EXPECT_EQ(machine.CurrentState(), "A");
    // The unknown name is rejected before A's exit runs, so no callback is called.
    EXPECT_TRUE(calls.empty());

    EXPECT_EQ(machine.CreateState("A"), nullptr);
    EXPECT_TRUE(log.Contains("Error creating State A: must have a unique name."));
    EXPECT_EQ(machine.CreateState(""), nullptr);
    EXPECT_EQ(machine.GetState("Z"), nullptr);

    SimpleStates::State* a = machine.GetState("A");
    a->AddLinkTo("B", [this] { calls.push_back("first"); });
    a->AddLinkTo("B", [this] { calls.push_back("second"); });
    a->AddLinkTo("C", nullptr);
    // The second link to B and the link without a function are each refused. The first link to B
    // remains and is the one that runs.
    EXPECT_EQ(log.Count("Add StateLink Error"), 2);
    machine.SetState("B");
    EXPECT_EQ(calls, (std::vector<std::string>{"exit A", "first", "enter B"}));
}

TEST(SimpleStatesEmptyTest, EmptyMachine) {
    SimpleStates machine("Empty");
    // CurrentState() returns an empty string here, but asking for the empty name still gives
    // false.
    EXPECT_FALSE(machine.Is(""));
    EXPECT_FALSE(machine.Is({"A"}));
    EXPECT_EQ(machine.CurrentState(), "");
    EXPECT_EQ(machine.LastState(), "");
}

}  // namespace
