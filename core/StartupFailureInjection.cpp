/*
 * Remembers the name of one manager class that is to fail at start-up, taken from a command option
 * and compared on request.
 */
#include "core/StartupFailureInjection.h"

#include "engine/console/OptionTable.h"

namespace {
// Built on first use, so it is ready even when another file's static initialiser calls in early.
std::string& Failing() {
    static std::string name;
    return name;
}
const bool kOption = engine::OptionTable::Add({
    "--fail-manager", "CLASS", "make that manager fail during start-up", nullptr, [](const std::string& value) {
        StartupFailureInjection::SetFailingManager(value);
        return std::string();
    }});
}  // namespace

void StartupFailureInjection::SetFailingManager(const std::string& className) { Failing() = className; }

const std::string& StartupFailureInjection::FailingManager() { return Failing(); }

// The match is exact, including case; an empty stored name fails nothing, not even an empty class
// name.
bool StartupFailureInjection::ShouldFail(const std::string& className) {
    return !Failing().empty() && Failing() == className;
}
