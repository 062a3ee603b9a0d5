#pragma once
// A language table ("EnglishLanguageData", "FrenchCALanguageData", ...), loaded by its asset
// name rather than with the label "Data".

#include <vector>

#include "content/localization/LocalizationData.h"
#include "content/tables/DataFile.h"

class LocalizationsData : public DataFile {
public:
    std::vector<LocalizationData> Translations;
};
JSON_DECLARE_RECORD(LocalizationsData)
