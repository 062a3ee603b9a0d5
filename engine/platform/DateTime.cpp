/*
 * Converts between a tick count and calendar fields, and between these and text. DaysFromCivil
 * turns a date into whole days and ToCivil inverts it, both using one table of month starts; the
 * time of day is the remainder within a day and needs no calendar. Constructors and arithmetic
 * clamp to the representable range, whereas the parsers refuse what does not fit. Parse tries the
 * ISO form first and then the US one, each reading through a Reader.
 */
#include "engine/platform/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// Row 1 is for leap years. Entry m - 1 holds the days before month m and entry m those up to its
// end, so two neighbours give a month's length: 60 - 31 = 29 for a leap February. The 13th entry
// closes December.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

// Days from 0001-01-01 to the given (valid) date.
int64_t DaysFromCivil(int year, int month, int day) {
    // Counts the full years before this one, then their leap days. For 2026-12-24, y is 2025:
    // 739125 + 506 - 20 + 5 = 739616 days, plus 334 + 23 within the year gives 739973.
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[DateTime::IsLeapYear(year)][month - 1] + day - 1;
}

int64_t ClampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks); }

// Long double holds every tick exactly, so small steps near the range's ends are not lost.
int64_t AddClamped(int64_t ticks, double delta) {
    // NaN would pass both range tests below and reach the integer cast, which is undefined for it.
    // Infinities need no case of their own, as those tests catch them.
    if (std::isnan(delta)) return ticks;
    long double target = static_cast<long double>(ticks) + std::round(static_cast<long double>(delta));
    if (target <= 0) return 0;
    if (target >= static_cast<long double>(DateTime::MaxTicks)) return DateTime::MaxTicks;
    return static_cast<int64_t>(target);
}

// A small cursor over the text being parsed.
struct Reader {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    // The zero character stands for the end. No parser asks Take for it, so Take fails at the end
    // without a test of its own.
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    // Exactly `count` digits.
    bool Digits(int count, int& out) {
        // A failure leaves the digits read so far consumed; the callers then give up on the whole
        // text, so nothing is rewound.
        out = 0;
        for (int i = 0; i < count; ++i) {
            // The cast matters for bytes above 127: as a negative char they would be undefined
            // input to isdigit.
            if (AtEnd() || !std::isdigit(static_cast<unsigned char>(text[pos]))) return false;
            out = out * 10 + (text[pos++] - '0');
        }
        return true;
    }
    // One to `max` digits.
    bool SomeDigits(int max, int& out) {
        // Stops at `max` even if more digits follow, and the separator the caller expects next
        // then fails: "123/4/2026" gives 12 and meets a 3 instead of the slash.
        out = 0;
        int count = 0;
        while (count < max && !AtEnd() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            out = out * 10 + (text[pos++] - '0');
            ++count;
        }
        return count > 0;
    }
};

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ClampTicks(ticks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _kind(kind) {
    // The order matters: the day's limit needs a year and month already in range. Month 13, day 40
    // of 2026 becomes 2026-12-31.
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    _ticks = DaysFromCivil(year, month, day) * TicksPerDay +
             ((hour * 60LL + minute) * 60LL + second) * TicksPerSecond + millisecond * TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    int leap = IsLeapYear(year) ? 1 : 0;
    return kDaysBeforeMonth[leap][month] - kDaysBeforeMonth[leap][month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 &&
           millisecond >= 0 && millisecond <= 999;
}

DateTime::Civil DateTime::ToCivil() const {
    // Takes off whole cycles from the largest down: 146097 days are 400 years, 36524 a century,
    // 1461 four years and 365 one year. What is left in n is the zero-based day of the year.
    int64_t n = _ticks / TicksPerDay;
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    // The last day of a 400-year cycle gives 146096 / 36524 = 4, which would be a fifth century;
    // the cap keeps it in the fourth.
    int64_t y100 = std::min<int64_t>(n / 36524, 3);
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    // Likewise for 31 December of a leap year: 1460 / 365 is 4, and the cap leaves it as day 365
    // of the fourth year.
    int64_t y1 = std::min<int64_t>(n / 365, 3);
    n -= y1 * 365;
    int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* before = kDaysBeforeMonth[IsLeapYear(year) ? 1 : 0];
    // Moves on while n lies past the end of the month. In a common year n = 357 reaches month 12,
    // and 357 - 334 + 1 makes it the 24th.
    int month = 1;
    while (month < 12 && n >= before[month]) ++month;
    return {year, month, static_cast<int>(n - before[month - 1]) + 1};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
// Tick 0 is a midnight and all days are equally long, so the clock fields are plain remainders.
// They cannot be negative, because ticks never are.
int DateTime::Hour() const { return static_cast<int>(_ticks / (TicksPerSecond * 3600) % 24); }
int DateTime::Minute() const { return static_cast<int>(_ticks / (TicksPerSecond * 60) % 60); }
int DateTime::Second() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

// Adding 1 puts day 0 on Monday. 2026-12-24 is day 739973, and 739974 % 7 is 4, Thursday.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((_ticks / TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    Civil c = ToCivil();
    return kDaysBeforeMonth[IsLeapYear(c.year) ? 1 : 0][c.month - 1] + c.day;
}

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TicksPerDay, _kind); }

