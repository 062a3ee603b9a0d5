#pragma once
// One text of a language table: its key (Id) and the text, which may hold the text
// renderer's rich-text tags.

#include <string>

#include "content/tables/BaseData.h"

class LocalizationData : public BaseData {
public:
    std::string Translation;
};
JSON_DECLARE_RECORD(LocalizationData)
