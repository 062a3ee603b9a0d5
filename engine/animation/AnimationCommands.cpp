// The animation module's runner option and command: --log-animation and `anim "OBJECT"`.

#include <ostream>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/console/CommandTable.h"
#include "engine/console/OptionTable.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

const bool kLogAnimation = OptionTable::Add({
    "--log-animation", "", "log animator state entries and exits, clip and skeleton events and completions", nullptr,
    [](const std::string&) {
        Services::Get<AnimationSystem>().logging = true;
        return std::string();
    }});

const bool kAnim = CommandTable::Add({
    "anim", "anim \"OBJECT\"", "print an object's animator layers, states and parameters, and its skeleton tracks",
    [](const CommandArgs& args) {
        return CommandTable::OneText(args).empty() ? std::string() : "anim needs one quoted object name";
    },
    [](const CommandArgs& args, CommandContext& ctx, std::string& why) {
        GameObject* go = GameObject::Find(args[0]);
        if (!go) {
            why = "no active object is named \"" + args[0] + "\"";
            return false;
        }
        auto animators = go->GetComponents<Animator>();
        auto skeletons = go->GetComponents<SkeletonAnimation>();
        if (animators.empty() && skeletons.empty()) {
            why = "\"" + args[0] + "\" has neither an animator nor a skeleton";
            return false;
        }
        for (Animator* a : animators) ctx.out() << a->Describe();
        for (SkeletonAnimation* s : skeletons) ctx.out() << s->Describe();
        ctx.out().flush();
        return true;
    }});

}  // namespace
}  // namespace engine