double DateTime::TimeOfDaySeconds() const {
    return static_cast<double>(_ticks % TicksPerDay) / static_cast<double>(TicksPerSecond);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // The limits are tested without forming the sum, which could overflow. Negating _ticks is fine
    // within its range, while negating the smallest int64 argument would overflow too.
    if (ticks > 0 && _ticks > MaxTicks - ticks) return DateTime(MaxTicks, _kind);
    if (ticks < 0 && ticks < -_ticks) return DateTime(int64_t{0}, _kind);
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(AddClamped(_ticks, seconds * static_cast<double>(TicksPerSecond)), _kind);
}

DateTime DateTime::AddDays(double days) const {
    return DateTime(AddClamped(_ticks, days * static_cast<double>(TicksPerDay)), _kind);
}

DateTime DateTime::AddYears(int years) const {
    Civil c = ToCivil();
    // Added in 64 bits, since an extreme `years` could overflow an int. Beyond the range only the
    // year is clamped: 2026-12-24 plus 9000 years gives 9999-12-24, at the same time of day.
    int64_t y = std::clamp<int64_t>(static_cast<int64_t>(c.year) + years, 1, 9999);
    int year = static_cast<int>(y);
    int day = std::min(c.day, DaysInMonth(year, c.month));
    return DateTime(DaysFromCivil(year, c.month, day) * TicksPerDay + _ticks % TicksPerDay, _kind);
}

