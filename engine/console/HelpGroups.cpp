/*
 * Gives each help group the heading it is listed under.
 */
#include "engine/console/HelpGroups.h"

namespace engine {

std::string HelpGroups::Heading(HelpGroup group) {
    switch (group) {
        case HelpGroup::Run: return "Run";
        case HelpGroup::Look: return "Look";
        case HelpGroup::Touch: return "Touch";
        case HelpGroup::Places: return "Places and screens";
        case HelpGroup::Devices: return "Devices";
        case HelpGroup::Probes: return "The platform's probes";
    }
    // Reached only by a value outside the enumerators; a new group needs its own case above.
    return "Other";
}

}  // namespace engine
