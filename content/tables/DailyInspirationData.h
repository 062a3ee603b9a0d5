#pragma once
// The gallery's daily inspiration images (asset "DailyInspirationData"): texture keys.

#include <string>
#include <vector>

#include "content/tables/DataFile.h"

class DailyInspirationData : public DataFile {
public:
    std::vector<std::string> Images;
};
JSON_DECLARE_RECORD(DailyInspirationData)
