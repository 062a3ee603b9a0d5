/*
 * Pairs a row type with the table that lists its rows; the row comes first because the table holds
 * them by value.
 */
#pragma once
// An instruments table that no asset feeds.

#include <string>
#include <vector>

#include "content/tables/BaseData.h"
#include "content/tables/DataFile.h"

class InstrumentData : public BaseData {
public:
    std::string InstrumentId;
    std::string Audio;
};
JSON_DECLARE_RECORD(InstrumentData)

class InstrumentsData : public DataFile {
public:
    std::vector<InstrumentData> Instruments;
};
JSON_DECLARE_RECORD(InstrumentsData)
