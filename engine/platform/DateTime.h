#pragma once
// A date and time of the Gregorian calendar, kept as ticks: 100-nanosecond units since
// 0001-01-01 00:00:00, the range ending at 9999-12-31 23:59:59.9999999. A kind tells whether the
// value is UTC, local or unspecified; comparisons and differences look at the ticks only.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

// Sunday 0 to Saturday 6.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00:00, the Unix epoch.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    DateTime() = default;  // 0001-01-01 00:00:00
    // Ticks outside 0..MaxTicks are clamped into the range.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Fields outside their ranges are clamped (year 1..9999, month 1..12, day to the month's
    // length, ...); use IsValid first when the fields come from outside.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);

    // ISO-8601: "2026-12-24", "2026-12-24T08:00", "2026-12-24T08:00:00", with an optional fraction
    // of seconds (".5", ".1234567") and an optional "Z" or offset ("+02:00", "-0530"). "Z" or an
    // offset gives a UTC value (an offset is subtracted); without one the kind is Unspecified.
    // A space may stand for the "T". Nothing for a text that is not such a date or not a real one.
    static std::optional<DateTime> ParseIso8601(std::string_view text);
    // Lenient: the ISO-8601 forms above, or the device culture's (US English) date with an
    // optional time of day: "12/24/2026", "12/24/2026 8:05 PM", "12/24/2026 20:05:09" (month and
    // day of one or two digits, a 12-hour time with AM/PM or a 24-hour one, spaces around).
    // The culture's forms give kind Unspecified. Nothing for any other text or a date that is
    // not a real one.
    static std::optional<DateTime> Parse(std::string_view text);
    // "2026-12-24T08:00:00", with ".123" when there are milliseconds (".1234567" when there are
    // finer ticks) and "Z" for UTC values.
    std::string ToIso8601() const;
    // The general date-and-time text of the device culture (US English): "12/24/2026 8:05:09 AM".
    std::string ToGeneralString() const;

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  // 1..366
    DateTime Date() const;  // midnight of the same day, same kind
    double TimeOfDaySeconds() const;

    // Results are clamped into the representable range; fractions are rounded to whole ticks.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    // Same month and day `years` later; 29 February becomes 28 February in a common year.
    DateTime AddYears(int years) const;

    // This minus `other`, in seconds (negative when this is earlier).
    double SecondsSince(const DateTime& other) const;

    // The same instant with another kind tag; the ticks are not changed.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    struct Civil {
        int year, month, day;
    };
    Civil ToCivil() const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine
