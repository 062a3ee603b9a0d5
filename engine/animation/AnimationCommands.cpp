// The animation module's runner option and command: --log-animation and `anim "OBJECT"`.

#include <ostream>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/console/CommandTable.h"
#include "engine/console/OptionTable.h"
#include "engine/console/StateTable.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The initialiser does the registration during static start-up; the constant's value is not read
// here.
const bool kLogAnimation = OptionTable::Add({
    "--log-animation", "", "log animator state entries and exits, clip and skeleton events and completions", nullptr,
    [](const std::string&) {
        Services::Get<AnimationSystem>().logging = true;
        return std::string();
    },
    false, HelpGroup::Probes});

// Adds one record per Animator on the object; the state fields come from layer 0 alone.
void PrintAnimators(GameObject& object, std::vector<StateFields>& out) {
    for (Animator* a : object.GetComponents<Animator>()) {
        StateFields& f = out.emplace_back();
        f.Text("controller", a->runtimeAnimatorController() ? a->runtimeAnimatorController()->name() : "")
            .Flag("playing", a->isActiveAndEnabled())
            .Number("speed", a->speed())
            .Whole("layers", a->layerCount());
        // Before a controller is set there is no layer 0 to ask, so state and time are left out.
        if (a->runtimeAnimatorController() && a->layerCount() > 0) {
            AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
            f.Text("state", info.name).Number("time", info.normalizedTime);
        }
    }
}

void PrintSkeletons(GameObject& object, std::vector<StateFields>& out) {
    for (SkeletonAnimation* s : object.GetComponents<SkeletonAnimation>())
        out.emplace_back()
            .Text("data", s->skeletonData() ? s->skeletonData()->name() : "")
            .Flag("playing", s->isActiveAndEnabled())
            .Text("animation", s->AnimationName())
            .Flag("loop", s->loop())
            .Number("timeScale", s->timeScale());
}

// The names given here are the keys the anim command looks up below, so both places must change
// together.
const bool kAnimatorState = StateTable::Add({"Animator", PrintAnimators});
const bool kSkeletonState = StateTable::Add({"SkeletonAnimation", PrintSkeletons});

const bool kAnim = CommandTable::Add({
    "anim", "anim \"OBJECT\"", "print an object's animator layers, states and parameters, and its skeleton tracks",
    [](const CommandArgs& args) {
        // An empty answer accepts the arguments; other text says what is wrong with them.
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
        // One of the two kinds is enough to go on; the printers and loops below add nothing for
        // the other.
        if (animators.empty() && skeletons.empty()) {
            why = "\"" + args[0] + "\" has neither an animator nor a skeleton";
            return false;
        }
        // Find's result is dereferenced directly, which relies on the two registrations above.
        // These short lines come first, then the fuller Describe texts.
        for (const StatePrinter* printer : {StateTable::Find("Animator"), StateTable::Find("SkeletonAnimation")})
            for (const std::string& line : StateTable::Lines(*printer, *go, go->name())) ctx.out() << line << "\n";
        for (Animator* a : animators) ctx.out() << a->Describe();
        for (SkeletonAnimation* s : skeletons) ctx.out() << s->Describe();
        // Flushed so that the text is out before the command reports success.
        ctx.out().flush();
        return true;
    },
    HelpGroup::Probes});

}  // namespace
}  // namespace engine
