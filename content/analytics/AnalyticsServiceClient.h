#pragma once
// The analytics service client. Headless it keeps what it would send in the data folder:
// every event is appended as one JSON line to "Analytics/events.jsonl",
//     {"event":"Unlock_Pet","parameters":[{"name":"Pet_Tier","type":"int64","value":2}],
//      "userProperties":{"Progression":"New"}}
// (on one line), with the user properties set so far. The user properties are kept between
// runs in "Analytics/userProperties.json". Events are dropped until data collection is
// switched on. The client's state (the switch, the properties read) belongs to the running
// engine: a new Engine starts with collection off. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A typed event parameter of the service.
struct AnalyticsServiceParameter {
    enum class Kind { Text, Int64, Double };

    std::string Name;
    Kind Type = Kind::Text;
    std::string TextValue;
    int64_t IntValue = 0;
    double DoubleValue = 0.0;

    static AnalyticsServiceParameter Text(std::string name, std::string value);
    static AnalyticsServiceParameter Int64(std::string name, int64_t value);
    static AnalyticsServiceParameter Double(std::string name, double value);
};

class AnalyticsServiceClient {
public:
    static constexpr const char* EventsFile = "Analytics/events.jsonl";
    static constexpr const char* UserPropertiesFile = "Analytics/userProperties.json";

    AnalyticsServiceClient() = delete;

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool AnalyticsCollectionEnabled();

    static void LogEvent(const std::string& name, const std::vector<AnalyticsServiceParameter>& parameters);
    static void LogEvent(const std::string& name);
    static void SetUserProperty(const std::string& name, const std::string& value);
    // Sets several properties in order with one write of the stored file (none when nothing changed).
    static void SetUserProperties(const std::vector<std::pair<std::string, std::string>>& properties);

    // The user properties of the current data folder.
    static const std::map<std::string, std::string>& UserProperties();

    // Full paths in the current data folder.
    static std::string EventsPath();
    static std::string UserPropertiesPath();

    // Collection off, user properties forgotten (read again from the data folder on next use).
    static void Reset();
};
