/*
 * Refills the id-keyed template map from a data table.
 */
#include "painting/inventory/PatternOrganizer.h"

#include "content/tables/DataManager.h"
#include "core/managers/Manager.h"

void PatternOrganizer::LoadTemplateData() {
    PatternTemplates.clear();
    DataManager* data = Manager::DataManager();
    const RoughPatternsData* table = data ? data->GetData<RoughPatternsData>() : nullptr;
    if (table == nullptr) return;
    // When two rows share an id, the later one replaces the earlier.
    for (const RoughPatternData& row : table->Patterns) PatternTemplates.insert_or_assign(row.Id, row);
}
