#pragma once
// A length of time in ticks (100-nanosecond units), the unit of DateTime.

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    TimeSpan() = default;
    explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    static TimeSpan FromDays(int64_t days) { return TimeSpan(days * TicksPerDay); }

    // The constant form "[-]d" or "[-][d.]h:mm[:ss[.fffffff]]" (hours 0..23, minutes and seconds
    // 0..59, one or two digits each, up to seven digits of fraction), with surrounding spaces:
    // "15.00:00:00", "7", "1:30", "2.04:05:06.5". Nothing for any other text.
    static std::optional<TimeSpan> Parse(std::string_view text);

    int64_t Ticks() const { return _ticks; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    bool operator==(const TimeSpan& other) const = default;
    std::strong_ordering operator<=>(const TimeSpan& other) const = default;

private:
    int64_t _ticks = 0;
};

}  // namespace engine
