#pragma once
// The brain's optional debugging hook beside it. It formats options and traits; it shows and
// stores nothing (Log stays empty).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "pets/brain/ActionDecision.h"
#include "pets/brain/TraitType.h"

class CharacterBrain;

class BrainDebugger : public engine::Component {
public:
    void LogChoice(const ActionDecision& best, const std::vector<ActionDecision>& options);
    void LogMessage(const std::string&) {}
    void SetEnabled(bool) {}
    // "Decision: {0}, Target: {1}, Score: {2}": the action's class, the target's text or "", the score.
    static std::string DecisionString(const ActionDecision& decision);
    // "{0} = {1}": the trait's name and value; "<null>" without a brain.
    std::string GetTraitInfo(TraitType type) const;
    const std::string& Log() const { return _log; }
    CharacterBrain* Brain() const { return _brain.Get(); }

protected:
    void Start() override;

private:
    engine::Ref<CharacterBrain> _brain;
    std::string _log;
};
