#pragma once
// Base of every data table: the table's id, a version and a tag, carried but read
// by nothing.

#include <cstdint>
#include <string>

#include "content/tables/BaseData.h"

class DataFile : public BaseData {
public:
    int32_t Version = 0;
    std::string Tag;
};
JSON_DECLARE_RECORD(DataFile)
