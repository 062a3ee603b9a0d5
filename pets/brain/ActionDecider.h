#pragma once
// One known action of a brain: its template, weight and considerations. At Init it makes its
// own copy of the action (named "ActionDecider"); every pass it scores one option per target
// (or one without a target) and offers those above 0 to the brain. It counts its consecutive
// wins for REPEAT_REDUCTION. The brain owns its deciders; they must not move after Init.

#include <memory>
#include <string>
#include <vector>

#include "pets/brain/ActionDecision.h"
#include "pets/brain/CharacterAction.h"
#include "pets/brain/Consideration.h"

class ActionTarget;
class CharacterBrain;

class ActionDecider {
public:
    std::string Name;
    std::shared_ptr<const CharacterAction> ActionDefinition;
    float Weight = 1.0f;
    bool RequiresTargets = false;
    std::vector<Consideration> Considerations;

    void Init(CharacterBrain* brain);
    // Destroys the action copy.
    void Terminate();
    void GeneratePotentialDecisions();
    void GetPotentialTargets(std::vector<std::shared_ptr<ActionTarget>>& targets);
    ActionDecision EvaluateConsiderations(const std::shared_ptr<ActionTarget>& target);
    float GetConsiderationInput(ConsiderationInputType input, const ActionTarget* target);
    float GetDistanceToTarget(const ActionTarget* target) const;
    float GetNormalizedInvestigateDistance(const ActionTarget* target) const;
    float CalculateRepeatReduction() const;
    void OnActionSelected() { ++_timesRepeated; }
    void OnActionNotSelected() { _timesRepeated = 0; }

    CharacterAction* Action() const { return _action.get(); }
    int TimesRepeated() const { return _timesRepeated; }

private:
    CharacterBrain* _brain = nullptr;
    std::unique_ptr<CharacterAction> _action;
    std::vector<std::shared_ptr<ActionTarget>> _targets;
    int _timesRepeated = 0;
};
