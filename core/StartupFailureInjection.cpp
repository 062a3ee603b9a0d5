#include "core/StartupFailureInjection.h"

namespace {
std::string& Failing() {
    static std::string name;
    return name;
}
}  // namespace

void StartupFailureInjection::SetFailingManager(const std::string& className) { Failing() = className; }

const std::string& StartupFailureInjection::FailingManager() { return Failing(); }

bool StartupFailureInjection::ShouldFail(const std::string& className) {
    return !Failing().empty() && Failing() == className;
}
