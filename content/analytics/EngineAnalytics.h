#pragma once
// The engine's own analytics: custom events with their parameters as given. Headless it writes
// each event to the log as one information line:
//     [EngineAnalytics] CustomEvent: Unlock_Pet {"Pet_Name":"Terrier","Pet_Tier":2}
// Values of other types than text, integers, booleans and floats are shown as their type name
// in angle brackets.

#include <string>

#include "content/analytics/AnalyticsParameters.h"

class EngineAnalytics {
public:
    EngineAnalytics() = delete;

    static void CustomEvent(const std::string& name, const AnalyticsParameters& parameters);
    static void CustomEvent(const std::string& name);
};
