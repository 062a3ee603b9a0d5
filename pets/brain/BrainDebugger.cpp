#include "pets/brain/BrainDebugger.h"

#include <charconv>

#include "pets/brain/CharacterAction.h"
#include "pets/brain/CharacterBrain.h"

void BrainDebugger::Start() { _brain = GetComponent<CharacterBrain>(); }

void BrainDebugger::LogChoice(const ActionDecision& best, const std::vector<ActionDecision>& options) {
    // Formatted as the hook always did, best first and then the list from the top; never kept.
    std::string text = DecisionString(best);
    for (auto it = options.rbegin(); it != options.rend(); ++it) text += "\n" + DecisionString(*it);
}

namespace {

// A float as its shortest exact text ("1.5", "0.6931472").
std::string FloatText(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace

std::string BrainDebugger::DecisionString(const ActionDecision& decision) {
    const std::string kind = decision.Action ? decision.Action->KindName() : "";
    const std::string target = decision.Target ? decision.Target->ToString() : "";
    return "Decision: " + kind + ", Target: " + target + ", Score: " +
           FloatText(decision.Score);
}

std::string BrainDebugger::GetTraitInfo(TraitType type) const {
    const std::string name = EnumUtils::ToString(type);
    if (!_brain) return name + " = <null>";
    return name + " = " + FloatText(_brain->GetTraitValue(type));
}
