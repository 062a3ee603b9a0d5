/*
 * Routes each event by its flags to the engine's analytics, to the service client, or to both. The
 * service path does the extra work: every parameter is converted to one of the service's three
 * kinds and the name is cut to length before the client gets them. User properties go to the
 * service client alone. Initialize switches collection on first, because the client drops events
 * logged before that.
 */
#include "content/analytics/AnalyticsManager.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/analytics/AnalyticsServiceClient.h"
#include "content/analytics/EngineAnalytics.h"
#include "content/analytics/SessionManager.h"
#include "content/analytics/UserPropertyNames.h"
#include "content/analytics/UserPropertyValues.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

// Length in bytes of the UTF-8 sequence starting with the byte, and the UTF-16 units of its
// character; a byte that starts no valid sequence counts as one unit.
void CharacterAt(const std::string& text, std::size_t i, std::size_t& bytes, int& units) {
    // Plain char may be signed, and a byte such as 0xC3 would then be negative and pass the test
    // for ASCII below.
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The high bits of the lead byte give the length: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3 and
    // 0xF0 gives 4. A continuation byte such as 0x80 matches none of them and gives 0.
    std::size_t length = lead < 0x80            ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // The size check comes before the loop reads further bytes, so a sequence cut off at the end
    // of the text is never read past it.
    bool valid = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) valid = (byte(i + k) & 0xC0) == 0x80;
    if (!valid) {
        // Stepping one byte on bad input keeps the loop in MakeValidEventName moving forward.
        bytes = 1;
        units = 1;
        return;
    }
    bytes = length;
    // Characters with four-byte sequences lie above U+FFFF and take a surrogate pair in UTF-16,
    // hence two units.
    units = length == 4 ? 2 : 1;
}

// Picks the service kind from the exact type held in the value. std::any does no conversions, so
// each supported type needs its own test and its own cast; an unsigned int, for example, matches
// none and ends as "<unknown>".
AnalyticsServiceParameter ServiceParameter(const std::string& name, const std::any& value) {
    const std::type_info& type = value.type();
    if (type == typeid(std::string))
        return AnalyticsServiceParameter::Text(name, std::any_cast<const std::string&>(value));
    // Both long and long long are tested because int64_t is an alias of one or the other depending
    // on the platform, and typeid tells them apart.
    if (type == typeid(int32_t) || type == typeid(long) || type == typeid(long long) || type == typeid(int16_t) ||
        type == typeid(bool)) {
        engine::Log::Info("### " + AnalyticsParameters::TypeName(value));
        int64_t number = 0;
        if (type == typeid(int32_t)) number = std::any_cast<int32_t>(value);
        else if (type == typeid(long)) number = std::any_cast<long>(value);
        else if (type == typeid(long long)) number = std::any_cast<long long>(value);
        else if (type == typeid(int16_t)) number = std::any_cast<int16_t>(value);
        else number = std::any_cast<bool>(value) ? 1 : 0;
        return AnalyticsServiceParameter::Int64(name, number);
    }
    if (type == typeid(float)) return AnalyticsServiceParameter::Double(name, std::any_cast<float>(value));
    if (type == typeid(double)) return AnalyticsServiceParameter::Double(name, std::any_cast<double>(value));
    if (type == typeid(long double))
        return AnalyticsServiceParameter::Double(name, static_cast<double>(std::any_cast<long double>(value)));
    return AnalyticsServiceParameter::Text(name, "<unknown>");
}

}  // namespace

engine::Routine AnalyticsManager::Initialize() {
    engine::Log::Info("[AnalyticsManager] Initialize");
    AnalyticsServiceClient::SetAnalyticsCollectionEnabled(true);
    // The play-time tracker stores "First Session" on the first run; it initialises after this
    // manager, so the setting is still absent here on that run.
    if (!engine::PlayerPrefs::HasKey(SessionManager::FIRST_SESSION)) InitUserPropertiesForNewUsers();
    // The co_await also makes this function a coroutine; without one the body would have to return
    // a Routine itself.
    co_await engine::NextFrame();
}

