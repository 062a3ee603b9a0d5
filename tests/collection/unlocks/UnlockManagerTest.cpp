// The progress meter's session rule (the UTC hours of day of the last exit and of now) and the
// daily colouring page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/unlocks/UnlockManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"

namespace {

int64_t UtcTicks(int day, int hour, int minute = 0) {
    return engine::DateTime(2026, 12, day, hour, minute, 0, 0, engine::DateTimeKind::Utc).Ticks();
}

TEST(UnlockManagerTest, ANewSessionIsMoreThanSevenHoursOfDayAway) {
    struct Case {
        int64_t exit, now;
        bool newSession;
    };
    const Case cases[] = {
        {UtcTicks(24, 3), UtcTicks(24, 16), true},        // 13 hours later
        {UtcTicks(24, 3), UtcTicks(24, 5), false},        // 2 hours later
        {UtcTicks(24, 3), UtcTicks(24, 10, 59), false},   // 7 hours of day apart
        {UtcTicks(24, 3), UtcTicks(24, 11), true},        // 8
        {UtcTicks(24, 16), UtcTicks(25, 3), true},        // 11 hours of day apart, next day
        {UtcTicks(24, 3), UtcTicks(26, 4), false},        // two days later, one hour of day apart
        {0, UtcTicks(24, 3), false},                      // never exited: midnight of year 1
        {0, UtcTicks(24, 12), true},
        {UtcTicks(24, 22), UtcTicks(25, 5), true},        // 17
        {UtcTicks(24, 22), UtcTicks(25, 14), true},       // 8
        {UtcTicks(24, 22), UtcTicks(25, 15), false},      // 7
        {0, UtcTicks(24, 8), true},                       // never stored: hour 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnlockManager::IsNewSession(c.exit, c.now), c.newSession)
            << engine::DateTime(c.exit).ToIso8601() << " -> " << engine::DateTime(c.now).ToIso8601();
}

// Today's colouring page over three pages, one removed (an index the catalogue does not hold).
TEST(UnlockManagerTest, TheDailyColoringPageStepsEverySevenLocalDays) {
    const std::vector<std::string> pages = {"page_01", "", "page_03"};
    const auto previous = UnlockManager::SetColoringPages(
        {[&] { return static_cast<int>(pages.size()); }, [&](int i) { return pages[static_cast<size_t>(i)]; }});
    engine::Clock::SetLocalOffsetMinutes(120);
    struct Case {
        engine::DateTime local;
        std::string page;
    };
    using engine::DateTime, engine::DateTimeKind;
    const Case cases[] = {
        {DateTime(2021, 8, 31, 23, 59, 0, 0, DateTimeKind::Local), ""},  // before the base date
        {DateTime(2021, 9, 1, 0, 0, 0, 0, DateTimeKind::Local), "page_01"},
        {DateTime(2021, 9, 7, 23, 59, 0, 0, DateTimeKind::Local), "page_01"},
        {DateTime(2021, 9, 8, 0, 0, 0, 0, DateTimeKind::Local), ""},  // the removed page
        {DateTime(2021, 9, 15, 0, 0, 0, 0, DateTimeKind::Local), "page_03"},
        {DateTime(2021, 9, 22, 1, 0, 0, 0, DateTimeKind::Local), "page_01"},  // round again
    };
    UnlockManager unlocks;
    for (const Case& c : cases) {
        engine::Clock::SetStart(c.local);
        EXPECT_EQ(unlocks.GetCurrentColoringPage(), c.page) << c.local.ToIso8601();
    }
    UnlockManager::SetColoringPages({[] { return 0; }, [&](int i) { return pages[static_cast<size_t>(i)]; }});
    EXPECT_EQ(unlocks.GetCurrentColoringPage(), "");
    UnlockManager::SetColoringPages(previous);
    engine::Clock::Reset();
}

}  // namespace
