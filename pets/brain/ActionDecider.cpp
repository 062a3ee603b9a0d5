/*
 * Scores one action for a brain and hands over the options worth considering.
 * GeneratePotentialDecisions asks the action copy for targets, EvaluateConsiderations turns each
 * into a decision by multiplying its considerations' values, and options above 0 go to the brain.
 * The answer comes back through the decision's callbacks, which move the repeat count that
 * CalculateRepeatReduction feeds into the next pass.
 */
#include "pets/brain/ActionDecider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "pets/brain/CharacterBrain.h"
#include "pets/brain/EnvObjectTarget.h"
#include "pets/brain/InvestigateComponent.h"
#include "pets/live/PetController.h"
#include "pets/scroll/EnvObject.h"

namespace {

// The target, or null when it names an object that is gone.
const ActionTarget* Live(const ActionTarget* target) { return target != nullptr && !target->IsGone() ? target : nullptr; }

}  // namespace

void ActionDecider::Init(CharacterBrain* brain) {
    _brain = brain;
    // Without a definition or a clone the decider stays without an action, and each later pass
    // logs an error and offers nothing.
    _action = ActionDefinition ? ActionDefinition->Clone() : nullptr;
    if (!_action) {
        engine::Log::Error("Action Decider could not be Instantiated.");
        return;
    }
    _action->SetName("ActionDecider");
    _action->Init(brain ? brain->Character.Get() : nullptr);
}

void ActionDecider::Terminate() { _action.reset(); }

void ActionDecider::GeneratePotentialDecisions() {
    if (_brain == nullptr) return;
    if (!_action) {
        engine::Log::Error("Action is null for " + _brain->gameObject()->name());
        return;
    }
    auto offer = [this](ActionDecision decision) {
        // NaN fails this test too. An option held back here never reaches the brain, so its
        // not-chosen callback is run on the spot to reset the repeat count.
        if (decision.Score > 0.0f) {
            _brain->AddPotentialDecision(std::move(decision));
        } else if (decision.OnNotChosenCallback) {
            decision.OnNotChosenCallback();
        }
    };
    if (RequiresTargets) {
        _targets.clear();
        GetPotentialTargets(_targets);
        for (const std::shared_ptr<ActionTarget>& target : _targets) offer(EvaluateConsiderations(target));
    } else {
        offer(EvaluateConsiderations(nullptr));
    }
}

void ActionDecider::GetPotentialTargets(std::vector<std::shared_ptr<ActionTarget>>& targets) {
    if (_action) _action->GetPotentialTargets(targets);
}

ActionDecision ActionDecider::EvaluateConsiderations(const std::shared_ptr<ActionTarget>& target) {
    ActionDecision decision;
    decision.Action = _action.get();
    decision.Target = target;
    decision.OnChosenCallback = [this] { OnActionSelected(); };
    decision.OnNotChosenCallback = [this] { OnActionNotSelected(); };
    const size_t n = Considerations.size();
    // Multiplying many values below 1 sinks the score, so each is raised a little, more so as n
    // grows. With two values of 0.5, m is 0.5 and each becomes 0.5 + 0.5 * 0.5 * 0.5 = 0.625,
    // giving about 0.39 instead of 0.25. Values of 0 and 1 stay put, so one 0 still rules the
    // option out.
    const float m = n > 0 ? 1.0f - 1.0f / static_cast<float>(n) : 0.0f;
    float product = 1.0f;
    for (const Consideration& consideration : Considerations) {
        const float v = consideration.Evaluate(GetConsiderationInput(consideration.InputType, target.get()));
        product *= v + v * m * (1.0f - v);
    }
    // With no considerations the product stays 1 and the score is Weight.
    decision.Score = product * Weight;
    return decision;
}

float ActionDecider::GetConsiderationInput(ConsiderationInputType input, const ActionTarget* target) {
    if (!_action) engine::Log::Error("WHY IS MY ACTION NULL?");
    auto trait = [this](TraitType type) { return _brain ? _brain->GetTraitValue(type) : 0.0f; };
    switch (input) {
        case ConsiderationInputType::NEVER: return 0.0f;
        case ConsiderationInputType::ALWAYS: return 1.0f;
        case ConsiderationInputType::TRAIT_SLEEPY: return trait(TraitType::SLEEPY);
        case ConsiderationInputType::TRAIT_RESTLESS: return trait(TraitType::RESTLESS);
        case ConsiderationInputType::TRAIT_CURIOUS: return trait(TraitType::CURIOUS);
        case ConsiderationInputType::TRAIT_PLAYFUL: return trait(TraitType::PLAYFUL);
        case ConsiderationInputType::TRAIT_REACTIVE: return trait(TraitType::REACTIVE);
        case ConsiderationInputType::DIST_TO_TARGET: return GetDistanceToTarget(target);
        case ConsiderationInputType::INVESTIGATE_DIST: return GetNormalizedInvestigateDistance(target);
        case ConsiderationInputType::TIME_SINCE_PREVIOUS: return _action ? _action->GetTimeSinceLastBegin() : 0.0f;
        case ConsiderationInputType::VISIBLE_TO_CAMERA: return 1.0f;
        case ConsiderationInputType::TRAIT_ACTIVE: return trait(TraitType::ACTIVE);
        case ConsiderationInputType::TRAIT_LAZY: return _brain ? _brain->GetInverseTraitValue(TraitType::ACTIVE) : 1.0f;
        case ConsiderationInputType::REPEAT_REDUCTION: return CalculateRepeatReduction();
        case ConsiderationInputType::REPEAT_COUNT:
        default: break;
    }
    engine::Log::Warning("Unsupported ConsiderationInputType: " + EnumUtils::ToString(input) + "!  Treating as NEVER!");
    return 0.0f;
}

float ActionDecider::GetDistanceToTarget(const ActionTarget* target) const {
    target = Live(target);
    PetController* pet = _brain ? _brain->Character.Get() : nullptr;
    // The result 0 stands for a missing target or pet as well as for no distance.
    if (target == nullptr || pet == nullptr) return 0.0f;
    return engine::Vector3::Distance(pet->transform()->position(), target->GetPos());
}

float ActionDecider::GetNormalizedInvestigateDistance(const ActionTarget* target) const {
    target = Live(target);
    const auto* env = dynamic_cast<const EnvObjectTarget*>(target);
    // The cast gives null for no target, a gone one and other kinds alike.
    if (env == nullptr) return 0.0f;
    auto* component = env->Target->GetComponent<InvestigateComponent>();
    // Written as a negated test so that 0, negative and NaN ranges are all refused before the
    // division.
    if (component == nullptr || !(component->Range > 0.0f)) return 0.0f;
    // With Range 8, a distance of 2 gives 0.25 and one of 10 gives 1.
    return std::clamp(GetDistanceToTarget(target) / component->Range, 0.0f, 1.0f);
}

// No win in a row gives 1, one gives 0.75, two give 0.5625.
float ActionDecider::CalculateRepeatReduction() const { return std::pow(0.75f, static_cast<float>(_timesRepeated)); }
