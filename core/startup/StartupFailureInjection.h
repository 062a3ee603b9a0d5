#pragma once
// Test hook: names one manager class whose initialisation is made to fail, so that a run can
// show how start-up ends when a manager fails. Empty (the default, for every new engine)
// disables it.

#include <string>

class StartupFailureInjection {
public:
    static void SetFailingManager(const std::string& className);
    static const std::string& FailingManager();
    // True when a failure is injected for this manager class.
    static bool ShouldFail(const std::string& className);

    static constexpr const char* Reason = "Start-up failure injected.";
};
