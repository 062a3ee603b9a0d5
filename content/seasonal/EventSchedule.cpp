/*
 * Turns the calendar's texts into a start and a length on each call and tests days against that
 * window, so a changed text takes effect at once.
 */
#include "content/seasonal/EventSchedule.h"

#include <optional>
#include <string>

#include "engine/platform/Clock.h"

engine::DateTime EventSchedule::Start() const {
    std::optional<engine::DateTime> start = engine::DateTime::Parse(StartDay);
    if (!start) return engine::DateTime(0, engine::DateTimeKind::Local);
    // Shifted first, then relabelled: with an offset of 120 minutes, 22:00 UTC becomes 00:00 local
    // time on the next day.
    if (start->Kind() == engine::DateTimeKind::Utc)
        return start->AddTicks(engine::Clock::LocalOffsetMinutes() * 60LL * engine::DateTime::TicksPerSecond)
            .WithKind(engine::DateTimeKind::Local);
    return start->WithKind(engine::DateTimeKind::Local);
}

engine::TimeSpan EventSchedule::Length() const { return engine::TimeSpan::Parse(Duration).value_or(engine::TimeSpan()); }

bool EventSchedule::ContainsDay(const engine::DateTime& day) const {
    const engine::DateTime start = Start();
    const engine::TimeSpan length = Length();
    // Compared as differences, so a start near the end of the range cannot overflow.
    if (day < start || length.Ticks() <= 0) return false;
    // The end is excluded: 15 days from 17 October 00:00 take in all of 31 October but not 1
    // November 00:00.
    return day.Ticks() - start.Ticks() < length.Ticks();
}

std::string EventSchedule::ToString() const {
    return "[EventID=" + EventID + ", Instance=" + std::to_string(Instance) + ", StartDay=" + StartDay +
           ", Duration=" + Duration + "]";
}
