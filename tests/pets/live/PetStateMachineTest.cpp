// The shared pet state machine against the shipped "PetAnimationData" rows.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

#include "content/tables/CharacterAnimationData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pets/live/AnimNames.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetStateMachine.h"

namespace {

// Checks the state machine from PetStateMachine::Build against the animation table parsed from the
// shipped JSON. One test compares names and types without running anything. The other wires an
// animator and a PetAnimatorController in a fresh engine for each kind, requests the state and
// steps time to see where the animator ends up. The table is read from disk by each test, so a
// change to the shipped data can fail them without a change to the code.
CharacterAnimationData ShippedAnimationTable() {
    std::ifstream in(std::string(PETAPP_ASSETS_DIR) + "/Data/PetAnimationData.json");
    return nlohmann::json::parse(in).get<CharacterAnimationData>();
}

engine::AnimatorControllerParameterType ControllerType(ParamType type) {
    switch (type) {
        case ParamType::FLOAT: return engine::AnimatorControllerParameterType::Float;
        case ParamType::INT: return engine::AnimatorControllerParameterType::Int;
        case ParamType::BOOL: return engine::AnimatorControllerParameterType::Bool;
        // A trigger leaves the switch for the final return, which also gives a value outside the
        // listed kinds a defined result.
        case ParamType::TRIGGER: break;
    }
    return engine::AnimatorControllerParameterType::Trigger;
}

TEST(PetStateMachineTest, EveryShippedParameterAndEveryNamedStateExists) {
    const auto controller = PetStateMachine::Build();
    const CharacterAnimationData table = ShippedAnimationTable();
    ASSERT_FALSE(table.States.empty());
    auto find = [&](const std::string& name) -> const engine::AnimatorControllerParameter* {
        for (const auto& p : controller->parameters())
            if (p.name == name) return &p;
        return nullptr;
    };
    std::vector<CharacterAnimatorState> rows = table.States;
    // The defaults are kept apart from the state rows, so they are added to a copy and pass
    // through the same check.
    rows.push_back(table.DefaultValues);
    for (const auto& row : rows)
        for (const auto& param : row.Params) {
            const auto* p = find(param.Name);
            // This has to stop the test, because the next line dereferences p.
            ASSERT_NE(p, nullptr) << row.Label << ": " << param.Name;
            EXPECT_EQ(p->type, ControllerType(param.Type)) << row.Label << ": " << param.Name;
        }
    // Live parameters are written as numbers that vary, so a Bool or Int of the same name would
    // not do.
    for (const auto& live : table.LiveParams) {
        ASSERT_NE(find(live.ParamName), nullptr) << live.ParamName;
        EXPECT_EQ(find(live.ParamName)->type, engine::AnimatorControllerParameterType::Float);
    }
    const auto& states = controller->layers().front().states;
    for (const char* name : AnimNames::All)
        EXPECT_TRUE(std::any_of(states.begin(), states.end(), [&](const auto& s) { return s.name == name; })) << name;
}

TEST(PetStateMachineTest, EachShippedRowReachesItsStateAndReportsItsEnd) {
    const struct {
        AnimType kind;
        const char* state;
        bool ends;  // one-shot: reports its end and returns to Idle
    } cases[] = {
        {AnimType::Happy, "Happy", true},          {AnimType::PickUp, "PickedUp", true},
        {AnimType::LookUp, "LookUp", true},        {AnimType::Investigate, "Investigate", true},
        {AnimType::Reveal, "Reveal", true},        {AnimType::Chew, "Chew", true},
        {AnimType::Disgust, "Disgust", true},      {AnimType::Makeover, "Makeover", true},
        {AnimType::Excited, "HappySpin", true},    {AnimType::Sit, "Sit", false},
        {AnimType::Moving, "Moving", false},       {AnimType::Walk, "Moving", false},
        {AnimType::Run, "Moving", false},
    };
    const CharacterAnimationData table = ShippedAnimationTable();
    for (const auto& c : cases) {
        // Each kind gets its own engine, so a state or callback left from the case before cannot
        // affect it.
        engine::Engine engine;
        engine::LogCapture log;
        engine::GameObject* pet = engine::GameObject::Create("Pet");
        auto* animator = engine::GameObject::Create("Model", pet->transform())->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(PetStateMachine::Build());
        auto* controller = pet->AddComponent<PetAnimatorController>();
        controller->SetAnimationDataManually(table);
        engine.StepFrames(2);
        bool ended = false;
        // The callback writes to a local of this pass, which outlives the steps below.
        controller->GoToState(c.kind, 1.0f, [&] { ended = true; });
        // Twenty frames cover 0.2 s as long as a frame lasts more than 0.01 s.
        engine.StepFrames(20);  // past the longest cross-fade (0.2 s)
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, c.state) << EnumUtils::ToString(c.kind);
        // A one-shot must finish and be back in Idle within this time, so a longer clip needs a
        // longer wait. For Sit and the moving kinds the same wait shows that no end is reported.
        engine.StepSeconds(2.5f);
        EXPECT_EQ(ended, c.ends) << EnumUtils::ToString(c.kind);
        if (c.ends) {
            EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle") << EnumUtils::ToString(c.kind);
        }
        for (const auto& line : log.Lines())
            EXPECT_NE(line.level, engine::LogLevel::Warning) << EnumUtils::ToString(c.kind) << ": " << line.text;
    }
}

}  // namespace
