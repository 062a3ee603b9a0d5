/*
 * Lets a run name one manager class whose initialisation then fails. The command-line option
 * checks the name against the start-up's list and stores it in a service of the running engine;
 * the hook placed in ManagerBase compares the class it is asked about with the stored name and
 * returns the reason text on a match. Both registrations happen during static initialisation.
 */
#include "core/startup/StartupFailureInjection.h"

#include <algorithm>

#include "core/managers/ManagerBase.h"
#include "core/startup/MainScene.h"
#include "engine/console/NameList.h"
#include "engine/console/OptionTable.h"
#include "engine/core/Services.h"

namespace {
// The failing class of the running engine.
struct FailingManagerName : engine::Service {
    std::string name;
};
// Returns a reference into the service, so the setter and the readers work on the same string.
std::string& Failing() { return engine::Services::Get<FailingManagerName>().name; }
const bool kOption = engine::OptionTable::Add({
    "--fail-manager", "CLASS", "make that manager fail during start-up",
    [](const std::string& value) -> std::string {
        const std::vector<std::string> names = StartupManagerNames();
        // The match is exact and case-sensitive; any other value gets a message listing the valid
        // names.
        if (std::find(names.begin(), names.end(), value) != names.end()) return "";
        return "'" + value + "' is no manager of the start-up (" + engine::NameList::Join(names) + ")";
    },
    [](const std::string& value) {
        StartupFailureInjection::SetFailingManager(value);
        return std::string();
    }});
// Every manager's initialisation asks the injection.
const bool kHooked = [] {
    ManagerBase::SetInitFailureCheck([](const std::string& className) {
        return StartupFailureInjection::ShouldFail(className) ? std::string(StartupFailureInjection::Reason)
                                                              : std::string();
    });
    return true;
}();
}  // namespace

void StartupFailureInjection::SetFailingManager(const std::string& className) { Failing() = className; }

const std::string& StartupFailureInjection::FailingManager() { return Failing(); }

bool StartupFailureInjection::ShouldFail(const std::string& className) {
    return !Failing().empty() && Failing() == className;
}
