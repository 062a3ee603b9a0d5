/*
 * Checks a calendar type that stores one count of 100-nanosecond ticks from the start of year 1,
 * along with a kind, and a clock that hands out such values. The tests first tie ticks to known
 * dates, then build on that for validation, parsing, formatting and arithmetic. Parsing and
 * validation refuse bad input, while the constructor and arithmetic clamp it into range. The clock
 * is shared static state that can be fixed and moved by hand, so its tests reset it afterwards.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "engine/platform/Clock.h"

namespace engine {
// Readable failure messages.
void PrintTo(const DateTime& t, std::ostream* os) { *os << t.ToIso8601() << " (" << t.Ticks() << ")"; }
}  // namespace engine

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;

TEST(DateTimeTest, TicksAndFieldsOfKnownDates) {
    struct Case {
        int year, month, day;
        int64_t ticks;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // Day 60 is 1 March in 1900 (31 + 28 + 1) but 29 February in 2000 (31 + 29), so the pair
    // catches a wrong century rule. The first and last rows are the ends of the range.
    const Case cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday, 1},
        {1900, 3, 1, 599317056000000000, DayOfWeek::Thursday, 60},  // 1900 is no leap year
        {1970, 1, 1, DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 630873792000000000, DayOfWeek::Tuesday, 60},
        {2024, 12, 31, 638712000000000000, DayOfWeek::Tuesday, 366},
        {2026, 12, 24, 639336672000000000, DayOfWeek::Thursday, 358},
        {9999, 12, 31, 3155378112000000000, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        DateTime made(c.year, c.month, c.day);
        EXPECT_EQ(made.Ticks(), c.ticks);
        // Adds 13:07:59.123 and a further 4567 ticks. That is less than the 10,000 ticks of a
        // millisecond, so the fields must drop it without rounding up.
        DateTime read(c.ticks + 13 * 3600 * DateTime::TicksPerSecond + 7 * 60 * DateTime::TicksPerSecond +
                      59 * DateTime::TicksPerSecond + 123 * DateTime::TicksPerMillisecond + 4567);
        EXPECT_EQ(read.Year(), c.year);
        EXPECT_EQ(read.Month(), c.month);
        EXPECT_EQ(read.Day(), c.day);
        EXPECT_EQ(read.Hour(), 13);
        EXPECT_EQ(read.Minute(), 7);
        EXPECT_EQ(read.Second(), 59);
        EXPECT_EQ(read.Millisecond(), 123);
        EXPECT_EQ(read.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(read.DayOfYear(), c.dayOfYear);
        // Date cuts the time of day off and gives back midnight.
        EXPECT_EQ(read.Date(), made);
    }
    // The last whole millisecond lies 9999 ticks before the last tick of the range.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
}

// Every day of four centuries (two of them leap centuries) converts both ways and follows the last.
TEST(DateTimeTest, CalendarDaysRoundTripAcrossCenturies) {
    // The start comes from the constructor itself, so this loop proves that days follow one
    // another without a gap; the known dates above tie the count to the calendar.
    int64_t expected = DateTime(1600, 1, 1).Ticks();
    for (int y = 1600; y < 2401; ++y) {
        for (int m = 1; m <= 12; ++m) {
            // The month length under test drives the loop. A February one day short would make 1
            // March disagree with the running count, and a day too many would be clamped and
            // disagree as well.
            for (int d = 1; d <= DateTime::DaysInMonth(y, m); ++d) {
                DateTime t(y, m, d);
                // Stops at the first bad day, since one slip would make each later day fail too.
                ASSERT_EQ(t.Ticks(), expected) << y << "-" << m << "-" << d;
                ASSERT_TRUE(t.Year() == y && t.Month() == m && t.Day() == d) << y << "-" << m << "-" << d;
                expected += DateTime::TicksPerDay;
            }
        }
    }
}

TEST(DateTimeTest, ValidDates) {
    struct Case {
        int year, month, day;
        bool valid;
    };
    // Years divisible by 100 are leap years only if 400 divides them too: 1900 is not, 2000 is.
    const Case cases[] = {
        {2023, 2, 29, false}, {2024, 2, 29, true}, {1900, 2, 29, false}, {2000, 2, 29, true},
        {2026, 4, 31, false}, {2026, 12, 31, true}, {2026, 13, 1, false}, {2026, 0, 1, false},
        {2026, 1, 0, false},  {0, 1, 1, false},     {10000, 1, 1, false}, {9999, 12, 31, true},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTime::IsValid(c.year, c.month, c.day), c.valid) << c.year << "-" << c.month << "-" << c.day;
    // Each call goes one past the end of a single field. Second 60 is refused, so leap seconds
    // cannot be expressed.
    EXPECT_FALSE(DateTime::IsValid(2026, 1, 1, 24));
    EXPECT_FALSE(DateTime::IsValid(2026, 1, 1, 0, 60));
    EXPECT_FALSE(DateTime::IsValid(2026, 1, 1, 0, 0, 60));
    EXPECT_FALSE(DateTime::IsValid(2026, 1, 1, 0, 0, 0, 1000));
    // The constructor clamps what IsValid refuses.
    EXPECT_EQ(DateTime(2023, 2, 31, 25, 61), DateTime(2023, 2, 28, 23, 59));
}

TEST(DateTimeTest, ParsesIso8601) {
    const int64_t day = 639336672000000000;  // 2026-12-24
    const int64_t s = DateTime::TicksPerSecond;
    struct Case {
        const char* text;
        int64_t ticks;
        DateTimeKind kind;
    };
    // An offset is subtracted to reach UTC and may cross midnight: 00:30+0100 is 23:30 the day
    // before, 1800 seconds under the day, and 20:00-05:30 is 25.5 hours into it. Text without a
    // zone keeps the kind Unspecified. A nine-digit fraction is cut to seven digits, 1234567,
    // where rounding would give 1234568.
    const Case cases[] = {
        {"2026-12-24T08:00:00Z", day + 8 * 3600 * s, DateTimeKind::Utc},
        {"2026-12-24T08:00Z", day + 8 * 3600 * s, DateTimeKind::Utc},
        {"2026-12-24T08:00:00", day + 8 * 3600 * s, DateTimeKind::Unspecified},
        {"2026-12-24T08:00", day + 8 * 3600 * s, DateTimeKind::Unspecified},
        {"2026-12-24", day, DateTimeKind::Unspecified},
        {" 2026-12-24 23:59:59z\n", day + 86399 * s, DateTimeKind::Utc},
        {"2026-12-24T08:00:00.5Z", day + 8 * 3600 * s + s / 2, DateTimeKind::Utc},
        {"2026-12-24T08:00:00.123456789Z", day + 8 * 3600 * s + 1234567, DateTimeKind::Utc},
        {"2026-12-24T08:00:00+02:00", day + 6 * 3600 * s, DateTimeKind::Utc},
        {"2026-12-24T00:30:00+0100", day - 1800 * s, DateTimeKind::Utc},
        {"2026-12-24T20:00:00-05:30", day + (25 * 3600 + 1800) * s, DateTimeKind::Utc},
        {"2024-02-29T12:00:00Z", 638447616000000000 + 12 * 3600 * s, DateTimeKind::Utc},
    };
    for (const auto& c : cases) {
        auto parsed = DateTime::ParseIso8601(c.text);
        // Has to stop the test here, because the lines below dereference the result.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.ticks) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }

    // Fields need their full digits, a date alone takes no zone, and nothing but white space may
    // follow. Unlike arithmetic, which clamps, parsing refuses a moment that its offset pushes out
    // of the range.
    const char* bad[] = {
        "", "2026", "2026-12", "26-12-24", "2026-1-24", "2026/12/24", "2026-12-24T", "2026-12-24T8:00",
        "2026-12-24T08", "2026-12-24T08:00:", "2026-12-24T08:00:00.", "2026-12-24T24:00", "2026-12-24T08:60",
        "2026-12-24T08:00:60", "2023-02-29", "2026-04-31", "2026-00-10", "2026-12-24T08:00:00ZZ",
        "2026-12-24T08:00:00+2", "2026-12-24T08:00:00+24:00", "2026-12-24Z", "2026-12-24T08:00:00 junk",
        "0001-01-01T00:00:00+01:00",  // before the first representable moment
        "9999-12-31T23:59:59-01:00",  // after the last
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::ParseIso8601(text).has_value()) << text;
}

TEST(DateTimeTest, LenientParseTakesIsoAndTheCulturesGeneralForm) {
    struct Case {
        const char* text;
        DateTime value;
        DateTimeKind kind;
    };
    // The month comes first, so 1/5/2027 is 5 January. 12 AM is hour 0 and 12:30 pm stays 12:30;
    // without AM or PM the hour is read on the 24-hour clock, as in 20:05.
    const Case cases[] = {
        {"2026-12-24", DateTime(2026, 12, 24), DateTimeKind::Unspecified},
        {"2026-12-24T08:00:00Z", DateTime(2026, 12, 24, 8), DateTimeKind::Utc},
        {"12/24/2026", DateTime(2026, 12, 24), DateTimeKind::Unspecified},
        {"1/5/2027", DateTime(2027, 1, 5), DateTimeKind::Unspecified},
        {"12/24/2026 8:05:09 AM", DateTime(2026, 12, 24, 8, 5, 9), DateTimeKind::Unspecified},
        {"12/24/2026 12:00 AM", DateTime(2026, 12, 24, 0, 0), DateTimeKind::Unspecified},
        {"12/24/2026 12:30 pm", DateTime(2026, 12, 24, 12, 30), DateTimeKind::Unspecified},
        {"12/24/2026 11:59:59 PM", DateTime(2026, 12, 24, 23, 59, 59), DateTimeKind::Unspecified},
        {" 12/24/2026  20:05 ", DateTime(2026, 12, 24, 20, 5), DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.value) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
    // The general text it writes reads back.
    const DateTime written(2027, 3, 21, 17, 4, 3);
    // Comparing the optional directly also fails when the parse gives nothing. The value has no
    // fraction of a second, which the general form would lose.
    EXPECT_EQ(DateTime::Parse(written.ToGeneralString()), written);
    // With AM or PM the hour must be 1 to 12, so both 13:00 PM and 0:00 AM are refused. 24/12/2026
    // fails because 24 is no month.
    const char* bad[] = {"", "tomorrow", "24/12/2026", "2/30/2027", "12/24/26", "12/24/2026 13:00 PM",
                         "12/24/2026 0:00 AM", "12/24/2026 8", "12/24/2026 8:05 XM", "12-24-2026"};
    for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
}

TEST(DateTimeTest, FormatsAndParsesBack) {
    struct Case {
        DateTime value;
        const char* iso;
        const char* general;
    };
    // The fraction is left out when zero, has three digits for whole milliseconds and seven for a
    // single tick. Only Utc is marked, with Z; the general form shows neither fraction nor kind.
    const Case cases[] = {
        {DateTime(2026, 12, 24, 8, 0, 0, 0, DateTimeKind::Utc), "2026-12-24T08:00:00Z", "12/24/2026 8:00:00 AM"},
        {DateTime(2026, 1, 5, 0, 5, 9), "2026-01-05T00:05:09", "1/5/2026 12:05:09 AM"},
        {DateTime(2026, 7, 4, 12, 30, 1, 250, DateTimeKind::Local), "2026-07-04T12:30:01.250", "7/4/2026 12:30:01 PM"},
        {DateTime(DateTime(1985, 7, 4, 23).Ticks() + 1, DateTimeKind::Utc), "1985-07-04T23:00:00.0000001Z",
         "7/4/1985 11:00:00 PM"},
        {DateTime(), "0001-01-01T00:00:00", "1/1/0001 12:00:00 AM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToIso8601(), c.iso);
        EXPECT_EQ(c.value.ToGeneralString(), c.general);
        auto back = DateTime::ParseIso8601(c.value.ToIso8601());
        ASSERT_TRUE(back.has_value()) << c.iso;
        // Only the ticks are compared: a Local value is written without a mark, so its kind does
        // not survive the round trip.
        EXPECT_EQ(back->Ticks(), c.value.Ticks()) << c.iso;
    }
}

TEST(DateTimeTest, ArithmeticAndComparison) {
    DateTime newYear(2027, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    DateTime eve = newYear.AddSeconds(-1);
    // Equality looks at ticks alone: the left side is Utc and the right side Unspecified. The next
    // line therefore checks the kind separately.
    EXPECT_EQ(eve, DateTime(2026, 12, 31, 23, 59, 59));
    EXPECT_EQ(eve.Kind(), DateTimeKind::Utc);
    EXPECT_TRUE(eve < newYear);
    EXPECT_TRUE(newYear >= eve);
    EXPECT_NE(eve, newYear);
    EXPECT_DOUBLE_EQ(newYear.SecondsSince(eve), 1.0);
    EXPECT_DOUBLE_EQ(eve.SecondsSince(newYear), -1.0);
    EXPECT_EQ(newYear.AddDays(1.5), DateTime(2027, 1, 2, 12, 0));
    EXPECT_EQ(newYear.AddDays(-365), DateTime(2026, 1, 1));
    // 0.00000004 seconds is 0.4 of a tick and rounds to none; the 0.00000006 below is 0.6 and
    // rounds to one.
    EXPECT_EQ(newYear.AddSeconds(0.00000004).Ticks(), newYear.Ticks());  // rounds to whole ticks
    EXPECT_EQ(newYear.AddSeconds(0.00000006).Ticks(), newYear.Ticks() + 1);
    // NaN leaves the value as it was.
    EXPECT_EQ(newYear.AddSeconds(std::nan("")), newYear);

    // A birthday on 29 February falls on 28 February in common years.
    EXPECT_EQ(DateTime(2024, 2, 29, 10, 0).AddYears(-16), DateTime(2008, 2, 29, 10, 0));
    EXPECT_EQ(DateTime(2024, 2, 29, 10, 0).AddYears(1), DateTime(2025, 2, 28, 10, 0));
    // Lands on 24 December 2010 at 08:00, so the time of day is carried through the change of
    // year.
    EXPECT_EQ(DateTime(2026, 12, 24, 8).AddYears(-16).SecondsSince(DateTime(2010, 12, 24)), 8 * 3600.0);

    // Results stay in the representable range.
    EXPECT_EQ(DateTime().AddSeconds(-1).Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::MaxTicks).AddDays(1).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(DateTime::MaxTicks - 1).AddTicks(1).Ticks(), DateTime::MaxTicks);
    // A plain 64-bit sum would overflow here, and in the next line for the lower end, so the limit
    // has to be applied without first adding.
    EXPECT_EQ(DateTime(DateTime::MaxTicks).AddTicks(INT64_MAX).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(5).AddTicks(INT64_MIN).Ticks(), 0);
    EXPECT_EQ(DateTime(2026, 1, 1).AddYears(100000).Year(), 9999);
    // The constructor clamps raw ticks as well, here up to 0.
    EXPECT_EQ(DateTime(-5).Ticks(), 0);
}

class ClockTest : public ::testing::Test {
protected:
    // A clock left fixed or with an offset would change the time seen by the next test.
    void TearDown() override { engine::Clock::Reset(); }
};

TEST_F(ClockTest, AFixedClockMovesOnlyByAdvance) {
    using engine::Clock;
    DateTime start = *DateTime::ParseIso8601("2026-12-24T08:00:00Z");
    Clock::SetStart(start);
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(Clock::UtcNow(), start);
    EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);

    // Sixty frames of a sixtieth of a second make exactly one second: no tick fractions are lost.
    for (int i = 0; i < 60; ++i) Clock::Advance(1.0 / 60.0);
    // One sixtieth is 166,666.67 ticks. Rounding each step would end at 10,000,020 and cutting it
    // at 9,999,960; only carrying the remainder gives 10,000,000.
    EXPECT_EQ(Clock::UtcNow().Ticks(), start.Ticks() + DateTime::TicksPerSecond);

    // Negative, zero, NaN and infinite steps are ignored, so the clock neither runs backwards nor
    // jumps.
    for (double ignored : {-5.0, 0.0, std::nan(""), HUGE_VAL}) Clock::Advance(ignored);
    EXPECT_EQ(Clock::UtcNow().Ticks(), start.Ticks() + DateTime::TicksPerSecond);

    Clock::SetLocalOffsetMinutes(-300);
    // 08:00:01 UTC less 300 minutes.
    EXPECT_EQ(Clock::Now(), DateTime(2026, 12, 24, 3, 0, 1));
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    // A local start time is taken back to UTC with the offset.
    Clock::SetStart(DateTime(2026, 12, 24, 3, 0, 0, 0, DateTimeKind::Local));
    // 03:00 local plus the five hours is 08:00 UTC again, so the offset set earlier is still in
    // force when the start is given.
    EXPECT_EQ(Clock::UtcNow(), start);
}

TEST_F(ClockTest, SystemTimeIsTheDefault) {
    using engine::Clock;
    // Fixes the clock far from the present first, so that the return to system time can be seen.
    Clock::SetStart(DateTime(2000, 1, 1));
    Clock::UseSystemTime();
    EXPECT_FALSE(Clock::IsFixed());
    auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    DateTime expected = DateTime(DateTime::UnixEpochTicks).AddSeconds(static_cast<double>(unixSeconds));
    // The expected value is cut to whole seconds and read slightly earlier, so the check allows a
    // minute, which also leaves room for a slow run.
    EXPECT_LT(std::abs(Clock::UtcNow().SecondsSince(expected)), 60.0);
    // An hour is far more than the minute allowed, so a step that did count would fail the next
    // check.
    Clock::Advance(3600);  // no effect on the system clock
    EXPECT_LT(std::abs(Clock::UtcNow().SecondsSince(expected)), 60.0);
}

}  // namespace
