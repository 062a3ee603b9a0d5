#pragma once
// The rough-pattern templates by id, read from the RoughPatternsData table.

#include <map>
#include <string>

#include "content/tables/RoughPatternsData.h"
#include "engine/core/Component.h"

class PatternOrganizer : public engine::Component {
public:
    std::map<std::string, RoughPatternData> PatternTemplates;

    void Initialize() { LoadTemplateData(); }
    // Clears the templates and adds every row of the table under its id; none without the table.
    void LoadTemplateData();
    void LoadUserGeneratedPatternData() {}
    void Terminate() {}
};
