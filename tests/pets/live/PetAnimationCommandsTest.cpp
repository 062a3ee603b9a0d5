// The `animate` command on a live pet built here (the shared state machine, the shipped table).

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/console/CommandTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pets/live/PetAnimatorController.h"
#include "pets/live/PetController.h"
#include "pets/live/PetStateMachine.h"

namespace {

// The barest context a command can run in. Output is gathered in a string that the test leaves
// unread, Step does nothing, and FramesFor answers 1 for any length of time. Only the test moves
// the engine on, so a command that waited for progress through this context would see none.
class AnimateContext : public engine::CommandContext {
public:
    std::ostream& out() override { return _out; }
    void Step() override {}
    bool quit() const override { return false; }
    const std::vector<engine::LogLine>& log() const override { return _log; }
    int FramesFor(double) const override { return 1; }

private:
    std::ostringstream _out;
    std::vector<engine::LogLine> _log;
};

TEST(PetAnimationCommandsTest, AnimateRequestsTheKindOnTheFirstLivePetAndLogsItsEnd) {
    engine::Engine engine;
    engine::LogCapture log;
    const engine::Command* animate = engine::CommandTable::Find("animate");
    ASSERT_NE(animate, nullptr);
    auto args = [](std::vector<std::string> words, std::vector<bool> quoted) {
        return engine::CommandArgs(std::move(words), std::move(quoted));
    };
    // An empty string means the words are accepted; anything else is the reason for refusal. No
    // pet has been created yet, so these calls judge the words alone, and whether a live pet
    // exists is left to run. Kinds match by exact case: "Happy" passes, "happy" does not.
    EXPECT_EQ(animate->check(args({"terrier", "Happy"}, {true, false})), "");
    EXPECT_NE(animate->check(args({"terrier", "Jump"}, {true, false})).find("no kind \"Jump\""), std::string::npos);
    EXPECT_NE(animate->check(args({"terrier", "happy"}, {true, false})), "");
    EXPECT_NE(animate->check(args({"terrier"}, {true})), "");

    std::ifstream in(std::string(PETAPP_ASSETS_DIR) + "/Data/PetAnimationData.json");
    const auto table = nlohmann::json::parse(in).get<CharacterAnimationData>();
    // The Animator child must exist before PetAnimatorController is added, and SetActive comes
    // last so that both pets are assembled in the same way.
    auto makePet = [&](bool active) {
        engine::GameObject* pet = engine::GameObject::Create("terrier");
        PetData data;
        data.Id = "terrier";
        pet->AddComponent<PetController>()->SetData(data);
        auto* model = engine::GameObject::Create("Model", pet->transform())->AddComponent<engine::Animator>();
        model->SetRuntimeAnimatorController(PetStateMachine::Build());
        auto* controller = pet->AddComponent<PetAnimatorController>();
        controller->SetAnimationDataManually(table);
        pet->SetActive(active);
        return controller;
    };
    makePet(false);  // an inactive instance is not live
    PetAnimatorController* live = makePet(true);
    engine.StepFrames(2);

    AnimateContext ctx;
    std::string why;
    EXPECT_FALSE(animate->run(args({"poodle", "Happy"}, {true, false}), ctx, why));
    EXPECT_EQ(why, "no live pet \"poodle\"");
    ASSERT_TRUE(animate->run(args({"terrier", "Happy"}, {true, false}), ctx, why)) << why;
    EXPECT_EQ(live->GetLastRequestedState(), AnimType::Happy);
    // Two seconds have to cover the whole Happy animation, since the lines below are logged only
    // when it ends.
    engine.StepSeconds(2.0f);
    const int setting = log.IndexOf("[PET]  Setting New Happy Animation end delegate.");
    // Each search begins at the previous hit, so the three messages must appear in this order:
    // delegate set, animation ended, command's own line.
    const int ended = log.IndexOf("[PET] Happy Animation ended. Playing End Action...", setting);
    ASSERT_GE(setting, 0);
    ASSERT_GT(ended, setting);
    EXPECT_GT(log.IndexOf("[petapp] animation Happy ended for terrier", ended), ended);
    EXPECT_EQ(log.Count("[petapp] animation Happy ended for terrier"), 1);
}

}  // namespace
