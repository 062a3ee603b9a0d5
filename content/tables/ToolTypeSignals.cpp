// Makers of the `signal` command for the kinds whose payload is a tool: the word is a ToolType
// member name ("Sticker", "Wand").

#include <string>
#include <vector>

#include "content/tables/ToolsData.h"
#include "core/signals/Signal.h"
#include "core/signals/SignalMakers.h"
#include "core/util/EnumUtils.h"

namespace {

bool ReadTool(const std::vector<std::string>& words, ToolType& tool, std::string& why) {
    if (words.size() != 1) {
        why = "needs one tool name";
        return false;
    }
    for (ToolType member : EnumUtils::GetEnumArray<ToolType>()) {
        if (EnumUtils::ToString(member) == words[0]) {
            tool = member;
            return true;
        }
    }
    why = "there is no tool \"" + words[0] + "\"";
    return false;
}

template <SignalType Kind>
bool SendTool(const std::vector<std::string>& words, std::string& why) {
    ToolType tool{};
    if (!ReadTool(words, tool, why)) return false;
    Signal::Send<Kind>(tool);
    return true;
}

const bool kSelectTool =
    SignalMakers::Add(SignalType::SelectColoringTool, "TOOL", &SendTool<SignalType::SelectColoringTool>);
const bool kLockedColor =
    SignalMakers::Add(SignalType::LockedColorSelect, "TOOL", &SendTool<SignalType::LockedColorSelect>);

}  // namespace
