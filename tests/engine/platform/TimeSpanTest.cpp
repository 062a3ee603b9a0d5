/*
 * Checks TimeSpan::Parse against tick counts computed from the TimeSpan constants, then against
 * texts it must refuse.
 */
#include "engine/platform/TimeSpan.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using engine::TimeSpan;

TEST(TimeSpanTest, ParsesTheConstantForm) {
    const int64_t s = TimeSpan::TicksPerSecond;
    const int64_t day = TimeSpan::TicksPerDay;
    struct Case {
        const char* text;
        int64_t ticks;
    };
    // A lone number means days, while two parts mean hours and minutes, so "1:30" is 90 minutes.
    // Single digits and surrounding white space are accepted.
    const Case cases[] = {
        {"15.00:00:00", 15 * day},
        {"7.00:00:00", 7 * day},
        {"0.00:00:01", s},
        {"1.02:03:04", day + (2 * 3600 + 3 * 60 + 4) * s},
        {"7", 7 * day},
        {"1:30", 90 * 60 * s},
        {"2.4:5:6.5", 2 * day + (4 * 3600 + 5 * 60 + 6) * s + s / 2},
        {" 3.00:00:00\t", 3 * day},
        {"-1.00:00:00", -day},
        {"00:00:00", 0},
    };
    for (const Case& c : cases) {
        auto span = TimeSpan::Parse(c.text);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(span.has_value()) << c.text;
        EXPECT_EQ(span->Ticks(), c.ticks) << c.text;
    }
    // Hours end at 23, minutes and seconds at 59, and eight fraction digits are too many.
    const char* bad[] = {"", "seven", "15 days", "1.24:00:00", "00:60:00", "00:00:60", "1.", ".5",
                         "1:2:3:4", "1.00:00:00.", "1.00:00:00.12345678", "99999999.00:00:00", "12:", "--1"};
    for (const char* text : bad) EXPECT_FALSE(TimeSpan::Parse(text).has_value()) << text;
}

}  // namespace