// The two sinks are tested independently: ALL has both bits set and reaches both, NONE reaches
// neither. The engine gets the name and values as given, before any conversion.
void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters,
                                AnalyticsFlags flags) {
    if (HasFlag(flags, AnalyticsFlags::ENGINE)) EngineAnalytics::CustomEvent(eventName, parameters);
    // Leaving here spares events meant for the engine alone the conversion, and the error that an
    // overlong name would log.
    if (!HasFlag(flags, AnalyticsFlags::SERVICE)) return;
    std::vector<AnalyticsServiceParameter> serviceParameters;
    serviceParameters.reserve(parameters.size());
    for (const auto& [name, value] : parameters) serviceParameters.push_back(ServiceParameter(name, value));
    std::string validName = MakeValidEventName(eventName);
    // This line appears even while collection is off, since the client drops the event silently
    // afterwards.
    engine::Log::Info("[ANALYTICS] Log Event: " + validName);
    AnalyticsServiceClient::LogEvent(validName, serviceParameters);
}

void AnalyticsManager::LogEvent(const std::string& eventName, AnalyticsFlags flags) {
    if (HasFlag(flags, AnalyticsFlags::ENGINE)) EngineAnalytics::CustomEvent(eventName);
    if (!HasFlag(flags, AnalyticsFlags::SERVICE)) return;
    std::string validName = MakeValidEventName(eventName);
    engine::Log::Info("[ANALYTICS] Log Event: " + validName);
    AnalyticsServiceClient::LogEvent(validName);
}

// Name and value are passed on unchanged; the length limit for event names is not applied here.
void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    engine::Log::Info("[ANALYTICS] Set User Properties: PROPERTY: " + name + " VALUE: " + value);
    AnalyticsServiceClient::SetUserProperty(name, value);
}

void AnalyticsManager::InitUserPropertiesForNewUsers() {
    engine::Log::Info("[ANALYTICS] First session detected, initializing user properties");
    // Built anew on every call, so the installation year and month are asked for at that moment.
    const std::vector<std::pair<std::string, std::string>> properties = {
        {UserPropertyNames::Installation_Year, UserPropertyValues::Install_Year()},
        {UserPropertyNames::Installation_Month, UserPropertyValues::Install_Month()},
        {UserPropertyNames::Debug_User, UserPropertyValues::Debug_User},
        {UserPropertyNames::PROGRESSION, UserPropertyValues::NEW},
        {UserPropertyNames::SCANNER, UserPropertyValues::NON_SCANNER},
        {UserPropertyNames::STORE, UserPropertyValues::GOOGLE},
    };
    // Each is logged as it is set; the service stores them in one write.
    for (const auto& [name, value] : properties)
        engine::Log::Info("[ANALYTICS] Set User Properties: PROPERTY: " + name + " VALUE: " + value);
    AnalyticsServiceClient::SetUserProperties(properties);
}

// Does not look at the "First Session" setting, so a call at any time puts all the new-user values
// back, "Progression" included.
void AnalyticsManager::InitUserProperties() { InitUserPropertiesForNewUsers(); }

// Walks whole characters and adds up their UTF-16 units, while i counts bytes for the final cut.
// With 39 ASCII letters followed by a four-byte character, 39 + 2 exceeds 40, so the loop stops
// and the result is the 39 letters.
std::string AnalyticsManager::MakeValidEventName(const std::string& eventName) {
    std::size_t i = 0;
    int units = 0;
    while (i < eventName.size()) {
        std::size_t bytes = 0;
        int characterUnits = 0;
        CharacterAt(eventName, i, bytes, characterUnits);
        if (units + characterUnits > MaxEventNameLength) break;
        units += characterUnits;
        i += bytes;
    }
    // Reaching the end means that everything fitted; a name of exactly 40 units also comes back
    // unchanged and logs nothing.
    if (i >= eventName.size()) return eventName;
    engine::Log::Error("[ANALYTICS] Event name " + eventName + " is longer than " +
                       std::to_string(MaxEventNameLength) + " characters and is truncated.");
    return eventName.substr(0, i);
}
