/*
 * Keeps progress rows in one list, with the tier as a number and the kind of points as text.
 */
#pragma once
// A progress entries table that no asset feeds.

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"

class ProgressData : public BaseData {
public:
    std::string Name;
    int32_t Tier = 0;
    std::string PointsType;
};
JSON_DECLARE_RECORD(ProgressData)

class ProgressEntriesData : public DataFile {
public:
    // The table calls its ProgressData rows Activities.
    std::vector<ProgressData> Activities;
};
JSON_DECLARE_RECORD(ProgressEntriesData)