double DateTime::SecondsSince(const DateTime& other) const {
    return static_cast<double>(_ticks - other._ticks) / static_cast<double>(TicksPerSecond);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    Reader r{text};
    int year, month, day, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks
    if (!r.Digits(4, year) || !r.Take('-') || !r.Digits(2, month) || !r.Take('-') || !r.Digits(2, day))
        return std::nullopt;
    // Has to precede DaysFromCivil, whose table lookup needs a month from 1 to 12.
    if (!IsValid(year, month, day)) return std::nullopt;
    int64_t offsetMinutes = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (!r.AtEnd()) {
        if (!(r.Take('T') || r.Take('t') || r.Take(' '))) return std::nullopt;
        if (!r.Digits(2, hour) || !r.Take(':') || !r.Digits(2, minute)) return std::nullopt;
        if (r.Take(':')) {
            if (!r.Digits(2, second)) return std::nullopt;
            if (r.Take('.') || r.Take(',')) {
                int digits = 0;
                // Drops tenfold before each digit is added, so ".5" adds 5 * 1,000,000 ticks.
                // Digits after the seventh are below one tick; they are read but cut off, not
                // rounded.
                int64_t scale = TicksPerSecond;
                while (!r.AtEnd() && std::isdigit(static_cast<unsigned char>(r.Peek()))) {
                    int d = r.text[r.pos++] - '0';
                    if (digits < 7) {
                        scale /= 10;
                        fraction += d * scale;
                    }
                    ++digits;
                }
                if (digits == 0) return std::nullopt;
            }
        }
        // A second of 60 is refused, so a leap second does not parse.
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        if (r.Take('Z') || r.Take('z')) {
            kind = DateTimeKind::Utc;
        } else if (r.Peek() == '+' || r.Peek() == '-') {
            int sign = r.Peek() == '-' ? -1 : 1;
            ++r.pos;
            int oh, om;
            if (!r.Digits(2, oh)) return std::nullopt;
            r.Take(':');
            // The offset's minutes are required: "+02" alone is refused.
            if (!r.Digits(2, om) || oh > 23 || om > 59) return std::nullopt;
            offsetMinutes = sign * (oh * 60 + om);
            kind = DateTimeKind::Utc;
        }
        if (!r.AtEnd()) return std::nullopt;
    }
    // Subtracting the offset in ticks lets it cross midnight or a year's end without special
    // cases: 2026-01-01T01:00+02:00 becomes 2025-12-31T23:00Z.
    int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay +
                    ((hour * 60LL + minute) * 60LL + second) * TicksPerSecond + fraction -
                    offsetMinutes * 60 * TicksPerSecond;
    // An offset can push a date out of the range, as 0001-01-01T00:00+02:00 does. The constructor
    // would clamp it to a different instant, so it is refused here.
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, kind);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (auto iso = ParseIso8601(text)) return iso;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    Reader r{text};
    auto small = [&r](int& out) { return r.SomeDigits(2, out); };
    int month, day, year, hour = 0, minute = 0, second = 0;
    // The month comes first: "3/4/2026" is 4 March.
    if (!small(month) || !r.Take('/') || !small(day) || !r.Take('/') || !r.Digits(4, year)) return std::nullopt;
    if (!r.AtEnd()) {
        if (!r.Take(' ')) return std::nullopt;
        while (r.Take(' ')) {
        }
        if (!small(hour) || !r.Take(':') || !r.Digits(2, minute)) return std::nullopt;
        // Seconds are optional, but a colon must be followed by two digits.
        if (r.Take(':') && !r.Digits(2, second)) return std::nullopt;
        while (r.Take(' ')) {
        }
        if (!r.AtEnd()) {
            const char m = static_cast<char>(std::toupper(static_cast<unsigned char>(r.Peek())));
            ++r.pos;
            if ((m != 'A' && m != 'P') || !(r.Take('M') || r.Take('m')) || !r.AtEnd()) return std::nullopt;
            if (hour < 1 || hour > 12) return std::nullopt;
            // 12 counts as the zero hour of its half: 12 AM gives 0, 12 PM gives 12 and 8 PM gives
            // 20. Without a marker the hour stays as read, and IsValid limits it to 23.
            hour = hour % 12 + (m == 'P' ? 12 : 0);
        }
    }
    // The constructor would turn 2/30/2026 into 28 February, so an unreal date has to be refused
    // first.
    if (!IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToIso8601() const {
    Civil c = ToCivil();
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
    std::string out = buf;
    int64_t fraction = _ticks % TicksPerSecond;
    if (fraction != 0) {
        // Whole milliseconds take three digits, anything finer all seven: 5,000,000 ticks print as
        // ".500", 1,234,567 as ".1234567".
        if (fraction % TicksPerMillisecond == 0)
            std::snprintf(buf, sizeof buf, ".%03d", static_cast<int>(fraction / TicksPerMillisecond));
        else
            std::snprintf(buf, sizeof buf, ".%07d", static_cast<int>(fraction));
        out += buf;
    }
    // A Local value gets no mark, so reading its text back gives kind Unspecified.
    if (_kind == DateTimeKind::Utc) out += 'Z';
    return out;
}

std::string DateTime::ToGeneralString() const {
    Civil c = ToCivil();
    int h = Hour();
    // Hours 0 and 12 both show as 12; AM or PM tells them apart.
    int h12 = h % 12 == 0 ? 12 : h % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", c.month, c.day, c.year, h12, Minute(), Second(),
                  h < 12 ? "AM" : "PM");
    return buf;
}

}  // namespace engine
