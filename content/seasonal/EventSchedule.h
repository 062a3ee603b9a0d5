#pragma once
// One running of a season in the calendar: its id, which running it is, its first moment (a
// date text, local wall-clock time) and its length (a time-span text "D.HH:MM:SS").

#include <cstdint>
#include <string>

#include "engine/assets/Json.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

struct EventSchedule {
    std::string EventID;
    int32_t Instance = 0;
    std::string StartDay;
    std::string Duration;

    // StartDay as a local wall-clock value; a text that does not parse gives the earliest date.
    // A text with a zone ("Z", "+02:00") is turned into local time with the clock's offset.
    engine::DateTime Start() const;
    // Duration; a text that does not parse gives zero, so the entry is never active.
    engine::TimeSpan Length() const;
    // Start <= day < Start + Length, comparing wall-clock values.
    bool ContainsDay(const engine::DateTime& day) const;
    // "[EventID=Halloween, Instance=2026, StartDay=2026-10-17, Duration=15.00:00:00]"
    std::string ToString() const;
};
JSON_DECLARE_RECORD(EventSchedule)
