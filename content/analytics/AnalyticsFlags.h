#pragma once
// The sinks an analytics event goes to.

#include <cstdint>

enum class AnalyticsFlags : uint8_t {
    NONE = 0,
    ENGINE = 1,   // the engine's own analytics
    SERVICE = 2,  // the analytics service client
    ALL = 255,
};

constexpr bool HasFlag(AnalyticsFlags flags, AnalyticsFlags flag) {
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}
