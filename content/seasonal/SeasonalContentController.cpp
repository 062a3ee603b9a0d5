#include "content/seasonal/SeasonalContentController.h"

#include "content/seasonal/SeasonalContentManager.h"
#include "core/managers/Manager.h"

void SeasonalContentController::Awake() { ForceCheck(); }

void SeasonalContentController::ForceCheck() {
    SeasonalContentManager* seasons = Manager::SeasonalContentManager();
    if (seasons != nullptr && seasons->Initialized()) CheckSeason();
}

void SeasonalContentController::CheckSeason() {}
