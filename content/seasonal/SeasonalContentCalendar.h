#pragma once
// The seasonal calendar table (asset "SeasonalContentCalendar").

#include <vector>

#include "content/seasonal/EventSchedule.h"
#include "content/tables/DataFile.h"

class SeasonalContentCalendar : public DataFile {
public:
    std::vector<EventSchedule> Calendar;
};
JSON_DECLARE_RECORD(SeasonalContentCalendar)
