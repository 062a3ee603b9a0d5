#pragma once
// The seasonal calendar table (asset "SeasonalContentCalendar").

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/DataFile.h"

// One running of a season: its id, which running it is, the first moment (a date
// text) and the length (a time-span text "D.HH:MM:SS").
struct EventSchedule {
    std::string EventID;
    int32_t Instance = 0;
    std::string StartDay;
    std::string Duration;
};
JSON_DECLARE_RECORD(EventSchedule)

class SeasonalContentCalendar : public DataFile {
public:
    std::vector<EventSchedule> Calendar;
};
JSON_DECLARE_RECORD(SeasonalContentCalendar)
