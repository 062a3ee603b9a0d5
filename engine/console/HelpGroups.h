#pragma once
// The groups that --help lists options and commands in, each under its heading.

#include <string>

namespace engine {

enum class HelpGroup { Run, Look, Touch, Places, Devices, Probes };

class HelpGroups {
public:
    static constexpr HelpGroup All[] = {HelpGroup::Run,    HelpGroup::Look,    HelpGroup::Touch,
                                        HelpGroup::Places, HelpGroup::Devices, HelpGroup::Probes};
    static std::string Heading(HelpGroup group);
};

}  // namespace engine
