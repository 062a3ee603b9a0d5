#pragma once
// The analytics manager: events with named parameters, sent to the engine's own analytics and
// to the analytics service client, and user properties set on the service.
//
// Every event goes out under its full name to the engine's analytics; the service gets the
// name cut to 40 UTF-16 units and its parameters typed: text stays text, 16-, 32- and 64-bit
// integers and booleans become 64-bit integers (true 1), floats and doubles doubles, and any
// other value, an empty one included, the text "<unknown>".

#include <string>

#include "content/analytics/AnalyticsFlags.h"
#include "content/analytics/AnalyticsParameters.h"
#include "core/managers/ManagerBase.h"

class AnalyticsManager : public ManagerBase {
public:
    static constexpr int MaxEventNameLength = 40;

    // Switches the service's data collection on and, on the app's first run (no stored
    // "First Session" setting yet), sets the new-user properties.
    engine::Routine Initialize() override;

    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters, AnalyticsFlags flags);
    void LogEvent(const std::string& eventName, AnalyticsFlags flags);

    void SetUserProperty(const std::string& name, const std::string& value);
    // Installation year and month, not a debug user, progression "New", "Non_Scanner", store.
    void InitUserPropertiesForNewUsers();
    void InitUserProperties();

    // The name unchanged when it has at most 40 UTF-16 units, else (with an error logged) its
    // first 40 units; a character that would be split at the cut is left out whole.
    static std::string MakeValidEventName(const std::string& eventName);
};
