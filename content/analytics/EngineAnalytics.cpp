/*
 * Turns an event into a single log line, with its parameters as a JSON object in the order they
 * were set. ValueJson maps each value to the nearest JSON type, and CustomEvent assembles and logs
 * the result. Nothing is kept between calls.
 */
#include "content/analytics/EngineAnalytics.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

nlohmann::ordered_json ValueJson(const std::any& value) {
    const std::type_info& type = value.type();
    // An empty value becomes JSON null, where the service client is sent the text "<unknown>".
    if (!value.has_value()) return nullptr;
    if (type == typeid(std::string)) return std::any_cast<const std::string&>(value);
    // Booleans stay true or false here, while the service gets 1 or 0.
    if (type == typeid(bool)) return std::any_cast<bool>(value);
    if (type == typeid(int16_t)) return std::any_cast<int16_t>(value);
    if (type == typeid(int32_t)) return std::any_cast<int32_t>(value);
    if (type == typeid(long)) return std::any_cast<long>(value);
    if (type == typeid(long long)) return std::any_cast<long long>(value);
    // The library stores floats as double, so 0.1f is logged as 0.10000000149011612.
    if (type == typeid(float)) return std::any_cast<float>(value);
    if (type == typeid(double)) return std::any_cast<double>(value);
    // An unsigned int, for example, is shown as "<unsigned int>".
    return "<" + AnalyticsParameters::TypeName(value) + ">";
}

}  // namespace

void EngineAnalytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) json[key] = ValueJson(value);
    // The replace handler keeps invalid UTF-8 in a value from throwing while the line is built.
    engine::Log::Info("[EngineAnalytics] CustomEvent: " + name + " " +
                      json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void EngineAnalytics::CustomEvent(const std::string& name) {
    engine::Log::Info("[EngineAnalytics] CustomEvent: " + name);
}
