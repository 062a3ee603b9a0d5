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
JSON_DERIVED_RECORD(InstrumentData, BaseData, InstrumentId, Audio)

class InstrumentsData : public DataFile {
public:
    std::vector<InstrumentData> Instruments;
};
JSON_DERIVED_RECORD(InstrumentsData, DataFile, Instruments)
